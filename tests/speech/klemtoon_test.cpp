// The names as the real engine says them: the spoken form of each name goes through the
// Dutch voice's own phoneme output, which must put the main stress on the right syllable.
// Skipped where the engine or its Dutch voice is not installed.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <espeak-ng/speak_lib.h>

#include <string>

#include "speech/uitspraak.h"

namespace {

struct Engine {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    std::string waarom;
};

// Opened by name, as the program opens it, and set up once for text only.
const Engine& engine()
{
    static const Engine e = [] {
        Engine e;
        void* lib = dlopen(VERFVONK_ESPEAK_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            e.waarom = dlerror();
            return e;
        }
        e.initialize = reinterpret_cast<decltype(e.initialize)>(dlsym(lib, "espeak_Initialize"));
        e.setVoiceByName = reinterpret_cast<decltype(e.setVoiceByName)>(dlsym(lib, "espeak_SetVoiceByName"));
        e.textToPhonemes = reinterpret_cast<decltype(e.textToPhonemes)>(dlsym(lib, "espeak_TextToPhonemes"));
        e.setSynthCallback = reinterpret_cast<decltype(e.setSynthCallback)>(dlsym(lib, "espeak_SetSynthCallback"));
        e.synth = reinterpret_cast<decltype(e.synth)>(dlsym(lib, "espeak_Synth"));
        if (!e.initialize || !e.setVoiceByName || !e.textToPhonemes || !e.setSynthCallback || !e.synth)
            e.waarom = "a function is missing";
        else if (e.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0)
            e.waarom = "the engine does not start";
        else if (e.setVoiceByName("nl") != EE_OK)
            e.waarom = "no Dutch voice";
        else
            e.setSynthCallback([](short*, int, espeak_EVENT*) { return 0; });
        return e;
    }();
    return e;
}

// The phonemes the engine would say for `tekst`, taking [[ ]] as phonemes as the program does.
std::string fonemen(const QString& tekst)
{
    const QByteArray utf8 = tekst.toUtf8();
    // Phonemes between [[ ]] are read as such only once a text was synthesised with the
    // program's flags: the phoneme output takes that setting from the last synthesis.
    const auto lengte = static_cast<size_t>(utf8.size()) + 1;
    if (engine().synth(utf8.constData(), lengte, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr) != EE_OK)
        return "(not synthesised)";
    const void* p = utf8.constData();
    std::string uit;
    while (p) {
        const char* stuk = engine().textToPhonemes(&p, espeakCHARS_UTF8 | espeakPHONEMES, espeakPHONEMES_SHOW);
        if (!stuk)
            break;
        uit += stuk;
        uit += ' ';
    }
    return uit;
}

struct Klemtoon {
    const char* naam;
    const char* klemtoon;  // the phonemes around the main stress mark ' that must be heard
};

TEST(Klemtoon, NamesAreStressedOnTheRightSyllable)
{
    if (!engine().waarom.empty())
        GTEST_SKIP() << "espeak-ng: " << engine().waarom;
    const Klemtoon gevallen[] = {
        {"Velázquez", "l'As"},        {"Botticelli", "tS'El"},        {"Vinci", "v'In"},
        {"Degas", "g'a:"},            {"Gauguin", "go:g'E"},             {"Renoir", "w'a:r"},
        {"Monet", "n'e:"},            {"Manet", "n'e:"},              {"Édouard", "w'a:r"},
        {"Caravaggio", "v'AdZ"},      {"Dürer", "d'yr"},              {"Jan van Eyck", "_!'EIk"},
        {"Pierre-Auguste", "o:g'yst"},  {"Bruegel", "br'Y:"},           {"Boeren-Bruegel", "b'ur"},
        {"Claude", "kl'o:"},          {"Arles", "'Arl"},              {"Seine", "s'E:n"},
        {"Las Meninas", "n'i:n"},     {"Folies-Bergère", "Z'E:r"},    {"Primavera", "v'e:r"},
        {"Medici", "m'e:d"},          {"Michelangelo", "l'AndZ"},     {"Pacheco", "tS'e:"},
        {"Maria", "r'i:"},            {"Arnolfini-portret", "f'i:n"}, {"moulin de la Galette", "l'Et"},
        {"Mattheüs", "t'e:"},         {"Giverny", "n'i"},             {"Camille", "m'i:j"},
        {"Jean", "Z'A"},              {"Limoges", "m'o:"},           {"Amboise", "w'a:"},
        {"Verrocchio", "r'Ok"},       {"Broadway", "br'o:d"},         {"Boogie Woogie", "w'u:gi"},
        {"Italië", "t'a:l"},          {"Louvre", "l'u:"},             {"proficiat", "sj'a:t"},
        {"Florence", "r'An"},         {"Innocentius", "s'En"},        {"Filips IV", "v'ird@"},
        // Dutch words the voice's rules stress wrongly.
        {"De dansles", "d'Ans"},      {"De strohoed", "str'o:"},      {"Grote graszode", "Qr'As"},
        {"het theater", "j'a:"},      {"het paleis", "l'EIs"},        {"een godin", "d'In"},
        {"opnieuw", "n'iw"},          {"vooral", "r'Al"},             {"terwijl", "v#'EIl"},
        {"Verfvonk", "v'Erfv"},       {"De luitspeler", "l'Wytspe:l"}, {"De fluitspeler", "fl'Wytspe:l"},
        {"Zonnebloemen", "z'On@bl"},  {"de luidspreker", "spre:k"},   {"de bovenste regel", "v@nst@ "},
        {"Cooley's", "k'u:l"},        {"Domenikos", "m'e:n"},         {"Belsazar", "b'Elz"},
        {"Rafaël", "r'a:f"},          {"Auguste", "o:g'yst"},
        {"onderaan", "r'a:n"},        {"elkaar", "k'a:r"},           {"het museum", "z'e:j"},
        {"de Romeinen", "m'EIn"},     {"voorbij", "b'EI"},            {"het levensverhaal", "l'e:v"},
        {"de meester", "m'e:st@r"},   {"gele", "Q'e:l"},              {"het ziekenhuis", "z'ik@n"},
        // Years: a "zes" in them said whole, not weakened into the long word.
        {"in 1606", "z'Es "},         {"in 1506", "z'Es "},           {"in 1926", "dzEs@n"},
        {"in 1866", "z,Es@n"},
    };
    for (const Klemtoon& k : gevallen) {
        const QString gesproken = vf::speech::Uitspraak::van(QString::fromUtf8(k.naam)).gesproken;
        const std::string f = fonemen(gesproken);
        EXPECT_NE(f.find(k.klemtoon), std::string::npos)
            << k.naam << " is said as " << gesproken.toStdString() << ": " << f << "(stress wanted on " << k.klemtoon << ")";
    }
}

}  // namespace
