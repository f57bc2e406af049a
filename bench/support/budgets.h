#pragma once
// Every budget of the program's speed and size, in one place (DESIGN.md section 6 reads with
// it). Each benchmark compares its figures against these and prints ok or OVER; none keeps
// a number of its own.

namespace budget {

// Start-up: process start to the start-up screen fully drawn.
inline constexpr double kOpstartMs = 250;
inline constexpr double kOpstartCpuS = 0.2;
// The start-up screen's tick to the main menu drawn with all 19 thumbnails.
inline constexpr double kMenuMs = 250;
// One pointer move over a thumbnail, the preview updated and repainted.
inline constexpr double kZwevenMs = 2;
// A 10 x 10 puzzle, from the click to its first frame.
inline constexpr double kPuzzelLadenMs = 150;
// One drag move on a 10 x 10 board at 1920 x 1080, event to repainted frame.
inline constexpr double kSleepZetMs = 4;
// CPU of 100 drag moves at 1920 x 1080, every thread, as /proc tells it; the pointer moves
// as a hand moves a mouse, in steps of at most 8 px, so pick-ups and drops weigh as in play.
inline constexpr double kSlepenCpu100S = 0.03;
// Peak resident memory (VmHWM) over a whole session: menu, three puzzles, information,
// help and maker screens.
inline constexpr double kPiekMiB1080 = 100;
inline constexpr double kPiekMiB2160 = 200;
// The idle menu, music off: at most this many times a bare Qt program that wakes at the
// marquee's rate and sets its title, measured in the same run.
inline constexpr double kStilFactor = 1.25;
// The idle menu with music playing, share of one core.
inline constexpr double kMuziekProcent = 3;
// One scrolling help window, share of one core.
inline constexpr double kHelpProcent1080 = 2;
inline constexpr double kHelpProcent2160 = 4;
// One frame of the replay of a solve at 1920 x 1080 (the whole replay keeps to the puzzle's
// own limit of 12 s).
inline constexpr double kNaspeelFrameMs = 4;

// A screen change, from the click to the new screen fully drawn.
inline constexpr double kSchermwisselMs1080 = 150;
inline constexpr double kSchermwisselMs2160 = 250;

// The budget that holds for a screen `hoogte` pixels high: the 4K figure from 2160 lines up.
inline constexpr double piekMiB(int hoogte) { return hoogte >= 2160 ? kPiekMiB2160 : kPiekMiB1080; }
inline constexpr double schermwisselMs(int hoogte) { return hoogte >= 2160 ? kSchermwisselMs2160 : kSchermwisselMs1080; }
inline constexpr double helpProcent(int hoogte) { return hoogte >= 2160 ? kHelpProcent2160 : kHelpProcent1080; }

inline const char* oordeel(double figuur, double grens) { return figuur <= grens ? "ok" : "OVER"; }

}  // namespace budget
