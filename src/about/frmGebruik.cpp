#include "frmGebruik.h"

#include "app/schermen.h"

frmGebruik::frmGebruik(Schermen& schermen) : Form(Kind::Maximised, vf::kScreenArea), schermen_(schermen) {}
