#pragma once
// A player that plays nothing: it writes down what it was asked and reads the state the
// test scripts.

#include <QFileInfo>
#include <QStringList>

#include "music/mediaplayer.h"

class ScriptedPlayer : public vf::music::MediaPlayer {
public:
    int afterPlay = kPlaying;  // what the state reads once a play was requested
    int state = kStopped;
    QString file;
    QStringList calls;  // "file <name>", "count <n>", "play", "stop"

    void setFileName(const QString& path) override
    {
        file = path;
        calls << QStringLiteral("file ") + QFileInfo(path).fileName();
    }
    void setPlayCount(int count) override { calls << QStringLiteral("count %1").arg(count); }
    int playState() const override { return state; }
    void play() override
    {
        calls << QStringLiteral("play");
        state = afterPlay;
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        state = kStopped;
    }
};
