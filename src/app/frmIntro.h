#pragma once
// The start-up screen: the maker's logo and the version for three seconds, then the
// start-up sequence that starts the music, opens the main menu and asks the player's name.

#include <QTimer>

#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"

class Schermen;

class frmIntro : public vf::Form {
    Q_OBJECT
public:
    explicit frmIntro(Schermen& schermen);

    static const QString kNaamVraag;
    static const QString kNaamTitel;
    static const QString kVriendje;
    // What a second copy says when the name she gave is playing in the first.
    static QString alBezig(const QString& naam);

    vf::Frame* FrameIntro = nullptr;
    vf::Image* imgTulpwerk = nullptr;
    vf::Label* Label1 = nullptr;
    vf::Label* lblVersion = nullptr;
    vf::Label* lblIntro3 = nullptr;
    vf::Label* lblDank = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void Load() override;

private:
    void Timer1_Timer();

    Schermen& schermen_;
    bool sequenceStarted_ = false;
};
