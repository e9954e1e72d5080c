// Cell kinds: value conversions, their error messages, and what a failed
// write leaves behind.
#include "GridFixture.h"

#include <gtest/gtest.h>

namespace {

// One StrToInt case. value is compared only when ok is true.
struct IntCase {
    const char* text;
    bool ok;
    int value;
    // The text itself, quoted: it may be empty or end in a space.
    friend void PrintTo(const IntCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }
};

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, ParsesOrRaisesWithTheText)
{
    const IntCase& c = GetParam();
    if (c.ok) {
        // Accepted texts must give the value; rejected ones must throw EConvertError whose message
        // quotes the text exactly as passed.
        EXPECT_EQ(DgConvert::StrToInt(QString::fromUtf8(c.text)), c.value);
        return;
    }
    try {
        DgConvert::StrToInt(QString::fromUtf8(c.text));
        // FAIL ends the test here when no exception was thrown.
        FAIL() << "no error for " << c.text;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(c.text)));
    }
}

// "$1F", "0x10" and "X0a" are read as hexadecimal. "-$10" is -16. "$FFFFFFFF" is -1, the 32-bit
// pattern read as signed. "2147483648", one past the int maximum, fails. Leading blanks are
// skipped, but a trailing one fails. -2147483647 - 1 is written that way because the literal
// 2147483648 is not an int. Non-ASCII letters fail.
INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTest,
                         ::testing::Values(IntCase{"42", true, 42}, IntCase{"  -7", true, -7},
                                           IntCase{"+3", true, 3}, IntCase{"$1F", true, 31},
                                           IntCase{"0x10", true, 16}, IntCase{"X0a", true, 10},
                                           IntCase{"-$10", true, -16},
                                           IntCase{"2147483647", true, 2147483647},
                                           IntCase{"-2147483648", true, -2147483647 - 1},
                                           IntCase{"$FFFFFFFF", true, -1}, IntCase{"", false, 0},
                                           IntCase{"2147483648", false, 0}, IntCase{"12 ", false, 0},
                                           IntCase{"1.5", false, 0}, IntCase{"abc", false, 0},
                                           IntCase{"0x", false, 0}, IntCase{"да", false, 0}));

TEST(Conversions, BooleanFloatAndDateMessagesQuoteTheText)
{
    // Letter case is ignored, and any nonzero number, even -2.5, counts as true.
    EXPECT_TRUE(DgConvert::StrToBool(QStringLiteral("tRuE")));
    EXPECT_FALSE(DgConvert::StrToBool(QStringLiteral("0")));
    EXPECT_TRUE(DgConvert::StrToBool(QStringLiteral("-2.5")));
    // Each call is paired with the exact message it must raise.
    const std::pair<std::function<void()>, QString> failures[] = {
        {[] { DgConvert::StrToBool(QStringLiteral("yes")); }, QStringLiteral("'yes' is not a valid boolean value")},
        {[] { DgConvert::StrToFloat(QStringLiteral("1,5x")); },
         QStringLiteral("'1,5x' is not a valid floating point value")},
        {[] { DgConvert::StrToDateTime(QStringLiteral("soon")); },
         QStringLiteral("'soon' is not a valid date and time")},
    };
    for (const auto& [call, message] : failures) {
        try {
            call();
            // ADD_FAILURE, unlike FAIL, does not return, so a call that fails to throw still lets
            // the remaining calls run.
            ADD_FAILURE() << message.toStdString();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // Dates are day numbers where 31.12.1899 is day 1. The fraction is the time of day, so 1.5
    // prints as noon of that day.
    EXPECT_DOUBLE_EQ(DgConvert::StrToDateTime(QStringLiteral("31.12.1899")), 1.0);
    EXPECT_EQ(DgConvert::DateTimeToStr(1.5), QStringLiteral("31.12.1899 12:00:00"));
}

class CellKinds : public ::testing::Test {
protected:
    // Every test starts with the standard columns and a single row, row 0. The log records each
    // change notification.
    void SetUp() override
    {
        AddStandardColumns(grid);
        grid.AddRow(1);
        log.Attach(grid);
    }
    TDataGrid grid;
    EventLog log;
};

TEST_F(CellKinds, CheckBoxCellsTakeOneOrTrueOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"true", true}, {"TRUE", true}, {"True", true},
        {"0", false}, {"да", false}, {"yes", false}, {"2", false}, {"", false},
    };
    for (const auto& [text, expected] : cases) {
        // Arguments are column then row, so this is the check-box column of row 0.
        grid.SetCells(1, 0, QString::fromUtf8(text));
        EXPECT_EQ(grid.Cell(1, 0).AsBoolean(), expected) << text;
        // Whatever text was written, the cell's text reads back as "True" or "False".
        EXPECT_EQ(grid.Cells(1, 0), expected ? QStringLiteral("True") : QStringLiteral("False"));
    }
}

TEST_F(CellKinds, FailedImageCellWriteKeepsNumberAndReportsNothing)
{
    // 5 is written first and the log cleared, so only the failed write's notifications would
    // count.
    grid.SetCells(2, 0, QStringLiteral("5"));
    log.changes.clear();
    try {
        grid.SetCells(2, 0, QStringLiteral("flag"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'flag' is not a valid integer value"));
    }
    EXPECT_EQ(grid.Cell(2, 0).AsInteger(), 5);
    EXPECT_TRUE(log.changes.empty());
    // Unlike "flag", empty text is accepted by this column and reads as 0.
    grid.SetCells(2, 0, QString());
    EXPECT_EQ(grid.Cell(2, 0).AsInteger(), 0);
}

TEST_F(CellKinds, EmptyTextCellIsNotAnInteger)
{
    // An empty text cell throws rather than reading as 0.
    EXPECT_THROW(grid.Cell(0, 0).AsInteger(), EConvertError);
    grid.Cell(0, 0).SetAsFloat(0.1 + 0.2);
    // 0.1 + 0.2 is not exactly 0.3. Its shortest decimal that reads back to the same double has 17
    // significant digits, and the cell text keeps all of them.
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("0.30000000000000004"));
    grid.Cell(0, 0).SetAsBoolean(true);
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("True"));
}

TEST_F(CellKinds, IntegerCellsRoundHalfToEven)
{
    // Halves go to the even neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2. A value beyond int range
    // clamps to 2147483647.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e12, 2147483647}};
    for (const auto& [value, expected] : cases) {
        grid.Cell(2, 0).SetAsFloat(value);
        EXPECT_EQ(grid.Cell(2, 0).AsInteger(), expected) << value;
    }
}

TEST_F(CellKinds, ColourAndHintWritesReportEvenUnchangedButFontStyleDoesNot)
{
    TCell cell = grid.Cell(0, 0);
    cell.SetColor(clLime);
    cell.SetColor(clLime);
    cell.SetHint(QStringLiteral("Q1"));
    cell.SetFontStyle(fsBold);
    // The two identical SetColor calls and the hint make three notifications; the font style write
    // adds none.
    EXPECT_EQ(log.changes.size(), 3u);
    EXPECT_EQ(cell.Color(), clLime);
    EXPECT_EQ(cell.Hint(), QStringLiteral("Q1"));
    EXPECT_EQ(cell.FontStyle(), fsBold);
}

TEST_F(CellKinds, KeptHandleReportsItsOwnCell)
{
    // This adds row 1, so Cell(0, 1) below exists.
    grid.AddRow(1);
    TCell kept = grid.Cell(0, 0);
    grid.Cell(0, 1);  // a later lookup of another cell
    log.changes.clear();
    kept.SetAsString(QStringLiteral("x"));
    ASSERT_EQ(log.changes.size(), 1u);
    // The notification names the kept handle's (column, row), not the cell looked up last.
    EXPECT_EQ(log.changes[0], std::make_pair(0, 0));
}

TEST_F(CellKinds, NewCellsTakeColumnColourAndFontStyleOnly)
{
    // The font is copied, its Style changed, and the copy written back to the column.
    TFontDesc font = grid.Columns()[0]->Font();
    font.Style = fsItalic;
    grid.Columns()[0]->SetFont(font);
    grid.Columns()[0]->SetColor(cl3DLight);
    // AddRow returns the new row's index, here 1.
    const int row = grid.AddRow(1);
    EXPECT_EQ(grid.Cell(0, row).Color(), cl3DLight);
    EXPECT_EQ(grid.Cell(0, row).FontStyle(), fsItalic);
    EXPECT_EQ(grid.Cell(0, 0).Color(), clWindow);  // existing cells keep theirs
}

}  // namespace
