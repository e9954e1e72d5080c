// Where a window lands on the screens there are: wholly on one, never off
// them; and what hoopline.conf brings back, whatever is in it.
#include "app/WindowPlacement.h"
#include "skin/SkinForm.h"

#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One table row: the rectangle asked for, the available areas it is fitted to, and the rectangle
// FitOnScreens must return, compared exactly in position and size.
struct FitCase {
    const char* name;
    QRect wanted;
    QList<QRect> areas;  // available areas, the primary screen's first
    QRect placed;
    // gtest calls PrintTo to show a parameter. Printing only the case name keeps failure output
    // short, rather than dumping every rectangle.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitOnScreensTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreensTest, LiesWhollyOnOneScreen)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FitOnScreens(c.wanted, c.areas), c.placed);
}

// kRightOfIt begins at x 1920, where kFullHd ends. kLeftOfIt ends at x 0 and starts lower, at y
// 200, so a window moved onto it must come down as well as across.
const QRect kFullHd(0, 0, 1920, 1040);          // 1920 x 1080 less a panel
const QRect kRightOfIt(1920, 0, 1280, 1024);
const QRect kLeftOfIt(-1600, 200, 1600, 900);
const QRect kScaledSmall(0, 0, 800, 570);       // 1600 x 1200 at scale 2, less a panel

// The size is kept when it fits, and the rectangle moves only as far as needed. OffRightEdge gives
// x = 1920 - 1017 = 903. Straddling spans x 1700 to 2717: 220 pixels lie on the first screen and
// 797 on the second, so it moves to x 1920. FarOff ends at the second screen's right edge, 3200 -
// 1017 = 2183. NegativeScreen goes to the left screen's corner (-1600, 200). Anything larger than
// the area is cut to it, so LargerThanScreen becomes 800 x 570 at (0, 0). An empty area list
// returns the rectangle unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, FitOnScreensTest,
    ::testing::Values(
        FitCase{"InsideStays", QRect(100, 80, 1017, 684), {kFullHd}, QRect(100, 80, 1017, 684)},
        FitCase{"OffRightEdgeMovesBack", QRect(1500, 100, 1017, 684), {kFullHd}, QRect(903, 100, 1017, 684)},
        FitCase{"AboveTopMovesDown", QRect(200, -50, 1017, 684), {kFullHd}, QRect(200, 0, 1017, 684)},
        FitCase{"LargerThanScreenShrinks", QRect(-108, -57, 1017, 684), {kScaledSmall}, QRect(0, 0, 800, 570)},
        FitCase{"WiderOnlyKeepsHeight", QRect(50, 10, 1000, 400), {kScaledSmall}, QRect(0, 10, 800, 400)},
        FitCase{"OnSecondScreenStays", QRect(2000, 100, 1017, 684), {kFullHd, kRightOfIt},
                QRect(2000, 100, 1017, 684)},
        FitCase{"StraddlingGoesToTheLargerPart", QRect(1700, 100, 1017, 684), {kFullHd, kRightOfIt},
                QRect(1920, 100, 1017, 684)},
        FitCase{"ScreenGoneFallsToPrimary", QRect(2500, 300, 1017, 684), {kFullHd}, QRect(903, 300, 1017, 684)},
        FitCase{"FarOffGoesToTheNearestScreen", QRect(5000, 100, 1017, 684), {kFullHd, kRightOfIt},
                QRect(2183, 100, 1017, 684)},
        FitCase{"NegativeScreenToTheLeft", QRect(-1700, 150, 1017, 684), {kFullHd, kLeftOfIt},
                QRect(-1600, 200, 1017, 684)},
        FitCase{"NoScreenKnown", QRect(5, 6, 70, 80), {}, QRect(5, 6, 70, 80)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// An empty normal means ReadWindowPlacement must return nothing for this text. maximized is
// checked only when a placement is read.
struct FileCase {
    const char* name;
    QByteArray text;  // hoopline.conf as found
    std::optional<QRect> normal;
    bool maximized;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class ReadPlacementTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReadPlacementTest, DamagedFilesGiveNoPlacement)
{
    const FileCase& c = GetParam();
    // QTemporaryDir removes its directory when it goes out of scope, so each case starts from a
    // fresh file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hoopline.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are written raw, so a case can hold text that QSettings itself would never write.
    file.write(c.text);
    file.close();
    // In INI format, Qt stores a QRect as @Rect(x y width height), so the well-formed cases use
    // that spelling.
    const std::optional<TWindowPlacement> read = ReadWindowPlacement(QSettings(path, QSettings::IniFormat));
    // This is ASSERT rather than EXPECT: if a placement came back where none was expected, the
    // *c.normal below would read an empty optional.
    ASSERT_EQ(read.has_value(), c.normal.has_value());
    if (read) {
        EXPECT_EQ(read->normal, *c.normal);
        EXPECT_EQ(read->maximized, c.maximized);
    }
}

// A missing maximized key reads as false, and a negative position is kept as written. Any damaged
// part rejects the whole placement rather than giving a partial one: a value that is not a
// rectangle, a rectangle cut off, a negative or huge width, a position near the int limit, or a
// maximized value that is not a boolean.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadPlacementTest,
    ::testing::Values(
        FileCase{"Maximized", "[window]\ngeometry=@Rect(50 40 1100 700)\nmaximized=true\n", QRect(50, 40, 1100, 700),
                 true},
        FileCase{"NoStateIsNormal", "[window]\ngeometry=@Rect(-1600 200 800 600)\n", QRect(-1600, 200, 800, 600),
                 false},
        FileCase{"Empty", "", std::nullopt, false},
        FileCase{"GeometryNotARect", "[window]\ngeometry=hello\nmaximized=false\n", std::nullopt, false},
        FileCase{"BrokenRect", "[window]\ngeometry=@Rect(1 2\n", std::nullopt, false},
        FileCase{"NegativeSize", "[window]\ngeometry=@Rect(0 0 -5 700)\n", std::nullopt, false},
        FileCase{"HugeSize", "[window]\ngeometry=@Rect(0 0 99999999 700)\n", std::nullopt, false},
        FileCase{"HugePosition", "[window]\ngeometry=@Rect(-2000000000 0 1000 700)\n", std::nullopt, false},
        FileCase{"GarbageState", "[window]\ngeometry=@Rect(50 40 1100 700)\nmaximized=\xff\xfe\x01\n",
                 std::nullopt, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A framed window, sizeable as after a login.
struct FramedWindow {
    FramedWindow()
    {
        // The frame is put on the window and made sizeable before the window is shown, as after a
        // login.
        frame = new TskSkinForm(&window);
        frame->SetSizeable(true);
        // This starting rectangle is the one that later expectations compare against.
        window.setGeometry(60, 50, 500, 400);
        window.show();
    }
    QWidget window;
    TskSkinForm* frame;
};

TEST(WindowPlacement, MaximizedWindowComesBackMaximizedAndRestoresToItsNormalSize)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hoopline.conf"));
    {
        // The inner block destroys the first window before the file is read, so the read depends
        // only on what SaveWindowPlacement wrote.
        FramedWindow first;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first.window));
        // The window must be exposed before Maximize, so isMaximized reflects a real state change.
        first.frame->Maximize();
        ASSERT_TRUE(first.window.isMaximized());
        SaveWindowPlacement(file, *first.frame);
    }
    const std::optional<TWindowPlacement> saved = ReadWindowPlacement(QSettings(file, QSettings::IniFormat));
    ASSERT_TRUE(saved.has_value());
    // While maximized, the window's normal rectangle is saved, and the maximized flag is saved
    // beside it.
    EXPECT_EQ(saved->normal, QRect(60, 50, 500, 400)) << "the normal rectangle, not the maximized one";
    EXPECT_TRUE(saved->maximized);

    FramedWindow second;
    // The second window is moved off the saved rectangle, so the test can see whether restoring
    // took effect.
    second.window.setGeometry(10, 10, 300, 200);
    ASSERT_TRUE(RestoreWindowPlacement(file, *second.frame));
    EXPECT_TRUE(second.window.isMaximized());
    // Leaving the maximized state must return to the saved normal rectangle, not to the 10, 10,
    // 300, 200 set just before.
    second.frame->Restore();
    EXPECT_EQ(second.window.geometry(), QRect(60, 50, 500, 400));
}

TEST(WindowPlacement, DamagedFileLeavesTheWindowWhereItIs)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hoopline.conf"));
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // An x of -99999999 is rejected, as in HugePosition, so maximized=true from the same file must
    // not be applied either.
    damaged.write("[window]\ngeometry=@Rect(-99999999 0 5 5)\nmaximized=true\n");
    damaged.close();
    FramedWindow window;
    EXPECT_FALSE(RestoreWindowPlacement(file, *window.frame));
    // The geometry is still the one set by the FramedWindow constructor.
    EXPECT_EQ(window.window.geometry(), QRect(60, 50, 500, 400));
    EXPECT_FALSE(window.window.isMaximized());
}

}  // namespace
