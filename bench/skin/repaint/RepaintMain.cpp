// Main of the repaint benchmark: a private Xvfb large enough for a full-HD
// window, Qt's xcb platform against it, and an application that keeps the time
// spent in each paint event by the painted widget's class.
#include "PaintClock.h"
#include "toolkit/Fonts.h"

#include "tests/support/ChildProcess.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TChildProcess server({"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"},
                         {}, true);
    if (server.Line().empty()) {
        std::fprintf(stderr, "repaint_bench: Xvfb could not be started\n");
        return 1;
    }
    qputenv("DISPLAY", (":" + server.Line()).c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    TPaintClockApplication app(argc, argv);
    InstallDefaultApplicationFont();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
