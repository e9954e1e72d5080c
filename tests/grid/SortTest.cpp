// Sorting: each comparison, the reverse-instead-of-resort rule, the sorted
// column, and the focused row following its record.
#include "GridFixture.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One sort case: input texts for a single column, and the order an ascending sort must give.
struct SortCase {
    const char* name;
    TSortType type;
    QStringList input;
    QStringList ascending;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

class SortTypes : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTypes, OrdersAscendingAndDescending)
{
    const SortCase& c = GetParam();
    TDataGrid grid;
    auto* column = grid.Columns().Add<TDgTextColumn>();
    column->SetSortType(c.type);
    FillColumn(grid, 0, c.input);
    grid.SortColumn(column, true);
    EXPECT_EQ(ColumnTexts(grid, 0), c.ascending);
    grid.SortColumn(column, false);
    QStringList descending = c.ascending;
    // Descending must be the exact reverse of ascending. That holds here because no two keys
    // within a case compare equal.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(ColumnTexts(grid, 0), descending);
}

// Alphabetic compares character codes: "10" precedes "2", and capitals precede small letters. Date
// reads day.month.year, with empty first. IP compares each part by value (9 < 10, and 2 < 10 in
// the last part), and the two-part "1.2" comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortTypes,
    ::testing::Values(
        SortCase{"Alphabetic", stAlphabetic, {"b", "10", "B", "2", "ab", "a"}, {"10", "2", "B", "a", "ab", "b"}},
        SortCase{"CaseInsensitive", stCaseInsensitive, {"b", "C", "a"}, {"a", "b", "C"}},
        SortCase{"Numeric", stNumeric, {"10", "2", "-1.5", "2.25"}, {"-1.5", "2", "2.25", "10"}},
        SortCase{"Boolean", stBoolean, {"true", "0"}, {"0", "true"}},
        SortCase{"Date", stDate, {"02.01.2024", "31.12.2023 23:00", ""}, {"", "31.12.2023 23:00", "02.01.2024"}},
        SortCase{"IP", stIP, {"10.0.0.2", "9.1.0.1", "10.0.0.10", "1.2"}, {"1.2", "9.1.0.1", "10.0.0.2", "10.0.0.10"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Sorting, ImageColumnSortsNumerically)
{
    TDataGrid grid;
    auto* column = grid.Columns().Add<TDgImageColumn>();
    // An alphabetic order would give -1, 10, 2.
    FillColumn(grid, 0, {"10", "2", "-1"});
    grid.SortColumn(column, true);
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"-1", "2", "10"}));
}

class Reversal : public ::testing::Test {
protected:
    void SetUp() override
    {
        key = grid.Columns().Add<TDgTextColumn>();
        tag = grid.Columns().Add<TDgTextColumn>();
        // The tag column numbers the original rows 1 to 4, so the order of equal keys can be read
        // afterwards.
        FillColumn(grid, 0, {"b", "a", "b", "a"});
        FillColumn(grid, 1, {"1", "2", "3", "4"});
        grid.SortColumn(key, true);
        // The tag order after the ascending sort is recorded, for the reversal test to compare
        // with.
        ascendingTags = ColumnTexts(grid, 1);
    }
    TDataGrid grid;
    TDgTextColumn* key = nullptr;
    TDgTextColumn* tag = nullptr;
    QStringList ascendingTags;
};

TEST_F(Reversal, OppositeDirectionReversesEqualKeysToo)
{
    // With nothing changed since the ascending sort, the two "a" rows and the two "b" rows also
    // swap, which a fresh stable sort would not do.
    grid.SortColumn(key, false);
    QStringList reversed = ascendingTags;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(ColumnTexts(grid, 1), reversed);
}

TEST_F(Reversal, ChangeBetweenSortsForcesAFullSort)
{
    // A plain reversal would give b, b, z, a; only a full sort gives the expected z, b, b, a.
    grid.SetCells(0, 0, QStringLiteral("z"));  // rows were a a b b
    grid.SortColumn(key, false);
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"z", "b", "b", "a"}));
}

TEST(Sorting, ConversionErrorLeavesRowsUntouched)
{
    TDataGrid grid;
    auto* column = grid.Columns().Add<TDgTextColumn>();
    column->SetSortType(stNumeric);
    FillColumn(grid, 0, {"3", "x", "1"});
    // "x" is not a number, so the sort throws.
    EXPECT_THROW(grid.SortColumn(column, true), EConvertError);
    // The expectation is that no row has moved, not even the valid "3" and "1".
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"3", "x", "1"}));
}

TEST(Sorting, WithoutCanSortNothingHappens)
{
    TDataGrid grid;
    auto* column = grid.Columns().Add<TDgTextColumn>();
    // Only coCanSort is removed from the column's options.
    column->SetOptions(column->Options() & ~TColumnOptions(coCanSort));
    FillColumn(grid, 0, {"b", "a"});
    bool fired = false;
    // The sort event must not fire either, not just the rows staying put.
    grid.OnSortColumn = [&](QObject*, int, bool) { fired = true; };
    grid.SortColumn(column, true);
    EXPECT_FALSE(fired);
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"b", "a"}));
}

TEST(Sorting, SortedOnSecondColumnClearsFirstAndSorts)
{
    TDataGrid grid;
    auto* first = grid.Columns().Add<TDgTextColumn>();
    auto* second = grid.Columns().Add<TDgTextColumn>();
    FillColumn(grid, 0, {"a", "b", "c"});
    FillColumn(grid, 1, {"3", "1", "2"});
    std::vector<int> events;
    grid.OnAfterSort = [&](QObject*, int col) { events.push_back(col); };
    // Column 0 (a, b, c) is already ascending, yet the sort still reports column 0.
    first->SetSorted(true);
    // Sorting column 1 (3, 1, 2) into 1, 2, 3 moves its rows, so column 0 becomes b, c, a. The
    // first column loses its sorted mark.
    second->SetSorted(true);
    EXPECT_FALSE(first->Sorted());
    EXPECT_EQ(grid.SortedColumn(), second);
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"b", "c", "a"}));
    // Changing the kind of the sorted column sorts again at once, reporting column 1 a second
    // time.
    second->SetSortKind(skDescending);
    EXPECT_EQ(ColumnTexts(grid, 1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(events, (std::vector<int>{0, 1, 1}));
}

TEST(Sorting, FocusedRowFollowsItsRecord)
{
    TDataGrid grid;
    grid.SetOptions(goHeader | goSelectFullRow);
    auto* column = grid.Columns().Add<TDgTextColumn>();
    FillColumn(grid, 0, {"c", "a", "b"});
    // Row 0, holding "c", is focused.
    grid.SelectCell(0, 0);
    grid.SortColumn(column, true);
    // "c" ends in row 2, and the focus and the Selected flag move with it.
    EXPECT_EQ(grid.SelectedRow(), 2);
    EXPECT_EQ(grid.Cells(0, grid.SelectedRow()), QStringLiteral("c"));
    EXPECT_TRUE(grid.CellStore().RowRecord(2).Selected);
    EXPECT_FALSE(grid.CellStore().RowRecord(0).Selected);
}

TEST(Sorting, CustomComparisonDecides)
{
    TDataGrid grid;
    auto* column = grid.Columns().Add<TDgTextColumn>();
    column->SetSortType(stCustom);
    FillColumn(grid, 0, {"aaa", "b", "cc"});
    // The difference in length makes a shorter text come first: b (1), cc (2), aaa (3).
    grid.OnCompare = [](QObject*, TCell a, TCell b, int& compare) {
        compare = int(a.AsString().size()) - int(b.AsString().size());
    };
    grid.SortColumn(column, true);
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"b", "cc", "aaa"}));
}

// A handler that contradicts itself gives no order, but the sort must end and
// keep every row exactly once.
TEST(Sorting, SelfContradictingComparisonKeepsEveryRow)
{
    // Both constant answers are tried, so each direction of contradiction is run.
    for (const int answer : {-1, 1}) {
        TDataGrid grid;
        auto* column = grid.Columns().Add<TDgTextColumn>();
        column->SetSortType(stCustom);
        QStringList texts;
        for (int r = 0; r < 200; ++r)
            texts.append(QString::number(r));
        FillColumn(grid, 0, texts);
        // Every pair gets the same answer, so a before b and b before a both hold.
        grid.OnCompare = [answer](QObject*, TCell, TCell, int& compare) { compare = answer; };
        grid.SortColumn(column, true);
        QStringList sorted = ColumnTexts(grid, 0);
        // Both lists are sorted, so only which texts are present, and how often, is compared.
        std::sort(sorted.begin(), sorted.end());
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(sorted, texts) << "handler answering " << answer;
    }
}

}  // namespace

namespace {

// Numbers by value before every other text, names as the user's locale
// orders them without letter case, and equal keys in their old order.
class NaturalSort : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed locale makes the name order independent of the machine. TearDown restores the
        // system locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        key = grid.Columns().Add<TDgTextColumn>();
        key->SetSortType(stNatural);
        tag = grid.Columns().Add<TDgTextColumn>();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void Fill(const QStringList& keys)
    {
        // Fill writes the keys into column 0 and each key's original index into column 1.
        FillColumn(grid, 0, keys);
        QStringList tags;
        for (int i = 0; i < keys.size(); ++i)
            tags << QString::number(i);
        FillColumn(grid, 1, tags);
    }

    TDataGrid grid;
    TDgTextColumn* key = nullptr;
    TDgTextColumn* tag = nullptr;
};

TEST_F(NaturalSort, OrdersNumbersThenNamesBothWays)
{
    Fill({"10.50", "Zadar", "1.95", "-", "apple", "2.05", "Ärger", "-5.5", "Banana", "+3", "nan", "12:39", "9:05"});
    grid.SortColumn(key, true);
    // Numbers come first, by value: -5.5 < 1.95 < 2.05 < +3 < 10.50. Then other texts: the lone
    // dash, then the times, with 9 before 12. Then names without letter case, with "nan" among
    // them rather than among the numbers.
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"-5.5", "1.95", "2.05", "+3", "10.50", "-", "9:05", "12:39",
                                                 "apple", "Ärger", "Banana", "nan", "Zadar"}));
    grid.SortColumn(key, false);
    // All keys here are distinct, so descending is the exact reverse.
    EXPECT_EQ(ColumnTexts(grid, 0), (QStringList{"Zadar", "nan", "Banana", "Ärger", "apple", "12:39", "9:05", "-",
                                                 "10.50", "+3", "2.05", "1.95", "-5.5"}));
}

TEST_F(NaturalSort, EqualKeysKeepTheirOrderInBothDirections)
{
    // "2" and "2.0" are equal by value, "Alpha" and "alpha" are equal without case, and "1"
    // appears twice.
    Fill({"2", "Alpha", "1", "alpha", "2.0", "1"});
    grid.SortColumn(key, true);
    // Ascending gives the two 1s (tags 2, 5), then 2 (0), 2.0 (4), Alpha (1), alpha (3).
    EXPECT_EQ(ColumnTexts(grid, 1), (QStringList{"2", "5", "0", "4", "1", "3"}));
    grid.SortColumn(key, false);  // no change in between: still sorted anew, not reversed
    // Names come first, then the 2s, then the 1s, each pair in its original order. A reversal
    // would have given 3, 1, 4, 0, 5, 2.
    EXPECT_EQ(ColumnTexts(grid, 1), (QStringList{"1", "3", "0", "4", "2", "5"}));
}

} // namespace
