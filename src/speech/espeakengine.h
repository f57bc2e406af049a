#pragma once
// The speech engine on libespeak-ng with its Dutch voice. The engine hands its sound to us in
// pieces with the words they hold; we play them on the engine's own audio output and report
// each word once its piece is played, so a device that goes away stops the reading where it
// was instead of racing through the words. All calls into the libraries run on one worker
// thread.

#include <QThread>
#include <QTimer>

#include <atomic>

#include "toolkit/geluidsspoor.h"
#include <QVector>

#include <optional>
#include <utility>
#include <vector>

#include "speech/spraak.h"

namespace vf::speech {

// Words per minute: the engine's default is 175; children follow a little slower.
inline constexpr int kSpraakGewoon = 150;
inline constexpr int kSpraakLangzaam = 120;

class EspeakEngine : public SpeechEngine {
    Q_OBJECT
public:
    // While no device can be had, one is looked for this often, on the worker thread.
    static constexpr int kPeilMs = 3000;

    // `startUitstelMs`: how long start() waits before it opens the libraries and the device,
    // so that a start-up screen being drawn meanwhile has the processor to itself. `peilMs`:
    // how often a lost device is looked for.
    explicit EspeakEngine(int startUitstelMs = 0, int peilMs = kPeilMs);
    ~EspeakEngine() override;

    void start() override;
    int speak(const QString& text, bool slow) override;
    void stop() override;

    // The times a lost device was looked for.
    int peilingen() const { return peilingen_; }

private:
    // On the worker thread.
    void spreekUit(const QString& text, bool slow, int id, int vanaf);
    void verloren(const QString& waarom);
    void peil();

    QThread thread_;
    QObject* worker_ = nullptr;  // lives on thread_
    QTimer* peiler_ = nullptr;   // lives on thread_
    vf::Geluidsspoor spoor_;     // used on thread_ only
    int startUitstelMs_;
    int peilMs_;
    std::atomic<int> peilingen_{0};
    int lastId_ = 0;
};

// What the engine made of a text, synthesised to memory with the program's own settings.
struct SpraakOpname {
    std::vector<short> samples;
    int sampleRate = 0;
    std::vector<std::pair<int, int>> words;  // UTF-16 start and length, in order of speech
    std::vector<int> wordMs;                 // when each word is heard, from the start
    double firstSoundMs = -1;                // from the call to the first audible sample
};
// Needs a process that never plays speech: the library is set up once, for one output.
// Empty, with `why` filled in, when the engine or its Dutch voice is missing.
std::optional<SpraakOpname> neemSpraakOp(const QString& text, bool slow, QString* why = nullptr);

// espeak counts characters as code points; Qt strings count UTF-16 units.
int utf16Positie(const QString& text, int codePointIndex);

}  // namespace vf::speech
