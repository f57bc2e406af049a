#pragma once
// Benchmarks draw on an offscreen screen of the size the budgets are written for.

#include <QSize>

class QTemporaryDir;

// Unless QT_QPA_PLATFORM already names a platform, makes the offscreen platform show one
// screen of `size`; its description is written into `dir`. Call before QApplication.
void offscreenScherm(const QTemporaryDir& dir, QSize size = QSize(1920, 1080));

// The CPU this process has used so far, every thread counted, in seconds.
double procesCpuSeconden();
