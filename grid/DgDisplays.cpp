/*
 * Paints grid cells and header cells with a QPainter. The free helpers turn TTextFlags into Qt
 * alignment, elide mode and a right-to-left embedding, and DrawFormattedText and
 * MeasureFormattedText build on them. On the single-line path, text is placed by font metrics
 * directly; on the multi-line path, the text is measured first and QPainter then wraps it. Column
 * displays take alignment and wrapping from their column: plain single-line text is drawn from a
 * per-display QStaticText cache, and image and check-box cells place a fixed-size box with
 * PlaceBox. Header styles fill and frame a cell, then call the shared PaintHeaderContent to draw
 * the glyph, caption and sort arrow.
 */
#include "grid/DgDisplays.h"

#include "grid/DgColumns.h"
#include "toolkit/ImageList.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

// Plots a platform-style polyline: one-pixel steps along horizontal, vertical
// or diagonal segments, the last point left out.
void GdiPolyline(QPainter& painter, std::initializer_list<QPoint> points, const QColor& color)
{
    // prev points into the initializer list, whose elements live for the whole call, so the
    // address stays valid from one iteration to the next.
    const QPoint* prev = nullptr;
    for (const QPoint& p : points) {
        if (prev) {
            // sx and sy are the sign of each coordinate difference (-1, 0 or 1), so each step
            // moves one pixel. q reaches p only on horizontal, vertical or exact 45-degree
            // segments; for example, (2,4) to (4,6) fills (2,4) and (3,5).
            const int sx = (p.x() > prev->x()) - (p.x() < prev->x());
            const int sy = (p.y() > prev->y()) - (p.y() < prev->y());
            // The end point p is excluded here and is filled only as the start of the next
            // segment, so the final point of the whole list is never drawn.
            for (QPoint q = *prev; q != p; q += QPoint(sx, sy))
                painter.fillRect(q.x(), q.y(), 1, 1, color);
        }
        prev = &p;
    }
}

// End ellipsis wins when both ellipsis bits are set.
Qt::TextElideMode ElideMode(TTextFlags flags)
{
    if (flags & tfEndEllipsis)
        return Qt::ElideRight;
    if (flags & tfPathEllipsis)
        return Qt::ElideMiddle;
    return Qt::ElideNone;
}

int QtAlignment(TTextFlags flags)
{
    // Centre beats right, and tfLeft is zero, so flags without either give AlignLeft. Vertical
    // alignment is always top; DrawFormattedText moves the rectangle itself for centre and bottom.
    int align = (flags & tfCenter) ? Qt::AlignHCenter : (flags & tfRight) ? Qt::AlignRight : Qt::AlignLeft;
    return align | Qt::AlignTop;
}

QString Reading(const QString& text, TTextFlags flags)
{
    // Right-to-left embedding for right-to-left reading order.
    return (flags & tfRtlReading) ? QChar(0x202B) + text + QChar(0x202C) : text;
}

}  // namespace

int MeasureFormattedText(const QFont& font, int width, const QString& text, TTextFlags flags)
{
    const QFontMetrics fm(font);
    // A single line is one font height tall, whatever the width or text.
    if (flags & tfSingleLine)
        return fm.height();
    const int wrap = (flags & tfWordBreak) ? Qt::TextWordWrap : 0;
    // The 2^20-pixel height keeps boundingRect from limiting the measured height. Clamping the
    // width to 1 keeps a zero or negative width a valid rectangle.
    return fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), wrap | QtAlignment(flags), text).height();
}

int DrawFormattedText(QPainter& painter, const QRect& rect, const QString& text, TTextFlags flags)
{
    // Empty text, or a rectangle without width, draws nothing and reports height 0.
    if (text.isEmpty() || rect.width() <= 0)
        return 0;
    const QFontMetrics fm(painter.font());
    // Saving and restoring the painter keeps the intersected clip from leaking into the caller's
    // later drawing.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    int height;
    if (flags & tfSingleLine) {
        QString line = text;
        // Line breaks become spaces so the whole text stays on one line, as in
        // TTextColumnDisplay::Line.
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (ElideMode(flags) != Qt::ElideNone)
            line = fm.elidedText(line, ElideMode(flags), rect.width());
        line = Reading(line, flags);
        // Measured after the embedding characters are added. Text wider than the rectangle gets a
        // negative centring or right offset, and the clip cuts it.
        const int w = fm.horizontalAdvance(line);
        int x = rect.left();
        if (flags & tfCenter)
            x += (rect.width() - w) / 2;
        else if (flags & tfRight)
            x += rect.width() - w;
        // Example: rectangle height 20, font height 14, centred, gives y = top + 3.
        height = fm.height();
        int y = rect.top();
        if (flags & tfVCenter)
            y += (rect.height() - height) / 2;
        else if (flags & tfBottom)
            y += rect.height() - height;
        // drawText with a point draws on the baseline, so the ascent is added to put the top of
        // the line at y.
        painter.drawText(QPoint(x, y + fm.ascent()), line);
    } else {
        // Multi-line text is measured first so that the rectangle's top can be moved for bottom or
        // centre alignment, because QtAlignment always asks for top.
        height = MeasureFormattedText(painter.font(), rect.width(), text, flags);
        QRect r = rect;
        if (flags & tfBottom)
            r.setTop(rect.bottom() + 1 - height);
        else if (flags & tfVCenter)
            r.setTop(rect.top() + (rect.height() - height) / 2);
        const int wrap = (flags & tfWordBreak) ? Qt::TextWordWrap : 0;
        painter.drawText(r, wrap | QtAlignment(flags), Reading(text, flags));
    }
    painter.restore();
    // Returns the height of the text, not of the rectangle.
    return height;
}

// --- cell painters ----------------------------------------------------------

QPoint TColumnDisplay::PlaceBox(const QRect& r, int w, int h) const
{
    // right and bottom are exclusive edges (left + width), one past QRect::right(). Example: left
    // 10, width 30, box width 11, right-justified gives x = 40 - 11 - 2 = 27; centred gives x = 25
    // - 5 = 20.
    const int left = r.left();
    const int right = r.left() + r.width();
    const int top = r.top();
    const int bottom = r.top() + r.height();
    int x = left + 2;
    if (column_->Alignment() == taRightJustify)
        x = right - w - 2;
    else if (column_->Alignment() == taCenter)
        x = (left + right) / 2 - w / 2;
    int y = top + 2;
    if (column_->VerticalAlignment() == taAlignBottom)
        y = bottom - h - 2;
    else if (column_->VerticalAlignment() == taVerticalCenter)
        y = (top + bottom) / 2 - h / 2;
    return {x, y};
}

// Built from the column on every call, so changes to the column's alignment, bidi mode or wrapping
// apply at the next paint.
TTextFlags TTextColumnDisplay::Flags() const
{
    TTextFlags flags = 0;
    if (column_->BiDiMode() != bdLeftToRight)
        flags |= tfRtlReading;
    if (column_->Alignment() == taCenter)
        flags |= tfCenter;
    else if (column_->Alignment() == taRightJustify)
        flags |= tfRight;
    if (column_->VerticalAlignment() == taVerticalCenter)
        flags |= tfVCenter;
    else if (column_->VerticalAlignment() == taAlignBottom)
        flags |= tfBottom;
    switch (column_->WrapKind()) {
    case wkEllipsis: flags |= tfEndEllipsis; break;
    case wkPathEllipsis: flags |= tfPathEllipsis; break;
    case wkWordWrap: flags |= tfWordBreak; break;
    case wkNone: break;
    }
    // Only word wrap or a multi-line column keeps several lines; every other column draws a single
    // line.
    if (column_->WrapKind() != wkWordWrap && !column_->IsMultiLine())
        flags |= tfSingleLine;
    return flags;
}

const QStaticText& TTextColumnDisplay::Line(const QFont& font, const QString& text, int width,
                                            TTextFlags flags) const
{
    constexpr int MaxLines = 4096;  // a few screens of cells
    // The layout depends on the font, so a font change drops every entry. Growing past 4096
    // entries drops the whole cache rather than single entries, which keeps it bounded.
    if (!(font == linesFont_) || lines_.size() > MaxLines) {
        lines_.clear();
        linesFont_ = font;
    }
    const TLineKey key{text, width, flags};
    auto it = lines_.constFind(key);
    if (it != lines_.constEnd())
        return *it;
    const QFontMetrics fm(font);
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Only text wider than the cell is elided, which avoids the elidedText call for text that
    // fits.
    if (ElideMode(flags) != Qt::ElideNone && fm.horizontalAdvance(line) > width)
        line = fm.elidedText(line, ElideMode(flags), width);
    QStaticText laidOut(line);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    // Preparing the text with this font and an identity transform does the layout here rather than
    // at the first draw.
    laidOut.prepare(QTransform(), font);
    // The returned reference points into the hash and can be invalidated by the next Line call
    // that inserts or clears, so Paint uses it at once.
    return *lines_.insert(key, laidOut);
}

void TTextColumnDisplay::Paint(const TCellPaint& cell, const TCellInfo& values) const
{
    const QString text = column_->GetDrawText(values);
    const TTextFlags flags = Flags();
    // Centred text takes one pixel more on each side: a text that fitted
    // before lands on the same pixels, and a time such as "12:39" fits the
    // narrow time columns of the match lists.
    const int margin = (flags & tfCenter) ? 1 : 2;
    const QRect r = cell.ContentRect.adjusted(margin, 0, -margin, 0);
    if (text.isEmpty() || r.width() <= 0)
        return;
    // Multi-line and right-to-left text go through DrawFormattedText; only plain single lines use
    // the static-text cache.
    if (!(flags & tfSingleLine) || (flags & tfRtlReading)) {
        DrawFormattedText(*cell.Canvas, r, text, flags);
        return;
    }
    QPainter& painter = *cell.Canvas;
    const QStaticText& line = Line(painter.font(), text, r.width(), flags);
    // Static text width is fractional; rounding it up keeps centring and right alignment on whole
    // pixels.
    const int w = int(std::ceil(line.size().width()));
    const int h = QFontMetrics(painter.font()).height();
    int x = r.left();
    if (flags & tfCenter)
        x += (r.width() - w) / 2;
    else if (flags & tfRight)
        x += r.width() - w;
    int y = r.top();
    if (flags & tfVCenter)
        y += (r.height() - h) / 2;
    else if (flags & tfBottom)
        y += r.height() - h;
    // drawStaticText places the text by its top-left corner, so unlike DrawFormattedText no ascent
    // is added.
    painter.drawStaticText(QPoint(x, y), line);
}

int TTextColumnDisplay::ContentWidth(const TCellInfo& values, const QFont& font) const
{
    const QFontMetrics fm(font);
    int widest = 0;
    // The width of the widest '\n'-separated line, ignoring wrap flags and margins. For "ab\ncdef"
    // this is the width of "cdef".
    for (const QString& line : column_->GetDrawText(values).split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void TImageColumnDisplay::Paint(const TCellPaint& cell, const TCellInfo& values) const
{
    // The cell's integer value indexes the image list; without a list, or with an index out of
    // range, nothing is drawn.
    if (!images_ || values.AsInteger < 0 || values.AsInteger >= images_->Count())
        return;
    const QPoint at = PlaceBox(cell.ContentRect, images_->Width(), images_->Height());
    images_->Draw(*cell.Canvas, at.x(), at.y(), values.AsInteger);
}

int TImageColumnDisplay::ContentWidth(const TCellInfo&, const QFont&) const
{
    return images_ ? images_->Width() : 0;
}

QRect TCheckBoxColumnDisplay::BoxRect(const QRect& cellRect) const
{
    const QPoint at = PlaceBox(cellRect, BoxSize, BoxSize);
    return {at.x(), at.y(), BoxSize, BoxSize};
}

void TCheckBoxColumnDisplay::DrawBox(QPainter& painter, int x, int y, bool checked)
{
    const QColor frame = ColorToQColor(clBtnShadow);
    // White window fill, then a one-pixel shadow frame along all four edges of the 11-pixel box.
    painter.fillRect(x, y, BoxSize, BoxSize, ColorToQColor(clWindow));
    painter.fillRect(x, y, BoxSize, 1, frame);
    painter.fillRect(x, y + BoxSize - 1, BoxSize, 1, frame);
    painter.fillRect(x, y, 1, BoxSize, frame);
    painter.fillRect(x + BoxSize - 1, y, 1, BoxSize, frame);
    if (!checked)
        return;
    const QColor mark = ColorToQColor(clWindowText);
    // Three copies, each one pixel lower, make a mark three pixels thick. For k = 0 the pixels are
    // (2,4),(3,5), then (4,6) up to (8,2); the end at x+9 is left out, so the mark stays inside
    // the frame at x+10.
    for (int k = 0; k < 3; ++k)
        GdiPolyline(painter, {{x + 2, y + 4 + k}, {x + 4, y + 6 + k}, {x + 9, y + 1 + k}}, mark);
}

void TCheckBoxColumnDisplay::Paint(const TCellPaint& cell, const TCellInfo& values) const
{
    const QRect box = BoxRect(cell.ContentRect);
    DrawBox(*cell.Canvas, box.x(), box.y(), values.AsBoolean);
}

int TCheckBoxColumnDisplay::ContentWidth(const TCellInfo&, const QFont&) const
{
    return BoxSize;
}

// --- header style displays ------------------------------------------------------

void TStyleDisplay::PaintSortArrow(QPainter& painter, int left, int top, bool ascending, bool themed)
{
    // The themed arrow is a filled triangle 9 pixels wide and 5 tall, with the point up for
    // ascending and down for descending.
    if (themed) {
        const QPolygon triangle = ascending
            ? QPolygon({QPoint(left, top + 4), QPoint(left + 4, top), QPoint(left + 8, top + 4)})
            : QPolygon({QPoint(left, top), QPoint(left + 4, top + 4), QPoint(left + 8, top)});
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorToQColor(clGrayText));
        painter.drawPolygon(triangle);
        painter.restore();
        return;
    }
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor light = ColorToQColor(clBtnHighlight);
    const int l = left;
    const int t = top;
    // Ascending: shadow draws the base at row t+6 and the left side rising in two-row steps, and
    // highlight draws the right side. Since each list's last point is left out, both sides stop at
    // row t. Descending mirrors this, with the base at row t.
    if (ascending) {
        GdiPolyline(painter, {{l + 7, t + 6}, {l, t + 6}, {l, t + 5}, {l + 1, t + 5}, {l + 1, t + 3},
                              {l + 2, t + 3}, {l + 2, t + 1}, {l + 3, t + 1}, {l + 3, t - 1}},
                    shadow);
        GdiPolyline(painter, {{l + 7, t + 5}, {l + 6, t + 5}, {l + 6, t + 3}, {l + 5, t + 3},
                              {l + 5, t + 1}, {l + 4, t + 1}, {l + 4, t - 1}},
                    light);
    } else {
        GdiPolyline(painter, {{l + 7, t}, {l, t}, {l, t + 1}, {l + 1, t + 1}, {l + 1, t + 3},
                              {l + 2, t + 3}, {l + 2, t + 5}, {l + 3, t + 5}, {l + 3, t + 7}},
                    shadow);
        GdiPolyline(painter, {{l + 7, t + 1}, {l + 6, t + 1}, {l + 6, t + 3}, {l + 5, t + 3},
                              {l + 5, t + 5}, {l + 4, t + 5}, {l + 4, t + 7}},
                    light);
    }
}

void TStyleDisplay::PaintHeaderContent(const THeaderPaint& header) const
{
    QPainter& painter = *header.Canvas;
    const TDgCustomColumn& column = *header.Column;
    const TColumnHeader& part = column.Header();
    const QRect& r = header.Rect;
    const int left = r.left();
    const int top = r.top();
    const int right = r.left() + r.width();
    const int w = r.width();
    const int h = r.height();
    // When sorted, right-justified content moves 31 pixels left to leave room for the arrow.
    const int sortedShift = column.Sorted() ? 31 : 0;
    const QFontMetrics fm(painter.font());

    // The caption width plus 2. For vertical captions it is the font height, which becomes the
    // rotated text's width; it is zero for image-only headers.
    int extent = 0;
    if (part.DisplayMode() != dmImageOnly)
        extent = (part.Orientation() == hoVertical ? fm.height() : fm.horizontalAdvance(part.Caption())) + 2;

    const QImage& glyph = part.MaskedGlyph();
    int x;
    if (glyph.isNull() || part.DisplayMode() == dmTextOnly) {
        switch (part.Alignment()) {
        case taRightJustify: x = right - extent - sortedShift; break;
        // Centred only when the caption is narrower than the cell; otherwise it starts at the
        // left, as in the default case.
        case taCenter: x = extent < w ? left + (w - extent) / 2 : left + 2; break;
        default: x = left + 2; break;
        }
    } else {
        const int gw = glyph.width();
        int gx;
        switch (part.Alignment()) {
        case taRightJustify: gx = right - gw - extent - 2 - sortedShift; break;
        // The glyph and caption are centred together as one block.
        case taCenter: gx = left + w / 2 - (gw + extent) / 2; break;
        default: gx = left + 3; break;
        }
        painter.drawImage(gx, top + h / 2 - glyph.height() / 2, glyph);
        // The caption starts 2 pixels after the glyph. Example: left 0, default alignment, glyph
        // width 16 gives gx = 3 and x = 21.
        x = gx + gw + 2;
    }

    if (part.DisplayMode() != dmImageOnly && !part.Caption().isEmpty()) {
        const QRect textRect(x, top, right - x, h);
        if (part.Orientation() == hoVertical) {
            painter.save();
            // Moving the origin to the bottom-left and rotating by -90 makes the text read bottom
            // to top. The rectangle swaps width and height, so its width runs up the header.
            painter.translate(textRect.left(), textRect.bottom());
            painter.rotate(-90);
            DrawFormattedText(painter, QRect(0, 0, textRect.height(), textRect.width()), part.Caption(),
                              tfSingleLine | tfEndEllipsis | tfVCenter);
            painter.restore();
        } else {
            const TTextFlags flags = part.MultiLine() ? tfVCenter | tfWordBreak : tfVCenter | tfSingleLine | tfEndEllipsis;
            DrawFormattedText(painter, textRect, part.Caption(), flags);
        }
    }

    if (column.Sorted() && !(Capabilities() & dcNoSortArrow)) {
        // The arrow sits 19 pixels past the caption's end and is 8 wide. With x 21 and extent 50
        // it starts at 90; with right at 95 it does not fit and is drawn only when HideArrow is
        // off.
        const int arrowLeft = x + extent + 19;
        if (arrowLeft + 8 < right || !part.HideArrow())
            PaintSortArrow(painter, arrowLeft, top + h / 2 - 4, column.SortKind() == skAscending, VisualStyles);
    }
}

void TFlatStyleDisplay::PaintHeaderCell(const THeaderPaint& header) const
{
    QPainter& painter = *header.Canvas;
    const QRect& r = header.Rect;
    painter.fillRect(r, ColorToQColor(header.Column->Header().Color()));
    const QColor line = ColorToQColor(clGrayText);
    // r.left() + r.width() - 1 is the last pixel column inside the rectangle, so the grey lines
    // stay within the cell.
    painter.fillRect(r.left() + r.width() - 1, r.top(), 1, r.height(), line);
    painter.fillRect(r.left(), r.top() + r.height() - 1, r.width(), 1, line);
    PaintHeaderContent(header);
}

void TDefaultStyleDisplay::PaintHeaderCell(const THeaderPaint& header) const
{
    QPainter& painter = *header.Canvas;
    const QRect& r = header.Rect;
    painter.fillRect(r, ColorToQColor(header.Column->Header().Color()));
    const int l = r.left();
    const int t = r.top();
    // rr and b are the last pixel column and row inside the rectangle.
    const int rr = l + r.width() - 1;
    const int b = t + r.height() - 1;
    if (header.Pressed) {
        const QColor shadow = ColorToQColor(clBtnShadow);
        painter.fillRect(l, t, r.width(), 1, shadow);
        painter.fillRect(l, t, 1, r.height(), shadow);
        painter.fillRect(rr, t, 1, r.height(), shadow);
        painter.fillRect(l, b, r.width(), 1, shadow);
    } else {
        // Raised look: highlight on the top and left, dark shadow on the outer right and bottom,
        // and button shadow one pixel inside those. The highlight lines stop one pixel short so
        // that the dark corners show.
        const QColor light = ColorToQColor(clBtnHighlight);
        painter.fillRect(l, t, r.width() - 1, 1, light);
        painter.fillRect(l, t, 1, r.height() - 1, light);
        painter.fillRect(rr, t, 1, r.height(), ColorToQColor(cl3DDkShadow));
        painter.fillRect(l, b, r.width(), 1, ColorToQColor(cl3DDkShadow));
        painter.fillRect(rr - 1, t + 1, 1, r.height() - 2, ColorToQColor(clBtnShadow));
        painter.fillRect(l + 1, b - 1, r.width() - 2, 1, ColorToQColor(clBtnShadow));
    }
    THeaderPaint content = header;
    // Pressed content shifts one pixel right and down, so it looks pushed in.
    if (header.Pressed)
        content.Rect.translate(1, 1);
    PaintHeaderContent(content);
}
