#include "fluidplayer.h"

#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <utility>

#include <QFile>

#include "music/fluidlib.h"
#include "music/midibestand.h"
#include "toolkit/log.h"
#include "toolkit/stilalsa.h"

namespace vf::music {

namespace {

// Only reached once the library is open: every caller holds something it made.
const FluidLib& F() { return *fluidLib(); }

// FluidSynth's own messages are summed up in our one line; the last error of the worker
// thread says why opening failed, the last of any thread why a device stopped.
thread_local QString lastSynthError;
std::mutex lastErrorLock;
QString lastErrorAnywhere;

void keepSynthMessage(int level, const char* message, void*)
{
    if (level > FLUID_ERR)
        return;
    lastSynthError = QString::fromUtf8(message);
    const std::lock_guard lock(lastErrorLock);
    lastErrorAnywhere = lastSynthError;
}

QString takeLastError()
{
    const std::lock_guard lock(lastErrorLock);
    return std::exchange(lastErrorAnywhere, QString());
}

using vf::logRegel;

void quietenLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            F().fluid_set_log_function(level, keepSynthMessage, nullptr);
        quietenAlsa();
    });
}

constexpr double kGain = 0.4;
// Under speech the music steps back far enough for every word to be understood.
constexpr double kDuckedGain = kGain * 0.25;

QByteArray local(const QString& path) { return QFile::encodeName(path); }

}  // namespace

void setSynthSound(fluid_settings_t* settings)
{
    if (!fluidLib())
        return;
    F().fluid_settings_setint(settings, "synth.chorus.active", 0);
    // FluidSynth's default, named here because the tunes' levels are measured with it.
    F().fluid_settings_setint(settings, "synth.reverb.active", 1);
    F().fluid_settings_setnum(settings, "synth.gain", kGain);
}

struct FluidPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;  // touched only by the device thread once adopted
    bool synthWorks = false;                 // synthesiser and sound font are there
    bool deviceAtStart = false;              // a device could be opened at start
    std::atomic<bool> deviceWanted{true};
    std::atomic<bool> driverOpen{false};
    std::atomic<int> openings{0};  // devices opened so far
    QString problem;  // the line that says why nothing is heard; empty when all is well

    ~Engine()
    {
        closeDriver();
        if (synth)
            F().delete_fluid_synth(synth);
        if (settings)
            F().delete_fluid_settings(settings);
    }

    bool chooseDriver = false;  // FluidSynth picks the driver, not the caller

    void openDriver()
    {
        if (driver)
            return;
        driver = F().new_fluid_audio_driver(settings, synth);
        if (!driver && chooseDriver) {
            // ALSA reads its configuration once per process, and its rule that sends the
            // default device to a running sound server held only if the server ran then: a
            // server that came later is reached through FluidSynth's own driver for it.
            char* first = nullptr;
            F().fluid_settings_getstr_default(settings, "audio.driver", &first);
            const QByteArray standard = first ? QByteArray(first) : QByteArray();
            F().fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
            driver = F().new_fluid_audio_driver(settings, synth);
            if (!driver)
                F().fluid_settings_setstr(settings, "audio.driver", standard.constData());
        }
        if (driver)
            ++openings;
        driverOpen = driver != nullptr;
    }
    void closeDriver()
    {
        driverOpen = false;
        if (driver)
            F().delete_fluid_audio_driver(driver);
        driver = nullptr;
    }

    static std::unique_ptr<Engine> open(const SynthSettings& wanted);
};

std::unique_ptr<FluidPlayer::Engine> FluidPlayer::Engine::open(const SynthSettings& wanted)
{
    auto engine = std::make_unique<Engine>();
    QString waarom;
    if (!fluidLib(&waarom)) {
        engine->problem = logRegel(QStringLiteral("muziek blijft stil, FluidSynth is niet te laden"), waarom);
        return engine;
    }
    quietenLibraries();
    engine->settings = F().new_fluid_settings();
    fluid_settings_t* s = engine->settings;
    // Players follow the synthesiser's sample clock (FluidSynth's default), so they read
    // their notes only while the device renders. A player on a clock of its own could be
    // reading notes at the moment it is deleted, which FluidSynth does not guard against.
    F().fluid_settings_setstr(s, "player.timing-source", "sample");
    // Background music needs no low latency; bigger periods wake the audio thread less.
    F().fluid_settings_setint(s, "audio.period-size", 1024);
    F().fluid_settings_setint(s, "audio.periods", 3);
    setSynthSound(s);
    // Only the instruments the tunes choose are read from the sound font, not all of them.
    F().fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    engine->chooseDriver = wanted.audioDriver.isEmpty();
    if (!engine->chooseDriver)
        F().fluid_settings_setstr(s, "audio.driver", wanted.audioDriver.toUtf8().constData());
    if (!wanted.audioFile.isEmpty())
        F().fluid_settings_setstr(s, "audio.file.name", local(wanted.audioFile).constData());

    engine->synth = F().new_fluid_synth(s);
    if (!engine->synth) {
        engine->problem = logRegel(QStringLiteral("muziek blijft stil, de synthesizer is niet te maken"), lastSynthError);
        return engine;
    }
    lastSynthError.clear();
    // Checked first: handing FluidSynth a file of another kind makes its DLS loader complain
    // on standard error.
    const QByteArray font = local(wanted.soundFont);
    if (!F().fluid_is_soundfont(font.constData()) || F().fluid_synth_sfload(engine->synth, font.constData(), 1) == FLUID_FAILED) {
        engine->problem = logRegel(QStringLiteral("muziek blijft stil, de soundfont is niet te laden"), wanted.soundFont);
        return engine;
    }
    engine->synthWorks = true;
    lastSynthError.clear();
    engine->openDriver();
    engine->deviceAtStart = engine->driver != nullptr;
    if (!engine->driver)
        engine->problem = logRegel(QStringLiteral("muziek blijft stil, er is geen geluidsapparaat"), lastSynthError);
    takeLastError();
    return engine;
}

// One tune: the file, its plays and, once the device thread has made it, its player. The
// user-interface thread reads the player's state until it ends the tune and lets go of it.
struct FluidPlayer::Tune {
    QByteArray file;
    int plays = 1;
    fluid_synth_t* synth = nullptr;
    std::atomic<int>* notesStarted = nullptr;
    std::atomic<fluid_player_t*> player{nullptr};
    std::atomic<int> events{0};  // MIDI events played, of any kind
    std::atomic<bool> failed{false};
    // Set when the tune ends: the notes the player still reads before the device closes are
    // not heard.
    std::atomic<bool> muted{false};

    bool done() const
    {
        fluid_player_t* p = player;
        return failed || (p && F().fluid_player_get_status(p) != FLUID_PLAYER_PLAYING);
    }

    // On the device thread, with the device closed.
    void make()
    {
        fluid_player_t* p = F().new_fluid_player(synth);
        if (!p) {
            failed = true;
            return;
        }
        F().fluid_player_set_playback_callback(p, &FluidPlayer::forwardEvent, this);
        F().fluid_player_add(p, file.constData());
        // The player counts its plays down to zero; a tune is played at least once.
        F().fluid_player_set_loop(p, std::max(plays, 1));
        F().fluid_player_play(p);
        player = p;
    }
    void unmake()
    {
        if (fluid_player_t* p = player.exchange(nullptr))
            F().delete_fluid_player(p);
    }
};

FluidPlayer::FluidPlayer(SynthSettings settings) : context_(std::make_unique<QObject>())
{
    device_.setMaxThreadCount(1);
    tuneWatch_ = new QTimer(context_.get());
    tuneWatch_->setInterval(2000);
    QObject::connect(tuneWatch_, &QTimer::timeout, context_.get(), [this] { watchTune(); });
    // A sound file written in place of a card is a device that comes with its folder.
    if (!settings.audioFile.isEmpty())
        spoor_.volgOok(QFileInfo(settings.audioFile).absolutePath());
    probe_ = new QTimer(context_.get());
    probe_->setInterval(settings.probeMs);
    QObject::connect(probe_, &QTimer::timeout, context_.get(), [this] {
        ++looks_;
        if (spoor_.misschienNieuw())
            probeDevice();
    });
    // The destructor joins the worker before the context goes, so the worker may use it.
    worker_ = std::thread([this, settings = std::move(settings)] {
        auto engine = Engine::open(settings);
        {
            const std::lock_guard lock(openedLock_);
            opened_ = std::move(engine);
        }
        // Taken over on the thread that made the player, between two of its events, so the
        // state never changes in the middle of a handler.
        QMetaObject::invokeMethod(context_.get(), [this] { adoptEngine(); }, Qt::QueuedConnection);
    });
}

FluidPlayer::~FluidPlayer()
{
    if (worker_.joinable())
        worker_.join();
    endTune();
    closeDeviceWhenIdle();
    device_.waitForDone();
    // Destroying the context drops a hand-over that has not been delivered yet.
    context_.reset();
}

void FluidPlayer::setDucked(bool ducked)
{
    ducked_ = ducked;
    if (engine_ && engine_->synth)
        F().fluid_synth_set_gain(engine_->synth, static_cast<float>(ducked ? kDuckedGain : kGain));
}

void FluidPlayer::adoptEngine()
{
    {
        const std::lock_guard lock(openedLock_);
        engine_ = std::move(opened_);
    }
    ready_ = true;
    setDucked(ducked_);
    deviceGone_ = engine_->synthWorks && !engine_->deviceAtStart;
    if (!engine_->problem.isEmpty())
        reportOnce(engine_->problem);
    if (pendingPlay_) {
        pendingPlay_ = false;
        startTune();
    } else {
        closeDeviceWhenIdle();
    }
}

bool FluidPlayer::hasSound() const { return engine_ && engine_->synthWorks && !deviceGone_; }

void FluidPlayer::setFileName(const QString& path)
{
    // A new file ends the tune that plays, as a player opening another file does.
    pendingPlay_ = false;
    silentPlaying_ = false;
    endTune();
    fileName_ = path;
}

void FluidPlayer::setPlayCount(int count) { playCount_ = count; }

int FluidPlayer::playState() const
{
    if (!ready_)
        return pendingPlay_ ? kOpening : kStopped;
    if (!hasSound())
        return silentPlaying_ ? kPlaying : kStopped;
    return tune_ && !tune_->done() ? kPlaying : kStopped;
}

void FluidPlayer::play()
{
    if (playState() == kPlaying)
        return;
    // Checked without FluidSynth, so that asking for a missing tune does not wait for the
    // library to open; a damaged one is skipped with a line instead of playing silence.
    if (const MidiOordeel oordeel = keurMidiBestand(fileName_); oordeel != MidiOordeel::Speelbaar) {
        if (!fileName_.isEmpty())
            reportOnce(logRegel(oordeel == MidiOordeel::Ontbreekt ? QStringLiteral("muziek blijft stil, het deuntje ontbreekt")
                                                                  : QStringLiteral("muziek blijft stil, het deuntje is beschadigd"),
                                fileName_));
        pendingPlay_ = false;
        return;
    }
    if (!ready_) {
        pendingPlay_ = true;
        return;
    }
    startTune();
}

void FluidPlayer::stop()
{
    pendingPlay_ = false;
    silentPlaying_ = false;
    endTune();
    tuneWatch_->stop();
    probe_->stop();
    closeDeviceWhenIdle();
}

void FluidPlayer::onDevice(std::function<void(Engine&)> job)
{
    if (!engine_ || !engine_->synthWorks)
        return;
    // One thread runs the jobs in order, so each sees the device as the jobs before it left it.
    device_.start([engine = engine_.get(), job = std::move(job)] { job(*engine); });
}

void FluidPlayer::closeDeviceWhenIdle()
{
    if (engine_)
        engine_->deviceWanted = false;
    // A tune started meanwhile wants the device again; its job has opened it by then.
    onDevice([](Engine& engine) {
        if (!engine.deviceWanted)
            engine.closeDriver();
    });
}

void FluidPlayer::startTune()
{
    endTune();
    if (!hasSound()) {
        // Without a device the states still behave, so the menu's controls keep working.
        silentPlaying_ = true;
        if (deviceGone_) {
            // Asked for now, so looked for now, and then every few seconds.
            if (!probe_->isActive())
                probe_->start();
            probeDevice();
        }
        return;
    }
    auto tune = std::make_shared<Tune>();
    tune->file = local(fileName_);
    tune->plays = playCount_;
    tune->synth = engine_->synth;
    tune->notesStarted = &notesStarted_;
    tune_ = tune;
    engine_->deviceWanted = true;
    QObject* context = context_.get();
    onDevice([this, context, tune](Engine& engine) {
        engine.closeDriver();
        // Instruments and controllers the previous tune left are not this tune's.
        F().fluid_synth_system_reset(engine.synth);
        tune->make();
        if (engine.deviceWanted) {
            lastSynthError.clear();
            engine.openDriver();
            if (!engine.driver)
                QMetaObject::invokeMethod(context, [this, why = lastSynthError] { deviceLost(why); },
                                          Qt::QueuedConnection);
        }
    });
    tuneWatch_->start();
}

void FluidPlayer::watchTune()
{
    if (!tune_)
        return;
    if (tune_->done()) {
        tuneWatch_->stop();
        closeDeviceWhenIdle();
        return;
    }
    if (deviceGone_ || !engine_->driverOpen)
        return;
    // A player follows the device's clock: when neither its position nor its events have moved
    // since the last look, the device no longer takes sound (its server went away).
    fluid_player_t* p = tune_->player;
    if (!p)
        return;
    const int tick = F().fluid_player_get_current_tick(p);
    const int events = tune_->events;
    const int opening = engine_->openings;
    if (p == watchedPlayer_ && tick == watchedTick_ && events == watchedEvents_ && opening == watchedOpening_) {
        // A device that said why it stopped is gone at once; one that only stands still may be
        // a machine too busy for a moment, so it is given one more look.
        const QString why = takeLastError();
        if (!why.isEmpty() || ++stillLooks_ >= 2)
            deviceLost(why);
        return;
    }
    stillLooks_ = 0;
    watchedPlayer_ = p;
    watchedTick_ = tick;
    watchedEvents_ = events;
    watchedOpening_ = opening;
}

void FluidPlayer::deviceLost(const QString& detail)
{
    if (deviceGone_ || !tune_)
        return;
    deviceGone_ = true;
    qCWarning(lcVerfvonk).noquote() << logRegel(QStringLiteral("muziek zwijgt, het geluidsapparaat is weg"), detail);
    // The music stays on, and its tune where it was.
    silentPlaying_ = true;
    closeDeviceWhenIdle();
    spoor_.misschienNieuw();
    probe_->start();
}

void FluidPlayer::probeDevice()
{
    if (!deviceGone_ || !silentPlaying_) {
        probe_->stop();
        return;
    }
    if (probing_ || !engine_ || !engine_->synthWorks)
        return;
    probing_ = true;
    // A tune that lost its device goes on as soon as one opens.
    engine_->deviceWanted = tune_ != nullptr;
    QObject* context = context_.get();
    onDevice([this, context](Engine& engine) {
        engine.closeDriver();
        engine.openDriver();
        const bool found = engine.driver != nullptr;
        if (!engine.deviceWanted)
            engine.closeDriver();
        takeLastError();
        QMetaObject::invokeMethod(context, [this, found] { probed(found); }, Qt::QueuedConnection);
    });
}

void FluidPlayer::probed(bool found)
{
    probing_ = false;
    if (!found || !deviceGone_)
        return;
    deviceGone_ = false;
    probe_->stop();
    qCWarning(lcVerfvonk).noquote() << QStringLiteral("muziek klinkt weer, er is een geluidsapparaat");
    if (!silentPlaying_) {
        closeDeviceWhenIdle();
        return;
    }
    silentPlaying_ = false;
    if (tune_) {
        // The probe left the device open for it.
        watchedPlayer_ = nullptr;
        stillLooks_ = 0;
        tuneWatch_->start();
    } else {
        startTune();
    }
}

void FluidPlayer::endTune()
{
    if (!tune_)
        return;
    tune_->muted = true;
    onDevice([tune = std::move(tune_)](Engine& engine) {
        engine.closeDriver();
        tune->unmake();
        // Notes still sounding and their reverb tails end now, not when they would have.
        F().fluid_synth_all_sounds_off(engine.synth, -1);
    });
    tune_.reset();
}

int FluidPlayer::forwardEvent(void* data, fluid_midi_event_t* event)
{
    auto* tune = static_cast<Tune*>(data);
    ++tune->events;
    if (tune->muted)
        return FLUID_OK;
    if (F().fluid_midi_event_get_type(event) == 0x90 && F().fluid_midi_event_get_velocity(event) > 0)
        ++*tune->notesStarted;
    return F().fluid_synth_handle_midi_event(tune->synth, event);
}

void FluidPlayer::reportOnce(const QString& line)
{
    if (reported_.contains(line))
        return;
    reported_.append(line);
    qCWarning(lcVerfvonk).noquote() << line;
}

}  // namespace vf::music
