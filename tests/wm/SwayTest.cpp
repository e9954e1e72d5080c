// The real program on a real Wayland compositor (sway, headless), driven
// through the compositor's own seat and read back from its window tree: the
// logged-out window floats at its size with no compositor frame, and the
// caption's maximize never takes the window off the output.
#include "DesktopTools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

using desktop::Run;
using desktop::Text;
using desktop::WaitFor;

// Matches the 1600x900 output at 0,0 in the configuration written below.
const QRect kOutput(0, 0, 1600, 900);
constexpr uid_t kNobody = 65534;  // sway refuses to run as root

class SwaySession {
public:
    SwaySession()
    {
        // Every early return leaves ready_ false; sway and the program each get a runtime folder
        // of their own.
        if (!runtime_.isValid() || !programRuntime_.isValid())
            return;
        const QString dir = runtime_.path();
        QFile config(dir + QStringLiteral("/sway.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return;
        // With xwayland disabled the program can only come up as a native Wayland client.
        config.write("output HEADLESS-1 resolution 1600x900 position 0 0\nxwayland disable\n");
        config.close();
        std::vector<std::string> command{"sway", "-c", config.fileName().toStdString()};
        // Running as root, sway's folder is handed to the user in kNobody and sway is started
        // through setpriv with that user and group.
        if (geteuid() == 0) {
            if (chown(dir.toLocal8Bit().constData(), kNobody, kNobody) != 0)
                return;
            command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        }
        // The headless backend, pixman renderer and no input devices let sway run with no screen
        // or hardware; emptied WAYLAND_DISPLAY and DISPLAY keep it from nesting inside another
        // session.
        sway_ = std::make_unique<TChildProcess>(
            command,
            std::vector<std::string>{"XDG_RUNTIME_DIR=" + dir.toStdString(), "HOME=" + dir.toStdString(),
                                     "WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1",
                                     "WAYLAND_DISPLAY=", "DISPLAY="},
            true);
        // Waits up to 20 s for both sockets; QDir::System is needed for sockets to be listed, and
        // "wayland-?" matches a one-character suffix only.
        WaitFor([&] {
            const QDir d(dir);
            const QStringList ipc = d.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            const QStringList wayland = d.entryList({QStringLiteral("wayland-?")}, QDir::System);
            if (ipc.isEmpty() || wayland.isEmpty())
                return false;
            ipcSocket_ = d.filePath(ipc.front());
            waylandSocket_ = d.filePath(wayland.front());
            return true;
        }, 20000);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("SWAYSOCK"), ipcSocket_);
        // The socket is given as a full path, so clients reach it whatever XDG_RUNTIME_DIR they
        // have.
        env_.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), programRuntime_.path());
        bool ok = false;
        // Ready only when the IPC socket was found and swaymsg get_version exits 0 within
        // WaitFor's default 10 s.
        ready_ = !ipcSocket_.isEmpty() && WaitFor([&] {
            Run(env_, {"swaymsg", "-t", "get_version"}, &ok);
            return ok;
        });
    }

    bool Ready() const { return ready_; }

    std::vector<std::string> ProgramVars() const
    {
        return {"WAYLAND_DISPLAY=" + waylandSocket_.toStdString(), "QT_QPA_PLATFORM=wayland", "DISPLAY=",
                "XDG_RUNTIME_DIR=" + programRuntime_.path().toStdString(), "QT_SCALE_FACTOR=1"};
    }

    QString Tool(const QStringList& command) const { return Run(env_, command); }

    void Command(const QString& command) const { Tool({"swaymsg", command}); }

    // The program's window as the compositor has it; none until it is mapped.
    std::optional<QJsonObject> Window() const
    {
        // The whole tree is fetched on every call; output that does not parse gives an empty
        // object, and Find then returns none.
        const QJsonDocument tree = QJsonDocument::fromJson(Tool({"swaymsg", "-r", "-t", "get_tree"}).toUtf8());
        return Find(tree.object(), false);
    }

    void ClickAt(QPoint outputPoint) const
    {
        // As on X11, the cursor is set one pixel above the point first so the program sees a move
        // before the press.
        Command(QStringLiteral("seat seat0 cursor set %1 %2").arg(outputPoint.x()).arg(outputPoint.y() - 1));
        Command(QStringLiteral("seat seat0 cursor set %1 %2").arg(outputPoint.x()).arg(outputPoint.y()));
        Command(QStringLiteral("seat seat0 cursor press button1"));
        Command(QStringLiteral("seat seat0 cursor release button1"));
    }

private:
    // Depth-first through both child lists; a node counts when its name has the prefix and it has
    // an app_id key. floats is true when any list on the way down was floating_nodes.
    static std::optional<QJsonObject> Find(const QJsonObject& node, bool floating)
    {
        if (node.value(QLatin1String("name")).toString().startsWith(QLatin1String("Hoopline")) &&
            node.contains(QLatin1String("app_id"))) {
            QJsonObject found = node;
            found.insert(QStringLiteral("floats"), floating);
            return found;
        }
        for (const char* list : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(list)).toArray())
                if (auto found = Find(child.toObject(), floating || std::string(list) == "floating_nodes"))
                    return found;
        return std::nullopt;
    }

    QTemporaryDir runtime_;
    QTemporaryDir programRuntime_;
    std::unique_ptr<TChildProcess> sway_;
    QString ipcSocket_, waylandSocket_;
    QProcessEnvironment env_;
    bool ready_ = false;
};

QRect RectOf(const QJsonObject& node)
{
    // A missing rect or key reads as 0.
    const QJsonObject r = node.value(QLatin1String("rect")).toObject();
    return {r.value(QLatin1String("x")).toInt(), r.value(QLatin1String("y")).toInt(),
            r.value(QLatin1String("width")).toInt(), r.value(QLatin1String("height")).toInt()};
}

// sway says "csd" or "none" where it draws no border and no title bar.
bool NoCompositorFrame(const QJsonObject& node)
{
    const QString border = node.value(QLatin1String("border")).toString();
    return border == QLatin1String("csd") || border == QLatin1String("none");
}

TEST(SwayWindow, FloatsLoggedOutAndMaximizesWithinTheOutput)
{
    SwaySession sway;
    ASSERT_TRUE(sway.Ready()) << "sway is part of the test setup";
    QTemporaryDir data;
    desktop::TProgram program(data.filePath(QStringLiteral("files")), sway.ProgramVars());
    std::optional<QJsonObject> window;
    ASSERT_TRUE(WaitFor([&] { return (window = sway.Window()).has_value(); }, 20000))
        << "the window never appeared; the program " << (program.Running() ? "runs" : "ended");

    EXPECT_TRUE(window->value(QLatin1String("floats")).toBool()) << "a logged-out window is not tiled";
    // Floating keeps the skinned design size that the X11 tests also expect.
    EXPECT_EQ(RectOf(*window).size(), QSize(1034, 718)) << Text(RectOf(*window));
    EXPECT_TRUE(NoCompositorFrame(*window)) << "the compositor draws a frame of its own around the skinned one";

    // The remembered login is in the fields; Return in the login field logs in.
    // A click on the caption first gives the window the keyboard.
    sway.ClickAt(RectOf(*window).topLeft() + QPoint(300, 10));
    // Return is sent again on every poll, so a first key that arrives before the window has the
    // keyboard is simply followed by another.
    ASSERT_TRUE(WaitFor([&] {
        sway.Tool({"wtype", "-k", "Return"});
        window = sway.Window();
        return window && window->value(QLatin1String("name")).toString().startsWith(QLatin1String("Hoopline ("));
    }, 20000)) << "no login";

    const QRect before = RectOf(*window);
    // The same maximize button offset as on X11, measured from the window's right edge.
    sway.ClickAt(before.topLeft() + QPoint(before.width() - 36, 12));
    // A fixed wait, since nothing in the tree marks the end of the maximize.
    desktop::Pause(1500);
    window = sway.Window();
    ASSERT_TRUE(window.has_value()) << "the window went away";
    const QRect after = RectOf(*window);
    EXPECT_TRUE(kOutput.contains(after)) << "maximized off the output: " << Text(after);
    // The close button's point, 15 px from the right edge, must still be on the output after
    // maximizing.
    EXPECT_TRUE(kOutput.contains(after.topLeft() + QPoint(after.width() - 15, 12))) << "the close button is off screen";
    EXPECT_TRUE(NoCompositorFrame(*window));
    EXPECT_TRUE(program.Running());
}

}  // namespace
