/*
 * Keeps a grid's column layout, the shown rows of the row store, its two scroll bars and its cell
 * selection in step, and turns each change into a repaint of part of the viewport. Most property
 * setters store the value, recompute what depends on it (grid-line thickness in lines_, column
 * offsets, scroll ranges) and then invalidate. Geometry helpers map rows and columns to viewport
 * pixels from firstVisibleRow_ and the horizontal bar position. The vertical bar counts only shown
 * rows, so SetFirstVisibleRow and VertScrolled convert between bar position and row index. Columns
 * report changes through ColumnChanged, ColumnInserted and ColumnRemoved, and viewport paint
 * events go to PaintGrid.
 */
#include "grid/DgCustomGrid.h"

#include "grid/DgAccessible.h"

#include "grid/DgCellClasses.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

// ===========================================================================
// TDgCustomGridControl
// ===========================================================================

TDgCustomGridControl::TDgCustomGridControl(QWidget* parent) : TDgScrollControl(parent)
{
    // PaintHeader dereferences displays_[headerStyle_], so any style that headerStyle_ can hold
    // needs an entry here.
    displays_[hsAuto] = std::make_unique<TDefaultStyleDisplay>();
    displays_[hsFlatBorders] = std::make_unique<TFlatStyleDisplay>();
    displays_[hsOffice2007] = std::make_unique<TOffice2007StyleDisplay>();
    displays_[hsOffice2010] = std::make_unique<TOffice2010StyleDisplay>();
    displays_[hsOldStyle] = std::make_unique<TOldStyleDisplay>();
    displays_[hsOutlook] = std::make_unique<TOutlookStyleDisplay>();
    displays_[hsVista] = std::make_unique<TVistaStyleDisplay>();
    setFocusPolicy(Qt::StrongFocus);
    // With tracking on, the viewport gets mouse move events even when no button is held.
    viewport()->setMouseTracking(true);
    // lines_ must be derived from the starting options before any row or cell geometry is
    // computed.
    RecalcGridLines();
}

TDgCustomGridControl::~TDgCustomGridControl()
{
    // Columns call back into the grid while they go.
    destroying_ = true;
    // ColumnRemoved checks destroying_ and returns at once, so clearing the columns does no
    // layout, scroll bar or repaint work.
    columns_.Clear();
}

int TDgCustomGridControl::RowCount() const
{
    // With no store the grid has zero rows, and every row helper that bounds itself by RowCount
    // sees an empty grid.
    return store_ ? store_->RowCount() : 0;
}

// --- properties -------------------------------------------------------------

void TDgCustomGridControl::SetAppearanceOptions(TAppearanceOptions value)
{
    // ao3DGridLines decides lines_.Left and lines_.Top, so grid lines are recomputed before the
    // repaint.
    appearance_ = value;
    RecalcGridLines();
    InvalidateGrid();
}

void TDgCustomGridControl::SetCaption(const QString& value)
{
    caption_ = value;
    // The caption is only drawn inside the data area (when no row is shown), so only that area is
    // repainted.
    InvalidateData();
}

void TDgCustomGridControl::SetColor(TColor value)
{
    color_ = value;
    InvalidateGrid();
}

void TDgCustomGridControl::SetEnableVisualStyles(bool value)
{
    enableVisualStyles_ = value;
    InvalidateGrid();
}

void TDgCustomGridControl::SetFixedCols(int value)
{
    // Negative counts become 0, and column offsets depend on how many columns are fixed, so they
    // are recalculated.
    fixedCols_ = std::max(0, value);
    RecalcColumns();
    InvalidateGrid();
}

void TDgCustomGridControl::SetFont(const TFontDesc& value)
{
    font_ = value;
    for (int i = 0; i < columns_.Count(); ++i)
        columns_[i]->GridFontChanged(value);
    InvalidateGrid();
}

void TDgCustomGridControl::SetFooterSize(int value)
{
    footerSize_ = value;
    // The footer height moves DataBottom, which changes how many rows fit and so the vertical bar.
    UpdateVertScrollBar();
    InvalidateGrid();
}

void TDgCustomGridControl::SetGridLinesColor(TColor value)
{
    gridLinesColor_ = value;
    InvalidateData();
}

void TDgCustomGridControl::SetGridLinesStyle(TGridLinesStyle value)
{
    gridLinesStyle_ = value;
    RecalcGridLines();
    InvalidateGrid();
}

void TDgCustomGridControl::SetHeaderSize(int value)
{
    // The header height moves DataTop, which changes how many rows fit.
    headerSize_ = std::max(0, value);
    UpdateVertScrollBar();
    InvalidateGrid();
}

void TDgCustomGridControl::SetHeaderStyle(THeaderStyle value)
{
    headerStyle_ = value;
    InvalidateGrid();
}

void TDgCustomGridControl::SetHighlightedTextColor(TColor value)
{
    highlightedTextColor_ = value;
    InvalidateData();
}

void TDgCustomGridControl::SetInactiveSelectionColor(TColor value)
{
    inactiveSelectionColor_ = value;
    InvalidateData();
}

void TDgCustomGridControl::SetInputSize(int value)
{
    inputSize_ = value;
    InvalidateGrid();
}

void TDgCustomGridControl::SetOptions(TGridOptions value)
{
    // Options feed lines_ (goGrid), the column origin (goIndicator via DataLeft) and the data band
    // (header, input, footer), so every derived value is recomputed.
    options_ = value;
    RecalcGridLines();
    RecalcColumns();
    UpdateHorzScrollBar();
    UpdateVertScrollBar();
    InvalidateGrid();
}

void TDgCustomGridControl::SetRowSize(int value)
{
    // Non-positive heights are ignored; the store gets the new default used for its rows.
    if (value <= 0)
        return;
    rowSize_ = value;
    if (store_)
        store_->SetDefaultRowHeight(value);
}

void TDgCustomGridControl::SetSelectionColor(TColor value)
{
    selectionColor_ = value;
    InvalidateData();
}

void TDgCustomGridControl::SetSortedStyle(TSortedStyle value)
{
    sortedStyle_ = value;
    InvalidateData();
}

// --- geometry -----------------------------------------------------------------

void TDgCustomGridControl::RecalcGridLines()
{
    // lines_ holds the thickness, 0 or 1, of each line edge around a cell; all stay 0 when goGrid
    // is off. For example lsVerticalOnly with ao3DGridLines gives Right 1, Left 1, Top 0, Bottom
    // 0.
    lines_ = {};
    if (!(options_ & goGrid))
        return;
    const bool threeD = appearance_ & ao3DGridLines;
    // Both horizontal-only styles drop the vertical lines; the 3D option adds a left line beside
    // the right one, and a top line beside the bottom one below.
    if (gridLinesStyle_ != lsHorizontalOnly && gridLinesStyle_ != lsActiveHorzOnly) {
        lines_.Right = 1;
        lines_.Left = threeD ? 1 : 0;
    }
    if (gridLinesStyle_ != lsVerticalOnly) {
        lines_.Bottom = 1;
        lines_.Top = threeD ? 1 : 0;
    }
}

void TDgCustomGridControl::RecalcColumns()
{
    // Column offsets start after the indicator strip.
    columns_.Recalculate(DataLeft(), fixedCols_);
}

int TDgCustomGridControl::DataLeft() const
{
    return (options_ & goIndicator) ? IndicatorWidth : 0;
}

int TDgCustomGridControl::DataTop() const
{
    int top = (options_ & goHeader) ? headerSize_ : 0;
    // The input row takes its height plus 6 pixels plus a bottom line. For example header 20,
    // input 18 and a bottom line of 1 give a data top of 45.
    if (options_ & goInput)
        top += inputSize_ + 6 + lines_.Bottom;
    return top;
}

int TDgCustomGridControl::DataBottom() const
{
    int bottom = ClientHeight();
    // For example client height 300, footer 20 and a bottom line of 1 give a data bottom of 275.
    if (options_ & goFooter)
        bottom -= footerSize_ + 4 + lines_.Bottom;
    return bottom;
}

int TDgCustomGridControl::HorzScroll() const
{
    return HorzScrollBar().Position();
}

QRect TDgCustomGridControl::DataRect() const
{
    // The right edge is the scrolled end of the last column or the client width, whichever is
    // smaller; the QPoint form of QRect is inclusive, hence the -1 on both corners.
    const int right = std::min(ClientWidth(), DataLeft() + columns_.TotalWidth() - HorzScroll());
    return QRect(QPoint(DataLeft(), DataTop()), QPoint(right - 1, DataBottom() - 1));
}

bool TDgCustomGridControl::IsShown(int row) const
{
    return store_ && row >= 0 && row < store_->RowCount() && store_->RowRecord(row).Shown();
}

int TDgCustomGridControl::NextShown(int row) const
{
    // Searches strictly after row and returns -1 when none is shown, so NextShown(-1) yields the
    // first shown row.
    for (int r = row + 1; r < RowCount(); ++r)
        if (IsShown(r))
            return r;
    return -1;
}

int TDgCustomGridControl::PrevShown(int row) const
{
    // Starting below min(row, RowCount) lets a row past the end search from the last row.
    for (int r = std::min(row, RowCount()) - 1; r >= 0; --r)
        if (IsShown(r))
            return r;
    return -1;
}

int TDgCustomGridControl::FirstShown() const
{
    return NextShown(-1);
}

int TDgCustomGridControl::LastShown() const
{
    return PrevShown(RowCount());
}

void TDgCustomGridControl::RecomputeShownBounds()
{
    // With no shown row, firstShownRow_ becomes 0 while lastShownRow_ stays -1.
    firstShownRow_ = std::max(0, FirstShown());
    lastShownRow_ = LastShown();
}

int TDgCustomGridControl::RowHeight(int row) const
{
    // Rows outside the store take the default rowSize_, which gives the filler rows painted below
    // the last row their height.
    return (store_ && row >= 0 && row < store_->RowCount()) ? store_->RowRecord(row).RowHeight : rowSize_;
}

int TDgCustomGridControl::RowTop(int row) const
{
    // Each shown row takes its height plus both line edges. Rows past RowCount count as shown, so
    // filler rows below the data are measured too.
    const int pitchExtra = lines_.Top + lines_.Bottom;
    int y = DataTop() + lines_.Top;
    // Rows above the first visible row are walked backwards and get a y above the data top.
    if (row < firstVisibleRow_) {
        for (int r = firstVisibleRow_ - 1; r >= row; --r)
            if (r >= RowCount() || IsShown(r))
                y -= RowHeight(r) + pitchExtra;
        return y;
    }
    const int limit = ClientHeight();
    for (int r = firstVisibleRow_; r < row && y <= limit; ++r)
        if (r >= RowCount() || IsShown(r))
            y += RowHeight(r) + pitchExtra;
    return y;
}

QRect TDgCustomGridControl::CellRect(int col, int row) const
{
    const TDgCustomColumn* column = columns_[col];
    // Fixed columns ignore the horizontal scroll.
    const int scroll = column->Position() < fixedCols_ ? 0 : HorzScroll();
    return QRect(column->Left() - scroll, RowTop(row), column->Width(), RowHeight(row));
}

QRect TDgCustomGridControl::HeaderRect(int col) const
{
    const TDgCustomColumn* column = columns_[col];
    const int scroll = column->Position() < fixedCols_ ? 0 : HorzScroll();
    // The header rect always starts at y 0 and is headerSize_ tall, whether or not goHeader is
    // set.
    return QRect(column->Left() - scroll, 0, column->Width(), headerSize_);
}

int TDgCustomGridControl::ColumnAt(int x) const
{
    // Walks columns in display order and returns the model index of the hit. Both edges are
    // inclusive, so an x on a boundary matches the left column first; -1 when none matches.
    for (int p = 0; p < columns_.Count(); ++p) {
        const TDgCustomColumn* column = columns_.ByPosition(p);
        if (!column->Visible())
            continue;
        const int scroll = p < fixedCols_ ? 0 : HorzScroll();
        const int left = column->Left() - scroll;
        if (left <= x && x <= left + column->Width())
            return column->Index();
    }
    return -1;
}

int TDgCustomGridControl::RowAt(int y) const
{
    if (y < DataTop() || y >= DataBottom())
        return -1;
    int top = DataTop();
    for (int r = firstVisibleRow_; r < RowCount() && top <= DataBottom(); ++r) {
        if (!IsShown(r))
            continue;
        if (top + RowHeight(r) + lines_.Top >= y)
            return r;
        top += RowHeight(r) + lines_.Top + lines_.Bottom;
    }
    return -1;
}

int TDgCustomGridControl::FullyVisibleRows() const
{
    const int pitchExtra = lines_.Top + lines_.Bottom;
    int y = DataTop();
    int count = 0;
    // Counts rows whose full pitch ends at or above DataBottom; filler rows past RowCount use
    // rowSize_, so the loop ends once y passes DataBottom. For example data top 20, bottom 100 and
    // pitch 19 reach 39, 58, 77, 96 and stop at 115, giving 4.
    for (int r = firstVisibleRow_;; ++r) {
        if (r < RowCount() && !IsShown(r))
            continue;
        y += RowHeight(r) + pitchExtra;
        if (y > DataBottom())
            return count;
        ++count;
    }
}

// --- scroll bars and scrolling ------------------------------------------------

void TDgCustomGridControl::UpdateVertScrollBar()
{
    // Skipped while a batched update is open (updateCount_ above 0).
    if (updateCount_ > 0)
        return;
    const int shown = store_ ? store_->ShownCount() : 0;
    const int fit = FullyVisibleRows();
    // The bar's range is the shown-row count, or 0 when at most one row exists or all of them fit.
    // For example 50 shown rows with 4 that fit call SetParams(50, 5, 1, 5).
    const int max = (shown <= 1 || shown <= fit) ? 0 : shown;
    VertScrollBar().SetParams(max, fit + 1, 1, fit + 1);
}

void TDgCustomGridControl::UpdateHorzScrollBar()
{
    const int max = columns_.TotalWidth() + DataLeft();
    const int page = ClientWidth() + 1;
    // The first argument is nonzero only when the columns plus indicator are wider than the client
    // width plus one. For example total 500, no indicator and client 400 give SetParams(500, 401,
    // 5, 391).
    HorzScrollBar().SetParams(page < max ? max : 0, page, 5, page - 10);
}

void TDgCustomGridControl::SetFirstVisibleRow(int row)
{
    int position = row;
    // When some rows are hidden, the row index becomes the number of shown rows before it. For
    // example with rows 1 and 3 hidden, row 4 becomes position 2.
    if (store_ && store_->ShownCount() != store_->RowCount()) {
        position = 0;
        for (int r = 0; r < row && r < RowCount(); ++r)
            position += IsShown(r) ? 1 : 0;
    }
    VertScrollBar().SetPosition(position);
}

void TDgCustomGridControl::VertScrolled(int, int newPos)
{
    int row = newPos;
    // Steps newPos shown rows forward from the first shown row. For example with shown rows 0, 2,
    // 4, 5 and newPos 2 the walk goes 0, 2, 4.
    if (store_ && store_->ShownCount() != store_->RowCount()) {
        // The bar counts shown rows only.
        row = FirstShown();
        for (int skipped = 0; row >= 0 && skipped < newPos; ++skipped)
            row = NextShown(row);
        // Falls back to 0 when the walk runs out of shown rows.
        row = std::max(row, 0);
    }
    firstVisibleRow_ = row;
    InvalidateGrid();
    if (OnVerticalScroll)
        OnVerticalScroll(this, newPos);
}

void TDgCustomGridControl::HorzScrolled(int, int newPos)
{
    // Nothing is stored here; painting reads the bar position live, so a repaint is enough.
    InvalidateGrid();
    if (OnHorizontalScroll)
        OnHorizontalScroll(this, newPos);
}

void TDgCustomGridControl::WheelNotch(bool down, bool page)
{
    TDgScrollBar& vert = VertScrollBar();
    TDgScrollBar& horz = HorzScrollBar();
    // The wheel drives the horizontal bar only when the vertical bar has no range and the
    // horizontal one has; page selects the large step over the small one.
    if (!vert.HasRange() && horz.HasRange()) {
        const int step = page ? horz.LargeChange() : horz.SmallChange();
        horz.SetPosition(horz.Position() + (down ? step : -step));
        return;
    }
    const int step = page ? vert.LargeChange() : vert.SmallChange();
    vert.SetPosition(vert.Position() + (down ? step : -step));
}

void TDgCustomGridControl::RollStep(bool down)
{
    // One position on the vertical bar is one shown row.
    VertScrollBar().SetPosition(VertScrollBar().Position() + (down ? 1 : -1));
}

void TDgCustomGridControl::ScrollRowIntoView(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // A row above the view simply becomes the first visible row.
    if (row < firstVisibleRow_) {
        SetFirstVisibleRow(row);
        return;
    }
    int top = RowTop(row);
    int first = firstVisibleRow_;
    // Advance the top row until the row's bottom is inside the data area.
    while (top + RowHeight(row) > DataBottom() && first < row) {
        const int next = NextShown(first);
        if (next < 0)
            break;
        // Removing the old top row lifts the target by that row's height and both line edges.
        top -= RowHeight(first) + lines_.Top + lines_.Bottom;
        first = next;
    }
    if (first != firstVisibleRow_)
        SetFirstVisibleRow(first);
}

void TDgCustomGridControl::ScrollColumnIntoView(int col)
{
    if (col < 0 || col >= columns_.Count() || !columns_[col]->Visible()
        || columns_[col]->Position() < fixedCols_)
        return;
    const TDgCustomColumn* column = columns_[col];
    const int fixedRight = DataLeft() + columns_.FixedWidth();
    const int left = column->Left() - HorzScroll();
    const int right = left + column->Width();
    // A column partly under the fixed columns scrolls left by the overlap. One past the right edge
    // scrolls right by the overflow, but no further than its distance from the fixed edge, so its
    // left side stays visible. For example fixed edge 100, left 250, right 450 and client 400
    // scroll by 50.
    if (left < fixedRight)
        HorzScrollBar().SetPosition(HorzScroll() - (fixedRight - left));
    else if (right > ClientWidth())
        HorzScrollBar().SetPosition(HorzScroll() + std::min(right - ClientWidth(), left - fixedRight));
}

// --- automatic widths -------------------------------------------------------------

void TDgCustomGridControl::DistributeAutoWidths(const TDgCustomColumn* start, bool includeStart)
{
    // distributing_ blocks re-entry while the widths are applied below.
    if (Loading() || distributing_)
        return;
    const int indicator = (options_ & goIndicator) ? IndicatorWidth : 0;
    int place = 0;
    int offset = 0;
    if (start) {
        // With a start column only columns after it in display order, or from it when includeStart
        // is set, are resized; offset is the width already used left of them, measured from the
        // indicator edge.
        place = start->Position() + (includeStart ? 0 : 1);
        offset = start->Left() + ((includeStart || !start->Visible()) ? 0 : start->Width()) - indicator;
    }
    // In report style the indicator is taken off the available width.
    const int available = ClientWidth() - (gridStyle_ == gsReport ? indicator : 0);
    long long total = 0;
    int fixed = 0;
    for (int p = place; p < columns_.Count(); ++p) {
        const TDgCustomColumn* c = columns_.ByPosition(p);
        if (!c->Visible())
            continue;
        if (c->Options() & coAutoSize)
            total += c->Width();
        else
            fixed += c->Width();
    }
    // Nothing to do when no visible auto-size column has any width.
    if (total <= 0)
        return;
    // Each auto-size column gets a share of the room in proportion to its current width, rounded
    // half to even. For example available 600, offset 0, fixed 200 and auto widths 100 and 300
    // give room 400; with available 700 they become 125 and 375.
    const double room = double(available - offset - fixed);
    std::vector<std::pair<TDgCustomColumn*, int>> widths;
    for (int p = place; p < columns_.Count(); ++p) {
        TDgCustomColumn* c = columns_.ByPosition(p);
        if (c->Visible() && (c->Options() & coAutoSize))
            widths.emplace_back(c, DgConvert::RoundHalfEven(c->Width() / double(total) * room));
    }
    // All new widths are computed first, so setting one column does not change the shares of the
    // others.
    distributing_ = true;
    for (auto& [column, width] : widths)
        column->SetWidth(width);
    distributing_ = false;
}

// --- column notifications -----------------------------------------------------------

void TDgCustomGridControl::ColumnChanged(TDgCustomColumn* column, TColumnChange change,
                                         std::uint32_t oldValue)
{
    const int index = column->Index();
    // Content changes only repaint; position, visibility and width changes recompute the column
    // layout.
    switch (change) {
    case TColumnChange::Strip: InvalidateColumn(index); break;
    case TColumnChange::HeaderCell: InvalidateHeader(index); break;
    case TColumnChange::DataCells:
    case TColumnChange::InputCell: InvalidateColumn(index); break;
    case TColumnChange::Position:
        RecalcColumns();
        // For Position, oldValue carries the previous position passed to OnColumnMove.
        if (OnColumnMove)
            OnColumnMove(this, index, int(oldValue), column->Position());
        InvalidateGrid();
        break;
    case TColumnChange::Visible:
        RecalcColumns();
        DistributeAutoWidths();
        UpdateHorzScrollBar();
        InvalidateGrid();
        break;
    case TColumnChange::Width:
        RecalcColumns();
        InvalidateGrid();
        if (OnColumnResize)
            OnColumnResize(this, index);
        UpdateHorzScrollBar();
        // Only columns after the resized one are redistributed, so its new width stands.
        DistributeAutoWidths(column, false);
        break;
    case TColumnChange::Options:
        // oldValue carries the previous options; widths are redistributed unless auto-size was set
        // both before and after.
        if (!((oldValue & coAutoSize) && (column->Options() & coAutoSize)))
            DistributeAutoWidths(column, true);
        InvalidateColumn(index);
        break;
    case TColumnChange::Sort:
        sortedColumn_ = column;
        InvalidateHeader(index);
        break;
    case TColumnChange::Unsorted:
        // Only the column that was sorted clears sortedColumn_; the body is repainted only when
        // sorted columns are tinted.
        if (sortedColumn_ == column)
            sortedColumn_ = nullptr;
        InvalidateHeader(index);
        if (appearance_ & aoIndicateSortedColumn)
            InvalidateColumn(index);
        break;
    }
}

void TDgCustomGridControl::ColumnInserted(TDgCustomColumn*)
{
    RecalcColumns();
    DistributeAutoWidths();
    UpdateHorzScrollBar();
    InvalidateGrid();
}

void TDgCustomGridControl::ColumnRemoved(int)
{
    if (destroying_)
        return;
    // A sorted column whose Index() is negative is dropped, and the selected column is clamped to
    // the last remaining one.
    if (sortedColumn_ && sortedColumn_->Index() < 0)
        sortedColumn_ = nullptr;
    if (selectedColumn_ >= columns_.Count())
        selectedColumn_ = std::max(0, columns_.Count() - 1);
    RecalcColumns();
    DistributeAutoWidths();
    UpdateHorzScrollBar();
    InvalidateGrid();
}

// --- invalidation ---------------------------------------------------------------------

void TDgCustomGridControl::InvalidateCell(int col, int row)
{
    if (col < 0 || col >= columns_.Count())
        return;
    // The cell area grows by the left, top and bottom lines so its lines repaint too.
    const QRect r = CellRect(col, row).adjusted(-lines_.Left, -lines_.Top, 0, lines_.Bottom);
    viewport()->update(r);
}

void TDgCustomGridControl::InvalidateRow(int row)
{
    const int top = RowTop(row);
    viewport()->update(QRect(0, top - lines_.Top, ClientWidth(), RowHeight(row) + lines_.Top + lines_.Bottom));
}

void TDgCustomGridControl::InvalidateColumn(int col)
{
    if (col < 0 || col >= columns_.Count())
        return;
    const QRect h = HeaderRect(col);
    // The strip runs from the top of the client to its bottom, header included.
    viewport()->update(QRect(h.left() - lines_.Left, 0, h.width() + lines_.Left, ClientHeight()));
}

void TDgCustomGridControl::InvalidateHeader(int col)
{
    if (col >= 0 && col < columns_.Count())
        viewport()->update(HeaderRect(col));
}

void TDgCustomGridControl::InvalidateData()
{
    // The area runs from DataTop to the bottom of the client, footer included.
    viewport()->update(QRect(0, DataTop(), ClientWidth(), ClientHeight() - DataTop()));
}

void TDgCustomGridControl::InvalidateGrid()
{
    viewport()->update();
}

// --- selection -------------------------------------------------------------------------

bool TDgCustomGridControl::ShowsFocus() const
{
    // Paint code uses this to choose between active and inactive selection colors and to show the
    // focus rectangle.
    return hasFocus();
}

bool TDgCustomGridControl::IsCellSelected(int col, int row) const
{
    // col must be a valid column index, and with goSelectFullRow store_ must be set.
    if (columns_[col]->Options() & coDontHighlight)
        return false;
    if (!ShowsFocus() && (appearance_ & aoHideSelection))
        return false;
    if (gridStyle_ == gsSlides && !(appearance_ & aoHighlightSlideCells))
        return false;
    if (options_ & goSelectFullRow) {
        if (!store_->RowRecord(row).Selected)
            return false;
        // In full-row mode the row's Selected flag decides, except that with
        // aoIndicateSelectedCell the focused cell itself is left unhighlighted.
        return !(col == selectedColumn_ && row == selectedRow_ && (appearance_ & aoIndicateSelectedCell));
    }
    return col == selectedColumn_ && row == selectedRow_;
}

void TDgCustomGridControl::SelectCell(int col, int row, Qt::KeyboardModifiers)
{
    bool accept = true;
    // OnBeforeSelect can veto by clearing accept. Disabled or out-of-range columns are rejected,
    // but row is not range-checked.
    if (OnBeforeSelect)
        OnBeforeSelect(this, col, row, accept);
    if (!accept || col < 0 || col >= columns_.Count() || !columns_[col]->Enabled())
        return;
    // The new cell is stored before OnDeselectCell runs, and the old cell is only reported when it
    // still lies inside the grid.
    const int oldCol = selectedColumn_;
    const int oldRow = selectedRow_;
    selectedColumn_ = col;
    selectedRow_ = row;
    if ((oldCol != col || oldRow != row) && OnDeselectCell && oldCol >= 0 && oldCol < columns_.Count()
        && oldRow >= 0 && oldRow < RowCount())
        OnDeselectCell(this, oldCol, oldRow);
    if (autoScroll_ && row >= 0 && row < RowCount())
        ScrollRowIntoView(row);
    // With no rows, only the stored selection changes.
    if (RowCount() == 0)
        return;
    if (!(options_ & goSelectFullRow)) {
        InvalidateCell(oldCol, oldRow);
        InvalidateCell(col, row);
    } else {
        if (oldRow == row && (appearance_ & aoIndicateSelectedCell) && oldCol != col) {
            InvalidateCell(oldCol, oldRow);
            InvalidateCell(col, row);
        }
        // In full-row mode the Selected flag moves from the old row to the new one in the store.
        if (oldRow != row && oldRow >= 0 && oldRow < RowCount())
            store_->RowRecord(oldRow).Selected = false;
        if (row >= 0 && row < RowCount())
            store_->RowRecord(row).Selected = true;
        // Row repaints are skipped while a batched update is open.
        if (updateCount_ == 0) {
            InvalidateRow(oldRow);
            InvalidateRow(row);
        }
    }
    if (oldCol != col || oldRow != row)
        DgAccessibility::FocusMoved(this, col, row);
    if (OnSelectCell)
        OnSelectCell(this, col, row);
}

QString TDgCustomGridControl::CellHintText(int col, int row)
{
    if (!store_ || col < 0 || col >= columns_.Count() || row < 0 || row >= RowCount())
        return {};
    // The store's hint is the default; OnCellHint may replace it.
    QString value = store_->Column(col).Hint(row);
    if (OnCellHint)
        OnCellHint(this, col, row, value);
    return value;
}

// --- events ------------------------------------------------------------------------------

bool TDgCustomGridControl::viewportEvent(QEvent* event)
{
    // Paint events are handled entirely here; all others go to the base class.
    if (event->type() == QEvent::Paint) {
        QPainter painter(viewport());
        PaintGrid(painter, static_cast<QPaintEvent*>(event)->rect());
        return true;
    }
    return TDgScrollControl::viewportEvent(event);
}

void TDgCustomGridControl::resizeEvent(QResizeEvent* event)
{
    TDgScrollControl::resizeEvent(event);
    // Auto widths and the horizontal bar change only when the width changes; the vertical bar
    // always follows the height.
    gotClientWidth_ = true;
    if (ClientWidth() != lastClientWidth_) {
        lastClientWidth_ = ClientWidth();
        DistributeAutoWidths();
        UpdateHorzScrollBar();
    }
    UpdateVertScrollBar();
    InvalidateGrid();
}

void TDgCustomGridControl::focusInEvent(QFocusEvent* event)
{
    TDgScrollControl::focusInEvent(event);
    // Selection colors depend on ShowsFocus, so the data area repaints on focus change.
    InvalidateData();
}

void TDgCustomGridControl::focusOutEvent(QFocusEvent* event)
{
    TDgScrollControl::focusOutEvent(event);
    InvalidateData();
}
