// The real program under a real window manager (openbox on a private Xvfb):
// the caption, the manager and hoopline.conf agree on the window's state
// whichever side changed it, and a logged-out window keeps its size.
#include "DesktopTools.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using desktop::Pause;
using desktop::Run;
using desktop::Text;
using desktop::WaitFor;

// The size the logged-out window is pinned to: the first test expects WM_NORMAL_HINTS to give it
// as both minimum and maximum, and the caption test expects the normal geometry after login to
// still have it.
constexpr QSize kDesignSize(1034, 718);
// Settles compares Geometry() with this exact rectangle for every maximized state, so a maximized
// window must cover it from origin 0,0 and not merely be flagged maximized.
const QRect kScreen(0, 0, 1280, 800);

// Xvfb with openbox on it, each test its own.
class OpenboxSession {
public:
    // A managed session is tried up to three times; the loop stops at the first Start() that
    // returns true, and if all three fail managed_ stays false, which SetUp turns into a failed
    // assertion.
    OpenboxSession()
    {
        // A server that announced itself but lets no client in is replaced.
        for (int attempt = 0; attempt < 3 && !managed_; ++attempt)
            managed_ = Start();
    }

    bool Ready() const { return managed_; }

    // Environment for the program under test: this session's display, the xcb platform, an empty
    // WAYLAND_DISPLAY so Qt cannot pick a compositor, and scale 1 so window pixels match the
    // hard-coded sizes and offsets.
    std::vector<std::string> Vars() const
    {
        return {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=", "QT_SCALE_FACTOR=1"};
    }

    QString Tool(const QStringList& command, bool* ok = nullptr) const { return Run(env_, command, ok); }

    // The program's main window whose title starts with `title`.
    QString FindWindow(const QString& title) const
    {
        QString id;
        // xdotool prints one id per line and only the first is kept; the title is escaped and
        // anchored with ^, so it matches as a literal prefix. After 20 s without a match the id
        // stays empty, which callers assert against.
        WaitFor([&] {
            id = Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title)})
                     .section('\n', 0, 0);
            return !id.isEmpty();
        }, 20000);
        return id;
    }

private:
    bool Start()
    {
        // Any openbox from a failed attempt is stopped before the server below it is replaced by
        // the next assignment.
        wm_.reset();
        xvfb_ = std::make_unique<TChildProcess>(XvfbCommand(), std::vector<std::string>{}, true);
        // The child's line becomes the display number, so an empty line or a display that does not
        // answer makes this attempt fail.
        if (xvfb_->Line().empty() || !DisplayAnswers(xvfb_->Line()))
            return false;
        display_ = ":" + xvfb_->Line();
        // The tools' environment: the system one aimed at this display, with WAYLAND_DISPLAY
        // removed so xdotool, wmctrl and xprop cannot reach anything else.
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display_));
        env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        wm_ = std::make_unique<TChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"}, Vars(), true);
        bool ok = false;
        // wmctrl -m exits 0 only once a manager answers; the wait also stops early if openbox has
        // exited, and then ok is false and the attempt fails.
        return WaitFor([&] {
            Run(env_, {"wmctrl", "-m"}, &ok);
            return ok || !wm_->Running();
        }) && ok;
    }

    std::unique_ptr<TChildProcess> xvfb_;
    std::unique_ptr<TChildProcess> wm_;
    std::string display_;
    QProcessEnvironment env_;
    bool managed_ = false;
};

class OpenboxWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.Ready()) << "Xvfb and openbox are part of the test setup"; }

    // Starts the program and logs in with the remembered demo login.
    void StartLoggedIn()
    {
        Start();
        ASSERT_FALSE(window.isEmpty());
        LogIn();
    }

    void Start()
    {
        // The data folder lives in the fixture's temporary directory, so a second Start() in the
        // same test reuses it and reads whatever the first run saved there.
        program = std::make_unique<desktop::TProgram>(data.filePath(QStringLiteral("files")), session.Vars());
        window = session.FindWindow(QStringLiteral("Hoopline"));
    }

    void LogIn()
    {
        // The window is activated and synced first so that the Return key reaches the login field,
        // where the remembered login is already filled in.
        session.Tool({"xdotool", "windowactivate", "--sync", window});
        session.Tool({"xdotool", "key", "--window", window, "Return"});
        // A logged-in title starts with the name followed by " (", which a logged-out title does
        // not.
        ASSERT_TRUE(WaitFor([&] { return Title().startsWith(QStringLiteral("Hoopline (")); }, 20000))
            << "no login; the title reads " << Title().toStdString();
        // The window takes its remembered place once the lists are in.
        Pause(500);
    }

    QString Title() const { return session.Tool({"xdotool", "getwindowname", window}); }

    QRect Geometry() const
    {
        const QString out = session.Tool({"xdotool", "getwindowgeometry", window});
        // Position may be negative when the window is partly off screen; if either line is missing
        // an empty rectangle is returned, which equals no expected geometry, so waits keep
        // polling.
        const auto at = QRegularExpression(R"(Position: (-?\d+),(-?\d+))").match(out);
        const auto size = QRegularExpression(R"(Geometry: (\d+)x(\d+))").match(out);
        if (!at.hasMatch() || !size.hasMatch())
            return {};
        return {at.captured(1).toInt(), at.captured(2).toInt(), size.captured(1).toInt(), size.captured(2).toInt()};
    }

    // What the window manager says: both maximized atoms in _NET_WM_STATE.
    bool ManagerSaysMaximized() const
    {
        // Both atoms are required; a window maximized in only one direction counts as not
        // maximized.
        const QString state = session.Tool({"xprop", "-id", window, "_NET_WM_STATE"});
        return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
               state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }

    bool Settles(bool maximized, const QRect& geometry)
    {
        // Polls both the manager's state and the geometry for WaitFor's default 10 s.
        if (!WaitFor([&] { return ManagerSaysMaximized() == maximized && Geometry() == geometry; }))
            return false;
        // The program hears of the manager's change a little later; a click before that
        // races the caption, more so under a slow (sanitized) build.
        QTest::qWait(700);
        return true;
    }

    // Moves the real pointer to a point of the window (from the pixel above, so
    // the program sees a move) and clicks there.
    void ClickAt(QPoint windowPoint)
    {
        // Geometry is read again on every click, so offsets from the right edge follow the current
        // width: maximized to 1280 wide, the maximize button is at 1244,12.
        const QPoint g = Geometry().topLeft() + windowPoint;
        for (const QPoint p : {g - QPoint(0, 1), g})
            session.Tool({"xdotool", "mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        session.Tool({"xdotool", "click", "1"});
    }
    // The caption's maximize/restore and close buttons, from the right edge.
    void ClickMaximizeButton() { ClickAt({Geometry().width() - 36, 12}); }
    void ClickCloseButton() { ClickAt({Geometry().width() - 15, 12}); }

    void Manager(const QString& action) const
    {
        // Builds e.g. "add,maximized_vert,maximized_horz"; -i makes wmctrl take the window as an
        // id, not a title.
        session.Tool({"wmctrl", "-i", "-r", window, "-b", action + ",maximized_vert,maximized_horz"});
    }
    void ManagerResize(const QRect& r) const
    {
        // wmctrl's -e wants gravity,x,y,width,height, so the rectangle 50,40 1100x700 becomes
        // "0,50,40,1100,700".
        session.Tool({"wmctrl", "-i", "-r", window, "-e",
                      QStringLiteral("0,%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())});
    }

    // Declared first, so the session is destroyed after the program and its window id.
    OpenboxSession session;
    QTemporaryDir data;
    std::unique_ptr<desktop::TProgram> program;
    QString window;
};

TEST_F(OpenboxWindow, LoggedOutTheManagerCannotResizeItLoggedInItCan)
{
    Start();
    ASSERT_FALSE(window.isEmpty());
    // Equal minimum and maximum size hints are how a logged-out window refuses resizing by the
    // manager.
    const QString hints = session.Tool({"xprop", "-id", window, "WM_NORMAL_HINTS"});
    EXPECT_TRUE(hints.contains(QLatin1String("minimum size: 1034 by 718")) &&
                hints.contains(QLatin1String("maximum size: 1034 by 718")))
        << hints.toStdString();
    const QPoint at = Geometry().topLeft();
    ManagerResize({at, QSize(1200, 700)});
    // A fixed pause, since the expected outcome is that nothing changes.
    Pause(700);
    EXPECT_EQ(Geometry().size(), kDesignSize) << Text(Geometry());

    LogIn();
    ManagerResize({at, QSize(1200, 700)});
    // After login the same request must take effect.
    EXPECT_TRUE(WaitFor([&] { return Geometry().size() == QSize(1200, 700); })) << Text(Geometry());
}

TEST_F(OpenboxWindow, CaptionAndManagerMaximizeAndRestoreTheSameWindow)
{
    StartLoggedIn();
    const QRect normal = Geometry();
    ASSERT_EQ(normal.size(), kDesignSize);

    // Each pair checks one side against the other: caption then caption, manager then caption,
    // caption then manager, so both sides keep the same record of the normal geometry.
    ClickMaximizeButton();
    EXPECT_TRUE(Settles(true, kScreen)) << "caption maximize: " << Text(Geometry());
    ClickMaximizeButton();
    EXPECT_TRUE(Settles(false, normal)) << "caption restore: " << Text(Geometry());

    Manager(QStringLiteral("add"));
    ASSERT_TRUE(Settles(true, kScreen)) << "manager maximize: " << Text(Geometry());
    ClickMaximizeButton();
    EXPECT_TRUE(Settles(false, normal)) << "the caption restores what the manager maximized: " << Text(Geometry());

    ClickMaximizeButton();
    ASSERT_TRUE(Settles(true, kScreen));
    Manager(QStringLiteral("remove"));
    ASSERT_TRUE(Settles(false, normal)) << "manager restore: " << Text(Geometry());
    ClickMaximizeButton();
    EXPECT_TRUE(Settles(true, kScreen)) << "the caption maximizes what the manager restored: " << Text(Geometry());
}

TEST_F(OpenboxWindow, TheNextRunOpensMaximizedAndRestoresToTheRememberedSize)
{
    const QRect normal(50, 40, 1100, 700);
    StartLoggedIn();
    ManagerResize(normal);
    ASSERT_TRUE(Settles(false, normal)) << Text(Geometry());
    ClickMaximizeButton();
    ASSERT_TRUE(Settles(true, kScreen));
    ClickCloseButton();
    ASSERT_TRUE(program->Ended()) << "the close button did not close the program";

    const QSettings saved(data.filePath(QStringLiteral("files/hoopline.conf")), QSettings::IniFormat);
    // The saved geometry is the normal one from before maximizing, and the maximized flag is
    // stored apart as the string "true".
    EXPECT_EQ(saved.value(QStringLiteral("window/geometry")).toRect(), normal);
    EXPECT_EQ(saved.value(QStringLiteral("window/maximized")).toString(), QStringLiteral("true"));

    // The second run reads the same files folder and so the hoopline.conf just written.
    StartLoggedIn();
    EXPECT_TRUE(Settles(true, kScreen)) << "the second run is not maximized: " << Text(Geometry());
    ClickMaximizeButton();
    EXPECT_TRUE(Settles(false, normal)) << "restore does not give the remembered size back: " << Text(Geometry());
}

TEST_F(OpenboxWindow, DraggingTheCaptionKeepsThePointerOnItsSpot)
{
    StartLoggedIn();
    const QRect start = Geometry();
    const QPoint grip = start.topLeft() + QPoint(300, 10);
    session.Tool({"xdotool", "mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y())});
    session.Tool({"xdotool", "mousedown", "1"});
    for (int step = 1; step <= 8; ++step) {
        // Eight steps of 15,10 add up to the 120,80 the window must have moved by, with the
        // pointer still held on its spot.
        const QPoint p = grip + QPoint(step * 15, step * 10);
        session.Tool({"xdotool", "mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        Pause(50);
    }
    const bool followed = WaitFor([&] { return Geometry().topLeft() == start.topLeft() + QPoint(120, 80); }, 3000);
    // The button is released before the result is checked, so a failed drag does not leave it held
    // down.
    session.Tool({"xdotool", "mouseup", "1"});
    EXPECT_TRUE(followed) << "from " << Text(start) << " to " << Text(Geometry()) << " for a drag of 120,80";
}

}  // namespace
