#pragma once
// The media player the music procedures drive: five operations and the play states they read.

#include <QString>

namespace vf::music {

class MediaPlayer {
public:
    static constexpr int kPlaying = 2;
    static constexpr int kStopped = 0;

    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual void setPlayCount(int count) = 0;
    virtual int playState() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Lowered while something is read aloud; playing and stopping go on as usual meanwhile.
    virtual void setDucked(bool) {}
};

// A player that makes no sound but keeps the states: playing after a play request for a
// readable file, stopped otherwise. Used where no synthesiser can be had.
class SilentPlayer : public MediaPlayer {
public:
    void setFileName(const QString& path) override { fileName_ = path; }
    void setPlayCount(int count) override { playCount_ = count; }
    int playState() const override { return state_; }
    void play() override;
    void stop() override { state_ = kStopped; }
    void setDucked(bool ducked) override { ducked_ = ducked; }
    bool ducked() const { return ducked_; }

    QString fileName() const { return fileName_; }
    int playCount() const { return playCount_; }

private:
    QString fileName_;
    int playCount_ = 20;
    int state_ = kStopped;
    bool ducked_ = false;
};

}  // namespace vf::music
