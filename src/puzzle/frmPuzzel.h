#pragma once
// The puzzle screen.

#include "toolkit/form.h"

class Schermen;

class frmPuzzel : public vf::Form {
    Q_OBJECT
public:
    explicit frmPuzzel(Schermen& schermen);

private:
    Schermen& schermen_;
};
