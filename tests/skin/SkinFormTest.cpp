// The skinned window frame: geometry, hit-testing, caption buttons, window
// state commands, system menu, painting from the skin and the skin relay.
#include "SkinTestSupport.h"
#include "skin/SkinForm.h"
#include "skin/SkinMenus.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

// A top-level window with the frame and the stored skin, 1034 x 718.
class SkinFrame : public ::testing::Test {
protected:
    // Each test starts from a window at 0,0 sized 1034 x 718, dressed in the stored skin and
    // shown.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        frame = DressInStoredSkin(*window, stored);
        skin = frame->SkinData();
        window->move(0, 0);
        window->resize(1034, 718);
        window->show();
        // Waits until the window is exposed, so grabs, mouse events and hit tests act on a
        // painted, mapped window. ASSERT in SetUp aborts the test if it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Converted to RGB32 so pixel values compare directly with the other images and colours used
    // below.
    QImage Grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The skin's main picture, which the frame strips are cut from.
    const QImage& Main() const { return skin->MainPicture(); }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window.get(), button, {}, at);
    }
    void MoveTo(QPoint at)
    {
        // Built by hand so the event reports the left button as held; a drag between Press and
        // Release needs that to size or move the window.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &move);
    }
    void Release(QPoint at) { QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at); }

    // Declared before window, so it is destroyed after the window that was dressed with it.
    TskCompressedStoredSkin stored;
    std::unique_ptr<QWidget> window;
    TskSkinForm* frame = nullptr;
    TskSkinData* skin = nullptr;
};

// Shows a rect as "Left,Top-Right,Bottom" so failed comparisons print readable coordinates.
std::string Str(const TskRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

TEST_F(SkinFrame, ClientAreaIsTheWindowLessTheFrameStrips)
{
    ASSERT_TRUE(frame->SkinApplied());
    // The client area of the 1034 x 718 window starts at 8,26 and measures 1017 x 684. The strips
    // are therefore 8 left, 9 right, 26 top and 8 bottom.
    EXPECT_EQ(window->contentsRect(), QRect(8, 26, 1017, 684));
    // The strips stay the same width at every size. At the minimum of 177 x 34, the client area is
    // 160 wide and 0 high.
    for (QSize size : {QSize(1034, 718), QSize(1217, 834), QSize(177, 34)}) {
        const TskFrameGeometry g = SkinFrameGeometry(skin->FormInfo(), Main().size(), size.width(), size.height());
        EXPECT_EQ(g.clientRect.Width(), size.width() - 17) << size.width();
        EXPECT_EQ(g.clientRect.Height(), size.height() - 34) << size.height();
    }
}

// The buttons sit right to left, each 21 pixels wide: close from 1009, maximize from 988 and
// minimize from 967. The caption runs from the icon's right edge at 21 up to the minimize button.
TEST_F(SkinFrame, CaptionButtonsIconAndTextLieWhereTheSkinPlacesThem)
{
    const struct {
        const char* what;
        const TskActiveSkinObject* object;
        TskRect place;
    } cases[] = {
        {"close", frame->Button(cmClose), R(1009, 3, 1029, 22)},
        {"maximize", frame->Button(cmMaximize), R(988, 3, 1008, 22)},
        {"minimize", frame->Button(cmMinimize), R(967, 3, 987, 22)},
        {"icon", frame->Button(cmSysMenu), R(5, 4, 21, 20)},
        {"caption", frame->Caption(), R(21, 3, 967, 21)},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.object, nullptr) << c.what;
        EXPECT_EQ(Str(c.object->ObjectRect), Str(c.place)) << c.what;
    }
    // This skin defines no roll-up or tray button, so Button answers nullptr for them.
    EXPECT_EQ(frame->Button(cmRollUp), nullptr);
    EXPECT_EQ(frame->Button(cmMinimizeToTray), nullptr);
}

struct HitCase {
    const char* name;
    QPoint at;
    bool sizeable;
    TskHitCode code;
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class FrameHitTestCases : public SkinFrame, public ::testing::WithParamInterface<HitCase> {};

TEST_P(FrameHitTestCases, AnswersThePartUnderThePoint)
{
    const HitCase& c = GetParam();
    // SetSizeable(false) stands for the state before login. Border and corner points then answer
    // htObject, not a sizing code. After login the sizing band is narrow: x 2 is htLeft, but x 3
    // is already htObject.
    frame->SetSizeable(c.sizeable);
    EXPECT_EQ(frame->HitTest(c.at), c.code);
}

// 1034 x 718: the left-bottom hit point lies at y 118 + (718 - 124) = 712.
INSTANTIATE_TEST_SUITE_P(
    Points, FrameHitTestCases,
    ::testing::Values(HitCase{"client", {500, 400}, false, htClient},
                      HitCase{"caption", {500, 10}, false, htCaption},
                      HitCase{"buttonBeforeLogin", {1015, 10}, false, htObject},
                      HitCase{"leftBorderBeforeLogin", {1, 400}, false, htObject},
                      HitCase{"cornerBeforeLogin", {1, 1}, false, htObject},
                      HitCase{"left", {2, 400}, true, htLeft},
                      HitCase{"insideTheBand", {3, 400}, true, htObject},
                      HitCase{"right", {1031, 400}, true, htRight},
                      HitCase{"top", {500, 1}, true, htTop},
                      HitCase{"bottom", {500, 716}, true, htBottom},
                      HitCase{"topLeft", {1, 1}, true, htTopLeft},
                      HitCase{"topRight", {1032, 2}, true, htTopRight},
                      HitCase{"bottomLeftStartsAt712", {1, 712}, true, htBottomLeft},
                      HitCase{"leftJustAbove712", {1, 711}, true, htLeft},
                      HitCase{"bottomRight", {1033, 717}, true, htBottomRight},
                      HitCase{"captionAfterLogin", {500, 10}, true, htCaption},
                      HitCase{"clientAfterLogin", {500, 400}, true, htClient}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SkinFrame, MaximizedWindowHasNoSizingBorder)
{
    frame->SetSizeable(true);
    frame->Maximize();
    // Once maximized, even a sizeable window answers htObject on its border, while the caption
    // still drags.
    EXPECT_EQ(frame->HitTest({1, 100}), htObject);
    EXPECT_EQ(frame->HitTest({100, 10}), htCaption);
}

TEST_F(SkinFrame, WindowCannotBeMadeSmallerThanTheSkinAllows)
{
    // The minimum comes from the skin. A resize below it is clamped rather than refused.
    EXPECT_EQ(frame->MinimumSize(), QSize(177, 34));
    frame->SetSizeable(true);
    window->resize(100, 20);
    EXPECT_EQ(window->size(), QSize(177, 34));

    frame->SetSizeable(true);
    window->resize(400, 300);
    // The bottom-right pixel of the 400 x 300 window. Dragging it 1000 pixels up and left can only
    // shrink the window to 177 x 34.
    const QPoint grip(399, 299);
    Press(grip);
    MoveTo(grip - QPoint(1000, 1000));
    Release(grip - QPoint(1000, 1000));
    EXPECT_EQ(window->size(), QSize(177, 34));
}

TEST_F(SkinFrame, BorderSizesTheWindowOnlyAfterLogin)
{
    const QRect before = window->geometry();
    // Before login, a drag from the left border must leave the geometry unchanged.
    Press({1, 400});
    MoveTo({-49, 400});
    Release({-49, 400});
    EXPECT_EQ(window->geometry(), before) << "no sizing before login";

    frame->SetSizeable(true);
    window->resize(600, 500);
    const QRect start = window->geometry();
    // After login, dragging the left edge 50 pixels left widens the window by moving only its left
    // side. The 20-pixel vertical move is ignored for a side edge.
    Press({1, 400});
    MoveTo({-49, 420});
    Release({-49, 420});
    EXPECT_EQ(window->geometry(), start.adjusted(-50, 0, 0, 0)) << "left edge";

    const QRect wide = window->geometry();
    // The grip is the bottom-right pixel. Moving it by 30,20 grows the window by exactly that
    // much.
    Press({wide.width() - 1, wide.height() - 1});
    MoveTo({wide.width() + 29, wide.height() + 19});
    Release({wide.width() + 29, wide.height() + 19});
    EXPECT_EQ(window->geometry(), wide.adjusted(0, 0, 30, 20)) << "bottom-right corner";
}

TEST_F(SkinFrame, CaptionDragMovesTheWindow)
{
    const QPoint start = window->pos();
    // A point on the caption; the window follows the pointer by the same 40,20.
    Press({500, 10});
    MoveTo({540, 30});
    Release({540, 30});
    EXPECT_EQ(window->pos(), start + QPoint(40, 20));
}

TEST_F(SkinFrame, CloseRunsOnlyWhenReleasedOverTheButton)
{
    const QPoint close(1019, 12);
    // The button stays down while pressed, even after the pointer leaves it. Releasing elsewhere
    // clears it without running the command.
    Press(close);
    EXPECT_TRUE(frame->Button(cmClose)->Down);
    MoveTo({500, 400});
    Release({500, 400});
    EXPECT_FALSE(frame->Button(cmClose)->Down);
    EXPECT_TRUE(window->isVisible()) << "released outside: no command";

    Press(close);
    Release(close);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SkinFrame, MaximizeRemembersTheBoundsRestoreReturnsTo)
{
    int maximized = 0, restored = 0;
    frame->OnMaximize = [&](QObject*) { ++maximized; };
    frame->OnRestore = [&](QObject*) { ++restored; };
    // The geometry is set while sizeable, because a non-sizeable window keeps a fixed size and
    // would ignore setGeometry.
    frame->SetSizeable(true);
    window->setGeometry(10, 20, 600, 400);
    frame->SetSizeable(false);
    const QRect before = window->geometry();

    // With width 600, the maximize button lies 26 to 46 pixels from the right edge, at x 554 to
    // 574, so 590 - 22 = 568 hits it. The button works even before login.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, {590 - 22, 12});  // maximize, before login
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
    EXPECT_EQ(frame->RestoreBounds(), before);

    // A second maximize keeps the restore bounds from the first one.
    frame->Maximize();
    EXPECT_EQ(frame->RestoreBounds(), before) << "a second maximize keeps the first bounds";

    frame->RunCommand(cmMaximize);  // the same button now restores
    EXPECT_EQ(frame->WindowState(), wsNormal);
    EXPECT_EQ(window->geometry(), before);
    EXPECT_TRUE(frame->RestoreBounds().isEmpty());
    // Both maximizes count, the click and the Maximize call, so OnMaximize fires twice and
    // OnRestore once.
    EXPECT_EQ(maximized, 2);
    EXPECT_EQ(restored, 1);
}

TEST_F(SkinFrame, CaptionDoubleClickTogglesMaximizedOnlyAfterLogin)
{
    frame->SetSizeable(true);
    window->setGeometry(10, 20, 600, 400);
    frame->SetSizeable(false);
    // Before login, a double-click on the caption leaves the state normal.
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, {300, 10});
    EXPECT_EQ(frame->WindowState(), wsNormal);

    frame->SetSizeable(true);
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, {300, 10});
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    QTest::mouseDClick(window.get(), Qt::LeftButton, {}, {300, 10});
    EXPECT_EQ(frame->WindowState(), wsNormal);
    // After restoring, the window returns exactly to the bounds it had before maximizing.
    EXPECT_EQ(window->geometry(), QRect(10, 20, 600, 400));
}

// Each entry is the caption plus its shortcut text, if it has one, such as "&Close Alt+F4".
QStringList MenuItems(const TMenuItem& root)
{
    QStringList items;
    for (int i = 0; i < root.Count(); ++i)
        items.append(root.Items(i)->Caption +
                     (root.Items(i)->ShortCut.isEmpty() ? QString() : " " + root.Items(i)->ShortCutText()));
    return items;
}

TEST_F(SkinFrame, SystemMenuOpensAtTheCursorOrUnderTheIcon)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TskSkinMenu* menu = frame->SkinMenu();

    // A right-click on the caption opens the menu with its top-left at the cursor.
    Press({400, 12}, Qt::RightButton);
    ASSERT_TRUE(menu->Visible());
    EXPECT_EQ(menu->Level(0)->pos(), window->mapToGlobal(QPoint(400, 12)));
    EXPECT_EQ(MenuItems(frame->SystemMenuItems()), (QStringList{"Mi&nimize", "Ma&ximize", "-", "&Close Alt+F4"}));
    menu->CloseMenu();

    // A click on the icon opens the menu under the icon, at the icon rect's left edge (5) and
    // bottom (20).
    Press({10, 10});
    ASSERT_TRUE(menu->Visible());
    EXPECT_TRUE(frame->Button(cmSysMenu)->Down) << "the icon stays down while its menu is open";
    EXPECT_EQ(menu->Level(0)->pos(), window->mapToGlobal(QPoint(5, 20)));
    menu->CloseMenu();
    EXPECT_FALSE(frame->Button(cmSysMenu)->Down);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Alt+Space opens the menu at the same place as an icon click.
    QTest::keyClick(window.get(), Qt::Key_Space, Qt::AltModifier);
    ASSERT_TRUE(menu->Visible());
    EXPECT_EQ(menu->Level(0)->pos(), window->mapToGlobal(QPoint(5, 20)));
    menu->CloseMenu();
}

TEST_F(SkinFrame, SystemMenuItemsRunTheWindowCommands)
{
    const TMenuItem& items = frame->SystemMenuItems();
    frame->ShowSystemMenuAt(window->mapToGlobal(QPoint(300, 10)));
    // Items(1) maximizes the window, after which the same entry is shown as "&Restore".
    items.Items(1)->Click();  // Maximize
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    frame->SkinMenu()->CloseMenu();

    frame->ShowSystemMenuAt(window->mapToGlobal(QPoint(300, 10)));
    EXPECT_EQ(MenuItems(items), (QStringList{"Mi&nimize", "&Restore", "-", "&Close Alt+F4"}));
    items.Items(1)->Click();
    EXPECT_EQ(frame->WindowState(), wsNormal);
    // Items(3), the close entry, hides the window.
    items.Items(3)->Click();
    EXPECT_FALSE(window->isVisible());
}

// Pixels of `image` inside `r` with exactly `color`.
int CountColor(const QImage& image, const QRect& r, QRgb color)
{
    // Counts over the inclusive rect, with the alpha byte masked off on both sides so only RGB is
    // compared.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
}

TEST_F(SkinFrame, InactiveWindowDrawsItsCaptionInSilverOnTheSameFrame)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QImage active = Grab();
    const QRect text = frame->Caption()->TextRect().ToQRect();
    // More than 20 white pixels show the caption text was drawn; no silver may appear while
    // active.
    EXPECT_GT(CountColor(active, text, 0xFFFFFF), 20);
    EXPECT_EQ(CountColor(active, text, 0xC0C0C0), 0);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QImage inactive = Grab();
    EXPECT_GT(CountColor(inactive, text, 0xC0C0C0), 20);
    EXPECT_EQ(CountColor(inactive, text, 0xFFFFFF), 0);
    // Rows 22 to 25 lie in the frame below the caption text, and they must be the same in both
    // states.
    EXPECT_EQ(inactive.copy(0, 22, 1034, 4), active.copy(0, 22, 1034, 4)) << "the frame itself is unchanged";
}

TEST_F(SkinFrame, StripsAreCutFromTheSkinPicture)
{
    const QImage shot = Grab();
    const QImage& pic = Main();
    const int W = 1034, H = 718;
    const auto same = [&](QPoint at, QPoint src) { return shot.pixel(at) == pic.pixel(src); };
    // Both top corners are 5 x 26 blocks copied straight from the picture. The right one comes
    // from picture x 172 onward.
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 5; ++x) {
            ASSERT_TRUE(same({x, y}, {x, y})) << "top-left corner " << x << "," << y;
            ASSERT_TRUE(same({W - 5 + x, y}, {172 + x, y})) << "top-right corner " << x << "," << y;
        }
    // The top edge piece (x 10..165) repeats from the window's left edge.
    for (int x = 10; x < W - 12; ++x)
        ASSERT_TRUE(same({x, 23}, {10 + x % 155, 23})) << "top edge at x " << x;
    // The left edge piece (y 28..111) repeats from the top of the left strip (y 26).
    for (int y = 28; y < H - 8 - 5; ++y)
        ASSERT_TRUE(same({4, y}, {4, 28 + (y - 26) % 83})) << "left edge at y " << y;
    // The rightmost window column of the last 8 rows comes from picture column 176, rows 116 to
    // 123.
    for (int y = 0; y < 8; ++y)
        ASSERT_TRUE(same({W - 1, H - 8 + y}, {176, 116 + y})) << "bottom-right corner row " << y;
}

TEST_F(SkinFrame, DoubleScaleDrawsEveryPieceTwiceAsLargeWithoutSeams)
{
    const auto render = [&](qreal ratio) {
        // The image is logical size times the ratio, so at 2 each logical pixel covers a 2 x 2
        // device block.
        QImage image(QSize(1034, 718) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter p(&image);
        frame->PaintFrame(p);
        return image;
    };
    const QImage one = render(1), two = render(2);
    // The caption text is drawn by the font at each size; everything else is the picture.
    const QRect text = frame->Caption()->TextRect().ToQRect();
    const QRect icon = frame->Button(cmSysMenu)->ObjectRect.ToQRect();
    for (int y = 0; y < 718 * 2; ++y)
        for (int x = 0; x < 1034 * 2; ++x) {
            // Integer halving maps each device pixel to the logical pixel it lies in. That pixel
            // of the 1x render must match exactly, so no seams or smoothing show.
            const QPoint logical(x / 2, y / 2);
            if (text.contains(logical) || icon.contains(logical))
                continue;
            ASSERT_EQ(two.pixel(x, y), one.pixel(logical)) << x << "," << y;
        }
}

// At fractional scales every frame pixel takes the whole colour of one
// logical pixel it covers: no seam shows the background, no two pieces blend.
TEST_F(SkinFrame, FractionalScalesKeepEveryFramePieceOnWholeDevicePixels)
{
    const auto render = [&](qreal ratio) {
        // Rounded up so the last, partly covered device row and column still exist.
        QImage image(QSize(int(std::ceil(1034 * ratio)), int(std::ceil(718 * ratio))), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter p(&image);
        frame->PaintFrame(p);
        return image;
    };
    const QImage one = render(1);
    const QRect text = frame->Caption()->TextRect().ToQRect();
    const QRect icon = frame->Button(cmSysMenu)->ObjectRect.ToQRect();
    const QRect client = window->contentsRect();
    for (qreal ratio : {1.25, 1.5, 1.75}) {
        const QImage scaled = render(ratio);
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x) {
                // The logical pixels this device pixel overlaps.
                const QPoint first(int(x / ratio), int(y / ratio));
                // Adding 0.999 finds the last logical pixel the device pixel touches, clamped to
                // 1033 and 717 so it stays inside the window. At ratio 1.5, device x 1 gives first
                // 0 and last 1.
                const QPoint last(std::min(1033, int((x + 0.999) / ratio)), std::min(717, int((y + 0.999) / ratio)));
                // Caption text and icon are drawn at each size, and the client area is the
                // widget's own, so only the frame is compared.
                if (text.contains(first) || icon.contains(first) || client.contains(first))
                    continue;
                const QRgb got = scaled.pixel(x, y);
                // The device pixel must be one of the four logical pixels it touches, taken whole.
                ASSERT_TRUE(got == one.pixel(first) || got == one.pixel(last) ||
                            got == one.pixel(first.x(), last.y()) || got == one.pixel(last.x(), first.y()))
                    << "scale " << ratio << ": device pixel " << x << "," << y << " is no pixel of the frame";
            }
    }
}

// The platform's state is the caption's, whoever changed it (a window
// manager elsewhere; here the program itself).
TEST_F(SkinFrame, StateChangedOutsideTheFrameIsTheOneTheCaptionShowsAndUndoes)
{
    frame->SetSizeable(true);
    // The maximize comes from the platform, not from the caption.
    window->showMaximized();
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    EXPECT_EQ(frame->HitTest({1, 100}), htObject) << "no sizing border while maximized";
    // The caption's command follows that outside state, so here it restores.
    frame->RunCommand(cmMaximize);
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized) << "the caption restores it";

    frame->RunCommand(cmMaximize);
    EXPECT_TRUE(window->isMaximized()) << "the caption's maximize is the platform's state";
    // A restore from outside is read back as normal too.
    window->showNormal();
    EXPECT_EQ(frame->WindowState(), wsNormal);
}

// Equal limits make window managers refuse resizes and tiling compositors float the window.
TEST_F(SkinFrame, NotSizeableTheWindowKeepsItsSizeButStillMaximizes)
{
    // While not sizeable, the minimum and maximum both equal the current size, so the resize to
    // 1200 x 800 has no effect.
    EXPECT_EQ(window->minimumSize(), QSize(1034, 718));
    EXPECT_EQ(window->maximumSize(), QSize(1034, 718));
    window->resize(1200, 800);
    EXPECT_EQ(window->size(), QSize(1034, 718));

    // Maximize still fills the available screen, and the second command returns the window to 0,0
    // at 1034 x 718.
    frame->RunCommand(cmMaximize);
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
    frame->RunCommand(cmMaximize);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1034, 718));
    EXPECT_EQ(window->maximumSize(), QSize(1034, 718)) << "fixed again once restored";

    // Once sizeable, the minimum becomes the skin's 177 x 34 and the maximum is unlimited.
    frame->SetSizeable(true);
    EXPECT_EQ(window->minimumSize(), QSize(177, 34));
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(SkinFrame, NoSkinGivesTheBuiltInFrame)
{
    TskSkinData empty(window.get());
    frame->SetSkinData(&empty);
    EXPECT_FALSE(frame->SkinApplied());
    // The built-in frame has 3-pixel sides and bottom and a 25-pixel top, so the client area is
    // 1028 x 690 from 3,25.
    EXPECT_EQ(window->contentsRect(), QRect(3, 25, 1034 - 6, 718 - 28));
    EXPECT_EQ(frame->MinimumSize(), QSize(130, 25));
    const TskSkinStdButtonObject* close = frame->Button(cmClose);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->HasSkin);
    // The close button is drawn without a skin, 16 wide, 2 pixels in from the right and 5 down.
    EXPECT_EQ(Str(close->ObjectRect), Str(R(1015, 5, 1031, 19)));
    EXPECT_EQ(frame->HitTest({500, 12}), htCaption);
    const QImage shot = Grab();
    EXPECT_EQ(QColor(shot.pixel(10, 23)), ColorToQColor(clBtnFace));
    // Detached before the local empty skin goes out of scope, so the frame keeps no pointer to it.
    frame->SetSkinData(nullptr);
}

TEST(SkinFrameApply, EnlargesAWindowSmallerThanTheSkinAllows)
{
    QWidget window;
    window.resize(60, 20);
    TskCompressedStoredSkin stored;
    DressInStoredSkin(window, stored);
    // Dressing alone grows a 60 x 20 window to the skin's minimum. 177 - 17 and 34 - 34 give a
    // client area of 160 x 0.
    EXPECT_EQ(window.size(), QSize(177, 34));
    EXPECT_EQ(window.contentsRect().size(), QSize(160, 0));
}

// A button whose own picture index does not exist draws from the frame picture.
TEST(SkinFrameApply, ButtonWithAMissingPictureDrawsFromTheMainPicture)
{
    // The package has one active picture, filled blue, so index 0 exists and index 9 does not.
    // With the missing index the active rect is empty and the button draws red from the main
    // picture.
    for (const auto& [index, expected] : {std::pair{0, QColor(Qt::blue)}, std::pair{9, QColor(Qt::red)}}) {
        const QByteArray text = "[PICTURES]\r\npicture=m.bmp\r\nactivepicturescount=1\r\n0=a.bmp\r\n"
                                "[FORMINFO]\r\nclientrect=2,3,18,8\r\ncaptionrect=0,0,20,3\r\n"
                                "[SKINOBJECTS]\r\ncount=1\r\n0=closebutton:stdbutton\r\n"
                                "[closebutton]\r\ncommand=cmclose\r\nskinrectinapicture=1\r\n"
                                "activepictureindex=" + QByteArray::number(index) +
                                "\r\nskinrect=0,0,3,3\r\nactiveskinrect=3,0,6,3\r\n";
        TskSkinPackage package = SmallPackage(text);
        package.ActivePictures = {Bmp(7, 5, Qt::blue)};
        TskCompressedStoredSkin stored;
        Store(stored, package);
        QWidget window;
        // The skin data is attached to the frame before it loads, so the load builds the frame
        // objects.
        auto* frame = new TskSkinForm(&window);
        auto* skin = new TskSkinData(&window);
        frame->SetSkinData(skin);
        skin->LoadCompressedStoredSkin(&stored);
        window.resize(200, 100);
        const TskSkinStdButtonObject* close = frame->Button(cmClose);
        ASSERT_NE(close, nullptr) << index;
        EXPECT_EQ(close->ActiveRect.IsEmpty(), index == 9) << index;
        QImage image(window.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        frame->PaintFrame(p);
        p.end();
        // One pixel inside the button's top-left corner shows which picture it was drawn from.
        EXPECT_EQ(QColor(image.pixel(close->ObjectRect.Left + 1, close->ObjectRect.Top + 1)), expected) << index;
    }
}

// A control that writes down the skin messages the frame relays to it.
class RecordingPanel : public TskSkinPanel {
public:
    // Logs each relayed message with the panel's name, then calls the base handler so normal skin
    // handling still runs.
    RecordingPanel(QWidget* parent, const char* name, QStringList* log) : TskSkinPanel(parent), log_(log)
    {
        setObjectName(QString::fromLatin1(name));
    }
    void SkinChanging() override
    {
        log_->append("begin " + objectName());
        TskSkinPanel::SkinChanging();
    }
    void SkinChanged() override
    {
        log_->append("changed " + objectName());
        TskSkinPanel::SkinChanged();
    }

private:
    // Not owned; it points at the test's own list.
    QStringList* log_;
};

TEST_F(SkinFrame, SkinChangesReachTheControlsDepthFirst)
{
    QStringList log;
    // Created with parents, so Qt deletes the panels with the window. inner is a child of outer,
    // and other is outer's sibling.
    auto* outer = new RecordingPanel(window.get(), "outer", &log);
    auto* inner = new RecordingPanel(outer, "inner", &log);
    auto* other = new RecordingPanel(window.get(), "other", &log);
    TskSkinData otherSkin;
    outer->SetSkinData(skin);
    inner->SetSkinData(skin);
    other->SetSkinData(&otherSkin);
    // Cleared because attaching skin data may itself log messages before the load under test.
    log.clear();

    skin->LoadCompressedStoredSkin(&stored);
    // Every panel gets "begin", depth first: outer, then its child inner, then the sibling other.
    // Only the panels using the loaded skin get "changed", so other, with its own skin data, does
    // not.
    EXPECT_EQ(log, (QStringList{"begin outer", "begin inner", "begin other", "changed outer", "changed inner"}));
    EXPECT_TRUE(frame->SkinApplied());
    // Reloading rebuilds the frame's objects, so the close button is found again.
    EXPECT_NE(frame->Button(cmClose), nullptr) << "the frame objects are made again";
}

}  // namespace
