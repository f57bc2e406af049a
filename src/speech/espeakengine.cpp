#include "espeakengine.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "speech/espeaklib.h"
#include "toolkit/log.h"
#include "toolkit/stilalsa.h"

namespace vf::speech {

namespace {

// Only reached once the libraries are open.
const EspeakLib& E() { return *espeakLib(); }

// The library is one per process and is set up for one kind of output only.
enum class Opzet { Geen, Afspelen, Geheugen };
Opzet gOpzet = Opzet::Geen;

// The engine the words are reported to; guarded, as it may be going away.
std::mutex gMotorSlot;
EspeakEngine* gMotor = nullptr;

// The utterance that should sound now; 0: none. Set on the user-interface thread, so that the
// worker breaks off a text that is stopped or replaced at its next piece of sound.
std::atomic<int> gGewenst{0};

// The rest lives on the worker thread.
int gAfspeelRate = 22050;
audio_object* gApparaat = nullptr;  // open while a text sounds
struct Tekststuk {
    int id = 0;
    QString tekst;  // the whole text, in the positions its words are reported in
    bool slow = false;
    int vanaf = 0;  // where the part being spoken starts in it
    QString deel;   // that part
};
Tekststuk gNu;
int gLaatsteWoord = 0;   // where the last word heard starts, in the whole text
QString gApparaatFout;   // set when the device stopped taking sound
Tekststuk gOnderbroken;  // what the loss of the device broke off

// The device as the engine's audio output opens it. The library itself only says on
// standard error that it has none, once per piece of sound, so the device is ours to open.
audio_object* openApparaat(int rate, QString* waarom)
{
    quietenAlsa();
    audio_object* apparaat = E().create_audio_device_object(nullptr, "verfvonk", "Voorlezen");
    if (!apparaat)
        return nullptr;
    const int fout = E().audio_object_open(apparaat, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(rate), 1);
    if (fout == 0)
        return apparaat;
    if (waarom)
        *waarom = QString::fromLocal8Bit(E().audio_object_strerror(apparaat, fout));
    E().audio_object_destroy(apparaat);
    return nullptr;
}

void sluitApparaat(audio_object* apparaat)
{
    E().audio_object_close(apparaat);
    E().audio_object_destroy(apparaat);
}

bool geluidsapparaat(QString* waarom)
{
    audio_object* apparaat = openApparaat(gAfspeelRate, waarom);
    if (apparaat)
        sluitApparaat(apparaat);
    return apparaat != nullptr;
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
// Called on the worker thread, inside the synthesis, with each piece of sound and the words
// it holds: the piece is played first, then its words are reported. Returning 1 breaks off.
int speelAf(short* wav, int n, espeak_EVENT* ev)
{
    if (gGewenst != gNu.id)
        return 1;
    if (wav && n > 0) {
        const int fout = E().audio_object_write(gApparaat, wav, static_cast<size_t>(n) * sizeof(short));
        if (fout != 0) {
            gApparaatFout = QString::fromLocal8Bit(E().audio_object_strerror(gApparaat, fout));
            if (gApparaatFout.isEmpty())
                gApparaatFout = QStringLiteral("?");
            return 1;
        }
    }
    for (; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev) {
        if (ev->type != espeakEVENT_WORD)
            continue;
        const QString& stuk = gNu.deel;
        const int begin = utf16Positie(stuk, ev->text_position - 1);
        const int lengte = utf16Positie(stuk, ev->text_position - 1 + ev->length) - begin;
        gLaatsteWoord = gNu.vanaf + begin;
        std::lock_guard slot(gMotorSlot);
        if (!gMotor)
            return 1;
        emit gMotor->word(gNu.id, gNu.vanaf + begin, lengte);
    }
    return 0;
}
}  // namespace

EspeakEngine::EspeakEngine(int startUitstelMs, int peilMs) : startUitstelMs_(startUitstelMs), peilMs_(peilMs)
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
    gGewenst = 0;
    QMetaObject::invokeMethod(worker_, [] {
        if (gOpzet == Opzet::Afspelen) {
            E().espeak_Terminate();
            gOpzet = Opzet::Geen;
        }
        gOnderbroken = {};
    }, Qt::QueuedConnection);
    thread_.quit();
    thread_.wait();
}

void EspeakEngine::start()
{
    QTimer::singleShot(startUitstelMs_, worker_, [this] {
        peiler_ = new QTimer(worker_);
        peiler_->setInterval(peilMs_);
        connect(peiler_, &QTimer::timeout, worker_, [this] { peil(); });
        if (gOpzet != Opzet::Geen) {
            emit ready(false, QStringLiteral("de spraakmotor is al in gebruik"));
            return;
        }
        QString waarom;
        if (!espeakLib(&waarom)) {
            emit ready(false, logRegel(QStringLiteral("de spraakmotor espeak-ng is niet te laden"), waarom));
            return;
        }
        const int rate = E().espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            emit ready(false, QStringLiteral("de spraakmotor espeak-ng is niet te starten"));
            return;
        }
        gAfspeelRate = rate;
        gOpzet = Opzet::Afspelen;
        E().espeak_SetSynthCallback(speelAf);
        if (!stemInstellen(false)) {
            emit ready(false, QStringLiteral("espeak-ng heeft geen Nederlandse stem"));
            return;
        }
        {
            std::lock_guard slot(gMotorSlot);
            gMotor = this;
        }
        if (!geluidsapparaat(&waarom)) {
            // Reading comes by itself once a device is there.
            emit ready(false, logRegel(QStringLiteral("er is geen geluidsapparaat"), waarom));
            spoor_.misschienNieuw();
            peiler_->start();
            return;
        }
        emit ready(true, QString());
    });
}

int EspeakEngine::speak(const QString& text, bool slow)
{
    const int id = ++lastId_;
    gGewenst = id;
    QMetaObject::invokeMethod(worker_, [this, text, slow, id] {
        if (gOpzet == Opzet::Afspelen)
            spreekUit(text, slow, id, 0);
    }, Qt::QueuedConnection);
    return id;
}

void EspeakEngine::stop() { gGewenst = 0; }

void EspeakEngine::spreekUit(const QString& text, bool slow, int id, int vanaf)
{
    if (gGewenst != id)
        return;
    gNu = {id, text, slow, vanaf, text.mid(vanaf)};
    gLaatsteWoord = vanaf;
    if (peiler_->isActive()) {
        // Waits with the rest for the device to come back.
        gOnderbroken = std::exchange(gNu, {});
        return;
    }
    QString waarom;
    gApparaat = openApparaat(gAfspeelRate, &waarom);
    if (!gApparaat) {
        verloren(waarom.isEmpty() ? QStringLiteral("?") : waarom);
        return;
    }
    gApparaatFout.clear();
    stemInstellen(slow);
    spreek(gNu.deel, id);
    audio_object* apparaat = std::exchange(gApparaat, nullptr);
    if (!gApparaatFout.isEmpty()) {
        sluitApparaat(apparaat);
        verloren(gApparaatFout);
        return;
    }
    if (gGewenst == id) {
        // Heard to its end only once the device has played what it holds.
        E().audio_object_drain(apparaat);
        sluitApparaat(apparaat);
        if (gGewenst == id)
            emit finished(id);
    } else {
        E().audio_object_flush(apparaat);
        sluitApparaat(apparaat);
    }
}

void EspeakEngine::verloren(const QString& waarom)
{
    // Goes on from the word that was heard last, once a device is there again.
    gOnderbroken = gNu;
    gOnderbroken.vanaf = gLaatsteWoord;
    gNu = {};
    emit apparaat(false, waarom);
    spoor_.misschienNieuw();
    peiler_->start();
}

void EspeakEngine::peil()
{
    ++peilingen_;
    // Only where a device may have come is one opened to find out.
    if (!spoor_.misschienNieuw() || !geluidsapparaat(nullptr))
        return;
    peiler_->stop();
    emit apparaat(true, QString());
    const Tekststuk verder = std::exchange(gOnderbroken, {});
    if (verder.id != 0 && verder.id == gGewenst)
        spreekUit(verder.tekst, verder.slow, verder.id, verder.vanaf);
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
        return fout(logRegel(QStringLiteral("de spraakmotor espeak-ng is niet te laden"), waarom));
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
