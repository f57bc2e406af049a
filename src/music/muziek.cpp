#include "muziek.h"

#include "music/frmMuziek.h"

namespace Muziek {

namespace {
constexpr int kStartTune = 8;
constexpr int kPlayCount = 20;
}  // namespace

void MuziekStarten(frmMuziek& host)
{
    host.MediaPlayer1().setFileName(host.tunePath(kStartTune));
    host.MediaPlayer1().play();
}

void MuziekAanUit(frmMuziek& host)
{
    vf::music::MediaPlayer& player = host.MediaPlayer1();
    if (player.playState() == vf::music::MediaPlayer::kPlaying) {
        player.stop();
        return;
    }
    if (player.playState() == vf::music::MediaPlayer::kStopped)
        player.play();
}

void GekozenMuziek(frmMuziek& host)
{
    vf::music::MediaPlayer& player = host.MediaPlayer1();
    player.stop();
    bool ok = false;
    const int n = host.txtMuziek->text().toInt(&ok);
    if (const QString path = ok ? host.tunePath(n) : QString(); !path.isEmpty())
        player.setFileName(path);
    player.setPlayCount(kPlayCount);
    player.play();
}

}  // namespace Muziek
