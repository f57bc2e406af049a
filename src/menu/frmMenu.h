#pragma once
// The main menu: the home screen, loaded once per run and only hidden while other screens
// are open.

#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"

class Schermen;

class frmMenu : public vf::Form {
    Q_OBJECT
public:
    explicit frmMenu(Schermen& schermen);

    static const QString kCaption;

    vf::Shape* shp1 = nullptr;
    vf::Image* imgSluiten = nullptr;

protected:
    void Load() override;

private:
    void imgSluiten_Click();

    Schermen& schermen_;
};
