// Lists a user can read: numbers sort by value and names by the user's
// locale in every match grid, every label's text fits its label, and a list
// keeps its rows on screen while its refresh waits.
#include "ListsFixture.h"
#include "app/ListCells.h"
#include "toolkit/Fonts.h"
#include "ui/MatchGridColumns.h"

#include <QLocale>
#include <QTimer>

using lists::Document;
using lists::Match;
using lists::Tag;

namespace {

struct SortCase {
    const char* label;
    TDataGrid* TForm1::*grid;
    int odds;
    int home;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.label; }
};

class ListSortTest : public ListsTest, public ::testing::WithParamInterface<SortCase> {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        ListsTest::TearDown();
    }
};

TEST_P(ListSortTest, OddsByValueAndNamesByLocale)
{
    // Russian puts Ё with Е (UTF-16 puts it before every Cyrillic letter) and
    // Cyrillic before Latin; letter case does not count.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const std::vector<std::pair<std::string, std::string>> rows{
        {"10.50", "zadar"}, {"1.95", "Bayern"}, {"-", "\xA8\xEB\xEA\xE0"}, {"2.05", "alba"}, {"3", "\xC5\xE4\xE0"}};
    std::vector<std::string> matches;
    int id = 0;
    for (const auto& [odds, home] : rows) {
        ++id;
        matches.push_back(Match(Tag("id", std::to_string(id)) + Tag("kf1", odds) + Tag("home", home)
                                + Tag("rb", "bet " + std::to_string(id))));
    }
    form->FillLineMatches(Document(matches));
    form->FillLiveMatches(Document(matches));

    TDataGrid& grid = *(form.get()->*GetParam().grid);
    ASSERT_EQ(grid.RowCount(), 5);
    grid.SortColumn(grid.Columns().Items(GetParam().odds), true);
    EXPECT_EQ(lists::ColumnTexts(grid, GetParam().odds), (QStringList{"1.95", "2.05", "3", "10.50", "-"}));
    grid.SortColumn(grid.Columns().Items(GetParam().home), true);
    EXPECT_EQ(lists::ColumnTexts(grid, GetParam().home),
              (QStringList{QStringLiteral("Еда"), QStringLiteral("Ёлка"), "alba", "Bayern", "zadar"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ListSortTest,
                         ::testing::Values(SortCase{"RX", &TForm1::RX, rxOdds1, rxHome},
                                           SortCase{"RG", &TForm1::RG, rgWin1, rgHome},
                                           SortCase{"LG", &TForm1::LG, lgOdds1, lgHome},
                                           SortCase{"LGG", &TForm1::LGG, lggOdds1, lggHome}),
                         [](const auto& testCase) { return testCase.param.label; });

// With both lists cut at the row cap and their notices showing, every label's
// text fits its width at the design size; the cut count explains itself in its hint.
TEST_F(ListsTest, EveryLabelTextFitsItsLabel)
{
    const std::string records = [] {
        std::string body;
        for (int i = 0; i <= kMaxListRows; ++i)
            body += "<match></match>";
        return body;
    }();
    demo.Script(lists::kLinePath, {.status = 503});
    demo.Script(lists::kLivePath, {.status = 503});
    form->LoadLineMatches();
    form->FillLineMatches(records);
    form->LoadLiveMatches();
    form->FillLiveMatches(records);

    for (TskSkinLabel* count : {form->countsoon, form->countsoon2, form->lcount}) {
        EXPECT_EQ(count->Caption(), QStringLiteral("Count: %1+").arg(kMaxListRows));
        EXPECT_TRUE(count->toolTip().contains(QString::number(kMaxListRows))) << count->objectName().toStdString();
    }
    for (const TskSkinLabel* label : form->findChildren<TskSkinLabel*>()) {
        const int width = QFontMetrics(MakeFont(label->CaptionFont())).horizontalAdvance(label->Caption());
        EXPECT_LE(width, label->width()) << label->objectName().toStdString() << ": " << label->Caption().toStdString();
    }
}

struct TimeCase {
    const char* label;
    TDataGrid* TForm1::*grid;
    int col;
    const char* text;
    friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.label; }
};

// Width of the ink in a cell's first row: the pixel columns that differ from its background.
int InkWidth(TDataGrid& grid, int col)
{
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    grid.viewport()->render(&image);
    const QRect cell = grid.CellRect(col, 0).adjusted(0, 0, -1, -1);  // without its grid lines
    const QRgb background = image.pixel(cell.left() + 1, cell.top() + 1);
    int left = cell.right() + 1, right = cell.left() - 1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return std::max(0, right - left + 1);
}

class TimeFitTest : public ListsTest, public ::testing::WithParamInterface<TimeCase> {};

// A start time and a game time show whole in their design widths: the same
// ink as in a column wide enough for anything.
TEST_P(TimeFitTest, ShowsWholeAtTheDesignWidth)
{
    form->show();
    QCoreApplication::processEvents();
    TDataGrid& grid = *(form.get()->*GetParam().grid);
    grid.SetRowCount(1);
    ASSERT_TRUE(grid.viewport()->rect().contains(grid.CellRect(GetParam().col, 0)));
    grid.SetCells(GetParam().col, 0, QString::fromLatin1(GetParam().text));
    TDgCustomColumn& column = *grid.Columns().Items(GetParam().col);
    const int design = column.Width();
    const int atDesign = InkWidth(grid, GetParam().col);
    column.SetWidth(design + 40);
    const int roomy = InkWidth(grid, GetParam().col);
    column.SetWidth(design);
    EXPECT_GT(atDesign, 0);
    EXPECT_EQ(atDesign, roomy) << "cut at the design width of " << design;
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeFitTest,
                         ::testing::Values(TimeCase{"LG_start", &TForm1::LG, lgStart, "12:39"},
                                           TimeCase{"LG_game_time", &TForm1::LG, lgGameTime, "05:00"},
                                           TimeCase{"LGG_start", &TForm1::LGG, lggStart, "12:39"},
                                           TimeCase{"LGG_game_time", &TForm1::LGG, lggGameTime, "05:00"},
                                           TimeCase{"RG_time", &TForm1::RG, rgTime, "12:39"},
                                           TimeCase{"RX_time", &TForm1::RX, rxTime, "12:39"}),
                         [](const auto& testCase) { return testCase.param.label; });

// The live list keeps its old rows while the next answer is on its way, and
// takes the new ones at once when it comes; a failed refresh still empties it.
TEST_F(ListsTest, RefreshKeepsTheOldRowsWhileItWaits)
{
    ScriptLive(Document({Match(Tag("id", "1")), Match(Tag("id", "2"))}));
    form->LoadLiveMatches();
    ASSERT_EQ(form->LG->RowCount(), 2);

    TDemoReply slow;
    slow.body = Document({Match(Tag("id", "3"))});
    slow.delay = std::chrono::milliseconds(300);
    demo.Script(lists::kLivePath, slow);
    int rowsWhileWaiting = -1;
    QString countWhileWaiting;
    QTimer::singleShot(0, form.get(), [&] {
        rowsWhileWaiting = form->LG->RowCount();
        countWhileWaiting = form->lcount->Caption();
    });
    form->LoadLiveMatches();
    EXPECT_EQ(rowsWhileWaiting, 2);
    EXPECT_EQ(countWhileWaiting, "Count: 2");
    ASSERT_EQ(form->LG->RowCount(), 1);
    EXPECT_EQ(form->LG->Cells(0, 0), "3");

    demo.Script(lists::kLivePath, {.status = 500});
    form->LoadLiveMatches();
    EXPECT_EQ(form->LG->RowCount(), 0);
    EXPECT_EQ(form->lcount->Caption(), "Count: 0");
    EXPECT_FALSE(form->LiveNotice->Caption().isEmpty());
}

} // namespace
