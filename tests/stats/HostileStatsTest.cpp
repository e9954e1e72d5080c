// A statistics view against a hostile service: lists far longer than any real
// one are cut and say so, and logo bytes that are no sound picture of a
// reasonable size replace neither the picture nor the cached file.
#include "StatsFixture.h"
#include "app/ListCells.h"
#include "app/TeamLogo.h"

#include <zlib.h>

namespace {

// One case per cut list: the element that carries the list in the statistics document, and member
// pointers to the grid and tab sheet of TForm1 that show it, so that one test body checks all
// three lists.
struct CutCase {
    const char* label;
    const char* element;
    // A pointer to a member of TForm1, resolved against the fixture's form with ->* in the test
    // body.
    TDataGrid* TForm1::*grid;
    TskSkinTabSheet* TForm1::*tab;
    // Makes gtest print the case by its label instead of dumping the raw bytes of the struct.
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.label; }
};

class ResultsCutTest : public StatsTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ResultsCutTest, ListOverTheCapIsCutAndSaysSo)
{
    const CutCase& c = GetParam();
    TDataGrid& grid = *(form.get()->*c.grid);
    TskSkinTabSheet& tab = *(form.get()->*c.tab);
    const QString plain = tab.Caption();
    std::string results;
    // Builds kMaxListResults + 50 results whose first column is the index "0", "1", and so on, so
    // the last kept row must read kMaxListResults - 1 if the head of the list is what stays.
    for (int i = 0; i < kMaxListResults + 50; ++i)
        results += Result(std::to_string(i), "80:70", "W");
    form->FillMatchDetails(StatDocument(StatElements().Set(c.element, results)), {}, {});
    EXPECT_EQ(grid.RowCount(), kMaxListResults);
    EXPECT_EQ(grid.Cells(0, kMaxListResults - 1), QString::number(kMaxListResults - 1)) << "the first results are kept";
    // The tab caption gains " (first N)" with N equal to the cap, so the cut is visible to the
    // user.
    EXPECT_EQ(tab.Caption(), plain + QStringLiteral(" (first %1)").arg(kMaxListResults));
    // Cutting one list must not stop the summary grid SG from getting its five rows.
    EXPECT_EQ(form->SG->RowCount(), 5) << "the summaries still come";

    // A second fill without the element must drop the suffix, so the mark of a cut does not carry
    // over to the next match.
    form->FillMatchDetails(StatDocument(StatElements()), {}, {});
    EXPECT_EQ(tab.Caption(), plain) << "the next match's list is whole";
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsCutTest,
                         ::testing::Values(CutCase{"home", "Latest1", &TForm1::LGrid1, &TForm1::skSkinTabSheet9},
                                           CutCase{"away", "Latest2", &TForm1::LGrid2, &TForm1::skSkinTabSheet10},
                                           CutCase{"head_to_head", "H2H", &TForm1::HX, &TForm1::skSkinTabSheet11}),
                         [](const auto& testCase) { return testCase.param.label; });

// A sound PNG with a comment chunk that makes it `size` bytes long.
std::string PaddedPng(QColor colour, std::size_t size)
{
    // The result is exactly `size` bytes, which needs `size` to be at least the plain PNG's size
    // plus 20.
    std::string png = PngOf(colour);
    // The added chunk is 4 length bytes, then body (4 type bytes, the 8-byte keyword with its NUL,
    // the padding), then 4 CRC bytes: 8 + (12 + size - png.size() - 20) = size - png.size() added
    // bytes.
    const std::string body = "tEXt" + std::string("Comment\0", 8) + std::string(size - png.size() - 20, 'x');
    // The PNG CRC covers the chunk type and data but not the length field.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    // PNG stores lengths and CRCs big-endian, most significant byte first.
    const auto be = [](std::uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    // Offset 33 is the 8-byte signature plus the whole IHDR chunk (4 + 4 + 13 + 4), so the comment
    // chunk sits right after the header.
    png.insert(8 + 25, be(std::uint32_t(body.size() - 4)) + body + be(std::uint32_t(crc)));
    return png;
}

struct LogoCase {
    const char* label;
    std::string body;
    friend void PrintTo(const LogoCase& c, std::ostream* os) { *os << c.label; }
};

class LogoCacheTest : public StatsTest, public ::testing::WithParamInterface<LogoCase> {};

// A good red logo is cached first; the bad reply that follows must leave the cached file, the
// picture and the message list as they were.
TEST_P(LogoCacheTest, OnlyADecodedLogoReplacesTheCache)
{
    ScriptStats(StatElements());
    TDemoReply red;
    red.body = PngOf(Qt::red);
    demo.Script("/basketball/img/h7.png", red);
    AddMatchRow(*form->RX, "M7");
    DoubleClick(*form->RX, 0);
    // ASSERT because every later check compares against these cached red bytes.
    ASSERT_EQ(ReadFile("1.png").toStdString(), *red.body);

    TDemoReply bad;
    bad.body = GetParam().body;
    demo.Script("/basketball/img/h7.png", bad);
    DoubleClick(*form->RX, 0);
    EXPECT_EQ(ReadFile("1.png").toStdString(), *red.body);
    EXPECT_EQ(form->LOGO1->Picture().pixelColor(0, 0), QColor(Qt::red));
    // A bad logo is dropped silently: no message box.
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogoCacheTest,
    ::testing::Values(LogoCase{"empty", ""}, LogoCase{"html_page", "<html><body>Not here</body></html>"},
                      LogoCase{"truncated_png", PngOf(Qt::green).substr(0, 60)},
                      LogoCase{"over_the_body_cap", PaddedPng(Qt::green, kMaxLogoBytes + 1)}),
    [](const auto& testCase) { return testCase.param.label; });

// At exactly kMaxLogoBytes the logo is shown and cached whole, so the cap is inclusive.
TEST_F(StatsTest, LogoJustUnderTheBodyCapIsShown)
{
    ScriptStats(StatElements());
    TDemoReply big;
    big.body = PaddedPng(Qt::green, kMaxLogoBytes);
    demo.Script("/basketball/img/h7.png", big);
    AddMatchRow(*form->RX, "M7");
    DoubleClick(*form->RX, 0);
    EXPECT_EQ(form->LOGO1->Picture().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(ReadFile("1.png").size(), qsizetype(kMaxLogoBytes));
}

} // namespace
