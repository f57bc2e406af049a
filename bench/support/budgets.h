#pragma once
// Every budget of the program's speed and size, in one place. Each benchmark compares its
// figures against these and prints ok or OVER; none keeps a number of its own.
//
// The budgets hold where children play: the release build on a real window system, at the
// case a child meets. A figure that depends on the board is measured at 3 x 3 (the largest
// pieces), 5 x 5 (the default) and 10 x 10 (the most pieces) and judged at its worst.
// Offscreen figures only isolate parts: that platform hides what the window system costs.

namespace budget {

// Start-up: process start to the start-up screen fully drawn. A child who double-clicks
// and sees nothing for longer clicks again; the CPU keeps a slow school laptop as quick.
inline constexpr double kOpstartMs = 250;
inline constexpr double kOpstartCpuS = 0.2;
// The start-up screen's tick to the main menu drawn with all 19 thumbnails: the menu
// appears whole, never picture by picture.
inline constexpr double kMenuMs = 250;
// One pointer move over a thumbnail, the preview updated and repainted: the large picture
// must follow a hand sweeping over the grid without lagging one painter behind.
inline constexpr double kZwevenMs = 2;
// A 10 x 10 puzzle, from the click to its first frame (shuffle and the painting cut).
inline constexpr double kPuzzelLadenMs = 150;
// One drag move on a 10 x 10 board at 1920 x 1080, event to repainted frame: well inside
// one frame of a 60 Hz screen, so the piece stays under the finger.
inline constexpr double kSleepZetMs = 4;
// CPU of 100 drag moves at 1920 x 1080, every thread, as /proc tells it, on every board
// size: the pointer moves as a hand moves a mouse, in steps of at most 8 px, so pick-ups
// and drops weigh as in play. Dragging is most of a puzzle's life; a cheap laptop's fan
// and battery should not notice it.
inline constexpr double kSlepenCpu100S = 0.03;
// The same drags as a mouse reports them: a move every 8 ms (125 Hz), whether or not the
// last frame is drawn yet; the same CPU budget per 100 moves at every board size.
inline constexpr double kMuisIntervalMs = 8;
// CPU to build the main menu at 1920 x 1080: its tick to its 19 thumbnails and preview decoded
// and drawn. On a two-core laptop it is the largest burst a child meets.
inline constexpr double kMenuBouwCpuS = 0.25;
// The menu left for a puzzle and found again this many times: its resident memory after the
// last return within this much of that after the first. What a screen held goes when it goes.
inline constexpr int kMenuRondes = 10;
inline constexpr double kMenuGroeiMiB = 2;

// Ratios to a floor measured in the same run, beside the absolute budgets, so that a figure
// stays judged when the machine is slower or busier than ours:
// start-up time and peak memory at most this many times the bare start-up screen's (the
// same window, drawing and texts in plain Qt);
inline constexpr double kOpstartFactor = 1.3;
// the drags at 125 Hz at most this share of Qt's floor (one opaque child following the
// pointer): ours move no widget and repaint only the strip the piece left and entered;
inline constexpr double kSlepenVloerFactor = 0.6;
// the idle menu's resident memory at most this many times a fair menu's, the same 19
// thumbnails, frame and preview decoded at their drawn sizes.
inline constexpr double kMenuGeheugenFactor = 1.3;

// Peak resident memory (VmHWM) over a whole session: menu, puzzles, information, help and
// maker screens. A school machine runs a browser beside it; at 4K every image the screens
// hold has four times the pixels, and the budget twice the room.
inline constexpr double kPiekMiB1080 = 100;
inline constexpr double kPiekMiB2160 = 200;
// The idle menu, music off: at most this many times a bare Qt program that wakes at the
// marquee's rate and sets its title, measured in the same run. A menu left open all
// afternoon costs what its marquee must, little more.
inline constexpr double kStilFactor = 1.25;
// The idle menu with music playing, share of one core.
inline constexpr double kMuziekProcent = 3;
// One scrolling help window, share of one core: it scrolls for as long as it is open.
inline constexpr double kHelpProcent1080 = 2;
inline constexpr double kHelpProcent2160 = 4;
// Every click on the help image opens another window: five of them scrolling over the
// menu with the music on may cost what five windows and the music each cost alone.
inline constexpr int kHelpVensters = 5;
// A screen switch: the click (or key) to the new screen fully drawn. Within this a child
// sees the answer to the click, not a half-drawn screen.
inline constexpr double kWisselMs1080 = 150;
inline constexpr double kWisselMs2160 = 250;
// One frame of the replay of a solve at 1920 x 1080 (the whole replay keeps to the puzzle's
// own limit of 12 s).
inline constexpr double kNaspeelFrameMs = 4;

// Saving a child's album: what it may cost the interface thread per save, in CPU. The writing
// itself belongs on a thread of its own; a tenth of a millisecond is below anything a child
// could notice even at every move.
inline constexpr double kBewarenMs = 0.1;

// The budget that holds for a screen `hoogte` pixels high: the 4K figure from 2160 lines up.
inline constexpr double piekMiB(int hoogte) { return hoogte >= 2160 ? kPiekMiB2160 : kPiekMiB1080; }
inline constexpr double helpProcent(int hoogte) { return hoogte >= 2160 ? kHelpProcent2160 : kHelpProcent1080; }
inline constexpr double vijfHelpProcent(int hoogte) { return kHelpVensters * helpProcent(hoogte) + kMuziekProcent; }
inline constexpr double wisselMs(int hoogte) { return hoogte >= 2160 ? kWisselMs2160 : kWisselMs1080; }

inline const char* oordeel(double figuur, double grens) { return figuur <= grens ? "ok" : "OVER"; }

}  // namespace budget
