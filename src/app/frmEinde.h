#pragma once
// The closing screen: thanks the player by name and ends the program 3.5 seconds later.

#include <QTimer>

#include "toolkit/form.h"
#include "toolkit/image.h"

class Schermen;

class frmEinde : public vf::Form {
    Q_OBJECT
public:
    explicit frmEinde(Schermen& schermen);

    vf::Image* imgEinde = nullptr;
    vf::Label* Label2 = nullptr;
    vf::Label* lblNaam = nullptr;
    vf::Label* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    static const QString kTekst;

protected:
    void Load() override;
    void relaid() override;

private:
    void fitName();

    Schermen& schermen_;
    QString naam_;
};
