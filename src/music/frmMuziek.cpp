#include "frmMuziek.h"

#include <array>

#include "music/muziek.h"

namespace {
// Tune number n plays the file at index n - 1.
const std::array<const char*, 8> kTunes = {
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "regendansje.mid", "pipeswed.mid", "cooleys.mid",
};
}  // namespace

frmMuziek::frmMuziek(const vf::Paths& paths, std::unique_ptr<vf::music::MediaPlayer> player)
    : Form(Kind::ToolWindow, QSizeF(1500, 1000)), paths_(paths), player_(std::move(player))
{
    setWindowTitle(QStringLiteral("MUZIEK"));
    txtMuziek = new QLineEdit(QStringLiteral("7"), this);
    txtMuziek->hide();
    player_->setPlayCount(20);
}

frmMuziek::~frmMuziek() = default;

QString frmMuziek::tunePath(int number) const
{
    if (number < 1 || number > static_cast<int>(kTunes.size()))
        return {};
    return paths_.findTune(QString::fromLatin1(kTunes[static_cast<size_t>(number - 1)]));
}

void frmMuziek::Load()
{
    Muziek::MuziekStarten(*this);
    Muziek::MuziekAanUit(*this);
    Muziek::MuziekAanUit(*this);
}

void frmMuziek::onUnload()
{
    if (player_->playState() == vf::music::MediaPlayer::kPlaying)
        player_->stop();
}
