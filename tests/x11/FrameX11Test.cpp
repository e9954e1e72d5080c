// The skinned frame on a real X server with no window manager: the pointer is
// driven through XTest (xdotool), so every click lands where the server says.
#include "../skin/SkinTestSupport.h"

#include <QApplication>
#include "skin/SkinMenus.h"
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FrameOnX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // xdotool drives the real X server, so any other platform fails at once.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        window = std::make_unique<QWidget>();
        // stored is declared before window, so the skin data outlives the window it dresses.
        frame = DressInStoredSkin(*window, stored);
        // The expected positions and sizes below all follow from 100,60 and 700x500.
        window->setGeometry(100, 60, 700, 500);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Settle();
    }

    // Runs xdotool with `args`, then lets the program take in what happened.
    static void Xdo(const QStringList& args)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
        Settle();
    }
    static void Settle()
    {
        QApplication::processEvents();
        QTest::qWait(150);
    }
    void PointAt(QPoint windowPoint)
    {
        const QPoint g = window->mapToGlobal(windowPoint);
        Xdo({"mousemove", QString::number(g.x()), QString::number(g.y())});
    }
    void Click(QPoint windowPoint, int button = 1)
    {
        PointAt(windowPoint);
        Xdo({"click", QString::number(button)});
    }
    void Drag(QPoint from, QPoint by)
    {
        PointAt(from);
        Xdo({"mousedown", "1"});
        for (int step = 1; step <= 4; ++step)
            Xdo({"mousemove_relative", "--", QString::number(by.x() / 4), QString::number(by.y() / 4)});
        Xdo({"mouseup", "1"});
    }

    TskCompressedStoredSkin stored;
    std::unique_ptr<QWidget> window;
    TskSkinForm* frame = nullptr;
};

TEST_F(FrameOnX11, TheWindowHasNoPlatformFrame)
{
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->frameGeometry(), window->geometry());
}

TEST_F(FrameOnX11, CaptionDragMovesTheWindowAndTheBorderSizesItAfterLogin)
{
    // 100,60 moved by 40,20 gives 140,80.
    Drag({300, 10}, {40, 20});
    EXPECT_EQ(window->pos(), QPoint(140, 80));

    // x 698 lies 2 px inside the right edge of the 700-wide window, so a 40 px drag widens it to
    // 740 once sizing is allowed.
    Drag({698, 250}, {40, 0});
    EXPECT_EQ(window->size(), QSize(700, 500)) << "no sizing before login";

    frame->SetSizeable(true);
    Drag({698, 250}, {40, 0});
    EXPECT_EQ(window->size(), QSize(740, 500));
}

TEST_F(FrameOnX11, CaptionButtonsMaximizeAndRestore)
{
    const QRect before = window->geometry();
    const QRect maximize = frame->Button(cmMaximize)->ObjectRect.ToQRect();
    Click(maximize.center());
    EXPECT_EQ(frame->WindowState(), wsMaximized);
    EXPECT_TRUE(window->isMaximized()) << "with no window manager Qt hears of the state from the frame";
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());

    Click(frame->Button(cmMaximize)->ObjectRect.ToQRect().center());
    EXPECT_EQ(frame->WindowState(), wsNormal);
    EXPECT_EQ(window->geometry(), before);
}

TEST_F(FrameOnX11, SystemMenuOpensUnderTheIconAndAtTheCursorAndItsCloseCloses)
{
    TskSkinMenu* menu = frame->SkinMenu();
    Click({12, 12});
    ASSERT_TRUE(menu->Visible());
    // The system menu drops from the icon at 5,20, below and left of the 12,12 click.
    EXPECT_EQ(menu->Level(0)->pos(), window->mapToGlobal(QPoint(5, 20)));
    Xdo({"key", "Escape"});
    EXPECT_FALSE(menu->Visible());
    EXPECT_FALSE(frame->Button(cmSysMenu)->Down);

    // A right click on the caption opens the same menu with its corner at the click point.
    Click({300, 12}, 3);
    ASSERT_TRUE(menu->Visible());
    TskSkinPopupWindow* popup = menu->Level(0);
    EXPECT_EQ(popup->pos(), window->mapToGlobal(QPoint(300, 12)));
    // A point 12 px above the popup's bottom, where the test expects the Close item.
    const QPoint close = popup->mapToGlobal(QPoint(popup->width() / 2, popup->height() - 12));
    Xdo({"mousemove", QString::number(close.x()), QString::number(close.y())});
    Xdo({"click", "1"});
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
