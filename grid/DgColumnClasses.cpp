/*
 * Implements the text, check-box and image column kinds. Each constructor sets its sort type or
 * options and hands the column base the display it owns, plus a play handler for check boxes. Each
 * setter stores its value and then reports TColumnChange::DataCells, so the grid redraws only that
 * column's data cells. A mouse release or Space on a check-box cell goes to Toggle. Toggle checks
 * that the cell is editable, runs the grid's OnBeforeEdit, OnEditAccept and OnAfterEdit hooks in
 * that order around flipping the stored boolean, and then fires the column's OnChange.
 */
#include "grid/DgColumnClasses.h"

#include "grid/DgCellClasses.h"
#include "grid/DgCustomGrid.h"
#include "grid/DgDisplays.h"

// --- text -------------------------------------------------------------------

TDgTextColumn::TDgTextColumn(TDgColumns* columns) : TDgCustomColumn(columns)
{
    // Adds the text-fit hint to the default options, so a cell whose text does not fit can show it
    // as a hint.
    options_ = DefaultColumnOptions | coShowTextFitHint;
    SetDisplay(std::make_unique<TTextColumnDisplay>(this));
}

QString TDgTextColumn::GetDrawText(const TCellInfo& info) const
{
    // The password character covers the prefix and suffix as well: "$" + "12" + " EUR" with '*'
    // draws "*******" (seven characters).
    const QString text = textBefore_ + info.AsString + textAfter_;
    if (!passwordChar_.isNull())
        return QString(text.size(), passwordChar_);
    return text;
}

void TDgTextColumn::SetMaxLength(int value)
{
    maxLength_ = value;
    Changed(TColumnChange::DataCells);
}

void TDgTextColumn::SetMultiLine(bool value)
{
    multiLine_ = value;
    Changed(TColumnChange::DataCells);
}

void TDgTextColumn::SetPasswordChar(QChar value)
{
    passwordChar_ = value;
    Changed(TColumnChange::DataCells);
}

void TDgTextColumn::SetTextBefore(const QString& value)
{
    textBefore_ = value;
    Changed(TColumnChange::DataCells);
}

void TDgTextColumn::SetTextAfter(const QString& value)
{
    textAfter_ = value;
    Changed(TColumnChange::DataCells);
}

// --- check box ----------------------------------------------------------------

TDgCheckBoxColumn::TDgCheckBoxColumn(TDgColumns* columns) : TDgCustomColumn(columns)
{
    sortType_ = stBoolean;
    SetDisplay(std::make_unique<TCheckBoxColumnDisplay>(this));
    SetPlay(std::make_unique<TCheckBoxColumnPlay>(this));
}

// --- image ----------------------------------------------------------------------

TDgImageColumn::TDgImageColumn(TDgColumns* columns) : TDgCustomColumn(columns)
{
    sortType_ = stNumeric;
    // New image cells hold "0", and numeric sorting orders them by that number.
    defaultValue_ = QStringLiteral("0");
    auto display = std::make_unique<TImageColumnDisplay>(this);
    // The raw pointer is taken before ownership moves into the base, so SetImages can still reach
    // the display afterwards.
    imageDisplay_ = display.get();
    SetDisplay(std::move(display));
}

void TDgImageColumn::SetImages(TImageList* value)
{
    images_ = value;
    imageDisplay_->SetImages(value);
    Changed(TColumnChange::DataCells);
}

// --- check-box toggling -------------------------------------------------------------

void TCheckBoxColumnPlay::Click(TDgCustomGrid& grid, int col, int row, QPoint point)
{
    Toggle(grid, col, row, &point);
}

void TCheckBoxColumnPlay::Space(TDgCustomGrid& grid, int col, int row)
{
    Toggle(grid, col, row, nullptr);
}

void TCheckBoxColumnPlay::Toggle(TDgCustomGrid& grid, int col, int row, const QPoint* point)
{
    // If any of these checks fails, no hook fires and nothing changes.
    if (!(column_->Options() & coEditing) || grid.ReadOnly() || !column_->Enabled())
        return;
    TCells* store = grid.Store();
    // A missing store or a row outside its range ends the toggle silently.
    if (!store || row < 0 || row >= store->RowCount())
        return;
    bool accept = true;
    if (grid.OnBeforeEdit)
        grid.OnBeforeEdit(&grid, col, row, accept);
    if (!accept)
        return;
    const bool value = store->Column(col).AsBoolean(row);
    // The click must land on the box (grown by a pixel); Space needs no aim.
    const auto& display = static_cast<const TCheckBoxColumnDisplay&>(column_->Display());
    // A null point means Space, which needs no aim. The cell rectangle grows one pixel on every
    // side before the box is placed, so a click on the box's edge still counts.
    if (!point || display.BoxRect(grid.CellRect(col, row).adjusted(-1, -1, 1, 1)).contains(*point)) {
        const bool next = !value;
        accept = true;
        // OnEditAccept sees the new value as text and can veto it by clearing accept.
        if (grid.OnEditAccept)
            grid.OnEditAccept(&grid, col, row, DgConvert::BoolToStr(next), accept);
        if (accept) {
            TCell cell = store->Cell(col, row);
            cell.SetAsBoolean(next);
            if (grid.OnAfterEdit)
                grid.OnAfterEdit(&grid, col, row, cell.AsString());
        }
        // OnChange fires whenever the box was hit or Space was pressed, even when OnEditAccept
        // refused the change.
        auto* checkColumn = static_cast<TDgCheckBoxColumn*>(column_);
        if (checkColumn->OnChange)
            checkColumn->OnChange(checkColumn);
    }
}
