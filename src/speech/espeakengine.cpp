#include "espeakengine.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "speech/espeaklib.h"
#include "toolkit/stilalsa.h"

namespace vf::speech {

namespace {

// Only reached once the libraries are open.
const EspeakLib& E() { return *espeakLib(); }

// The library is one per process and is set up for one kind of output only.
enum class Opzet { Geen, Afspelen, Geheugen };
Opzet gOpzet = Opzet::Geen;

// The engine the library's event thread reports to; guarded, as it may be going away.
std::mutex gMotorSlot;
EspeakEngine* gMotor = nullptr;
// The text being spoken, so that its words can be found in Qt's units.
QString gGesproken;
int gGesprokenId = 0;

// The library only says on standard error that it found no audio device, and then takes
// every text without a sound: the device is tried first, the way the library opens it.
bool geluidsapparaat()
{
    quietenAlsa();
    audio_object* apparaat = E().create_audio_device_object(nullptr, "verfvonk", "Voorlezen");
    if (!apparaat)
        return false;
    const int fout = E().audio_object_open(apparaat, AUDIO_OBJECT_FORMAT_S16LE, 22050, 1);
    if (fout == 0)
        E().audio_object_close(apparaat);
    E().audio_object_destroy(apparaat);
    return fout == 0;
}

void *alsGebruiker(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }

// The program's voice: Dutch, a little slower than the engine's own speed.
bool stemInstellen(bool slow)
{
    if (E().espeak_SetVoiceByName("nl") != EE_OK)
        return false;
    E().espeak_SetParameter(espeakRATE, slow ? kSpraakLangzaam : kSpraakGewoon, 0);
    return true;
}

// The text comes from Uitspraak: names it gives as phonemes stand between [[ ]].
espeak_ERROR spreek(const QString& text, int id)
{
    const QByteArray utf8 = text.toUtf8();
    return E().espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                        espeakCHARS_UTF8 | espeakPHONEMES, nullptr, alsGebruiker(id));
}

}  // namespace

int utf16Positie(const QString& text, int codePointIndex)
{
    int i = 0;
    for (int n = 0; n < codePointIndex && i < text.size(); ++n)
        i += (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    return i;
}

namespace {
// Called on the library's event thread as each event is played.
int speelGebeurtenissen(short*, int, espeak_EVENT* ev)
{
    for (; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev) {
        const auto id = reinterpret_cast<intptr_t>(ev->user_data);
        std::lock_guard slot(gMotorSlot);
        if (!gMotor)
            return 1;
        if (ev->type == espeakEVENT_WORD && id == gGesprokenId) {
            const QString& text = gGesproken;
            const int begin = utf16Positie(text, ev->text_position - 1);
            emit gMotor->word(static_cast<int>(id), begin, utf16Positie(text, ev->text_position - 1 + ev->length) - begin);
        }
        else if (ev->type == espeakEVENT_MSG_TERMINATED)
            emit gMotor->finished(static_cast<int>(id));
    }
    return 0;
}
}  // namespace

EspeakEngine::EspeakEngine(int startUitstelMs) : startUitstelMs_(startUitstelMs)
{
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("voorlezen"));
    thread_.start();
}

EspeakEngine::~EspeakEngine()
{
    {
        std::lock_guard slot(gMotorSlot);
        if (gMotor == this)
            gMotor = nullptr;
    }
    QMetaObject::invokeMethod(worker_, [] {
        if (gOpzet == Opzet::Afspelen) {
            E().espeak_Cancel();
            E().espeak_Terminate();
            gOpzet = Opzet::Geen;
        }
    }, Qt::QueuedConnection);
    thread_.quit();
    thread_.wait();
}

void EspeakEngine::start()
{
    QTimer::singleShot(startUitstelMs_, worker_, [this] {
        if (gOpzet != Opzet::Geen) {
            emit ready(false, QStringLiteral("de spraakmotor is al in gebruik"));
            return;
        }
        QString waarom;
        if (!espeakLib(&waarom)) {
            emit ready(false, QStringLiteral("de spraakmotor espeak-ng is niet te laden (%1)").arg(waarom));
            return;
        }
        if (!geluidsapparaat()) {
            emit ready(false, QStringLiteral("er is geen geluidsapparaat om mee te spreken"));
            return;
        }
        if (E().espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0) {
            emit ready(false, QStringLiteral("de spraakmotor espeak-ng is niet te starten"));
            return;
        }
        gOpzet = Opzet::Afspelen;
        E().espeak_SetSynthCallback(speelGebeurtenissen);
        if (!stemInstellen(false)) {
            emit ready(false, QStringLiteral("espeak-ng heeft geen Nederlandse stem"));
            return;
        }
        {
            std::lock_guard slot(gMotorSlot);
            gMotor = this;
        }
        emit ready(true, QString());
    });
}

int EspeakEngine::speak(const QString& text, bool slow)
{
    const int id = ++lastId_;
    {
        std::lock_guard slot(gMotorSlot);
        gGesproken = text;
        gGesprokenId = id;
    }
    QMetaObject::invokeMethod(worker_, [text, slow, id] {
        if (gOpzet != Opzet::Afspelen)
            return;
        E().espeak_Cancel();
        stemInstellen(slow);
        spreek(text, id);
    }, Qt::QueuedConnection);
    return id;
}

void EspeakEngine::stop()
{
    QMetaObject::invokeMethod(worker_, [] {
        if (gOpzet == Opzet::Afspelen)
            E().espeak_Cancel();
    }, Qt::QueuedConnection);
}

namespace {
constexpr int kHoorbaar = 300;  // about -40 dB

struct Opname {
    SpraakOpname* doel = nullptr;
    QElapsedTimer klok;
};
Opname gOpname;
int gSampleRate = 0;

int neemOp(short* wav, int n, espeak_EVENT* ev)
{
    SpraakOpname& doel = *gOpname.doel;
    if (wav && n > 0) {
        // The first sound is the first sample one can hear, not the silence before it.
        if (doel.firstSoundMs < 0 && std::any_of(wav, wav + n, [](short s) { return std::abs(s) > kHoorbaar; }))
            doel.firstSoundMs = gOpname.klok.nsecsElapsed() / 1e6;
        doel.samples.insert(doel.samples.end(), wav, wav + n);
    }
    for (; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev)
        if (ev->type == espeakEVENT_WORD) {
            doel.words.emplace_back(ev->text_position - 1, ev->length);
            doel.wordMs.push_back(ev->audio_position);
        }
    return 0;
}
}  // namespace

std::optional<SpraakOpname> neemSpraakOp(const QString& text, bool slow, QString* why)
{
    const auto fout = [why](const QString& reden) {
        if (why)
            *why = reden;
        return std::nullopt;
    };
    if (gOpzet == Opzet::Afspelen)
        return fout(QStringLiteral("de spraakmotor speelt al af"));
    QString waarom;
    if (!espeakLib(&waarom))
        return fout(QStringLiteral("de spraakmotor espeak-ng is niet te laden (%1)").arg(waarom));
    if (gOpzet == Opzet::Geen) {
        gSampleRate = E().espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (gSampleRate <= 0)
            return fout(QStringLiteral("de spraakmotor espeak-ng is niet te starten"));
        gOpzet = Opzet::Geheugen;
        E().espeak_SetSynthCallback(neemOp);
    }
    // Timed from before the voice is set, as the engine sets it for every text.
    gOpname.klok.start();
    if (!stemInstellen(slow))
        return fout(QStringLiteral("espeak-ng heeft geen Nederlandse stem"));
    SpraakOpname opname;
    opname.sampleRate = gSampleRate;
    opname.firstSoundMs = -1;
    gOpname.doel = &opname;
    const espeak_ERROR e = spreek(text, 0);
    E().espeak_Synchronize();
    gOpname.doel = nullptr;
    if (e != EE_OK)
        return fout(QStringLiteral("de spraakmotor kon de tekst niet uitspreken"));
    for (auto& [start, length] : opname.words) {
        const int begin = utf16Positie(text, start);
        length = utf16Positie(text, start + length) - begin;
        start = begin;
    }
    return opname;
}

}  // namespace vf::speech
