// Time from starting a program to the first frame of its window that is not
// one plain colour, seen from the X server: the same yardstick for any
// program, with nothing inside the program measuring itself.
//
//   startup_probe [--pairs N] COMMAND_A... -- COMMAND_B...
//
// Runs A and B in turn, each in a fresh process, N times (the one that goes
// first alternates), prints each pair and the median of the per-pair ratios B/A.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kTimeLimit = std::chrono::seconds(20);

bool Uniform(XImage* image)
{
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            if (XGetPixel(image, x, y) != first)
                return false;
    return true;
}

// True once `window` shows more than one colour; a window that went away reads as not yet.
bool ShowsPicture(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    const bool picture = !Uniform(image);
    XDestroyImage(image);
    return picture;
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;  // the window may vanish between two requests
}

// Milliseconds from the start of `argv` to its first non-uniform frame; none on a time limit or an early exit.
std::optional<double> TimeFirstFrame(Display* display, const std::vector<char*>& argv)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return std::nullopt;
    }
    std::optional<double> elapsed;
    Window window = 0;
    while (Clock::now() - start < kTimeLimit) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect && !window)
                window = event.xmap.window;
        }
        if (window && ShowsPicture(display, window)) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (child) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
}  // namespace

int main(int argc, char** argv)
{
    int pairs = 15;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--pairs") == 0) {
        pairs = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    std::vector<char*> a, b;
    bool second = false;
    for (int i = first; i < argc; ++i) {
        if (!second && std::strcmp(argv[i], "--") == 0)
            second = true;
        else
            (second ? b : a).push_back(argv[i]);
    }
    if (a.empty() || b.empty()) {
        std::fprintf(stderr, "usage: %s [--pairs N] COMMAND_A... -- COMMAND_B...\n", argv[0]);
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);

    std::vector<double> timesA, timesB, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        // Whoever goes first may find colder caches: alternate.
        std::optional<double> ta, tb;
        if (pair % 2 == 0) {
            ta = TimeFirstFrame(display, a);
            tb = TimeFirstFrame(display, b);
        } else {
            tb = TimeFirstFrame(display, b);
            ta = TimeFirstFrame(display, a);
        }
        if (!ta || !tb) {
            std::fprintf(stderr, "pair %d: no frame within the time limit\n", pair + 1);
            return 1;
        }
        timesA.push_back(*ta);
        timesB.push_back(*tb);
        ratios.push_back(*tb / *ta);
        std::printf("pair %2d: A %7.1f ms  B %7.1f ms  B/A %.2f\n", pair + 1, *ta, *tb, *tb / *ta);
    }
    std::printf("median: A %.1f ms  B %.1f ms  B/A %.2f (median of %d per-pair ratios)\n", Median(timesA),
                Median(timesB), Median(ratios), pairs);
    XCloseDisplay(display);
    return 0;
}
