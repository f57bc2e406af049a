#pragma once
// The painter information screen.

#include "toolkit/form.h"

class Schermen;

class frmInfo : public vf::Form {
    Q_OBJECT
public:
    explicit frmInfo(Schermen& schermen);

private:
    Schermen& schermen_;
};
