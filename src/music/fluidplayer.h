#pragma once
// The media player that makes the music: a FluidSynth synthesiser with a General MIDI sound
// font and a MIDI file player per tune.

#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "music/mediaplayer.h"
#include "toolkit/geluidsspoor.h"

class QObject;
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_midi_event_t fluid_midi_event_t;

namespace vf::music {

// How the program's synthesiser sounds: its gain and its effects. The player sets these on its
// own settings; the tunes test renders with the same, so it hears the tunes as loud as the
// program plays them.
void setSynthSound(fluid_settings_t* settings);

// How the synthesiser is set up. The program keeps no configuration file, so these defaults
// are the setting; tests and the benchmark pass their own.
struct SynthSettings {
    QString soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    QString audioDriver;  // empty: FluidSynth picks one
    QString audioFile;    // where the "file" driver writes; empty: FluidSynth's default
    // While the music is on but no device can be had, a device is looked for this often, on
    // the device thread; a tune that lost its device goes on from where it was.
    int probeMs = 3000;
};

class FluidPlayer final : public MediaPlayer {
public:
    // Returns at once: the sound font and the audio device are opened on a worker thread.
    explicit FluidPlayer(SynthSettings settings = {});
    ~FluidPlayer() override;

    FluidPlayer(const FluidPlayer&) = delete;
    FluidPlayer& operator=(const FluidPlayer&) = delete;

    // A play requested while the synthesiser opens is remembered; the state then reads
    // neither playing nor stopped.
    static constexpr int kOpening = 1;

    void setFileName(const QString& path) override;
    void setPlayCount(int count) override;
    int playState() const override;
    void play() override;
    void stop() override;
    void setDucked(bool ducked) override;

    // The worker has finished (with or without sound); set from the event loop.
    bool isReady() const { return ready_; }
    // Sound font and audio device are both there.
    bool hasSound() const;
    // Note-ons sent to the synthesiser since this player was made.
    int notesStarted() const { return notesStarted_; }
    // The times the player looked whether a device may have come, while it had none.
    int looks() const { return looks_; }

private:
    struct Engine;
    struct Tune;

    void adoptEngine();
    void startTune();
    void endTune();
    void reportOnce(const QString& line);
    // The device went away (or would not open) while the music was on: one line, and the
    // music waits, silent but on, for a device to come back.
    void deviceLost(const QString& detail);
    void probeDevice();
    void probed(bool found);
    void watchTune();

    static int forwardEvent(void* data, fluid_midi_event_t* event);

    std::unique_ptr<QObject> context_;  // lives on the creating thread; receives the worker's result
    std::thread worker_;
    std::mutex openedLock_;
    std::unique_ptr<Engine> opened_;  // handed over from the worker under openedLock_

    std::unique_ptr<Engine> engine_;
    // The audio device is open while a tune plays and closed when none does, so a silent
    // program costs no CPU. The device thread opens and closes it, since opening can take a
    // while, and it alone makes and deletes the tunes' players: a player reads its notes from
    // inside the rendering, so it may come or go only while the device is closed.
    void onDevice(std::function<void(Engine&)> job);
    void closeDeviceWhenIdle();
    QThreadPool device_;
    // Notices a tune that ended after its plays, to close the device then too.
    // Also notices a device gone while a tune plays: its player no longer moves on.
    QTimer* tuneWatch_ = nullptr;
    QTimer* probe_ = nullptr;
    bool deviceGone_ = false;
    bool probing_ = false;
    // The timer's looks open a device only where one may have come; used on context_'s thread.
    vf::Geluidsspoor spoor_;
    // What the tune watch saw last: the player, its position, the events it had played and the
    // device opening it played on.
    const void* watchedPlayer_ = nullptr;
    int watchedTick_ = -1;
    int watchedEvents_ = -1;
    int watchedOpening_ = -1;
    int stillLooks_ = 0;
    std::shared_ptr<Tune> tune_;
    bool ready_ = false;
    bool pendingPlay_ = false;
    bool silentPlaying_ = false;
    bool ducked_ = false;  // the state a player without sound keeps
    QString fileName_;
    int playCount_ = 20;
    QStringList reported_;
    std::atomic<int> notesStarted_{0};
    int looks_ = 0;
};

}  // namespace vf::music
