// Recommended live bets announced once per run across refreshes.
#include "ListsFixture.h"

using lists::Document;
using lists::Match;
using lists::Tag;

namespace {
// Colour compared exactly against LG column 18 to count the rows marked in the last load; any
// other tint is not counted.
constexpr TColor kLime = 0x00FF00;

// One live document with a match per recommendation text (ids 1, 2, ...).
std::string BetsDocument(const std::vector<std::string>& bets)
{
    // Ids are 1-based, so bets[0] becomes match id 1. That is why the tables' copied ids "1" and
    // "3" mean positions 0 and 2 of a refresh.
    std::vector<std::string> matches;
    for (std::size_t i = 0; i < bets.size(); ++i)
        matches.push_back(Match(Tag("id", std::to_string(i + 1)) + Tag("rb", bets[i])));
    return Document(matches);
}
}  // namespace

// One parameter set: the documents fed in order, and what the form must show after the last one.
struct BetsCase {
    const char* name;
    std::vector<std::vector<std::string>> refreshes;  // rb texts of each document
    std::vector<int> limeRowsLast;                      // LG rows lime after the last refresh
    QStringList seen;                                   // ListBox1 in the end
    QStringList copiedIds;                              // LGG column 0 in the end
    std::size_t chimes;                                 // one per refresh with a new text
};
// Lets gtest print the case name in failure messages instead of a byte dump of the struct.
void PrintTo(const BetsCase& c, std::ostream* os) { *os << c.name; }

class RecommendedBetTest : public ListsTest, public ::testing::WithParamInterface<BetsCase> {};

TEST_P(RecommendedBetTest, EachTextIsAnnouncedOnce)
{
    const BetsCase& c = GetParam();
    // Each pass scripts the next live document and then reloads. Whatever the form keeps between
    // loads, such as the texts already announced, carries over from one pass to the next.
    for (const auto& bets : c.refreshes) {
        ScriptLive(BetsDocument(bets));
        form->LoadLiveMatches();
    }

    // Only the state after the last refresh is checked. In SameDocumentTwice, rows 0 and 2 turn
    // lime on the first load, but the second load announces nothing new, so no row is lime at the
    // end.
    std::vector<int> lime;
    for (int r = 0; r < form->LG->RowCount(); ++r)
        if (form->LG->Cell(18, r).Color() == kLime)
            lime.push_back(r);
    EXPECT_EQ(lime, c.limeRowsLast);

    // seen collects ListBox1 in display order and copied collects LGG column 0, so the order of
    // announcement is checked too.
    QStringList seen, copied;
    for (int i = 0; i < form->ListBox1->Count(); ++i)
        seen.append(form->ListBox1->Item(i));
    for (int r = 0; r < form->LGG->RowCount(); ++r)
        copied.append(form->LGG->Cells(0, r));
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(copied, c.copiedIds);
    // sounds and notices are fixture members that record each chime and each desktop notice. There
    // is one chime per refresh that brought at least one new text, so ChangedText expects two.
    EXPECT_EQ(sounds, std::vector<std::string>(c.chimes, "zvuk1"));
    QStringList noticed;
    for (const auto& notice : notices)
        noticed.append(notice.bet);
    // Notices are compared with the announced texts, not with the chimes. OneRefresh has one chime
    // but two notices, one each for "Over 150" and "Home +5".
    EXPECT_EQ(noticed, c.seen) << "a desktop notice goes with each chime";
}

// TwoMatchesOneText announces and copies a shared text once, from match 1. CaseDiffers shows the
// comparison is case-sensitive. EmptyOnly, like the empty middle entry in OneRefresh, shows an
// empty text is never announced, tinted or copied.
INSTANTIATE_TEST_SUITE_P(
    Refreshes, RecommendedBetTest,
    ::testing::Values(
        BetsCase{"SameDocumentTwice", {{"Over 150", "", "Home +5"}, {"Over 150", "", "Home +5"}},
                 {}, {"Over 150", "Home +5"}, {"1", "3"}, 1},
        BetsCase{"OneRefresh", {{"Over 150", "", "Home +5"}}, {0, 2}, {"Over 150", "Home +5"}, {"1", "3"}, 1},
        BetsCase{"TwoMatchesOneText", {{"Over 150", "Over 150"}}, {0}, {"Over 150"}, {"1"}, 1},
        BetsCase{"ChangedText", {{"Over 150"}, {"Over 155"}}, {0}, {"Over 150", "Over 155"}, {"1", "1"}, 2},
        BetsCase{"CaseDiffers", {{"over 150", "OVER 150"}}, {0, 1}, {"over 150", "OVER 150"}, {"1", "2"}, 1},
        BetsCase{"EmptyOnly", {{"", ""}, {""}}, {}, {}, {}, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The copy carries the texts of columns 0 to 18 and the flag, made before the
// quarter marks: no tint, no score hint, no lime.
TEST_F(ListsTest, BetsGridGetsThePlainRowOnly)
{
    // Match 5 carries quarter scores, a forecast and odds, so LG gets its marks. This lets the
    // test show that none of them reach the LGG copy.
    ScriptLive(Document({Match(Tag("id", "5") + Tag("country", "Italy") + Tag("liga", "Serie A")
                               + Tag("time", "20:30") + Tag("vr", "3Q") + Tag("score", "70:60")
                               + Tag("q1", "30:30") + Tag("q2", "10:10") + Tag("forecast", "80:80")
                               + Tag("precent", "50-50") + Tag("rb", "Total over 155")
                               + Tag("LIVE_KF", Tag("w1", "1.4") + Tag("total", "155.5")))}));
    form->LoadLiveMatches();
    // ASSERT stops the test here, so the row-0 reads below always have a row to read.
    ASSERT_EQ(form->LGG->RowCount(), 1);
    // Proves LG was marked before the copy is compared, so the plain LGG cells are not just a sign
    // that no marking ran.
    ASSERT_EQ(form->LG->Cell(10, 0).Color(), 0xB7FFB7u) << "LG itself is marked";

    TDataGrid& lgg = *form->LGG;
    // Column 1 is left out of the text comparison; it is checked below through its integer value
    // and its hint.
    for (int c = 0; c <= 18; ++c)
        if (c != 1) {
            EXPECT_EQ(lgg.Cells(c, 0), form->LG->Cells(c, 0)) << "column " << c;
        }
    EXPECT_EQ(lgg.Cells(18, 0), "Total over 155");
    EXPECT_EQ(lgg.Cell(1, 0).AsInteger(), 42);
    // The hint joins the country and league tags with ". ".
    EXPECT_EQ(lgg.Cell(1, 0).Hint(), "Italy. Serie A");
    // Columns 10 and 11 keep the plain window background, and columns 9 and 10 carry no hint, even
    // though LG's own cells are marked.
    for (int c : {10, 11})
        EXPECT_EQ(lgg.Cell(c, 0).Color(), clWindow) << "column " << c;
    EXPECT_EQ(lgg.Cell(10, 0).Hint(), "");
    EXPECT_EQ(lgg.Cell(9, 0).Hint(), "");
    // Column 18 holds the recommendation text, yet the copy is not lime.
    EXPECT_NE(lgg.Cell(18, 0).Color(), kLime);
}

TEST_F(ListsTest, DesktopNoticeNamesTheMatch)
{
    ScriptLive(Document({Match(Tag("id", "5") + Tag("home", "Zadar Titans") + Tag("away", "Rijeka Dragons")
                               + Tag("rb", "Total over 155"))}));
    form->LoadLiveMatches();
    // ASSERT so that notices[0] is only read when exactly one notice exists.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].bet, "Total over 155");
    EXPECT_EQ(notices[0].home, "Zadar Titans");
    EXPECT_EQ(notices[0].away, "Rijeka Dragons");
    // The notice takes both team names and the match id from the same match as its bet text.
    EXPECT_EQ(notices[0].matchId, "5") << "a click on the notice opens this match";
}
