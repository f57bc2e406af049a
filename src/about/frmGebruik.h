#pragma once
// The maker information and the usage agreement.

#include "toolkit/form.h"

class Schermen;

class frmGebruik : public vf::Form {
    Q_OBJECT
public:
    explicit frmGebruik(Schermen& schermen);

private:
    Schermen& schermen_;
};
