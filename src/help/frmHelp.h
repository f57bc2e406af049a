#pragma once
// The help viewer.

#include "toolkit/form.h"

class Schermen;

class frmHelp : public vf::Form {
    Q_OBJECT
public:
    explicit frmHelp(Schermen& schermen);

private:
    Schermen& schermen_;
};
