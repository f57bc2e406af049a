#pragma once
// Two more floors for the X11 benchmark's bare program, plain Qt as a competent programmer
// writes them: the start-up screen and the main menu's pictures.

#include <QWidget>

#include <memory>

// The start-up screen: a fixed window of the program's size at this screen's scale, with its
// drawing and its four lines of text, nothing else.
std::unique_ptr<QWidget> kaleOpstart(const QString& tekening);

// The main menu's 19 thumbnails, its frame and one preview where ours has them on a maximised
// window (EerlijkMenu), the main painting of each painter from the program's folder. The
// window is shown empty first and its pictures decoded two seconds later, so that the benchmark
// can tell the menu's building from the program's start.
std::unique_ptr<QWidget> kaalMenu(const QString& programmaMap);
