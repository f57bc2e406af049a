#pragma once
// The speech engine the reading aloud drives, as the music drives its media player: it
// checks once, off the user-interface thread, whether it can speak Dutch here, then speaks
// one text at a time and reports each word as it is heard.

#include <QObject>
#include <QString>

namespace vf::speech {

class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SpeechEngine() override = default;

    // Starts the check; `ready` follows once, possibly from another thread.
    virtual void start() = 0;
    // Speaks `text`, replacing whatever was being spoken. Returns the utterance's number,
    // which its word and finished signals carry.
    virtual int speak(const QString& text, bool slow) = 0;
    virtual void stop() = 0;

signals:
    void ready(bool ok, const QString& why);
    // After `ready`: the sound device went away (false, with what the library said) or is
    // there again (true). Reading that the loss broke off goes on by itself where it was.
    void apparaat(bool er, const QString& why);
    // The word at UTF-16 position `start`, `length` long, in the text of utterance `id`, is heard now.
    void word(int id, int start, int length);
    // Utterance `id` has been heard to its end, or was stopped.
    void finished(int id);
};

}  // namespace vf::speech
