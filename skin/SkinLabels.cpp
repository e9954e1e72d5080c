// The four labels: the skinned strip label, the standard and link labels,
// and the caption over a soft shadow.
#include "skin/SkinCtrls.h"

#include "skin/SkinAccessible.h"
#include "toolkit/Align.h"
#include "toolkit/Dialogs.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

// ---- TskSkinLabel ----

TskSkinLabel::TskSkinLabel(QWidget* parent) : TskSkinCustomControl(parent)
{
    SetSkinDataName(QStringLiteral("label"));
    resize(75, 21);
}

void TskSkinLabel::SetUseSkinSize(bool v)
{
    if (v == useSkinSize_)
        return;
    useSkinSize_ = v;
    // The fixed sides depend on this flag (see SkinFixedSides), so the whole skin layout is
    // redone, not just a repaint.
    SkinChanged();
}

void TskSkinLabel::SetUseSkinFontColor(bool v)
{
    if (v == useSkinFontColor_)
        return;
    useSkinFontColor_ = v;
    ResolveLook();
    update();
}

void TskSkinLabel::SetBorderStyle(TskSkinBorderStyle v)
{
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    // The border is part of the drawn background, so the cached background is dropped rather than
    // only repainted.
    DropBackground();
}

void TskSkinLabel::SetAlignment(TAlignment v)
{
    if (v == alignment_)
        return;
    alignment_ = v;
    update();
}

void TskSkinLabel::SetAutoSize(bool v)
{
    // There is no early return, so setting true again re-runs the growth check against the current
    // text.
    autoSize_ = v;
    AdjustSize();
}

void TskSkinLabel::SetCaption(const QString& c)
{
    if (caption_ == c)
        return;
    caption_ = c;
    ResolveLook();
    AdjustSize();
    update();
    // Screen readers are told about the new name only when the caption really changed.
    SkinAccessibility::Notify(this, QAccessible::NameChanged);
}

bool TskSkinLabel::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinLabelControl*>(&d) != nullptr;
}

Qt::Orientations TskSkinLabel::SkinFixedSides() const
{
    // With the skin size off, no side is fixed and the label may take any size.
    return useSkinSize_ ? TskSkinCustomControl::SkinFixedSides() : Qt::Orientations();
}

TFontDesc TskSkinLabel::CaptionFont() const
{
    // Font precedence: the default font, then the skin font if UseSkinFont is set, then the skin
    // colour. Last of all, the default colour returns when useSkinFontColor_ is off.
    TFontDesc f = DefaultFont();
    if (const auto* d = DefinitionAs<TskDataSkinLabelControl>()) {
        if (UseSkinFont())
            f = d->FontDesc();
        // The skin's colour is taken even when its face is not; the next check undoes this if skin
        // colours are off.
        f.Color = d->fontcolor;
    }
    if (!useSkinFontColor_)
        f.Color = DefaultFont().Color;
    return f;
}

void TskSkinLabel::ResolveLook()
{
    // Caches the font, colour and text metrics. AdjustSize and DrawCaption read textWidth_,
    // textHeight_ and textAscent_, so this must run before them after any caption or font change.
    const TFontDesc f = CaptionFont();
    captionFont_ = MakeFont(f);
    captionColor_ = ColorToQColor(f.Color);
    const QFontMetrics fm(captionFont_);
    textWidth_ = fm.horizontalAdvance(caption_);
    textHeight_ = fm.height();
    textAscent_ = fm.ascent();
}

void TskSkinLabel::AdjustSize()
{
    const TAlign a = GetAlign(this);
    // Labels aligned to top, bottom or client get their width from the parent, so autosize leaves
    // them alone.
    if (!autoSize_ || a == alTop || a == alBottom || a == alClient)
        return;
    // The label only grows, never shrinks. Skinned: with text 80 wide and client width 60, grow is
    // 20. Built-in: the 4 covers the 2-pixel inset on each side used by DrawDefaultOverlay.
    const int grow = Definition() ? textWidth_ - SkinClientRect().width() : textWidth_ + 4 - width();
    if (grow > 0)
        resize(width() + grow, height());
}

void TskSkinLabel::DrawCaption(QPainter& p, const QRect& r) const
{
    if (caption_.isEmpty())
        return;
    // For example, centred text 40 wide in a rect from x 10, width 100, starts at x 40.
    // Right-justified text ends flush on the rect's last column.
    const int x = alignment_ == taRightJustify ? r.right() + 1 - textWidth_
                  : alignment_ == taCenter     ? r.left() + (r.width() - textWidth_) / 2
                                               : r.left();
    // Centres the line's full height in the rect; the baseline is then found by adding the ascent.
    const int y = r.top() + r.height() / 2 - textHeight_ / 2;
    p.save();
    p.setClipRect(r);
    p.setFont(captionFont_);
    // A disabled label draws in the system gray text colour, whatever the skin says.
    p.setPen(isEnabled() ? captionColor_ : ColorToQColor(clGrayText));
    p.drawText(x, y + textAscent_, caption_);
    p.restore();
}

void TskSkinLabel::DrawDefaultImage(QPainter& p)
{
    p.fillRect(rect(), ColorToQColor(clBtnFace));
    DrawBevelFrame(p, rect(), borderStyle_);
}

void TskSkinLabel::DrawDefaultOverlay(QPainter& p)
{
    DrawCaption(p, rect().adjusted(2, 2, -2, -2));
}

void TskSkinLabel::DrawSkinOverlay(QPainter& p)
{
    DrawCaption(p, SkinClientRect());
}

// ---- TskSkinStdLabel ----

TskSkinStdLabel::TskSkinStdLabel(QWidget* parent) : QWidget(parent)
{
    SetSkinDataName(QStringLiteral("stdlabel"));
    resize(65, 13);
}

void TskSkinStdLabel::SetCaption(const QString& c)
{
    caption_ = c;
    Repaint();
}

void TskSkinStdLabel::SetFont(const TFontDesc& f)
{
    font_ = f;
    Repaint();
}

void TskSkinStdLabel::SetDefaultFont(const TFontDesc& f)
{
    defaultFont_ = f;
    Repaint();
}

void TskSkinStdLabel::SetUseSkinFont(bool v)
{
    useSkinFont_ = v;
    Repaint();
}

void TskSkinStdLabel::SetAutoSize(bool v)
{
    autoSize_ = v;
    Repaint();
}

void TskSkinStdLabel::AdjustSize()
{
    // An empty caption keeps the current size rather than collapsing to zero width.
    if (!autoSize_ || caption_.isEmpty())
        return;
    // Reads drawFont_, so ResolveLook must have run first; Repaint keeps that order.
    const QFontMetrics fm(drawFont_);
    resize(fm.horizontalAdvance(caption_), fm.height());
}

void TskSkinStdLabel::SetUseSkinColor(bool v)
{
    useSkinColor_ = v;
    ResolveLook();
    update();
}

void TskSkinStdLabel::ResolveLook()
{
    const TFontDesc f = DrawFont();
    drawFont_ = MakeFont(f);
    drawColor_ = ColorToQColor(f.Color);
}

void TskSkinStdLabel::Repaint()
{
    // Fixed order: the resolved font feeds the size, and the size feeds the paint.
    ResolveLook();
    AdjustSize();
    update();
}

bool TskSkinStdLabel::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinStdLabelControl*>(&d) != nullptr;
}

TFontDesc TskSkinStdLabel::DrawFont() const
{
    const TskDataSkinStdLabelControl* d = LabelDefinition();
    // Without a skin definition, UseSkinFont picks the stored default font, which stands in for
    // the skin's.
    if (!d)
        return useSkinFont_ ? defaultFont_ : font_;
    TFontDesc f = font_;
    if (useSkinFont_)
        f = {d->fontname, d->fontheight, d->fontstyle, font_.Color};
    if (useSkinColor_)
        f.Color = d->fontcolor;
    return f;
}

void TskSkinStdLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(drawFont_);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (!isEnabled()) {
        // Embossed: highlight 1 pixel down-right, then the shadow in place.
        const bool skinned = LabelDefinition() != nullptr;
        // The skin's highlight and shadow colours apply only when the label has a definition;
        // otherwise the system colours are used.
        const TskSkinColors* colors = skinned ? &SkinData()->SkinColors() : nullptr;
        p.setPen(ColorToQColor(colors ? colors->cbtnhighlight : clBtnHighlight));
        p.drawText(rect().translated(1, 1), flags, caption_);
        p.setPen(ColorToQColor(colors ? colors->cbtnshadow : clBtnShadow));
    } else {
        p.setPen(drawColor_);
    }
    p.drawText(rect(), flags, caption_);
}

// ---- TskSkinLinkLabel ----

TskSkinLinkLabel::TskSkinLinkLabel(QWidget* parent) : TskSkinStdLabel(parent)
{
    setCursor(StockCursor(crHandPoint));
    // Both fonts are set, so the label looks the same whichever one UseSkinFont selects.
    SetDefaultFont({QStringLiteral("Arial"), 14, fsUnderline, clWindowText});
    SetFont({QStringLiteral("Arial"), 14, fsUnderline, clWindowText});
}

void TskSkinLinkLabel::SetUseUnderLine(bool v)
{
    useUnderLine_ = v;
    ResolveLook();
    update();
}

void TskSkinLinkLabel::SetDefaultActiveFontColor(TColor c)
{
    defaultActiveFontColor_ = c;
    ResolveLook();
    update();
}

TFontDesc TskSkinLinkLabel::DrawFont() const
{
    const TskDataSkinStdLabelControl* d = LabelDefinition();
    if (!d) {
        TFontDesc f = UseSkinFont() ? DefaultFont() : Font();
        // Without a skin the link is always underlined, and it takes the hover colour while the
        // mouse is over it.
        f.Style |= fsUnderline;
        if (hot_)
            f.Color = defaultActiveFontColor_;
        return f;
    }
    TFontDesc f = Font();
    if (UseSkinFont())
        f = {d->fontname, d->fontheight, d->fontstyle, f.Color};
    // With a skin, useUnderLine_ both adds and removes the underline, overriding the skin's own
    // style.
    f.Style = useUnderLine_ ? (f.Style | fsUnderline) : (f.Style & ~fsUnderline);
    f.Color = hot_ ? d->activefontcolor : d->fontcolor;
    return f;
}

void TskSkinLinkLabel::enterEvent(QEnterEvent*)
{
    hot_ = true;
    ResolveLook();
    update();
}

void TskSkinLinkLabel::leaveEvent(QEvent*)
{
    hot_ = false;
    ResolveLook();
    update();
}

void TskSkinLinkLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // A click counts only when the left button is released inside the label, so dragging off
    // cancels it.
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()))
        return;
    if (OnClick)
        OnClick(this);
    // The handler runs first, and then the URL opens if one is set; both can happen on the same
    // click.
    if (!url_.isEmpty())
        ShellOpen(url_);
}

// ---- TskSkinShadowLabel ----

TskSkinShadowLabel::TskSkinShadowLabel(QWidget* parent) : TskGraphicSkinControl(parent)
{
    SetSkinDataName(QStringLiteral("stdlabel"));
    resize(65, 17);
}

void TskSkinShadowLabel::SetCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    AdjustSize();
    DropShade();
}

void TskSkinShadowLabel::SetFont(const TFontDesc& f)
{
    font_ = f;
    qfont_ = MakeFont(f);
    AdjustSize();
    DropShade();
}

void TskSkinShadowLabel::DropShade()
{
    // A null shade makes the next paint build the shadow anew.
    shade_ = QImage();
    update();
}

void TskSkinShadowLabel::SetAutoSize(bool v)
{
    autoSize_ = v;
    AdjustSize();
}

void TskSkinShadowLabel::SetAlignment(TAlignment v)
{
    alignment_ = v;
    DropShade();
}

void TskSkinShadowLabel::SetLayout(TTextLayout v)
{
    layout_ = v;
    DropShade();
}

void TskSkinShadowLabel::SetWordWrap(bool v)
{
    wordWrap_ = v;
    AdjustSize();
    DropShade();
}

int TskSkinShadowLabel::TextFlags() const
{
    // Word wrap and single line exclude each other. The horizontal alignment comes from
    // SkinHAlign, the vertical one from the layout.
    const int v = layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    return SkinHAlign(alignment_) | v | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
}

void TskSkinShadowLabel::AdjustSize()
{
    if (!autoSize_)
        return;
    const QFontMetrics fm(qfont_);
    // Without wrap, 10000 serves as an unbounded width. With wrap, the current width limits the
    // lines.
    const QRect extent = fm.boundingRect(QRect(0, 0, wordWrap_ ? width() : 10000, 10000), TextFlags(), caption_);
    // The 3 covers the shadow's 2-pixel offset plus 1. The height is cut to whole lines, at least
    // one: a line height of 16 and an extent of 40 give 2 lines, so 32 + 3 = 35.
    const QSize s(extent.width() + 3, fm.height() * std::max(1, extent.height() / std::max(1, fm.height())) + 3);
    // A right-justified label keeps its right edge in place and grows to the left.
    if (alignment_ == taRightJustify)
        setGeometry(x() + width() - s.width(), y(), s.width(), s.height());
    else
        resize(s);
}

bool TskSkinShadowLabel::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinStdLabelControl*>(&d) != nullptr;
}

QImage TskSkinShadowLabel::ShadowShade() const
{
    const qreal dpr = devicePixelRatioF();
    // The shadow mask: the caption in black, 1 and 2 pixels down-right, on white.
    QImage mask(size() * dpr, QImage::Format_RGB32);
    mask.setDevicePixelRatio(dpr);
    mask.fill(Qt::white);
    {
        QPainter mp(&mask);
        mp.setFont(qfont_);
        mp.setPen(Qt::black);
        // The same inset as the caption in paintEvent, so the shadow sits exactly 1 and 2 pixels
        // off the text.
        const QRect textRect = rect().adjusted(0, 0, -3, -3);
        mp.drawText(textRect.translated(1, 1), TextFlags(), caption_);
        mp.drawText(textRect.translated(2, 2), TextFlags(), caption_);
    }
    // Shade multiplied into the background: 0.7 under the mask; at its edge
    // (a clear diagonal neighbour) the mean of the four diagonal neighbours'
    // shades, which softens the outline over any even background.
    const int w = mask.width();
    const int h = mask.height();
    auto masked = [&](int x, int y) {
        // Pixels outside the image count as clear, and any non-white pixel counts as masked.
        return x >= 0 && y >= 0 && x < w && y < h && (mask.pixel(x, y) & RGB_MASK) != 0xFFFFFF;
    };
    constexpr int kDark = 179;  // round(0.7 * 255)
    QImage shade(mask.size(), QImage::Format_RGB32);
    shade.setDevicePixelRatio(dpr);
    shade.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!masked(x, y))
                continue;
            int dark = 0;
            for (const QPoint d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
                dark += masked(x + d.x(), y + d.y()) ? 1 : 0;
            // Masked pixels on the image border are always full dark, because their missing
            // neighbours would otherwise soften them.
            const bool inner = x == 0 || y == 0 || x == w - 1 || y == h - 1 || dark == 4;
            // A pixel with two masked diagonals gets (2*179 + 2*255) / 4 = 217.
            const int v = inner ? kDark : (dark * kDark + (4 - dark) * 255) / 4;
            shade.setPixel(x, y, qRgb(v, v, v));
        }
    return shade;
}

void TskSkinShadowLabel::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    // The shade follows the caption, font and size only: kept between paints.
    const qreal dpr = devicePixelRatioF();
    // The shade is also rebuilt when the widget moves to a screen with another device pixel ratio.
    if (shade_.isNull() || shade_.size() != size() * dpr || shade_.devicePixelRatio() != dpr)
        shade_ = ShadowShade();
    QPainter p(this);
    // Multiply leaves the background untouched where the shade is white and darkens it to 70%
    // under the shadow.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(0, 0, shade_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const auto* d = DefinitionAs<TskDataSkinStdLabelControl>();
    // The skin colour applies only when useSkinColor_ is set and a label definition is present.
    const TColor color = useSkinColor_ && d ? d->fontcolor : font_.Color;
    p.setFont(qfont_);
    p.setPen(isEnabled() ? ColorToQColor(color) : ColorToQColor(clGrayText));
    p.drawText(rect().adjusted(0, 0, -3, -3), TextFlags(), caption_);
}

