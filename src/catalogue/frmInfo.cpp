#include "frmInfo.h"

#include "app/schermen.h"

frmInfo::frmInfo(Schermen& schermen) : Form(Kind::Maximised, vf::kScreenArea), schermen_(schermen) {}
