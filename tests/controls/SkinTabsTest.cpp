// The skinned page control: tab pictures and colours by state, hidden tabs,
// the page background, and scrolling the tab row with the up-down control.
#include "SkinFixture.h"
#include "skin/SkinTabs.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A 9 x 9 tab border with a 3 x 3 client piece, 6 x 4 tab pictures, coded colours.
const QByteArray kTab =
    "[SKINCONTROLS]\r\ncount=2\r\n0=tab:tab\r\n1=updown:updown\r\n"
    "[tab]\r\npictureindex=0\r\nskinrect=0,10,9,19\r\nclientrect=3,3,6,6\r\n"
    "lefttoppoint=3,3\r\nrighttoppoint=6,3\r\nleftbottompoint=3,6\r\nrightbottompoint=6,6\r\n"
    "tabrect=10,20,16,24\r\nactivetabrect=16,20,22,24\r\nfocustabrect=22,20,28,24\r\n"
    "tableftoffset=2\r\ntabrightoffset=2\r\ntabsbgrect=30,20,32,22\r\n"
    "fontcolor=255\r\nactivefontcolor=65280\r\nfocusfontcolor=16711680\r\n"
    "mouseinfontcolor=65535\r\nupdown=updown\r\n"
    "[updown]\r\npictureindex=0\r\nskinrect=0,25,10,29\r\n"
    "upbuttonrect=5,0,10,4\r\ndownbuttonrect=0,0,5,4\r\n"
    "downupbuttonrect=30,25,35,29\r\ndowndownbuttonrect=30,25,35,29\r\n";

// The fixture is built anew for each test, so each test gets its own shown host and its own
// `coded` skin parsed from kTab.
class SkinTabs : public ::testing::Test {
   protected:
    void SetUp() override
    {
        // The host is shown and exposed before any page control is added to it.
        host.resize(500, 300);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // Builds a 200-high control at the host's corner with its skin set first, then one sheet per
    // caption, in the order given.
    TskSkinPageControl* Pages(TskSkinData* skin, std::initializer_list<const char*> captions,
                              int width = 400)
    {
        auto* pages = new TskSkinPageControl(&host);
        pages->setGeometry(0, 0, width, 200);
        pages->SetSkinData(skin);
        for (const char* caption : captions)
            (new TskSkinTabSheet(pages))->SetCaption(QString::fromLatin1(caption));
        // A child added to an already shown parent stays hidden until it is shown itself.
        pages->show();
        return pages;
    }
    // The picture x the tab's top-left pixel came from: which state picture it shows.
    static int TabPictureX(TskSkinPageControl* pages, int i)
    {
        // Only the tab's top-left pixel is sampled; in kTab the tab pictures start at x 10, 16 and
        // 22, so the returned x tells the normal, active and focused pictures apart.
        const QRect r = pages->TabRect(i);
        return SourceOf(Shot(*pages).pixel(r.left(), r.top())).x();
    }
    std::unique_ptr<TskSkinData> coded = SyntheticSkin(kTab);
    QWidget host;
};

TEST_F(SkinTabs, TabHeightComesFromTheSkinOrTheDefault)
{
    auto orange = OrangeSkin();
    struct Case {
        const char* name;
        TskSkinData* skin;
        int tabHeight;
        int expected;
    };
    // With a tab height of 0 the stored skin gives 18 and no skin gives 20, while an own height of
    // 25 overrides the skin.
    const Case cases[] = {
        {"stored skin", orange.get(), 0, 18},
        {"no skin", nullptr, 0, 20},
        {"own height", orange.get(), 25, 25},
    };
    for (const Case& c : cases) {
        TskSkinPageControl* pages = Pages(c.skin, {"A", "B"});
        pages->SetTabHeight(c.tabHeight);
        EXPECT_EQ(pages->ItemHeight(), c.expected) << c.name;
        EXPECT_EQ(pages->TabRect(1).height(), c.expected) << c.name;
        // Each case's control is deleted before the next one, so controls do not pile up on the
        // host.
        delete pages;
    }
    // The stored skin leaves 3 pixels of border round the pages.
    TskSkinPageControl* pages = Pages(orange.get(), {"A"});
    // With tab height 18 on a 400 x 200 control, the display rectangle starts at 3 + 18 = 21, is
    // 400 - 2 x 3 = 394 wide and is 200 - 21 - 3 = 176 high.
    EXPECT_EQ(pages->DisplayRect(), QRect(3, 21, 394, 176));
}

TEST_F(SkinTabs, EachTabShowsItsStatePictureAndColour)
{
    TskSkinPageControl* pages = Pages(coded.get(), {"One", "Two", "Three"});
    pages->SetActivePageIndex(1);
    // Tab 0 shows the normal picture at x 10; the first TabFont flag selects the active colour and
    // the second the hovered one, as the calls below use them.
    EXPECT_EQ(TabPictureX(pages, 0), 10);
    EXPECT_EQ(TabPictureX(pages, 1), 16) << "active";
    EXPECT_EQ(pages->TabFont(false, false).Color, TColor(255));
    EXPECT_EQ(pages->TabFont(true, false).Color, TColor(65280));

    // Hovered: same picture (no hover rect), the mouse-in colour.
    QTest::mouseMove(pages, pages->TabRect(2).center());
    // Moving the mouse alone, with no click, makes tab 2 hot.
    EXPECT_EQ(pages->HotTab(), 2);
    EXPECT_EQ(TabPictureX(pages, 2), 10);
    EXPECT_EQ(pages->TabFont(false, true).Color, TColor(65535));
    EXPECT_EQ(pages->TabFont(true, true).Color, TColor(65280)) << "the active tab keeps its colour";

    // Focused: the focus picture and colour for the active tab.
    pages->setFocus();
    // Focus must really be taken; otherwise the focus-picture check below would test nothing.
    ASSERT_TRUE(pages->hasFocus());
    // 22 is the left edge of focustabrect in kTab.
    EXPECT_EQ(TabPictureX(pages, 1), 22);
    EXPECT_EQ(pages->TabFont(true, false).Color, TColor(16711680));

    // The stored skin: white on the active picture, black while focused.
    auto orange = OrangeSkin();
    // The skin data is swapped while the control still has focus, and the colours come from the
    // new skin straight away.
    pages->SetSkinData(orange.get());
    EXPECT_EQ(pages->TabFont(true, false).Color, TColor(0));
    // Focus is dropped so the plain active colour of the stored skin can be read.
    pages->clearFocus();
    EXPECT_EQ(pages->TabFont(true, false).Color, TColor(0xFFFFFF));
    EXPECT_EQ(pages->TabFont(false, true).Color, TColor(0xFF8000));
}

TEST_F(SkinTabs, HiddenTabsCountByVisibleIndex)
{
    TskSkinPageControl* pages = Pages(coded.get(), {"One", "Two", "Three"});
    // Hiding sheet 1 leaves sheets 0 and 2; tab rectangles are indexed by visible position, so
    // index 2 has no tab any more.
    pages->Pages(1)->SetTabVisible(false);
    EXPECT_EQ(pages->VisiblePages().size(), 2);
    EXPECT_TRUE(pages->TabRect(2).isEmpty());
    // Page index 2 is the third sheet, which is now visible tab 1.
    pages->SetActivePageIndex(2);
    EXPECT_EQ(pages->TabIndex(), 1);
    // right() is inclusive, so right() + 1 means the two tabs touch and the hidden tab leaves no
    // gap.
    EXPECT_EQ(pages->TabRect(1).left(), pages->TabRect(0).right() + 1) << "closes the gap";
    EXPECT_EQ(TabPictureX(pages, 1), 16) << "the active picture at the visible index";
    EXPECT_EQ(TabPictureX(pages, 0), 10);
}

TEST_F(SkinTabs, PagesAndAnEmptyControlShowTheTiledClientPiece)
{
    // Client piece: picture 3..5 x 13..15, tiled from each page's corner.
    TskSkinPageControl* pages = Pages(coded.get(), {"One"});
    // Seventeen characters hold nine one-digit samples but only six two-digit ones, so each substr
    // compares whole repeats of the tile.
    const QImage page = Shot(*pages->Pages(0));
    EXPECT_EQ(Line(page, 0, true).substr(0, 17), "3 4 5 3 4 5 3 4 5");
    EXPECT_EQ(Line(page, 0, false).substr(0, 17), "13 14 15 13 14 15");

    // A control with no sheets is still filled with the tiled piece, and both sampled lines start
    // with 3 4 5.
    TskSkinPageControl* empty = Pages(coded.get(), {});
    const QImage img = Shot(*empty);
    EXPECT_EQ(Line(img, 0, true).substr(0, 11), "3 4 5 3 4 5");
    EXPECT_EQ(Line(img, 5, true).substr(0, 11), "3 4 5 3 4 5");
}

TEST_F(SkinTabs, UpDownAppearsOnlyWhileTabsAreHiddenAndScrollsTheRow)
{
    auto orange = OrangeSkin();
    // Five tabs fit into 400 pixels with the stored skin, so there is no scroller yet.
    TskSkinPageControl* pages =
        Pages(orange.get(), {"About", "Stats", "Live", "Radar", "Report"}, 400);
    EXPECT_EQ(pages->TabScroller(), nullptr);

    // At 150 wide the tabs no longer fit, so a scroller appears at the top right, at x 150 - 29 =
    // 121.
    pages->resize(150, 200);
    TskSkinUpDown* scroller = pages->TabScroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->size(), QSize(29, 16)) << "sized by [hupdown]";
    EXPECT_EQ(scroller->pos(), QPoint(150 - 29, 0));
    EXPECT_EQ(scroller->Position(), 0);
    // Max depends on how many tabs must scroll out of view; the test checks only that it is
    // positive.
    const int max = scroller->Max();
    EXPECT_GT(max, 0);

    // One up click moves the row forward by one tab, so tab 1 becomes the first tab and starts at
    // x 0.
    QTest::mouseClick(scroller, Qt::LeftButton, {}, scroller->UpButtonRect().center());
    EXPECT_EQ(pages->FirstTab(), 1);
    EXPECT_EQ(pages->TabRect(1).left(), 0) << "the second tab now starts the row";
    // The first tab follows the scroller's position, and both stop at Max.
    for (int i = 0; i < max + 3; ++i)
        QTest::mouseClick(scroller, Qt::LeftButton, {}, scroller->UpButtonRect().center());
    EXPECT_EQ(scroller->Position(), max) << "steps past Max are ignored";
    EXPECT_EQ(pages->FirstTab(), max);

    // Widening the control to 450 removes the scroller and scrolls the row back to tab 0.
    pages->resize(450, 200);
    EXPECT_EQ(pages->TabScroller(), nullptr);
    EXPECT_EQ(pages->FirstTab(), 0);
}

TEST_F(SkinTabs, UpDownStepsWithinItsRangeAndRepeatsWhileHeld)
{
    // A stand-alone up-down on the host that reads the [updown] entry of kTab.
    TskSkinUpDown updown(&host);
    updown.SetSkinData(coded.get());
    updown.SetSkinDataName(QStringLiteral("updown"));
    updown.show();
    // The skinrect 0,25,10,29 in kTab gives 10 x 4.
    EXPECT_EQ(updown.size(), QSize(10, 4));
    updown.SetMax(2);
    // Separate counters let the test tell a change of position apart from a button click.
    int changes = 0, ups = 0, downs = 0;
    updown.OnChange = [&](QObject*) { ++changes; };
    updown.OnUpButtonClick = [&](QObject*) { ++ups; };
    updown.OnDownButtonClick = [&](QObject*) { ++downs; };
    const QPoint up = updown.UpButtonRect().center();
    const QPoint down = updown.DownButtonRect().center();

    // A down click at position 0 still counts as a click, but it neither moves the position nor
    // reports a change.
    QTest::mouseClick(&updown, Qt::LeftButton, {}, down);
    EXPECT_EQ(updown.Position(), 0) << "below Min: ignored";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(downs, 1);
    // Three up clicks reach 2 in two steps; the third is past Max and changes nothing, yet it
    // still counts as a click.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&updown, Qt::LeftButton, {}, up);
    EXPECT_EQ(updown.Position(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ups, 3);

    // Pressed and held: the pressed picture, a first step after the delay, then
    // one step per shorter interval; each tick is fired by hand.
    updown.SetMax(100);
    auto* repeat = updown.findChild<QTimer*>();
    ASSERT_NE(repeat, nullptr);
    // A QTimerEvent carrying the timer's own id makes QTimer fire as if it were due, so the test
    // never waits in real time.
    const auto tick = [repeat] {
        QTimerEvent due(repeat->timerId());
        QCoreApplication::sendEvent(repeat, &due);
    };
    QTest::mousePress(&updown, Qt::LeftButton, {}, up);
    // Pixel x 6 is one past the up button's left edge at 5, so in the pressed picture it comes
    // from 30 + 1 = 31.
    EXPECT_EQ(SourceOf(Shot(updown).pixel(6, 1)).x(), 31) << "the pressed up picture";
    ASSERT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), 500) << "the delay before the first repeat";
    EXPECT_EQ(updown.Position(), 2) << "a press alone does not step";
    tick();
    EXPECT_EQ(updown.Position(), 3);
    EXPECT_EQ(repeat->interval(), 100) << "then the repeat interval";
    tick();
    tick();
    EXPECT_EQ(updown.Position(), 5);
    EXPECT_EQ(ups, 3) << "repeats are no clicks";
    // The click counter stays at 3 after the release, since repeats and the final step are not
    // clicks.
    QTest::mouseRelease(&updown, Qt::LeftButton, {}, up);
    EXPECT_FALSE(repeat->isActive());
    EXPECT_EQ(updown.Position(), 6) << "release steps once more";
    const int held = updown.Position();

    // Released away from the button: no step, no click.
    QTest::mousePress(&updown, Qt::LeftButton, {}, up);
    QTest::mouseRelease(&updown, Qt::LeftButton, {}, down);
    EXPECT_EQ(updown.Position(), held);
}

}  // namespace
