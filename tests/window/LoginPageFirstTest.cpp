// The window as the program starts it: the login page first, the other pages
// built at the login, and then the same window as one built whole.
#include "WindowFixture.h"

#include "skin/SkinData.h"
#include "toolkit/Resources.h"
#include "ui/MatchGridColumns.h"

namespace {

// Every control below the window: name, class, place, shown or not, and for
// a grid its number of columns.
std::string ControlTree(const QWidget& window)
{
    QStringList tree;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                           .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->isVisibleTo(&window));
        if (const auto* grid = qobject_cast<const TDataGrid*>(w))
            line += QStringLiteral(" columns %1").arg(grid->Columns().Count());
        tree.append(line);
    }
    tree.sort();
    return tree.join('\n').toStdString();
}

}  // namespace

TEST_F(WindowTest, LoginPageFirstStartsWithTheLoginPageAloneAndBuildsTheSameWindowLater)
{
    TForm1 whole(TServiceUrls(demo.Host(), "www.hoopline.test"));
    TForm1& f = Open({}, TFormBuild::fbLoginPageFirst);

    EXPECT_FALSE(f.PagesBuilt());
    EXPECT_EQ(f.RX, nullptr);
    EXPECT_EQ(f.StatPage, nullptr);
    EXPECT_EQ(f.ImageList1->Count(), 0) << "no flag is decoded for the login page";
    EXPECT_EQ(VisibleTabs(), QStringList{"About"});
    EXPECT_FALSE(f.skSkinData1->IsEmpty());
    EXPECT_EQ(f.LiveCountdown, TForm1::kRefreshSeconds);

    f.BuildPages();
    ASSERT_TRUE(f.PagesBuilt());
    EXPECT_EQ(f.ImageList1->Count(), FlagImageCount);
    whole.show();
    EXPECT_EQ(ControlTree(f), ControlTree(whole));
    // Built after the skin was unpacked, the late controls still draw with it.
    for (int i : {TForm1::pgStats, TForm1::pgLive, TForm1::pgRadar, TForm1::pgReport})
        EXPECT_TRUE(f.Page->Pages(i)->grab().toImage() == whole.Page->Pages(i)->grab().toImage()) << "page " << i;
    EXPECT_EQ(f.countsoon->Caption(), "Count: 0");
    EXPECT_EQ(f.StatPage->ActivePage(), f.skSkinTabSheet6);
}

TEST_F(WindowTest, LoginPageFirstBuildsAndConnectsThePagesAtTheLogin)
{
    TForm1& f = Open({}, TFormBuild::fbLoginPageFirst);
    LogIn("demo", "demo", false);

    ASSERT_TRUE(f.LoggedIn());
    EXPECT_EQ(VisibleTabs(), (QStringList{"Stats", "Live", "Report"}));
    ASSERT_GT(f.RX->RowCount(), 0);
    EXPECT_EQ(f.RG->RowCount(), f.RX->RowCount());
    EXPECT_EQ(f.countsoon->Caption(), QStringLiteral("Count: %1").arg(f.RX->RowCount()));

    // Refresh and the double clicks work as in a window built whole.
    const int rows = f.RX->RowCount();
    f.RX->ClearRows();
    QTest::mouseClick(f.skSkinXFormButton2, Qt::LeftButton);
    EXPECT_EQ(f.RX->RowCount(), rows);
    ASSERT_TRUE(f.RX->OnCellDblClick);
    f.RX->OnCellDblClick(f.RX, rxHome, 0);
    EXPECT_FALSE(f.Name1->Caption().isEmpty()) << "the statistics view is filled";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}
