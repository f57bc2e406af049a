#pragma once
// A speech engine that makes no sound: the test says when it is ready and which words it
// "hears", and reads back what it was asked to speak.

#include <QStringList>

#include "speech/spraak.h"

class NepSpraak : public vf::speech::SpeechEngine {
public:
    explicit NepSpraak(bool kan = true, QString waarom = {}) : kan_(kan), waarom_(std::move(waarom)) {}

    void start() override { emit ready(kan_, waarom_); }
    int speak(const QString& text, bool slow) override
    {
        gesproken << text;
        langzaam = slow;
        return ++id_;
    }
    void stop() override { ++stops; }

    // The engine reports the word at `begin` of the last text, in that text's positions.
    void hoor(int begin, int lengte) { emit word(id_, begin, lengte); }
    void eindig() { emit finished(id_); }
    // The sound device goes away or comes back.
    void apparaatWeg(const QString& waarom) { emit apparaat(false, waarom); }
    void apparaatTerug() { emit apparaat(true, {}); }

    QStringList gesproken;
    bool langzaam = false;
    int stops = 0;

private:
    bool kan_;
    QString waarom_;
    int id_ = 0;
};
