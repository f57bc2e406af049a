#include "frmPuzzel.h"

#include "app/schermen.h"

frmPuzzel::frmPuzzel(Schermen& schermen) : Form(Kind::Maximised, vf::kScreenArea), schermen_(schermen) {}
