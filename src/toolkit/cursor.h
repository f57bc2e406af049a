#pragma once
#include <QCursor>

namespace vf {
// The hand with the raised index finger, 32 x 32 with its hot spot at the fingertip (13, 5).
QCursor handCursor();
}  // namespace vf
