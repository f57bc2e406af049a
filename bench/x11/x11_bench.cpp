// The whole session where children play: the release build on a real X11 server (its own
// Xvfb with openbox), driven with real input through XTEST, measured from outside through
// the process's own /proc figures. Beside it, in the same run and on the same server, the
// bare Qt program (verfvonk_x11_bare) that a competent programmer's idle window and drag
// board cost.
//
//   verfvonk_x11_bench --program build/release/verfvonk/verfvonk --bare build/dev/bench/x11/verfvonk_x11_bare
//                      [--size 1920x1080] [--idle 30] [--idle-windows 3] [--help 10] [--drags 10]
//                      [--step-px 8] [--jump-drags 25] [--moves-per-drag 8] [--sizes 5,3,10]
//                      [--startup-only] [--data-home DIR] [--cache-home DIR]
//
// It prints one table and, for scripts, one "RESULT key value" line per figure.
//
// What it measures, all from outside:
// - start-up: from the fork to the last drawing into the start-up screen (XDamage on the
//   screen's area), and the process's CPU at that moment;
// - the peak resident memory (VmHWM) over a session of menu, the first painter's puzzle at
//   every size of `--sizes` and two more painters' at 10 x 10, the painter information after
//   each, one help window, the maker screen and the idle menu;
// - at each size, CPU per 100 drag moves, each move waiting for its frame: the pointer
//   travels as a hand moves a mouse, in steps of at most `--step-px` pixels (8: a 125 Hz
//   mouse at 1000 px/s), so that pick-ups and drops weigh as often as in play; for
//   reference, drags of `--moves-per-drag` long jumps, where every few moves are a pick-up
//   and a drop; beside them the bare program's board and Qt's floor at the same size;
// - screen switches, from the click or key to the last drawing of the new screen (nothing
//   more drawn there for 0.3 s): menu -> puzzle and puzzle -> information at each size,
//   information -> menu the slowest of the session's; menu -> album;
// - the idle menu's CPU over a real `--idle` seconds, music off, beside the bare program's
//   over the same seconds, in `--idle-windows` windows one after the other: the figure is
//   the median window, the ratio the median of the windows' own ratios (on a shared machine
//   one window's ratio moves by a third either way);
// - the CPU of one scrolling help window over the menu, as a share of one core; then of five
//   with the music on, and the peak resident memory after them.
// CPU is the sum of every thread's run time (/proc/PID/task/*/schedstat, nanoseconds),
// threads that end keeping what they had used.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "budgets.h"

namespace {

double nu()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void slaap(double s)
{
    if (s <= 0)
        return;
    timespec t{time_t(s), long((s - double(time_t(s))) * 1e9)};
    nanosleep(&t, nullptr);
}

[[noreturn]] void stop(const std::string& fout)
{
    std::fprintf(stderr, "x11 bench stopped: %s\n", fout.c_str());
    std::fflush(stderr);
    // The processes started below end with this one (see Processen).
    std::exit(1);
}

// --- Processes started here, ended here by their own ids. -------------------------------

std::vector<pid_t> gestart;

// Where the programs measured run: X11 (the default), or a Wayland compositor (--wayland),
// whose socket lies in its own runtime folder.
struct Platform {
    bool wayland = false;
    std::string runtime;  // XDG_RUNTIME_DIR of the compositor
    std::string socket;   // WAYLAND_DISPLAY
};
Platform gPlatform;

void allesBeeindigen()
{
    for (auto it = gestart.rbegin(); it != gestart.rend(); ++it) {
        // A compositor started in a session of its own goes with its session bus.
        if (getpgid(*it) == *it)
            kill(-*it, SIGTERM);
        kill(*it, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            // A profiled program is no child of this one: it is gone when /proc says so.
            const pid_t w = waitpid(*it, nullptr, WNOHANG);
            if (w == *it || (w < 0 && kill(*it, 0) != 0))
                break;
            slaap(0.02);
            if (i == 99) {
                kill(*it, SIGKILL);
                waitpid(*it, nullptr, 0);
            }
        }
    }
    gestart.clear();
}

// Where the programs measured keep what they remember of a child: a folder of the run's own,
// so no earlier run's child, settings or unfinished puzzle changes what is measured.
std::string gGegevens;
// Where they keep what they read back at a later start (XDG_CACHE_HOME).
std::string gCache;

pid_t starten(const std::vector<std::string>& args, const std::string& display, const std::string& map = {},
              bool stil = true)
{
    const pid_t pid = fork();
    if (pid < 0)
        stop("fork failed");
    if (pid == 0) {
        if (!display.empty())
            setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The compositor itself draws into the X display; the programs measured are its clients.
        if (gPlatform.wayland && args[0] != "weston" && args[0] != "setsid") {
            unsetenv("DISPLAY");
            setenv("QT_QPA_PLATFORM", "wayland", 1);
            setenv("XDG_RUNTIME_DIR", gPlatform.runtime.c_str(), 1);
            setenv("WAYLAND_DISPLAY", gPlatform.socket.c_str(), 1);
        }
        // A session bus or an input method would add their own wake-ups to both programs alike;
        // neither is there where this runs, so neither is asked for.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!gGegevens.empty())
            setenv("XDG_DATA_HOME", gGegevens.c_str(), 1);
        if (!gCache.empty())
            setenv("XDG_CACHE_HOME", gCache.c_str(), 1);
        if (!map.empty() && chdir(map.c_str()) != 0)
            _exit(127);
        if (stil) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        }
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    gestart.push_back(pid);
    return pid;
}

// With VERFVONK_X11_SHOTS set to a folder, the screen is saved there at each step, to see
// that the session went where it says.
void foto(const std::string& display, const std::string& naam)
{
    const char* map = std::getenv("VERFVONK_X11_SHOTS");
    if (!map)
        return;
    const pid_t p = fork();
    if (p == 0) {
        execlp("import", "import", "-display", display.c_str(), "-window", "root",
               (std::string(map) + "/" + naam + ".png").c_str(), (char*)nullptr);
        _exit(127);
    }
    waitpid(p, nullptr, 0);
}

// Where the resident memory is, for the report: the heap and other private memory, mapped
// files (the program and its libraries, fonts), shared memory (the windows' images).
std::string geheugenOpbouw(pid_t pid);

// A running process whose executable is `programma`, started after this one.
pid_t zoekProgramma(const std::string& programma, double tijd)
{
    char echt[4096];
    if (!realpath(programma.c_str(), echt))
        stop("no program at " + programma);
    const double eind = nu() + tijd;
    while (nu() < eind) {
        if (DIR* d = opendir("/proc")) {
            while (dirent* e = readdir(d)) {
                const pid_t p = std::atoi(e->d_name);
                if (p <= getpid())
                    continue;
                char exe[4096];
                const ssize_t n = readlink(("/proc/" + std::string(e->d_name) + "/exe").c_str(), exe, sizeof exe - 1);
                if (n > 0 && std::string(exe, size_t(n)) == echt) {
                    closedir(d);
                    return p;
                }
            }
            closedir(d);
        }
        slaap(0.01);
    }
    stop("the program did not start under the wrapper");
}

bool leeft(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string regel;
    std::getline(f, regel);
    const size_t haakje = regel.rfind(')');
    return haakje != std::string::npos && haakje + 2 < regel.size() && regel[haakje + 2] != 'Z';
}

// --- /proc ------------------------------------------------------------------------------

// Every thread's run time, to the nanosecond; a thread that ended keeps its last reading.
class CpuMeter {
public:
    explicit CpuMeter(pid_t pid) : pid_(pid) {}
    double seconden()
    {
        const std::string map = "/proc/" + std::to_string(pid_) + "/task";
        if (DIR* d = opendir(map.c_str())) {
            while (dirent* e = readdir(d)) {
                if (e->d_name[0] == '.')
                    continue;
                std::ifstream f(map + "/" + e->d_name + "/schedstat");
                unsigned long long ns = 0;
                if (f >> ns)
                    draden_[std::atoi(e->d_name)] = ns;
            }
            closedir(d);
        }
        unsigned long long som = 0;
        for (const auto& [tid, ns] : draden_)
            som += ns;
        return double(som) / 1e9;
    }

    // Each thread's CPU since `sinds` (an earlier draden()), by the thread's name, largest first.
    std::string verdeling(const std::map<int, unsigned long long>& sinds)
    {
        seconden();
        std::map<std::string, double> perNaam;
        for (const auto& [tid, ns] : draden_) {
            std::ifstream f("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(tid) + "/comm");
            std::string naam;
            std::getline(f, naam);
            const auto oud = sinds.find(tid);
            // Threads without a name of their own carry the program's: the main one is told apart.
            if (naam.empty())
                naam = "(ended)";
            else if (tid == pid_)
                naam += " (main)";
            perNaam[naam] += double(ns - (oud == sinds.end() ? 0 : oud->second)) / 1e9;
        }
        std::vector<std::pair<double, std::string>> rij;
        for (const auto& [naam, s] : perNaam)
            if (s >= 0.001)
                rij.push_back({s, naam});
        std::sort(rij.rbegin(), rij.rend());
        std::string uit;
        char b[96];
        for (const auto& [s, naam] : rij) {
            std::snprintf(b, sizeof b, "%s%s %.3f s", uit.empty() ? "" : ", ", naam.c_str(), s);
            uit += b;
        }
        return uit;
    }
    const std::map<int, unsigned long long>& draden() const { return draden_; }

private:
    pid_t pid_;
    std::map<int, unsigned long long> draden_;
};

double statusMiB(pid_t pid, const char* veld)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string regel;
    const size_t n = std::strlen(veld);
    while (std::getline(f, regel))
        if (regel.compare(0, n, veld) == 0)
            return std::atof(regel.c_str() + n) / 1024.0;
    return -1;
}

// --- The X server -----------------------------------------------------------------------

struct Venster {
    Window id = 0;
    int x = 0, y = 0, w = 0, h = 0;  // the client area, in root coordinates
    std::string titel;
    bool zichtbaar = false;
};

class X {
public:
    explicit X(const std::string& display) : display_(display)
    {
        for (int i = 0; i < 100 && !dpy_; ++i) {
            dpy_ = XOpenDisplay(display.c_str());
            if (!dpy_)
                slaap(0.05);
        }
        if (!dpy_)
            stop("cannot open display " + display);
        root_ = DefaultRootWindow(dpy_);
        // Windows come and go while they are looked at: such errors are expected.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        int fout = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &fout))
            stop("the X server has no DAMAGE extension");
        int a, b, c, d;
        if (!XTestQueryExtension(dpy_, &a, &b, &c, &d))
            stop("the X server has no XTEST extension");
        // Every drawing on the screen, wherever it lands; each is matched to a window's area.
        damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
        XSelectInput(dpy_, root_, PropertyChangeMask);
        XSync(dpy_, False);
    }
    ~X()
    {
        if (dpy_)
            XCloseDisplay(dpy_);
    }
    Display* dpy() const { return dpy_; }
    int breedte() const { return DisplayWidth(dpy_, DefaultScreen(dpy_)); }
    int hoogte() const { return DisplayHeight(dpy_, DefaultScreen(dpy_)); }

    bool heeftWindowManager()
    {
        Atom type;
        int format;
        unsigned long n, rest;
        unsigned char* data = nullptr;
        const Atom check = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
        XGetWindowProperty(dpy_, root_, check, 0, 1, False, XA_WINDOW, &type, &format, &n, &rest, &data);
        const bool ja = data && n == 1;
        if (data)
            XFree(data);
        return ja;
    }

    // The managed windows of process `pid`, with their client areas.
    std::vector<Venster> vensters(pid_t pid)
    {
        std::vector<Venster> uit;
        Atom type;
        int format;
        unsigned long n, rest;
        unsigned char* data = nullptr;
        const Atom lijst = XInternAtom(dpy_, "_NET_CLIENT_LIST_STACKING", False);
        if (XGetWindowProperty(dpy_, root_, lijst, 0, 4096, False, XA_WINDOW, &type, &format, &n, &rest, &data) !=
                Success ||
            !data)
            return uit;
        const auto* ids = reinterpret_cast<Window*>(data);
        for (unsigned long i = 0; i < n; ++i) {
            if (vanProces(ids[i]) != pid)
                continue;
            XWindowAttributes at;
            if (!XGetWindowAttributes(dpy_, ids[i], &at))
                continue;
            Venster v;
            v.id = ids[i];
            Window kind;
            XTranslateCoordinates(dpy_, ids[i], root_, 0, 0, &v.x, &v.y, &kind);
            v.w = at.width;
            v.h = at.height;
            v.zichtbaar = at.map_state == IsViewable;
            v.titel = titel(ids[i]);
            uit.push_back(v);
        }
        XFree(data);
        return uit;  // bottom to top
    }

    // Waits for a viewable window of `pid` not among `bekend` that `past` accepts.
    Venster wachtOpNieuw(pid_t pid, const std::set<Window>& bekend, double tijd,
                         const std::function<bool(const Venster&)>& past, const char* wat)
    {
        const double eind = nu() + tijd;
        while (nu() < eind) {
            for (const Venster& v : vensters(pid))
                if (v.zichtbaar && !bekend.count(v.id) && past(v))
                    return v;
            verwerk(0.01);
        }
        stop(std::string("no ") + wat + " appeared");
    }

    // Handles the events waiting and those arriving for `tijd` seconds; each drawing that
    // touches `gebied` is counted, and `opElke` hears of it.
    void verwerk(double tijd) { verwerkTot(nu() + tijd, nullptr); }

    // Reads events until `klaar` says so or `eind` passes; returns whether `klaar` said so.
    bool verwerkTot(double eind, const std::function<bool()>& klaar)
    {
        for (;;) {
            while (XPending(dpy_)) {
                XEvent e;
                XNextEvent(dpy_, &e);
                if (e.type == damageEvent_ + XDamageNotify) {
                    const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
                    const int x = d.area.x, y = d.area.y;
                    if (kijk_.w > 0 && x < kijk_.x + kijk_.w && x + d.area.width > kijk_.x &&
                        y < kijk_.y + kijk_.h && y + d.area.height > kijk_.y) {
                        ++getekend_;
                        laatsteTekening_ = nu();
                        if (opTekening_)
                            opTekening_();
                    }
                }
            }
            if (klaar && klaar())
                return true;
            const double rest = eind - nu();
            if (rest <= 0)
                return false;
            // Wait for the connection or a short while, whichever comes first.
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(ConnectionNumber(dpy_), &fds);
            const double stap = std::min(rest, 0.005);
            timeval tv{0, long(stap * 1e6)};
            select(ConnectionNumber(dpy_) + 1, &fds, nullptr, nullptr, &tv);
        }
    }

    // Drawings into this area are counted from now on.
    void kijkNaar(const Venster& v)
    {
        kijk_ = v;
        getekend_ = 0;
    }
    void kijkNaarScherm() { kijkNaar(Venster{root_, 0, 0, breedte(), hoogte(), {}, true}); }
    int getekend() const { return getekend_; }
    double laatsteTekening() const { return laatsteTekening_; }
    void opTekening(std::function<void()> f) { opTekening_ = std::move(f); }

    // Waits until nothing has been drawn into the watched area for `stil` seconds (after at
    // least one drawing), at most `tijd`. Returns the time of the last drawing.
    double wachtTotGetekend(double stil, double tijd, const char* wat)
    {
        const double eind = nu() + tijd;
        // Counted since kijkNaar, which comes before the click that opens what is awaited:
        // a window may be drawn before it is found.
        if (!verwerkTot(eind, [&] { return getekend_ > 0; }))
            stop(std::string(wat) + " was never drawn");
        verwerkTot(eind, [&] { return nu() - laatsteTekening_ >= stil; });
        return laatsteTekening_;
    }

    // --- Input, as a person gives it: through XTEST, as xdotool does. ---
    void beweeg(int x, int y)
    {
        XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
        XFlush(dpy_);
    }
    void knop(bool neer)
    {
        XTestFakeButtonEvent(dpy_, 1, neer, CurrentTime);
        XFlush(dpy_);
    }
    void klik(int x, int y)
    {
        beweeg(x, y);
        verwerk(0.05);
        knop(true);
        verwerk(0.03);
        knop(false);
        verwerk(0.05);
    }
    void toets(KeySym sym, bool shift = false)
    {
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        const KeyCode sh = XKeysymToKeycode(dpy_, XK_Shift_L);
        if (shift)
            XTestFakeKeyEvent(dpy_, sh, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(dpy_, sh, False, CurrentTime);
        XFlush(dpy_);
        verwerk(0.03);
    }
    void typ(const std::string& tekst)
    {
        for (char c : tekst) {
            const bool hoofd = std::isupper(static_cast<unsigned char>(c));
            toets(XStringToKeysym(std::string(1, char(std::tolower(static_cast<unsigned char>(c)))).c_str()), hoofd);
        }
    }

private:
    pid_t vanProces(Window w)
    {
        Atom type;
        int format;
        unsigned long n, rest;
        unsigned char* data = nullptr;
        const Atom pidAtom = XInternAtom(dpy_, "_NET_WM_PID", False);
        pid_t pid = -1;
        if (XGetWindowProperty(dpy_, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &rest, &data) ==
                Success &&
            data && n == 1)
            pid = pid_t(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }
    std::string titel(Window w)
    {
        Atom type;
        int format;
        unsigned long n, rest;
        unsigned char* data = nullptr;
        const Atom naam = XInternAtom(dpy_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(dpy_, "UTF8_STRING", False);
        std::string t;
        if (XGetWindowProperty(dpy_, w, naam, 0, 256, False, utf8, &type, &format, &n, &rest, &data) == Success &&
            data)
            t.assign(reinterpret_cast<char*>(data), n);
        if (data)
            XFree(data);
        return t;
    }

    std::string display_;
    Display* dpy_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    Damage damage_ = 0;
    Venster kijk_;
    int getekend_ = 0;
    double laatsteTekening_ = 0;
    std::function<void()> opTekening_;
};

// --- Where the controls stand: the screens' own twips, fitted as the program fits them. -----

struct Punt {
    int x, y;
};

// A maximised screen's area `areaW` x `areaH` twips, fitted whole and centred in its window.
Punt twips(const Venster& v, double tx, double ty, double areaW = 12000, double areaH = 8400)
{
    const double k = std::min(v.w / areaW, v.h / areaH);
    const double ox = (v.w - areaW * k) / 2, oy = (v.h - areaH * k) / 2;
    return {v.x + int(std::lround(ox + tx * k)), v.y + int(std::lround(oy + ty * k))};
}

// The menu's thumbnails (frmMenu's kDuimpjes, 1575 x 1215 each) and its toolbar (630 square at 7560).
const double kDuimpjes[19][2] = {{120, 720},   {1800, 720},  {3480, 720},  {120, 2040},  {1800, 2040},
                                 {3480, 2040}, {120, 3360},  {1800, 3360}, {3480, 3360}, {120, 4680},
                                 {1800, 4680}, {3480, 4680}, {120, 6000},  {1800, 6000}, {3480, 6000},
                                 {5160, 720},  {6840, 720},  {8520, 720},  {10200, 720}};
Punt duimpje(const Venster& menu, int i, int verschuif = 0)
{
    return twips(menu, kDuimpjes[i][0] + 787 + verschuif, kDuimpjes[i][1] + 607 + verschuif);
}
enum KnopIndex { kInfo = 0, kMuziek = 1, kHelp = 3, kInstellen = 4, kAlbum = 5 };
Punt werkbalk(const Venster& menu, int knop) { return twips(menu, 240 + 720 * knop + 315, 7560 + 315); }

// The ends of the drags: points of the board's middle, which every painting's shape covers.
Punt sleepPunt(const Venster& venster, int i)
{
    const double mx = 6030, my = 4200;
    const double fx = ((i * 37) % 11 - 5) / 5.0, fy = ((i * 53) % 13 - 6) / 6.0;
    return twips(venster, mx + fx * 1800, my + fy * 2600, 12060, 8400);
}

// Drags over the middle of a maximised board window: `n` drags, every move waiting for its
// frame (at most 0.2 s). With `sprongen` > 0 each drag is that many equal jumps; otherwise
// the pointer goes in steps of at most `stapPx` pixels. Returns the number of moves.
int slepen(X& x, const Venster& venster, int n, int sprongen, int stapPx = 8)
{
    auto punt = [&](int i) { return sleepPunt(venster, i); };
    int zetten = 0, gemist = 0;
    for (int s = 0; s < n; ++s) {
        const Punt a = punt(2 * s), b = punt(2 * s + 1);
        const int stappen =
            sprongen > 0 ? sprongen
                         : std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / std::max(1, stapPx))));
        x.beweeg(a.x, a.y);
        x.verwerk(0.02);
        x.knop(true);
        x.verwerk(0.03);
        for (int stap = 1; stap <= stappen; ++stap) {
            const int t = x.getekend();
            x.beweeg(a.x + (b.x - a.x) * stap / stappen, a.y + (b.y - a.y) * stap / stappen);
            if (!x.verwerkTot(nu() + 0.2, [&] { return x.getekend() > t; }))
                ++gemist;
            ++zetten;
        }
        x.knop(false);
        x.verwerk(0.05);
    }
    if (gemist > zetten / 2)
        stop("the drags drew no frames: no piece was picked up");
    return zetten;
}

// With the variable `naam` set to a profiler's command that takes a process id last (e.g.
// "perf record -g -o FILE -p"), that profiler watches the program through one step alone.
pid_t profielStarten(const char* naam, pid_t pid)
{
    const char* p = std::getenv(naam);
    if (!p)
        return -1;
    std::vector<std::string> w;
    std::istringstream woorden(p);
    for (std::string s; woorden >> s;)
        w.push_back(s);
    w.push_back(std::to_string(pid));
    const pid_t profiel = starten(w, {}, {}, false);
    slaap(1.0);
    return profiel;
}

void profielStoppen(pid_t profiel)
{
    if (profiel <= 0)
        return;
    kill(profiel, SIGINT);
    waitpid(profiel, nullptr, 0);
    gestart.erase(std::find(gestart.begin(), gestart.end(), profiel));
}

// --- One program under watch. -----------------------------------------------------------

std::string geheugenOpbouw(pid_t pid)
{
    char b[160];
    std::snprintf(b, sizeof b, "resident %.1f MiB = %.1f anonymous + %.1f files + %.1f shared memory (peak %.1f)",
                  statusMiB(pid, "VmRSS:"), statusMiB(pid, "RssAnon:"), statusMiB(pid, "RssFile:"),
                  statusMiB(pid, "RssShmem:"), statusMiB(pid, "VmHWM:"));
    return b;
}

struct Regel {
    std::string wat;
    double onze;
    double basis;  // < 0: none
    std::string eenheid;
    double grens;  // < 0: none
    std::string grensTekst;
    std::string sleutel;
    // >= 0: the ratio measured pair by pair, shown and judged against `grens` instead of
    // the figure itself.
    double verhouding = -1;
};

double mediaan(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string getal(double v, int decimalen = 3)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimalen, v);
    return b;
}

// The table for people, then one "RESULT key value" line per figure for scripts.
void drukTabel(const std::string& maat, const std::vector<Regel>& tabel)
{
    std::printf("%-56s %12s %12s %8s   %-18s\n", ("step (X11 " + maat + ", release build)").c_str(), "ours",
                "baseline", "ratio", "budget");
    for (const Regel& r : tabel) {
        const std::string basis = r.basis < 0 ? "-" : getal(r.basis) + " " + r.eenheid;
        const double q = r.verhouding >= 0 ? r.verhouding : r.basis > 0 ? r.onze / r.basis : -1;
        const std::string ratio = q < 0 ? "-" : getal(q, 2) + "x";
        std::printf("%-56s %12s %12s %8s   %-18s %s\n", r.wat.c_str(), (getal(r.onze) + " " + r.eenheid).c_str(),
                    basis.c_str(), ratio.c_str(), r.grensTekst.c_str(),
                    r.grens < 0 ? "" : budget::oordeel(r.verhouding >= 0 ? r.verhouding : r.onze, r.grens));
    }
    for (const Regel& r : tabel) {
        std::printf("RESULT %s %.6f\n", r.sleutel.c_str(), r.onze);
        if (r.basis >= 0)
            std::printf("RESULT %s_baseline %.6f\n", r.sleutel.c_str(), r.basis);
    }
}

struct Opties {
    std::string programma;
    std::string bare;
    int breedte = 1920, hoogte = 1080;
    double stil = 30;
    int stilVensters = 3;  // idle windows, one after the other
    double help = 10;
    int sleeps = 10;        // drags as a hand makes them
    int stapPx = 8;         // their largest step
    int sprongSleeps = 25;  // drags of long jumps, for reference
    int stappen = 8;        // jumps per such drag
    // The board sizes whose drags and screen switches are measured, the default first: the
    // largest pieces, the child's first puzzle, the smallest pieces.
    std::vector<int> maten = {5, 3, 10};
    int display = -1;
    bool alleenOpstart = false;  // --startup-only: start-up figures, then stop
    bool wayland = false;        // --wayland: the programs run under a compositor, drawn into the Xvfb
    std::string compositor = "weston";  // --wayland weston|mutter|kwin
    std::string gegevens;        // --data-home: the children the program remembers; else a fresh folder
    std::string cache;           // --cache-home: what an earlier start kept; else a fresh folder (a first start)
    std::vector<std::string> omhulsel;  // --wrap: a profiler that starts the program
};

Opties lees(int argc, char** argv)
{
    Opties o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto waarde = [&]() -> std::string {
            if (i + 1 >= argc)
                stop("missing value after " + a);
            return argv[++i];
        };
        if (a == "--program")
            o.programma = waarde();
        else if (a == "--bare")
            o.bare = waarde();
        else if (a == "--size") {
            const std::string s = waarde();
            if (std::sscanf(s.c_str(), "%dx%d", &o.breedte, &o.hoogte) != 2)
                stop("--size wants WIDTHxHEIGHT");
        } else if (a == "--idle")
            o.stil = std::atof(waarde().c_str());
        else if (a == "--idle-windows")
            o.stilVensters = std::max(1, std::atoi(waarde().c_str()));
        else if (a == "--help-seconds")
            o.help = std::atof(waarde().c_str());
        else if (a == "--drags")
            o.sleeps = std::atoi(waarde().c_str());
        else if (a == "--step-px")
            o.stapPx = std::max(1, std::atoi(waarde().c_str()));
        else if (a == "--jump-drags")
            o.sprongSleeps = std::max(0, std::atoi(waarde().c_str()));
        else if (a == "--moves-per-drag")
            o.stappen = std::max(1, std::atoi(waarde().c_str()));
        else if (a == "--sizes") {
            o.maten.clear();
            std::istringstream lijst(waarde());
            for (std::string m; std::getline(lijst, m, ',');)
                if (const int n = std::atoi(m.c_str()); n >= 3 && n <= 10)
                    o.maten.push_back(n);
            if (o.maten.empty())
                stop("--sizes wants board sizes from 3 to 10, e.g. 5,3,10");
        } else if (a == "--startup-only")
            o.alleenOpstart = true;
        else if (a == "--wayland") {
            o.wayland = true;
            if (i + 1 < argc && (std::string(argv[i + 1]) == "weston" || std::string(argv[i + 1]) == "mutter" ||
                                 std::string(argv[i + 1]) == "kwin"))
                o.compositor = argv[++i];
        }
        else if (a == "--display")
            o.display = std::atoi(waarde().c_str());
        else if (a == "--data-home")
            o.gegevens = waarde();
        else if (a == "--cache-home")
            o.cache = waarde();
        else if (a == "--wrap") {
            std::istringstream woorden(waarde());
            for (std::string w; woorden >> w;)
                o.omhulsel.push_back(w);
        }
        else
            stop("unknown option " + a);
    }
    if (o.programma.empty() || o.bare.empty())
        stop("usage: verfvonk_x11_bench --program PATH --bare PATH [--size WxH] [--idle S] [--idle-windows N] [--help-seconds S] [--drags N] [--step-px P] [--jump-drags N] [--moves-per-drag N] [--sizes 5,3,10] [--startup-only] [--wayland [weston|mutter|kwin]] [--data-home DIR] [--cache-home DIR]");
    // The program starts in its own folder: both paths must hold from there.
    for (std::string* pad : {&o.programma, &o.bare}) {
        char echt[4096];
        if (!realpath(pad->c_str(), echt))
            stop("no such program: " + *pad);
        *pad = echt;
    }
    return o;
}

std::string mapVan(const std::string& pad)
{
    const size_t s = pad.rfind('/');
    return s == std::string::npos ? "." : pad.substr(0, s);
}

bool bestaat(const std::string& pad)
{
    struct stat st;
    return stat(pad.c_str(), &st) == 0;
}

// --- Floors measured on the same server, and drags at a mouse's own pace. ----------------

void beeindig(pid_t p)
{
    kill(p, SIGTERM);
    waitpid(p, nullptr, 0);
    gestart.erase(std::find(gestart.begin(), gestart.end(), p));
}

// Waits until the process has used less than 5 ms of CPU over 0.3 s (at most `tijd`), and
// returns its CPU when that quiet began: what a burst of work cost, its tail included.
double cpuTotStil(X& x, CpuMeter& meter, double tijd = 10)
{
    const double eind = nu() + tijd;
    double vorige = meter.seconden();
    while (nu() < eind) {
        x.verwerk(0.3);
        const double nu_ = meter.seconden();
        if (nu_ - vorige < 0.005)
            return vorige;
        vorige = nu_;
    }
    return vorige;
}

// The bare start-up screen (verfvonk_x11_bare --startup), the floor of ours: from the fork to
// its last drawing, and its peak memory then; the median of three starts.
struct KaleOpstart {
    double ms = -1, mib = -1;
};
KaleOpstart kaleOpstartMeten(X& x, const std::string& bare, const std::string& display)
{
    std::vector<double> ms, mib;
    for (int i = 0; i < 3; ++i) {
        x.kijkNaarScherm();
        const double t0 = nu();
        const pid_t p = starten({bare, "--startup"}, display);
        x.wachtOpNieuw(p, {}, 10, [](const Venster& v) { return v.titel == "Verfvonk"; }, "bare start-up screen");
        ms.push_back((x.wachtTotGetekend(0.5, 2.5, "the bare start-up screen") - t0) * 1000);
        mib.push_back(statusMiB(p, "VmHWM:"));
        beeindig(p);
        x.verwerk(0.3);
    }
    return {mediaan(ms), mediaan(mib)};
}

// The fair menu (verfvonk_x11_bare --menu): the CPU from its empty window to its 19
// thumbnails, frame and preview decoded and drawn, then its resident memory after the same
// hover sweep as ours.
struct KaalMenu {
    double cpu = -1, mib = -1;
};
KaalMenu kaalMenuMeten(X& x, const std::string& bare, const std::string& programmaMap, const std::string& display,
                       const std::function<bool(const Venster&)>& isScherm,
                       const std::function<void(const Venster&)>& zweef)
{
    const double t0 = nu();
    const pid_t p = starten({bare, "--menu", programmaMap}, display);
    CpuMeter meter(p);
    const Venster v = x.wachtOpNieuw(p, {}, 10, isScherm, "bare menu");
    // Its pictures are decoded 2 s after the start.
    x.verwerk(std::max(0.0, t0 + 1.7 - nu()));
    const double c0 = meter.seconden();
    x.verwerk(std::max(0.0, t0 + 2.1 - nu()));
    KaalMenu k;
    k.cpu = cpuTotStil(x, meter) - c0;
    zweef(v);
    x.verwerk(1.0);
    k.mib = statusMiB(p, "VmRSS:");
    beeindig(p);
    return k;
}

// Drags as a mouse reports them: a move every `intervalS` seconds whether or not a frame is
// ready, in steps of at most `stapPx` pixels, over the same points as slepen(). Returns the
// number of moves.
int slepenOpTempo(X& x, const Venster& venster, int n, double intervalS, int stapPx)
{
    auto punt = [&](int i) { return sleepPunt(venster, i); };
    int zetten = 0;
    const int getekend = x.getekend();
    for (int s = 0; s < n; ++s) {
        const Punt a = punt(2 * s), b = punt(2 * s + 1);
        const int stappen = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / std::max(1, stapPx))));
        x.beweeg(a.x, a.y);
        x.verwerk(0.02);
        x.knop(true);
        double t = nu();
        for (int stap = 1; stap <= stappen; ++stap) {
            t += intervalS;
            x.verwerkTot(t, nullptr);
            x.beweeg(a.x + (b.x - a.x) * stap / stappen, a.y + (b.y - a.y) * stap / stappen);
            ++zetten;
        }
        x.verwerkTot(t + intervalS, nullptr);
        x.knop(false);
        x.verwerk(0.05);
    }
    if (x.getekend() - getekend < zetten / 4)
        stop("the drags at a steady pace drew nothing: no piece was picked up");
    return zetten;
}

double tempoPerHonderd(X& x, CpuMeter& meter, const Venster& v, int sleeps, int stapPx)
{
    if (sleeps <= 0)
        return -1.0;
    const double voor = meter.seconden();
    const int z = slepenOpTempo(x, v, sleeps, budget::kMuisIntervalMs / 1000.0, stapPx);
    return (meter.seconden() - voor) * 100.0 / z;
}

}  // namespace

int main(int argc, char** argv)
{
    const Opties o = lees(argc, argv);
    std::atexit(allesBeeindigen);
    gGegevens = o.gegevens;
    if (gGegevens.empty()) {
        char map[] = "/tmp/verfvonk-bench-kinderen.XXXXXX";
        if (!mkdtemp(map))
            stop("no folder for the children's files");
        gGegevens = map;
    }
    // Absolute: the program starts in its own folder, and a relative XDG folder counts for nothing.
    gCache = std::filesystem::absolute(o.cache.empty() ? gGegevens + "/cache" : o.cache).string();
    std::filesystem::create_directories(gCache);
    // A first start decodes every small picture from its painting; a later one reads it back.
    size_t bewaard = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(gCache))
        ++bewaard;
    std::printf("NOTE files kept from earlier starts (XDG_CACHE_HOME %s): %zu\n", gCache.c_str(), bewaard);
    signal(SIGINT, [](int) { std::exit(130); });
    signal(SIGTERM, [](int) { std::exit(143); });

    // A display of our own.
    int nr = o.display;
    if (nr < 0)
        for (nr = 90; nr < 200 && (bestaat("/tmp/.X11-unix/X" + std::to_string(nr)) ||
                                   bestaat("/tmp/.X" + std::to_string(nr) + "-lock"));
             ++nr) {
        }
    const std::string display = ":" + std::to_string(nr);
    const std::string scherm = std::to_string(o.breedte) + "x" + std::to_string(o.hoogte) + "x24";
    starten({"Xvfb", display, "-screen", "0", scherm, "-nolisten", "tcp", "-noreset", "-ac"}, {});
    X x(display);
    if (o.wayland) {
        // Weston with its desktop shell draws into the Xvfb, whose keyboard and pointer are its
        // seat: XTEST input reaches the programs through the compositor, and every frame it
        // shows is a drawing on the X screen. No panel: a maximised window covers the output.
        gPlatform.wayland = true;
        char map[] = "/tmp/verfvonk-bench-wayland.XXXXXX";
        if (!mkdtemp(map))
            stop("no folder for the compositor");
        gPlatform.runtime = map;
        std::atexit([] { std::filesystem::remove_all(gPlatform.runtime); });
        gPlatform.socket = "verfvonk-bench";
        setenv("XDG_RUNTIME_DIR", map, 1);
        if (o.compositor == "mutter") {
            // GNOME's compositor, nested in the Xvfb, on a session bus of its own.
            setenv("MUTTER_DEBUG_DUMMY_MODE_SPECS", (std::to_string(o.breedte) + "x" + std::to_string(o.hoogte)).c_str(), 1);
            starten({"setsid", "dbus-run-session", "--", "mutter", "--nested", "--wayland", "--no-x11",
                     "--wayland-display", gPlatform.socket},
                    display);
        } else if (o.compositor == "kwin") {
            // KDE's compositor carries a file capability that a container may not grant, and
            // then does not run at all: a copy of it runs, under the name it reads.
            std::string kwin = "/usr/bin/kwin_wayland";
            std::ifstream status("/proc/self/status");
            for (std::string regel; std::getline(status, regel);)
                if (regel.rfind("CapBnd:", 0) == 0 && !((std::stoull(regel.substr(7), nullptr, 16) >> 24) & 1)) {
                    std::filesystem::create_directories(gPlatform.runtime + "/kwin");
                    std::filesystem::copy_file(kwin, gPlatform.runtime + "/kwin/kwin_wayland");
                    kwin = gPlatform.runtime + "/kwin/kwin_wayland";
                }
            starten({"setsid", "dbus-run-session", "--", kwin, "--x11-display", display, "--width",
                     std::to_string(o.breedte), "--height", std::to_string(o.hoogte), "--socket", gPlatform.socket},
                    display);
        } else {
            std::ofstream(gPlatform.runtime + "/weston.ini") << "[core]\nidle-time=0\n[shell]\npanel-position=none\n";
            // Weston 12 and later name the renderer with --renderer; older ones with --use-pixman.
            std::string renderer = "--use-pixman";
            if (FILE* hulp = popen("weston --help 2>&1", "r")) {
                char regel[512];
                while (std::fgets(regel, sizeof regel, hulp))
                    if (std::strstr(regel, "--renderer"))
                        renderer = "--renderer=pixman";
                pclose(hulp);
            }
            starten({"weston", "--config=" + gPlatform.runtime + "/weston.ini", "--backend=x11-backend.so", renderer,
                     "--socket=" + gPlatform.socket, "--width=" + std::to_string(o.breedte),
                     "--height=" + std::to_string(o.hoogte), "--log=" + gPlatform.runtime + "/weston.log"},
                    display);
        }
        const double eind = nu() + 15;
        while (!bestaat(gPlatform.runtime + "/" + gPlatform.socket) && nu() < eind)
            slaap(0.05);
        if (!bestaat(gPlatform.runtime + "/" + gPlatform.socket))
            stop((o.compositor + " did not start").c_str());
        // Its shell's background is drawn before the first client maps a window.
        x.kijkNaarScherm();
        x.verwerk(1.5);
    } else {
        starten({"openbox", "--sm-disable"}, display);
        const double eind = nu() + 10;
        while (!x.heeftWindowManager() && nu() < eind)
            slaap(0.05);
        if (!x.heeftWindowManager())
            stop("openbox did not start");
        slaap(0.3);
    }
    // On Wayland nothing outside the compositor knows a client's windows: the screens lie where
    // a maximised window puts them, below the caption strip the program draws there itself.
    const int strook = std::max(30, o.hoogte / 36);
    const Venster pagina{0, 0, strook, o.breedte, o.hoogte - strook, {}, true};
    std::vector<Regel> tabel;
    const std::string maat = std::to_string(o.breedte) + " x " + std::to_string(o.hoogte) + (o.wayland ? ", Wayland (" + o.compositor + ")" : std::string());

    // The bare start-up screen first, alone on the server as ours will be: the floor of ours.
    const KaleOpstart kaal = o.wayland ? KaleOpstart{} : kaleOpstartMeten(x, o.bare, display);

    // --- Start-up: the fork to the last drawing into the start-up screen. ---------------
    const std::string programma = o.programma;
    x.kijkNaarScherm();
    const double t0 = nu();
    std::vector<std::string> opdracht = o.omhulsel;
    opdracht.push_back(programma);
    const pid_t gestartePid = starten(opdracht, display, mapVan(programma), o.omhulsel.empty());
    // Under a profiler (--wrap, e.g. "heaptrack -o FILE" or "perf record -g -o FILE --") the
    // program is a descendant of what was started: it is found by its executable.
    const pid_t pid = o.omhulsel.empty() ? gestartePid : zoekProgramma(programma, 10);
    if (pid != gestartePid)
        gestart.insert(gestart.begin() + 1, pid);  // ended before the profiler, after the server
    CpuMeter cpu(pid);
    double cpuBijTekening = 0;
    x.opTekening([&] { cpuBijTekening = cpu.seconden(); });
    if (!o.wayland)
        x.wachtOpNieuw(pid, {}, o.omhulsel.empty() ? 10 : 60, [](const Venster& v) { return v.titel == "Verfvonk"; },
                       "start-up screen");
    // The start-up screen stays 3 s; it is drawn once nothing has changed on it for 0.5 s.
    const double getekend = x.wachtTotGetekend(0.5, o.wayland ? 10 : 2.5, "the start-up screen");
    const double opstartMs = (getekend - t0) * 1000;
    const double opstartCpu = cpuBijTekening;
    x.opTekening(nullptr);
    tabel.push_back({"start-up to start-up screen drawn, wall", opstartMs, -1, "ms", budget::kOpstartMs,
                     "<= " + getal(budget::kOpstartMs, 0) + " ms", "startup_ms"});
    tabel.push_back({"start-up to start-up screen drawn, CPU", opstartCpu, -1, "s", budget::kOpstartCpuS,
                     "<= " + getal(budget::kOpstartCpuS, 2) + " s", "startup_cpu_s"});
    const double opstartMiB = statusMiB(pid, "VmHWM:");
    if (kaal.ms > 0) {
        const std::string keer = "<= " + getal(budget::kOpstartFactor, 2) + " x bare";
        tabel.push_back({"  start-up wall beside the bare start-up screen", opstartMs, kaal.ms, "ms",
                         budget::kOpstartFactor, keer, "startup_vs_bare_ms", opstartMs / kaal.ms});
        tabel.push_back({"  start-up peak memory beside the bare start-up screen", opstartMiB, kaal.mib, "MiB",
                         budget::kOpstartFactor, keer, "startup_vs_bare_mib", opstartMiB / kaal.mib});
    }
    if (o.alleenOpstart) {
        drukTabel(maat, tabel);
        std::fflush(stdout);
        return 0;
    }

    // --- The name, then the menu. -------------------------------------------------------
    // The start-up screen's tick builds the menu 3 s after the start: its CPU counts from
    // just before, to the end of the burst (pictures decoded in the background included).
    x.verwerk(std::max(0.0, t0 + 2.6 - nu()));
    const double cpuVoorMenu = cpu.seconden();
    const auto dradenVoorMenu = cpu.draden();
    std::set<Window> bekend;
    Venster vraag;
    if (o.wayland) {
        // The menu and the name box over it come 3 s after the start.
        x.verwerk(std::max(0.0, t0 + 3.0 - nu()));
        x.kijkNaar(pagina);
        x.wachtTotGetekend(0.4, 10, "the menu with the name box");
    } else {
        for (const Venster& v : x.vensters(pid))
            bekend.insert(v.id);
        vraag = x.wachtOpNieuw(
            pid, bekend, 10, [](const Venster& v) { return v.titel.find("NAAM") != std::string::npos; }, "name box");
        bekend.insert(vraag.id);
    }
    const double menuBouwCpu = cpuTotStil(x, cpu) - cpuVoorMenu;
    const std::string menuBouwDraden = cpu.verdeling(dradenVoorMenu);
    x.verwerk(0.3);
    x.kijkNaar(pagina);
    x.typ("Anneke");
    x.toets(XK_Return);
    // The maximised screens are pages of one window: which one is on top its caption tells.
    auto isMenu = [&](const Venster& v) { return v.w >= o.breedte * 9 / 10 && v.h >= o.hoogte * 8 / 10; };
    auto isPuzzel = [&](const Venster& v) { return isMenu(v) && v.titel.find(" juist - ") != std::string::npos; };
    auto isMaker = [&](const Venster& v) { return isMenu(v) && v.titel.find("TULPWERK") != std::string::npos; };
    auto isAlbum = [&](const Venster& v) { return isMenu(v) && v.titel.find("MIJN ALBUM") != std::string::npos; };
    // The menu's caption runs round: it is a turn of a text that holds "HOOFDMENU".
    auto isHoofdmenu = [&](const Venster& v) { return isMenu(v) && (v.titel + v.titel).find("HOOFDMENU") != std::string::npos; };
    auto isInfo = [&](const Venster& v) {
        return isMenu(v) && !v.titel.empty() && !isPuzzel(v) && !isMaker(v) && !isAlbum(v) && !isHoofdmenu(v);
    };
    Venster menu = pagina;
    if (o.wayland) {
        x.wachtTotGetekend(0.4, 10, "the menu without the name box");
    } else {
        menu = Venster{};
        const double eind = nu() + 10;
        while (nu() < eind && !menu.id) {
            for (const Venster& v : x.vensters(pid))
                if (v.zichtbaar && isMenu(v))
                    menu = v;
            x.verwerk(0.02);
        }
        if (!menu.id)
            stop("the menu did not appear");
        // The name box must be gone before the menu takes the pointer.
        while (nu() < eind) {
            bool vraagOpen = false;
            for (const Venster& v : x.vensters(pid))
                vraagOpen |= v.id == vraag.id && v.zichtbaar;
            if (!vraagOpen)
                break;
            x.verwerk(0.02);
        }
    }
    x.kijkNaar(menu);
    x.verwerk(1.0);
    foto(display, "1-menu");
    std::vector<std::string> geheugen;
    geheugen.push_back("menu: " + geheugenOpbouw(pid));
    auto terugNaarMenu = [&](const char* wat) {
        if (o.wayland) {
            x.wachtTotGetekend(0.3, 10, wat);
            x.kijkNaar(menu);
            x.verwerk(0.5);
            return;
        }
        const double eind = nu() + 10;
        for (;;) {
            for (const Venster& v : x.vensters(pid))
                if (v.id == menu.id && v.zichtbaar && isHoofdmenu(v)) {
                    x.kijkNaar(menu);
                    x.verwerk(0.5);
                    return;
                }
            if (nu() > eind)
                stop(std::string("the menu did not come back after ") + wat);
            x.verwerk(0.02);
        }
    };

    // The hover sweep: every thumbnail once, twice over.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 19; ++i) {
            const Punt p = duimpje(menu, i, r * 40);
            x.beweeg(p.x, p.y);
            x.verwerk(0.04);
        }
    // A compositor may still be delivering the sweep: the settings must not meet its tail.
    x.verwerk(0.5);

    // Music off from here to the five help windows: the drags, switches and the idle menu
    // are judged on what they cost themselves; the music has its own budget (a share of a
    // core, which over the drags at a steady pace would be half of their figure).
    {
        const Punt k = werkbalk(menu, kMuziek);
        x.klik(k.x, k.y);
        x.verwerk(1.0);
    }

    // The settings panel: n x n pieces (its eight choices are 3 x 3 to 10 x 10), then it closes.
    auto kiesMaat = [&](int n) {
        const Punt k = werkbalk(menu, kInstellen);
        x.klik(k.x, k.y);
        x.verwerk(0.3);
        const Punt keuze = twips(menu, 720 + 120 + 400, 360 + 360 + 480 * (n - 3) + 195);
        x.klik(keuze.x, keuze.y);
        foto(display, "2-settings-" + std::to_string(n));
        const Punt sluiten = twips(menu, 720 + 1320 + 607, 5400 + 1320 + 247);
        x.klik(sluiten.x, sluiten.y);
        x.verwerk(0.3);
    };
    // A click on the menu that opens a screen: the pointer is brought there first, and the
    // switch counts from the button's release, which opens it. Returns that moment.
    auto klikOp = [&](const Punt& p) {
        x.beweeg(p.x, p.y);
        x.verwerk(0.3);
        x.kijkNaar(menu);
        x.knop(true);
        x.verwerk(0.03);
        x.kijkNaar(menu);
        const double klik = nu();
        x.knop(false);
        return klik;
    };
    // A screen switch: from the input that asks for it, given at `t0`, to the last drawing
    // into the page, once nothing more has been drawn there for 0.3 s. The watch must start
    // before the input (kijkNaar), since the page may be drawn before it is found.
    auto wisselMs = [&](double t0, const char* wat) { return (x.wachtTotGetekend(0.3, 5, wat) - t0) * 1000; };

    // --- Puzzles: the first painter's at every size (drags and switches measured), then two
    // more painters' at 10 x 10, each followed by its painter's information. -------------
    struct Puzzel {
        int schilder;
        int maat;
        bool meten;  // drags and the switch to the puzzle
    };
    std::vector<Puzzel> puzzels;
    for (const int n : o.maten)
        puzzels.push_back({1, n, true});
    puzzels.push_back({8, 10, false});
    puzzels.push_back({16, 10, false});
    // Further painters, until the menu has been left and found again kMenuRondes times: its
    // memory after the first return and after the last must be the same.
    for (const int schilder : {2, 5, 11, 13, 19, 4, 7, 9, 12, 14})
        if (int(puzzels.size()) < budget::kMenuRondes)
            puzzels.push_back({schilder, 10, false});
    std::vector<double> menuNaRonde;
    struct PerMaat {
        int maat = 0;
        double cpu100 = -1, bare = -1, vloer = -1;  // as a hand drags
        double sprong = -1, vloerSprong = -1;       // drags of long jumps
        int zetten = 0, sprongZetten = 0;
        double naarPuzzelMs = -1, naarInfoMs = -1;
        double tempo = -1, vloerTempo = -1;  // a move every 8 ms, drawn or not
        std::string tempoDraden;             // where the CPU of those went, thread by thread
    };
    std::vector<PerMaat> perMaat;
    std::vector<double> naarMenuMs;
    // CPU per 100 moves of one program's drags.
    auto perHonderd = [&](CpuMeter& meter, const Venster& v, int sleeps, int sprongen, int* aantal = nullptr) {
        if (sleeps <= 0)
            return -1.0;
        const double voor = meter.seconden();
        const int z = slepen(x, v, sleeps, sprongen, o.stapPx);
        if (aantal)
            *aantal = z;
        return (meter.seconden() - voor) * 100.0 / z;
    };
    // One bare program's drags on the same server: its own window, the same painting and size.
    auto bareSlepen = [&](const char* soort, const std::string& schilderij, int n, int sprongSleeps, double* sprong,
                          double* tempo = nullptr) {
        const pid_t bord = starten({o.bare, soort, schilderij, std::to_string(n)}, display);
        CpuMeter bordCpu(bord);
        const Venster bv = x.wachtOpNieuw(bord, {}, 10, [&](const Venster& v) { return isMenu(v); }, soort);
        x.kijkNaar(bv);
        x.verwerk(1.0);
        const double c = perHonderd(bordCpu, bv, o.sleeps, 0);
        if (sprong)
            *sprong = perHonderd(bordCpu, bv, sprongSleeps, o.stappen);
        if (tempo)
            *tempo = tempoPerHonderd(x, bordCpu, bv, o.sleeps, o.stapPx);
        foto(display, std::string("3-") + (soort + 2) + "-" + std::to_string(n));
        kill(bord, SIGTERM);
        waitpid(bord, nullptr, 0);
        gestart.erase(std::find(gestart.begin(), gestart.end(), bord));
        return c;
    };
    int ingesteld = 0;
    for (size_t i = 0; i < puzzels.size(); ++i) {
        const Puzzel& pz = puzzels[i];
        // Chosen even where it is the default: the panel's click also gives the menu the
        // pointer back after the hover sweep, which a compositor may want before a click.
        if (pz.maat != ingesteld) {
            kiesMaat(pz.maat);
            ingesteld = pz.maat;
        }
        const double klik = klikOp(duimpje(menu, pz.schilder - 1));
        const Venster puzzel = o.wayland ? pagina : x.wachtOpNieuw(pid, {}, 10, isPuzzel, "puzzle");
        const double naarPuzzel = wisselMs(klik, "the puzzle");
        x.kijkNaar(puzzel);
        const std::string naam = std::to_string(pz.maat) + "x" + std::to_string(pz.maat);
        if (pz.meten) {
            PerMaat m;
            m.maat = pz.maat;
            m.naarPuzzelMs = naarPuzzel;
            // Drags between points of the board's middle, which every painting's shape covers;
            // each move waits for its frame, as the player's eye does.
            // VERFVONK_X11_PROFILE_DRAGS="perf record -g -o FILE -p" profiles these drags alone
            // (VERFVONK_X11_PROFILE_IDLE the idle menu).
            const pid_t profiel = profielStarten("VERFVONK_X11_PROFILE_DRAGS", pid);
            m.cpu100 = perHonderd(cpu, puzzel, o.sleeps, 0, &m.zetten);
            const auto dradenVoorTempo = cpu.draden();
            m.tempo = tempoPerHonderd(x, cpu, puzzel, o.sleeps, o.stapPx);
            m.tempoDraden = cpu.verdeling(dradenVoorTempo);
            foto(display, "3-dragged-" + naam);
            profielStoppen(profiel);
            // On Wayland without the baselines, which would need their windows found.
            if (!o.wayland) {
                m.sprong = perHonderd(cpu, puzzel, o.sprongSleeps, o.stappen, &m.sprongZetten);
                // The fair baseline over our puzzle: the same painting and size, the same drags;
                // for reference Qt's floor on this machine now, one opaque child moved per move.
                const std::string schilderij = mapVan(programma) + "/Beeld/Botticelli-De geboorte van Venus.jpg";
                m.bare = bareSlepen("--board", schilderij, pz.maat, 0, nullptr);
                m.vloer = bareSlepen("--floor", schilderij, pz.maat, o.sprongSleeps, &m.vloerSprong, &m.vloerTempo);
                x.kijkNaar(puzzel);
                x.verwerk(0.5);
            }
            perMaat.push_back(m);
        }
        // Closing an unsolved puzzle asks first; Enter answers its default, yes.
        x.toets(XK_Escape);
        x.verwerk(0.5);
        x.kijkNaar(menu);
        const double ja = nu();
        x.toets(XK_Return);
        if (!o.wayland)
            x.wachtOpNieuw(pid, {}, 10, isInfo, "painter information");
        const double naarInfo = wisselMs(ja, "the painter information");
        if (pz.meten)
            perMaat.back().naarInfoMs = naarInfo;
        foto(display, "4-info" + std::to_string(i + 1));
        x.verwerk(0.5);
        geheugen.push_back("information " + std::to_string(i + 1) + " (" + naam + "): " + geheugenOpbouw(pid));
        x.kijkNaar(menu);
        const double terug = nu();
        x.toets(XK_Escape);
        if (!o.wayland)
            x.wachtOpNieuw(pid, {}, 10, isHoofdmenu, "menu after the painter information");
        naarMenuMs.push_back(wisselMs(terug, "the menu"));
        x.kijkNaar(menu);
        x.verwerk(0.5);
        geheugen.push_back("menu again: " + geheugenOpbouw(pid));
        menuNaRonde.push_back(statusMiB(pid, "VmRSS:"));
    }

    // --- The maker screen. ---------------------------------------------------------------
    {
        const Punt k = werkbalk(menu, kInfo);
        x.kijkNaarScherm();
        x.klik(k.x, k.y);
        if (!o.wayland)
            x.wachtOpNieuw(pid, {}, 10, isMaker, "maker screen");
        x.wachtTotGetekend(0.3, 5, "the maker screen");
        foto(display, "5-maker");
        geheugen.push_back("maker: " + geheugenOpbouw(pid));
        x.verwerk(0.5);
        x.kijkNaarScherm();
        x.toets(XK_Escape);
        terugNaarMenu("the maker screen");
    }

    // --- The child's album: all 76 paintings at once. ------------------------------------
    double naarAlbumMs = -1;
    {
        const double klik = klikOp(werkbalk(menu, kAlbum));
        if (!o.wayland)
            x.wachtOpNieuw(pid, {}, 10, isAlbum, "album");
        naarAlbumMs = wisselMs(klik, "the album");
        foto(display, "5-album");
        geheugen.push_back("album: " + geheugenOpbouw(pid));
        x.verwerk(0.5);
        x.kijkNaarScherm();
        x.toets(XK_Escape);
        terugNaarMenu("the album");
    }

    // The pointer parked on the menu's plain background for the idle measurements.
    {
        const Punt rust = twips(menu, 11800, 300);
        x.beweeg(rust.x, rust.y);
        x.verwerk(2.0);
    }

    // --- One scrolling help window. ------------------------------------------------------
    double helpProcent = -1;
    {
        bekend.clear();
        for (const Venster& v : x.vensters(pid))
            bekend.insert(v.id);
        const Punt k = werkbalk(menu, kHelp);
        x.klik(k.x, k.y);
        // On Wayland the compositor places the window: the whole screen is watched, where
        // the menu's caption adds its own drawing less than twice a second.
        const Venster help =
            o.wayland ? Venster{0, 0, 0, o.breedte, o.hoogte, {}, true}
                      : x.wachtOpNieuw(pid, bekend, 10, [](const Venster& v) { return v.titel.find("UITLEG") != std::string::npos; }, "help window");
        const Punt rust = twips(menu, 11800, 300);
        x.beweeg(rust.x, rust.y);
        x.kijkNaar(help);
        x.verwerk(1.5);
        const double c0 = cpu.seconden(), w0 = nu();
        const int t0Tekeningen = x.getekend();
        while (nu() - w0 < o.help) {
            x.verwerk(0.2);
            cpu.seconden();
        }
        const double w = nu() - w0;
        foto(display, "6-help");
        geheugen.push_back("help: " + geheugenOpbouw(pid));
        helpProcent = 100.0 * (cpu.seconden() - c0) / w;
        if (x.getekend() - t0Tekeningen < int(w * 3))
            stop("the help window did not scroll");
        // Closed as a player does: a click on it, then Escape (on Wayland it has the keyboard).
        if (!o.wayland)
            x.klik(help.x + help.w / 2, help.y + help.h / 4);
        x.toets(XK_Escape);
        x.verwerk(0.5);
        x.beweeg(rust.x, rust.y);
        x.kijkNaar(menu);
        x.verwerk(2.0);
    }

    // --- The idle menu beside the bare program, over the same real seconds. --------------
    const pid_t bare = starten({o.bare, "--title"}, display);
    CpuMeter bareCpu(bare);
    if (!o.wayland) {
        std::set<Window> geen;
        x.wachtOpNieuw(bare, geen, 10, [](const Venster&) { return true; }, "bare program");
    }
    x.verwerk(3.0);
    const pid_t profiel = profielStarten("VERFVONK_X11_PROFILE_IDLE", pid);
    std::vector<double> stilOnzeV, stilBareV, stilVerhoudingen;
    double stilW = 0;
    for (int venster = 0; venster < o.stilVensters; ++venster) {
        const double s0 = cpu.seconden(), b0 = bareCpu.seconden(), w0 = nu();
        while (nu() - w0 < o.stil) {
            x.verwerk(0.5);
            cpu.seconden();
            bareCpu.seconden();
        }
        stilW = nu() - w0;
        stilOnzeV.push_back((cpu.seconden() - s0) * 30.0 / stilW);
        stilBareV.push_back((bareCpu.seconden() - b0) * 30.0 / stilW);
        if (stilBareV.back() > 0)
            stilVerhoudingen.push_back(stilOnzeV.back() / stilBareV.back());
    }
    profielStoppen(profiel);
    foto(display, "7-idle");
    geheugen.push_back("idle menu: " + geheugenOpbouw(pid));
    const double stilMenuMiB = statusMiB(pid, "VmRSS:");
    const double stilOnze = mediaan(stilOnzeV);
    const double stilBare = mediaan(stilBareV);


    const double piek = statusMiB(pid, "VmHWM:");
    if (!leeft(pid))
        stop("the program ended during the session");

    // --- Five scrolling help windows over the menu, music on, as a child who keeps clicking
    // the help image has them. ------------------------------------------------------------
    double vijfProcent = -1, vijfPiek = -1, vijfRss = -1;
    {
        kill(bare, SIGTERM);
        waitpid(bare, nullptr, 0);
        gestart.erase(std::find(gestart.begin(), gestart.end(), bare));
        x.kijkNaar(menu);
        const Punt m = werkbalk(menu, kMuziek);
        x.klik(m.x, m.y);
        x.verwerk(1.0);
        const Punt k = werkbalk(menu, kHelp);
        const Punt rust = twips(menu, 11800, 300);
        for (int h = 0; h < 5; ++h) {
            bekend.clear();
            for (const Venster& v : x.vensters(pid))
                bekend.insert(v.id);
            x.klik(k.x, k.y);
            if (o.wayland)
                x.verwerk(1.0);
            else
                x.wachtOpNieuw(pid, bekend, 10, [](const Venster& v) { return v.titel.find("UITLEG") != std::string::npos; },
                               "further help window");
            x.verwerk(0.3);
        }
        x.beweeg(rust.x, rust.y);
        x.kijkNaarScherm();
        x.verwerk(1.5);
        const double c0 = cpu.seconden(), w0 = nu();
        while (nu() - w0 < o.help) {
            x.verwerk(0.2);
            cpu.seconden();
            vijfRss = std::max(vijfRss, statusMiB(pid, "VmRSS:"));
        }
        vijfProcent = 100.0 * (cpu.seconden() - c0) / (nu() - w0);
        vijfPiek = statusMiB(pid, "VmHWM:");
        foto(display, "8-five-help");
        geheugen.push_back("five help windows, music on: " + geheugenOpbouw(pid));
        if (!o.wayland) {
            int open = 0;
            for (const Venster& v : x.vensters(pid))
                open += v.zichtbaar && v.titel.find("UITLEG") != std::string::npos;
            if (open != 5)
                stop("five help windows were asked for, " + std::to_string(open) + " are open");
        }
        if (!leeft(pid))
            stop("the program ended with five help windows open");
    }

    // The fair menu on the same server, now that ours is done with.
    KaalMenu kaalMenu;
    if (!o.wayland)
        kaalMenu = kaalMenuMeten(x, o.bare, mapVan(programma), display, isMenu, [&](const Venster& v) {
            for (int r = 0; r < 2; ++r)
                for (int i = 0; i < 19; ++i) {
                    const Punt p = duimpje(v, i, r * 40);
                    x.beweeg(p.x, p.y);
                    x.verwerk(0.04);
                }
        });
    tabel.push_back({"CPU to build the menu (tick to its pictures done)", menuBouwCpu, kaalMenu.cpu, "s",
                     o.hoogte < 2160 ? budget::kMenuBouwCpuS : -1,
                     o.hoogte < 2160 ? "<= " + getal(budget::kMenuBouwCpuS, 2) + " s" : "(1920 x 1080 only)",
                     "menu_build_cpu_s"});
    if (kaalMenu.mib > 0)
        tabel.push_back({"idle menu's resident memory beside the fair menu", stilMenuMiB, kaalMenu.mib, "MiB",
                         budget::kMenuGeheugenFactor, "<= " + getal(budget::kMenuGeheugenFactor, 2) + " x fair",
                         "menu_vs_fair_mib", stilMenuMiB / kaalMenu.mib});
    if (menuNaRonde.size() >= size_t(budget::kMenuRondes)) {
        tabel.push_back({"menu's resident memory after 1 round trip", menuNaRonde.front(), -1, "MiB", -1, "",
                         "menu_rss_trip1_mib"});
        tabel.push_back({"  after " + std::to_string(budget::kMenuRondes) + " round trips: growth",
                         menuNaRonde[size_t(budget::kMenuRondes) - 1] - menuNaRonde.front(), -1, "MiB",
                         budget::kMenuGroeiMiB, "<= " + getal(budget::kMenuGroeiMiB, 0) + " MiB",
                         "menu_rss_growth_mib"});
    }
    tabel.push_back({"peak resident memory, whole session (VmHWM)", piek, -1, "MiB", budget::piekMiB(o.hoogte),
                     "<= " + getal(budget::piekMiB(o.hoogte), 0) + " MiB", "peak_mib"});
    // Every size's drags, each judged on its own: the budget holds for every board.
    const std::string stap = "steps of <= " + std::to_string(o.stapPx) + " px";
    const bool drag1080 = o.hoogte < 2160;
    for (const PerMaat& m : perMaat) {
        const std::string n = std::to_string(m.maat);
        const std::string bij = n + " x " + n;
        tabel.push_back({"CPU per 100 drag moves, " + bij + ", " + stap, m.cpu100, m.bare, "s",
                         drag1080 ? budget::kSlepenCpu100S : -1,
                         drag1080 ? "<= " + getal(budget::kSlepenCpu100S, 2) + " s" : "(1920 x 1080 only)",
                         "drag_cpu100_s_n" + n});
        tabel.push_back({"  for reference: Qt's floor, " + bij, m.vloer, -1, "s", -1, "", "drag_floor_cpu100_s_n" + n});
        if (m.tempo >= 0) {
            const std::string tempo = "a move every " + getal(budget::kMuisIntervalMs, 0) + " ms";
            tabel.push_back({"CPU per 100 drag moves, " + bij + ", " + tempo, m.tempo, m.vloerTempo, "s",
                             drag1080 ? budget::kSlepenCpu100S : -1,
                             drag1080 ? "<= " + getal(budget::kSlepenCpu100S, 2) + " s" : "(1920 x 1080 only)",
                             "drag_tempo_cpu100_s_n" + n});
            if (m.vloerTempo > 0)
                tabel.push_back({"  the same beside Qt's floor at that pace", m.tempo, m.vloerTempo, "s",
                                 budget::kSlepenVloerFactor,
                                 "<= " + getal(budget::kSlepenVloerFactor, 2) + " x floor",
                                 "drag_tempo_vs_floor_n" + n, m.tempo / m.vloerTempo});
        }
        if (m.sprong >= 0) {
            const std::string sprongen = std::to_string(o.stappen) + " jumps";
            tabel.push_back({"  for reference: drags of " + sprongen + ", " + bij, m.sprong, -1, "s", -1, "",
                             "drag_jumps_cpu100_s_n" + n});
            tabel.push_back({"  for reference: Qt's floor, drags of " + sprongen + ", " + bij, m.vloerSprong, -1, "s",
                             -1, "", "drag_jumps_floor_cpu100_s_n" + n});
        }
    }
    const double wissel = budget::wisselMs(o.hoogte);
    const std::string wisselTekst = "<= " + getal(wissel, 0) + " ms";
    for (const PerMaat& m : perMaat) {
        const std::string n = std::to_string(m.maat);
        tabel.push_back({"screen switch: menu -> puzzle " + n + " x " + n, m.naarPuzzelMs, -1, "ms", wissel, wisselTekst,
                         "switch_menu_puzzle_n" + n + "_ms"});
        tabel.push_back({"screen switch: puzzle " + n + " x " + n + " -> information", m.naarInfoMs, -1, "ms", wissel,
                         wisselTekst, "switch_puzzle_info_n" + n + "_ms"});
    }
    tabel.push_back({"screen switch: menu -> album", naarAlbumMs, -1, "ms", wissel, wisselTekst, "switch_menu_album_ms"});
    // Every painter's information left the same way: the slowest of them.
    tabel.push_back({"screen switch: information -> menu (slowest of " + std::to_string(naarMenuMs.size()) + ")",
                     naarMenuMs.empty() ? -1 : *std::max_element(naarMenuMs.begin(), naarMenuMs.end()), -1, "ms",
                     wissel, wisselTekst, "switch_info_menu_ms"});
    tabel.push_back({"idle menu, music off, CPU per 30 s (" + std::to_string(o.stilVensters) + " x real " +
                         getal(stilW, 0) + " s)",
                     stilOnze, stilBare, "s", budget::kStilFactor,
                     "<= " + getal(budget::kStilFactor, 2) + " x bare", "idle_cpu30_s", mediaan(stilVerhoudingen)});
    tabel.push_back({"one scrolling help window, share of one core", helpProcent, -1, "%", budget::helpProcent(o.hoogte),
                     "<= " + getal(budget::helpProcent(o.hoogte), 0) + " %", "help_pct"});
    tabel.push_back({"five scrolling help windows, music on, share of one core", vijfProcent, -1, "%",
                     budget::vijfHelpProcent(o.hoogte), "<= " + getal(budget::vijfHelpProcent(o.hoogte), 0) + " %",
                     "help5_pct"});
    tabel.push_back({"  peak resident memory after them (VmHWM)", vijfPiek, -1, "MiB", budget::piekMiB(o.hoogte),
                     "<= " + getal(budget::piekMiB(o.hoogte), 0) + " MiB", "help5_peak_mib"});
    tabel.push_back({"  for reference: largest resident memory while they scroll", vijfRss, -1, "MiB", -1, "",
                     "help5_rss_mib"});

    drukTabel(maat, tabel);
    // Every window's own pair, for a median over the windows of several runs.
    for (size_t i = 0; i < stilOnzeV.size(); ++i)
        std::printf("IDLE window %zu: ours %.3f s, bare %.3f s, ratio %.2fx\n", i + 1, stilOnzeV[i], stilBareV[i],
                    stilBareV[i] > 0 ? stilOnzeV[i] / stilBareV[i] : 0.0);
    for (const double q : stilVerhoudingen)
        std::printf("RESULT idle_cpu30_s_window_ratio %.6f\n", q);
    for (const PerMaat& m : perMaat)
        std::printf("RESULT drag_moves_n%d %d\nRESULT drag_jump_moves_n%d %d\n", m.maat, m.zetten, m.maat, m.sprongZetten);
    for (const std::string& g : geheugen)
        std::printf("MEMORY %s\n", g.c_str());
    std::printf("CPU to build the menu by thread: %s\n", menuBouwDraden.c_str());
    for (const PerMaat& m : perMaat)
        std::printf("CPU of the drags at a steady pace by thread, %d x %d: %s\n", m.maat, m.maat, m.tempoDraden.c_str());
    std::fflush(stdout);
    return 0;
}
