/*
 * A grid that owns its cell storage (TCells) and keeps it in step with the column list, rows,
 * repaints, accessibility events and user callbacks. Column hooks from the base class insert or
 * delete storage columns and start a sort when a column's sort setting changes. Row methods change
 * the storage, then fix the shown-row bounds, selection, scroll bar and notifications. Cell
 * changes come back from the storage through OnCellChanged; while BeginUpdate calls are unmatched,
 * per-change repaints and events are skipped, and the last EndUpdate does one full refresh.
 * Sorting builds a row permutation from keys read up front, or reverses the rows when only the
 * direction of a remembered sort flips.
 */
#include "grid/DgGrid.h"

#include "grid/DgAccessible.h"
#include "toolkit/CodePage.h"

#include <QCollator>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>

TDataGrid::TDataGrid(QWidget* parent) : TDgCustomGrid(parent), cells_(std::make_unique<TCells>())
{
    // The base class reaches the cells through store_, and cells_ owns them.
    store_ = cells_.get();
    cells_->SetDefaultRowHeight(rowSize_);
    // The storage reports each cell change back through this callback, which repaints it and
    // forwards it to listeners.
    cells_->OnCellChanged = [this](int col, int row) { CellChanged(col, row); };
}

TDataGrid::~TDataGrid()
{
    // Set before the columns are cleared, so that ColumnRemoved, which runs for each column, skips
    // OnDataChange.
    destroying_ = true;
    columns_.Clear();
    store_ = nullptr;
}

// --- columns --------------------------------------------------------------------

void TDataGrid::ColumnInserted(TDgCustomColumn* column)
{
    const int index = column->Index();
    // The storage column is inserted before the base hook runs, so base code already finds
    // matching storage at that index.
    cells_->InsertColumn(index, column->ColumnType());
    TDgCustomGrid::ColumnInserted(column);
}

void TDataGrid::ColumnRemoved(int index)
{
    cells_->DeleteColumn(index);
    TDgCustomGrid::ColumnRemoved(index);
    if (OnDataChange && !destroying_)
        OnDataChange(this, dcDeleteColumn, index);
}

void TDataGrid::ColumnChanged(TDgCustomColumn* column, TColumnChange change, std::uint32_t oldValue)
{
    TDgCustomGrid::ColumnChanged(column, change, oldValue);
    // A Sort change starts a sort in the column's current direction; any other change goes only to
    // the base class.
    if (change == TColumnChange::Sort)
        SortColumn(column, column->SortKind() == skAscending);
}

// --- rows -----------------------------------------------------------------------------

const std::vector<TCells::TNewCell>& TDataGrid::NewCellValues()
{
    // One template per column, holding its colour and font style, is rebuilt on each call so it
    // follows the current columns. The member vector is reused between calls.
    newCells_.resize(std::size_t(columns_.Count()));
    for (int c = 0; c < columns_.Count(); ++c)
        newCells_[std::size_t(c)] = {columns_[c]->Color(), columns_[c]->Font().Style};
    return newCells_;
}

void TDataGrid::ApplyDefaultValues(int firstRow, int lastRow)
{
    // The row range is inclusive. Columns with an empty default value are skipped, so their cells
    // keep what the row templates gave them.
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = 0; c < columns_.Count(); ++c)
            if (!columns_[c]->DefaultValue().isEmpty())
                SetCells(c, r, columns_[c]->DefaultValue());
}

void TDataGrid::SetRowCount(int n)
{
    if (n < 0)
        return;
    // Growing is one AddRow call; shrinking deletes from the end one call at a time, and the loop
    // re-checks RowCount because DeleteRow also removes nested rows.
    if (n > RowCount())
        AddRow(n - RowCount());
    while (RowCount() > n)
        DeleteRow(RowCount() - 1);
}

int TDataGrid::AddRow(int count)
{
    // A count below 1 changes nothing and returns the previous last-added row.
    if (count < 1)
        return lastAddedRow_;
    const int oldCount = RowCount();
    cells_->AppendRows(count, NewCellValues());
    if (options_ & goUseDefaultValues)
        ApplyDefaultValues(oldCount, RowCount() - 1);
    if (updateCount_ == 0) {
        if (gridLinesStyle_ == lsFramed && (options_ & goGrid) && RowCount() > 1 && oldCount > 0)
            InvalidateRow(oldCount - 1);
        const int top = RowTop(oldCount);
        // Repaints the full width from the first new row's top, less the top grid line, down to
        // the end of the data; std::max keeps the height from going negative.
        viewport()->update(QRect(0, top - lines_.Top, ClientWidth(), std::max(0, DataBottom() - top + lines_.Top)));
    }
    // New rows go at the end, so the last one is both the last added and the last shown.
    lastAddedRow_ = lastShownRow_ = RowCount() - 1;
    UpdateVertScrollBar();
    if (updateCount_ == 0)
        DgAccessibility::RowsInserted(this, oldCount, RowCount() - 1);
    if (OnDataChange)
        OnDataChange(this, dcAddRow, RowCount() - 1);
    // Returns the index of the last new row; for example, 5 rows and AddRow(3) return 7.
    return RowCount() - 1;
}

void TDataGrid::InsertRow(int index)
{
    // index == RowCount() is allowed and inserts after the last row.
    if (index < 0 || index > RowCount())
        RaiseListError(index);
    // Inserting above the first shown row moves it up, and at the top of the scroll range the
    // first visible row follows.
    firstShownRow_ = std::min(firstShownRow_, index);
    if (VertScrollBar().Position() == 0)
        firstVisibleRow_ = firstShownRow_;
    lastAddedRow_ = index;
    cells_->InsertRow(index, NewCellValues());
    InvalidateData();
    SelectCell(selectedColumn_, selectedRow_ + 1);
    lastShownRow_ = std::max(lastShownRow_, index);
    UpdateVertScrollBar();
    if (updateCount_ == 0)
        DgAccessibility::RowsInserted(this, index, index);
    if (OnDataChange)
        OnDataChange(this, dcInsertRow, index);
}

void TDataGrid::DeleteRow(int index)
{
    if (index < 0 || index >= RowCount())
        RaiseListError(index);
    // Nested rows go with their parent.
    const int level = cells_->RowRecord(index).Level;
    // The following rows with a deeper Level are children and are deleted first. For levels
    // 0,1,2,0, deleting row 0 removes rows 1 and 2 and then row 0.
    while (index + 1 < RowCount() && cells_->RowRecord(index + 1).Level > level)
        cells_->DeleteRow(index + 1);
    TRow& record = cells_->RowRecord(index);
    record.ChildCount = 0;
    if (record.ParentRow >= 0 && record.ParentRow < RowCount())
        --cells_->RowRecord(record.ParentRow).ChildCount;

    // Read before cells_->DeleteRow, after which the record reference no longer refers to this
    // row.
    const bool shown = record.Shown();
    const int oldCount = RowCount();
    cells_->DeleteRow(index);
    if (shown) {
        if (firstShownRow_ > index)
            firstShownRow_ = std::max(0, FirstShown());
        if (lastShownRow_ > index)
            --lastShownRow_;
        else
            lastShownRow_ = LastShown();
        if (firstVisibleRow_ > 0 && firstVisibleRow_ > index)
            SetFirstVisibleRow(firstVisibleRow_ - 1);
    }
    InvalidateData();
    // Before the selection is clamped to the last shown row, OnDeselectCell gets the old position.
    if (selectedRow_ >= lastShownRow_) {
        if (OnDeselectCell)
            OnDeselectCell(this, selectedColumn_, selectedRow_);
        selectedRow_ = lastShownRow_;
    }
    UpdateVertScrollBar();
    if (updateCount_ == 0)
        DgAccessibility::RowsRemoved(this, index, index + oldCount - RowCount() - 1);
    if (OnDataChange)
        OnDataChange(this, dcDeleteRow, index);
}

void TDataGrid::ClearRows()
{
    // Selection goes to no row before the storage is emptied; the columns stay.
    selectedColumn_ = 0;
    selectedRow_ = -1;
    cells_->ClearRows();
    firstShownRow_ = lastShownRow_ = 0;
    VertScrollBar().SetPosition(0);
    firstVisibleRow_ = 0;
    InvalidateGrid();
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
    if (updateCount_ == 0)
        DgAccessibility::Reset(this);
}

void TDataGrid::SetStartRowCount(int value)
{
    // Negative values and the current value are ignored.
    if (value < 0 || value == startRowCount_)
        return;
    if (value > startRowCount_) {
        AddRow(value - startRowCount_);
    } else {
        // Rows go from the top.
        for (int n = std::min(startRowCount_, RowCount()); n > value && RowCount() > 0; --n)
            DeleteRow(0);
    }
    // Stored even when fewer rows were there to delete.
    startRowCount_ = value;
    InvalidateGrid();
}

// --- cells ------------------------------------------------------------------------------

QString TDataGrid::Cells(int col, int row) const
{
    // An out-of-range position reads as an empty string, and SetCells ignores it.
    if (col < 0 || col >= columns_.Count() || row < 0 || row >= RowCount())
        return {};
    return cells_->Column(col).AsString(row);
}

void TDataGrid::SetCells(int col, int row, const QString& value)
{
    if (col < 0 || col >= columns_.Count() || row < 0 || row >= RowCount())
        return;
    cells_->SetString(col, row, value);
}

TCell TDataGrid::Cell(int col, int row)
{
    return cells_->Cell(col, row);
}

void TDataGrid::CellChanged(int col, int row)
{
    // Inside BeginUpdate/EndUpdate this skips the repaint, the accessibility event and OnChange;
    // the last EndUpdate refreshes everything instead.
    if (updateCount_ > 0)
        return;
    InvalidateCell(col, row);
    DgAccessibility::CellChanged(this, col, row);
    if (OnChange)
        OnChange(this, col, row);
}

void TDataGrid::BeginUpdate()
{
    ++updateCount_;
}

void TDataGrid::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, and only the outermost one
    // refreshes. Two BeginUpdate calls need two EndUpdate calls.
    if (updateCount_ == 0)
        return;
    if (--updateCount_ > 0)
        return;
    InvalidateGrid();
    UpdateVertScrollBar();
    DgAccessibility::Reset(this);
}

// --- sorting ------------------------------------------------------------------------------

namespace {

// Quicksort of a row order with a random pivot; unstable, as rows with equal
// keys may end in any order.
template <class Compare>
void QuickSort(std::vector<int>& order, int lo, int hi, const Compare& compare, std::minstd_rand& random)
{
    while (lo < hi) {
        // The pivot is taken from the second to the last row of the range.
        std::uniform_int_distribution<int> pick(lo + 1, hi);
        // The pivot's row index is copied, not its position, because swaps move positions during
        // the pass.
        const int pivot = order[std::size_t(pick(random))];
        int i = lo;
        int j = hi;
        while (i <= j) {
            // A consistent comparison stops both scans at the pivot; a handler that
            // contradicts itself must not walk them off the range.
            while (i <= hi && compare(order[std::size_t(i)], pivot) < 0)
                ++i;
            while (j >= lo && compare(order[std::size_t(j)], pivot) > 0)
                --j;
            if (i <= j)
                std::swap(order[std::size_t(i++)], order[std::size_t(j--)]);
        }
        // Only such a handler leaves one part the whole range; split one row off
        // so that every pass still shrinks it.
        if (j >= hi) {
            j = hi - 1;
            i = hi;
        } else if (i <= lo) {
            i = lo + 1;
            j = lo;
        }
        // Recurse into the smaller part to bound the stack.
        if (j - lo < hi - i) {
            QuickSort(order, lo, j, compare, random);
            lo = i;
        } else {
            QuickSort(order, i, hi, compare, random);
            hi = j;
        }
    }
}

template <class T>
int ThreeWay(const T& a, const T& b)
{
    // Needs only operator<, so it serves bool, string, double and arrays alike, returning -1, 0 or
    // 1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Only ASCII A to Z are lowered in the ToAnsi bytes, so the order is the byte order of the lowered
// form.
std::string LowerAnsi(const QString& text)
{
    std::string bytes = ToAnsi(text);
    for (char& c : bytes)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return bytes;
}

std::array<long long, 4> IpParts(const QString& text)
{
    std::array<long long, 4> parts{};
    int index = 0;
    for (const QString& piece : text.split(QLatin1Char('.'))) {
        if (index == 4)
            break;
        long long value = 0;
        for (QChar c : piece)
            if (c.isDigit())
                value = value * 10 + c.digitValue();
        parts[std::size_t(index++)] = value;
    }
    return parts;
}

// A number as a list shows it ("1.95", "-5.5", "+3"); no infinities or NaN,
// which would have no place in the order.
std::optional<double> Number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Holds either a number or a text; the text is left empty for numbers.
struct TNaturalKey {
    std::optional<double> number;
    QString text;
};

template <class Key, class Read>
std::vector<Key> Keys(int rows, Read read)
{
    std::vector<Key> keys;
    keys.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r)
        keys.push_back(read(r));
    return keys;
}

}  // namespace

// order[k] is the original row that moves to place k. Values 3,1,2 sorted ascending give {1,2,0}.
std::vector<int> TDataGrid::SortedOrder(TDgCustomColumn* column, bool ascending)
{
    const int col = column->Index();
    const int rows = RowCount();
    const TCellList& list = cells_->Column(col);
    std::vector<int> order(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        order[std::size_t(r)] = r;
    // Seeded from random_device, so equal rows can end in a different order from one run to the
    // next.
    std::minstd_rand random(std::random_device{}());
    const int sign = ascending ? 1 : -1;
    auto run = [&](auto&& compare) {
        // For an empty grid hi is -1, so QuickSort does nothing.
        QuickSort(order, 0, rows - 1, [&](int a, int b) { return sign * compare(a, b); }, random);
    };
    // Keys are read before any row moves, so a conversion error leaves the
    // rows as they were.
    switch (column->SortType()) {
    case stBoolean: {
        const auto keys = Keys<bool>(rows, [&](int r) { return list.AsBoolean(r); });
        run([&](int a, int b) { return ThreeWay(keys[std::size_t(a)], keys[std::size_t(b)]); });
        break;
    }
    case stCaseInsensitive: {
        const auto keys = Keys<std::string>(rows, [&](int r) { return LowerAnsi(list.AsString(r)); });
        run([&](int a, int b) { return ThreeWay(keys[std::size_t(a)], keys[std::size_t(b)]); });
        break;
    }
    case stCustom: {
        run([&](int a, int b) {
            int result = 0;
            // The handler writes its result through the reference; without a handler every pair
            // compares equal. Cells are read live here, with no keys read beforehand.
            if (OnCompare)
                OnCompare(this, TCell(cells_.get(), col, a), TCell(cells_.get(), col, b), result);
            return result;
        });
        break;
    }
    case stNumeric: {
        const auto keys = Keys<double>(rows, [&](int r) { return list.AsFloat(r); });
        run([&](int a, int b) { return ThreeWay(keys[std::size_t(a)], keys[std::size_t(b)]); });
        break;
    }
    case stDate: {
        const auto keys = Keys<double>(rows, [&](int r) { return list.AsDateTime(r); });
        run([&](int a, int b) { return ThreeWay(keys[std::size_t(a)], keys[std::size_t(b)]); });
        break;
    }
    case stIP: {
        const auto keys = Keys<std::array<long long, 4>>(rows, [&](int r) { return IpParts(list.AsString(r)); });
        run([&](int a, int b) {
            for (int i = 3; i >= 0; --i)
                if (const int c = ThreeWay(keys[std::size_t(a)][std::size_t(i)], keys[std::size_t(b)][std::size_t(i)]))
                    return c;
            return 0;
        });
        break;
    }
    case stNatural: {
        const auto keys = Keys<TNaturalKey>(rows, [&](int r) {
            QString text = list.AsString(r);
            const std::optional<double> number = Number(text);
            // Numeric rows drop their text, so only the number orders them.
            return TNaturalKey{number, number ? QString() : std::move(text)};
        });
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        const auto primary = [&](const TNaturalKey& a, const TNaturalKey& b) {
            // Numbers order among themselves, come before any text in ascending order (and after
            // it in descending order), and texts compare by the collator. The collator's numeric,
            // case-insensitive mode puts "item2" before "item10".
            if (a.number && b.number)
                return ThreeWay(*a.number, *b.number);
            if (a.number || b.number)
                return a.number ? -1 : 1;
            return collator.compare(a.text, b.text);
        };
        // The row's place breaks ties in either direction, which makes the sort stable.
        QuickSort(order, 0, rows - 1, [&](int a, int b) {
            const int c = sign * primary(keys[std::size_t(a)], keys[std::size_t(b)]);
            // The tie-break on the row index is not multiplied by sign.
            return c ? c : ThreeWay(a, b);
        }, random);
        break;
    }
    case stAlphabetic:
    default: {
        const auto keys = Keys<QString>(rows, [&](int r) { return list.AsString(r); });
        // QString::compare is case-sensitive and compares UTF-16 code units; QuickSort looks only
        // at the sign of the result.
        run([&](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]); });
        break;
    }
    }
    return order;
}

void TDataGrid::SortColumn(TDgCustomColumn* column, bool ascending)
{
    // Nothing happens, not even setting sortedColumn_, without a column or when the column cannot
    // be sorted.
    if (!column || !(column->Options() & coCanSort))
        return;
    const int col = column->Index();
    sortedColumn_ = column;
    if (OnSortColumn)
        OnSortColumn(this, col, ascending);
    // -1 when no valid row is selected.
    const int selected = (selectedRow_ >= 0 && selectedRow_ < RowCount()) ? selectedRow_ : -1;
    // Reversing would turn equal rows round, which a stable order must not.
    const bool full = cells_->SortedColumn() != col || !cells_->SortValid()
        || cells_->SortedAscending() == ascending || (column->Options() & coFullResort)
        || column->SortType() == stNatural;
    int newSelected = selected;
    // Only a flip of direction on the same, still-valid sorted column without coFullResort and
    // without natural sorting takes the reverse path. Ascending on a column followed by descending
    // on it reverses the rows.
    if (full) {
        const std::vector<int> order = SortedOrder(column, ascending);
        cells_->Permute(order);
        if (selected >= 0)
            newSelected = int(std::find(order.begin(), order.end(), selected) - order.begin());
    } else {
        cells_->Reverse();
        if (selected >= 0)
            newSelected = RowCount() - 1 - selected;
    }
    // Remembered so that the next direction flip can simply reverse the rows.
    cells_->RememberSort(col, ascending);
    if (selected >= 0) {
        // The focused row follows its record to its new place.
        SelectCell(selectedColumn_, newSelected);
        ScrollRowIntoView(selectedRow_);
    }
    RecomputeShownBounds();
    InvalidateGrid();
    DgAccessibility::Reset(this);
    if (OnAfterSort)
        OnAfterSort(this, col);
}
