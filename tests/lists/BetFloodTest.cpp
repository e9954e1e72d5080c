// A service flooding new recommendation texts: each is still announced once,
// but a refresh chimes once and sends a few desktop notices, and the run keeps
// only bounded lists.
#include "ListsFixture.h"
#include "app/ListCells.h"
#include "app/SeenBets.h"

using lists::Document;
using lists::Match;
using lists::Tag;

namespace {

// Matches `first` to `last` (ids and texts "bet N").
std::string Bets(int first, int last)
{
    std::string body = "<matches>";
    for (int i = first; i <= last; ++i)
        body += Match(Tag("id", std::to_string(i)) + Tag("home", "H") + Tag("away", "A")
                      + Tag("rb", "bet " + std::to_string(i)));
    return body + "</matches>";
}

class BetFloodTest : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        form->NotifyMoreBets = [this](int count) { moreNotices.push_back(count); };
    }
    std::vector<int> moreNotices;
};

TEST_F(BetFloodTest, RefreshesStayBoundedAndAnnounceEachTextOnce)
{
    constexpr int kShownOneByOne = TForm1::kMaxBetNotices - 1;
    struct Refresh {
        int first, last;   // the bets of the document
        int notices;       // one by one
        int more;          // in the summarising notice, 0 for none
    };
    // The second refresh repeats the first's 2000 texts and brings 1000 new ones.
    const Refresh refreshes[] = {{1, 2000, kShownOneByOne, 2000 - kShownOneByOne},
                                 {1, 3000, kShownOneByOne, 1000 - kShownOneByOne},
                                 {2999, 3002, 2, 0}};
    for (const Refresh& r : refreshes) {
        SCOPED_TRACE(r.last);
        const std::size_t before = notices.size();
        moreNotices.clear();
        sounds.clear();
        form->FillLiveMatches(Bets(r.first, r.last));
        EXPECT_EQ(sounds.size(), 1u) << "one chime per refresh";
        EXPECT_EQ(int(notices.size() - before), r.notices);
        EXPECT_EQ(moreNotices, r.more ? std::vector<int>{r.more} : std::vector<int>{});
        EXPECT_LE(int(notices.size() - before + moreNotices.size()), TForm1::kMaxBetNotices);
    }
    // The newest announcements, in order, the oldest dropped.
    ASSERT_EQ(form->LGG->RowCount(), TForm1::kMaxBetRows);
    ASSERT_EQ(form->ListBox1->Count(), TForm1::kMaxBetRows);
    EXPECT_EQ(form->LGG->Cells(0, TForm1::kMaxBetRows - 1), "3002");
    EXPECT_EQ(form->LGG->Cells(0, 0), QString::number(3002 - TForm1::kMaxBetRows + 1));
    EXPECT_EQ(form->ListBox1->Item(TForm1::kMaxBetRows - 1), "bet 3002");
    EXPECT_EQ(notices.back().bet, "bet 3002");
}

TEST_F(BetFloodTest, LongTextIsKeptCut)
{
    const std::string text(100000, 'x');
    for (int refresh = 0; refresh < 2; ++refresh)
        form->FillLiveMatches(Document({Match(Tag("id", "1") + Tag("rb", text))}));
    ASSERT_EQ(form->ListBox1->Count(), 1);
    EXPECT_EQ(form->ListBox1->Item(0).size(), TForm1::kMaxBetLength);
    EXPECT_EQ(form->LGG->Cells(18, 0).size(), TForm1::kMaxBetLength);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].bet.size(), TForm1::kMaxBetLength);
}

// Past the bound the text seen longest ago is forgotten; seeing a text again
// keeps it, so a text that every refresh carries is never announced twice.
TEST(SeenBets, ForgetsTheTextSeenLongestAgo)
{
    TSeenBets seen(3);
    for (const char* text : {"a", "b", "c"})
        EXPECT_TRUE(seen.Remember(text));
    EXPECT_FALSE(seen.Remember("a"));
    EXPECT_TRUE(seen.Remember("d"));  // forgets b
    EXPECT_EQ(seen.Size(), 3);
    EXPECT_FALSE(seen.Remember("a"));
    EXPECT_FALSE(seen.Remember("c"));
    EXPECT_TRUE(seen.Remember("b"));
}

// The bound exceeds twice the live list's row cap: a full list of new texts
// each refresh never pushes out a text still listed.
TEST_F(BetFloodTest, TextStillListedIsNeverAnnouncedAgain)
{
    static_assert(TForm1::kMaxSeenBets >= 2 * kMaxListRows);
    form->FillLiveMatches(Document({Match(Tag("id", "0") + Tag("rb", "kept"))}));
    for (int refresh = 0; refresh < 3; ++refresh) {
        std::string body = "<matches>" + Match(Tag("id", "0") + Tag("rb", "kept"));
        for (int i = 1; i < kMaxListRows; ++i)
            body += Match(Tag("rb", std::to_string(refresh) + "-" + std::to_string(i)));
        form->FillLiveMatches(body + "</matches>");
        EXPECT_NE(form->LG->Cell(18, 0).Color(), 0x00FF00u) << "refresh " << refresh;
    }
    EXPECT_EQ(form->ListBox1->IndexOf("kept"), -1) << "dropped from the list box long ago, still remembered";
}

} // namespace
