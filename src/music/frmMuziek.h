#pragma once
// The hidden host of the media player. It is loaded once, never shown, and lives until the
// program ends.

#include <QLineEdit>
#include <memory>

#include "toolkit/form.h"
#include "toolkit/paths.h"
#include "music/mediaplayer.h"

class frmMuziek : public vf::Form {
    Q_OBJECT
public:
    frmMuziek(const vf::Paths& paths, std::unique_ptr<vf::music::MediaPlayer> player);
    ~frmMuziek() override;

    vf::music::MediaPlayer& MediaPlayer1() { return *player_; }
    QLineEdit* txtMuziek = nullptr;
    // The full path of tune `number` (1..8); empty for any other number.
    QString tunePath(int number) const;

protected:
    void Load() override;
    void onUnload() override;

private:
    vf::Paths paths_;
    std::unique_ptr<vf::music::MediaPlayer> player_;
};
