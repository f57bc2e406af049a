#pragma once
// The screen sizes every layout test holds a screen against: a small laptop, full HD and 4K,
// each as the client area a maximised window gets under a window manager's title bar.

#include <QSize>

struct Schermgrootte {
    const char* naam;
    QSize venster;
};

inline constexpr Schermgrootte kSchermgrootten[] = {
    {"1024x600", {1024, 581}},
    {"1920x1080", {1920, 1061}},
    {"3840x2160", {3840, 2141}},
};
