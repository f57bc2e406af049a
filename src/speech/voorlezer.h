#pragma once
// Reading aloud: one text at a time, for one screen at a time. It hands the text to the
// speech engine as it is to be said (uitspraak.h), finds each word the engine reports back
// in the screen's own text, and lowers the music while it reads.

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

#include "speech/spraak.h"
#include "speech/uitspraak.h"

namespace vf::speech {

class Voorlezer : public QObject {
    Q_OBJECT
public:
    static const QString kKanNiet;
    // The word being spoken: a soft yellow that stands out on the light yellow of the texts.
    static inline const QColor kWoordKleur{0xFF, 0xE0, 0x6A};

    // Without an engine nothing can be read, and nothing is said about it.
    explicit Voorlezer(std::unique_ptr<SpeechEngine> engine = {}, QObject* parent = nullptr);
    ~Voorlezer() override;

    // The engine checks, off this thread, whether it can speak here.
    void start();
    bool kan() const { return kan_; }

    // Reads `tekst` for `eigenaar`, stopping whatever was being read.
    void lees(const QString& tekst, const QObject* eigenaar);
    void stop();
    // Stops only when `eigenaar` is the one being read for.
    void stopVoor(const QObject* eigenaar);
    bool leestVoor(const QObject* eigenaar) const { return eigenaar_ && eigenaar_ == eigenaar; }

    void setLangzaam(bool langzaam) { langzaam_ = langzaam; }
    bool langzaam() const { return langzaam_; }
    // Called with true when reading starts and false when it ends.
    void setDemper(std::function<void(bool)> demper) { demper_ = std::move(demper); }

signals:
    void beschikbaar(bool kan);
    // The word of the text at `begin`, `lengte` long, is being spoken.
    void woord(const QObject* eigenaar, int begin, int lengte);
    // Reading for `eigenaar` has ended or was stopped.
    void klaar(const QObject* eigenaar);

private:
    void opWoord(int id, int begin, int lengte);
    void beeindig();

    std::unique_ptr<SpeechEngine> engine_;
    std::function<void(bool)> demper_;
    bool kan_ = false;
    bool langzaam_ = false;
    const QObject* eigenaar_ = nullptr;
    int id_ = 0;
    QString tekst_;
    Uitspraak uitspraak_;
    int laatsteBegin_ = -1;
    int laatstePositie_ = -2;  // where the engine's last word was, in the spoken text
};

}  // namespace vf::speech
