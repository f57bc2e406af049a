#include "frmHelp.h"

#include "app/schermen.h"

frmHelp::frmHelp(Schermen& schermen) : Form(Kind::ToolWindow, vf::kScreenArea), schermen_(schermen) {}
