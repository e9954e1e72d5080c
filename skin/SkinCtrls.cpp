/*
 * Implements the shared skin-property mix-in, the cached-background painting of skinned controls,
 * and how custom-control pictures are cut and sized. TskSkinProperties looks up a definition by
 * name in a TskSkinData. It keeps the index, the pointer and the skin's generation, and calls
 * Repaint on every change; Definition() turns null once that generation moves. TskSkinControl
 * paints a background kept in kept_ under a key, then an overlay drawn at every paint.
 * TskSkinCustomControl's SkinChanged derives the picture, size limits and mask region from the
 * definition, through SkinResizeMode and DrawSkinRect.
 */
#include "skin/SkinCtrls.h"

#include <QBitmap>
#include <QPainter>
#include <algorithm>

// ---- TskSkinProperties ----

TskSkinProperties::~TskSkinProperties()
{
    // The lambda captures this, so the connection must end before the object does.
    QObject::disconnect(skinConnection_);
}

void TskSkinProperties::SetSkinData(TskSkinData* data)
{
    // The same skin is re-resolved when Definition() is null, for example after its generation
    // moved.
    if (data == skinData_ && Definition())
        return;
    // Without this, the previous skin's DefinitionsChanged would still reach this control.
    QObject::disconnect(skinConnection_);
    skinData_ = data;
    // Controls of a window without a skinned frame hear of a new skin here;
    // those the frame's relay already reached are up to date.
    if (data)
        skinConnection_ = QObject::connect(data, &TskSkinData::DefinitionsChanged, [this] {
            if (skinData_ && generation_ != skinData_->Generation())
                SkinChanged();
        });
    // Also runs for null data: the index becomes -1, the generation 0, and the built-in look is
    // repainted.
    SkinChanged();
}

void TskSkinProperties::SetSkinDataName(const QString& name)
{
    if (name == skinDataName_)
        return;
    skinDataName_ = name;
    SkinChanged();
}

void TskSkinProperties::SetDrawDefault(bool v)
{
    if (v == drawDefault_)
        return;
    drawDefault_ = v;
    Repaint();
}

void TskSkinProperties::SetAlphaBlend(bool v)
{
    if (v == alphaBlend_)
        return;
    alphaBlend_ = v;
    Repaint();
}

void TskSkinProperties::SetAlphaBlendValue(int v)
{
    // For example, 300 is stored as 255, and a later call with 300 returns early.
    v = std::clamp(v, 0, 255);
    if (v == alphaBlendValue_)
        return;
    alphaBlendValue_ = v;
    Repaint();
}

void TskSkinProperties::SkinChanging()
{
    // Only clears the lookup; SkinChanged must follow to look the definition up again and repaint.
    skinIndex_ = -1;
    definition_ = nullptr;
}

void TskSkinProperties::SkinChanged()
{
    skinIndex_ = FindDefinition();
    // An index of 0 or more implies skinData_ is set, because FindDefinition returns -1 without
    // it.
    definition_ = skinIndex_ >= 0 ? skinData_->Control(skinIndex_) : nullptr;
    // Storing the generation lets Definition() refuse definition_ once the skin has been replaced.
    generation_ = skinData_ ? skinData_->Generation() : 0;
    Repaint();
}

int TskSkinProperties::FindDefinition() const
{
    if (!skinData_ || skinData_->IsEmpty())
        return -1;
    const int index = skinData_->IndexOfControl(skinDataName_);
    const TskDataSkinControl* d = skinData_->Control(index);
    // A null d (nothing at that index) or a kind Accepts refuses both give -1.
    return d && Accepts(*d) ? index : -1;
}

bool TskSkinProperties::Accepts(const TskDataSkinControl&) const
{
    // Subclasses narrow this with dynamic_cast, which keeps the static_cast in DefinitionAs valid.
    return true;
}

// ---- TskSkinControl ----

TskSkinControl::TskSkinControl(QWidget* parent) : QWidget(parent) {}

void TskSkinControl::DropBackground()
{
    // The next paint composes the background anew instead of reusing the kept one.
    kept_.Drop();
    update();
}

void TskSkinControl::Compose(QPainter& p, bool overlay)
{
    if (Definition()) {
        // With no definition and DrawDefault off, nothing is drawn and the control stays
        // transparent.
        overlay ? DrawSkinOverlay(p) : DrawSkinImage(p);
    } else if (DrawDefault()) {
        overlay ? DrawDefaultOverlay(p) : DrawDefaultImage(p);
    }
}

QImage TskSkinControl::ComposeUncached(qreal dpr)
{
    // The size is in device pixels: 100x20 at dpr 1.5 gives 150x30.
    QImage buffer(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    buffer.setDevicePixelRatio(dpr);
    buffer.fill(Qt::transparent);
    {
        QPainter bp(&buffer);
        Compose(bp, false);
        Compose(bp, true);
    }
    return buffer;
}

void TskSkinControl::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    // The key: what the background shows besides size and scale.
    const quintptr state = quintptr(BackgroundState() * 2 + (isEnabled() ? 1 : 0)) & 0xFF;
    // The definition's address changes the key when another definition comes into use.
    const quintptr key = quintptr(Definition()) << 8 | state;
    const QImage& background =
        kept_.Get(size(), devicePixelRatioF(), key, [this](QPainter& bp) { Compose(bp, false); });
    QPainter p(this);
    // An opaque background with no blending lets the overlay go straight onto the widget, skipping
    // a buffer copy.
    if (kept_.Opaque() && !AlphaBlend()) {
        // Nothing shows through: the overlay can go straight over the copy.
        p.drawImage(0, 0, background);
        Compose(p, true);
        return;
    }
    // The overlay is drawn into a copy, so it never lands in the kept picture.
    QImage buffer = background;
    {
        QPainter bp(&buffer);
        Compose(bp, true);
    }
    if (AlphaBlend())
        p.setOpacity(AlphaBlendValue() / 255.0);
    p.drawImage(0, 0, buffer);
}

void TskSkinControl::enterEvent(QEnterEvent*)
{
    // The virtual hook runs before the user callback.
    MouseEnter();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TskSkinControl::leaveEvent(QEvent*)
{
    MouseLeave();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TskSkinControl::DrawDefaultImage(QPainter& p)
{
    p.fillRect(rect(), ColorToQColor(clBtnFace));
}

TskGraphicSkinControl::TskGraphicSkinControl(QWidget* parent) : TskSkinControl(parent) {}

int SkinHAlign(TAlignment a)
{
    // Every value other than right and centre, left included, maps to Qt::AlignLeft.
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// ---- resize modes ----

namespace {
QPoint Q(const TskPoint& pt) { return {pt.X, pt.Y}; }
bool NonZero(const TskPoint& pt) { return pt.X != 0 || pt.Y != 0; }
}  // namespace

TskResizeMode SkinResizeMode(const TskDataSkinCustomControl& d)
{
    // An empty skin rect means no picture is drawn at all.
    if (d.skinrect.IsEmpty())
        return rmNone;
    // The order matters: a nine-piece needs both coordinates of the bottom-right point. Horizontal
    // and vertical modes need either coordinate of their point, so a definition with both the
    // right-top and left-bottom points set is horizontal.
    if (d.rightbottompoint.X != 0 && d.rightbottompoint.Y != 0)
        return rmNinePiece;
    if (NonZero(d.righttoppoint))
        return rmHorizontal;
    if (NonZero(d.leftbottompoint))
        return rmVertical;
    return rmFixed;
}

TskNinePiece SkinNinePiece(const TskCornerKeys& corners, const TskStretchKeys& stretch,
                           const TskRect& rect, const TskRect& client)
{
    TskNinePiece cut;
    cut.rect = rect.ToQRect();
    cut.leftTop = Q(corners.lefttoppoint);
    cut.rightTop = Q(corners.righttoppoint);
    cut.leftBottom = Q(corners.leftbottompoint);
    cut.rightBottom = Q(corners.rightbottompoint);
    cut.client = client.ToQRect();
    cut.leftStretch = stretch.leftstretch;
    cut.topStretch = stretch.topstretch;
    cut.rightStretch = stretch.rightstretch;
    cut.bottomStretch = stretch.bottomstretch;
    return cut;
}

void DrawSkinRect(QPainter& p, const QImage& picture, const TskDataSkinCustomControl& d,
                  const TskRect& rect, const QRect& dest)
{
    const QRect piece = rect.ToQRect();
    switch (SkinResizeMode(d)) {
    case rmNone:
        return;
    case rmFixed:
        // The piece is drawn unscaled at dest's top-left; dest's size is ignored.
        DrawSkinPiece(p, picture, piece, QRect(dest.topLeft(), piece.size()));
        return;
    case rmHorizontal:
        // For example, a rect 100 wide with left-top X 10 and right-top X 80 passes 10 and 20.
        DrawSkinStrip(p, picture,
                      {piece, d.lefttoppoint.X, rect.Width() - d.righttoppoint.X, d.stretcheffect},
                      dest, Qt::Horizontal);
        return;
    case rmVertical:
        DrawSkinStrip(p, picture,
                      {piece, d.lefttoppoint.Y, rect.Height() - d.leftbottompoint.Y, d.stretcheffect},
                      dest, Qt::Vertical);
        return;
    case rmNinePiece:
        // Corner points that coincide on an axis leave nothing to cut, so nothing is drawn.
        if (d.rightbottompoint.X == d.lefttoppoint.X || d.rightbottompoint.Y == d.lefttoppoint.Y)
            return;
        // d serves as both the corner keys and the stretch keys.
        TskNinePiece cut = SkinNinePiece(d, d, rect, d.clientrect);
        cut.clientStretch = d.stretcheffect;
        DrawSkinNinePiece(p, picture, cut, dest);
        return;
    }
}

// ---- TskSkinCustomControl ----

TskSkinCustomControl::TskSkinCustomControl(QWidget* parent)
    : TskSkinControl(parent), textFont_(MakeFont(defaultFont_))
{
}

void TskSkinCustomControl::SetDefaultFont(const TFontDesc& f)
{
    defaultFont_ = f;
    // The font is rebuilt before the hooks, so ResolveLook reads it and the dropped background is
    // redrawn with it.
    textFont_ = MakeFont(f);
    setFont(textFont_);
    DefaultFontChanged();
    ResolveLook();
    DropBackground();
}

void TskSkinCustomControl::SetUseSkinFont(bool v)
{
    if (v == useSkinFont_)
        return;
    useSkinFont_ = v;
    ResolveLook();
    DropBackground();
}

bool TskSkinCustomControl::Accepts(const TskDataSkinControl& d) const
{
    // Only custom definitions pass, which keeps CustomDefinition's static cast valid.
    return dynamic_cast<const TskDataSkinCustomControl*>(&d) != nullptr;
}

TskResizeMode TskSkinCustomControl::ResizeMode() const
{
    const TskDataSkinCustomControl* d = CustomDefinition();
    return d ? SkinResizeMode(*d) : rmNone;
}

Qt::Orientations TskSkinCustomControl::SkinFixedSides() const
{
    switch (ResizeMode()) {
    // In horizontal mode the width stretches, so the height is what the skin fixes.
    case rmHorizontal: return Qt::Vertical;
    case rmVertical: return Qt::Horizontal;
    case rmFixed: return Qt::Horizontal | Qt::Vertical;
    default: return {};
    }
}

QSize TskSkinCustomControl::CalcSkinSize(QSize proposed) const
{
    const TskDataSkinCustomControl* d = CustomDefinition();
    if (!d)
        return proposed;
    const Qt::Orientations fixed = SkinFixedSides();
    // For example, rmHorizontal with a skin rect of 80x24 and a proposed 200x50 gives 200x24.
    return {fixed & Qt::Horizontal ? d->skinrect.Width() : proposed.width(),
            fixed & Qt::Vertical ? d->skinrect.Height() : proposed.height()};
}

QRect TskSkinCustomControl::SkinClientRect() const
{
    const TskDataSkinCustomControl* d = CustomDefinition();
    if (!d)
        return {};
    const TskRect& c = d->clientrect;
    const int dx = width() - d->skinrect.Width();
    const int dy = height() - d->skinrect.Height();
    // The rect grows with the control. Client (5,5,75,19) on an 80x24 skin at 120x24 gives dx 40
    // and spans (5,5) to (114,18).
    return QRect(QPoint(c.Left, c.Top), QPoint(c.Right + dx - 1, c.Bottom + dy - 1));
}

void TskSkinCustomControl::DrawSkinImage(QPainter& p)
{
    if (const TskDataSkinCustomControl* d = CustomDefinition())
        DrawSkinRect(p, SkinPicture(), *d, d->skinrect, rect());
}

void TskSkinCustomControl::SkinChanged()
{
    // The base runs first so CustomDefinition is current; the region is cut after ApplySkinSize
    // sets the size.
    TskSkinProperties::SkinChanged();
    const TskDataSkinCustomControl* d = CustomDefinition();
    picture_ = d ? SkinData()->ActivePicture(d->pictureindex) : QImage();
    ApplySkinSize();
    UpdateRegion();
    ResolveLook();
}

void TskSkinCustomControl::ApplySkinSize()
{
    // The size rule holds for every later move too: Qt bounds each geometry
    // change by these limits.
    const Qt::Orientations fixed = CustomDefinition() ? SkinFixedSides() : Qt::Orientations();
    const QSize skin = CalcSkinSize(size());
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const bool horizontal = o == Qt::Horizontal;
        // Sides the skin fixes get a fixed size. Sides fixed only by the previous skin are
        // released. Sides never constrained keep whatever limits they already have.
        if (fixed & o) {
            horizontal ? setFixedWidth(skin.width()) : setFixedHeight(skin.height());
        } else if (constrained_ & o) {
            horizontal ? setMinimumWidth(0) : setMinimumHeight(0);
            horizontal ? setMaximumWidth(QWIDGETSIZE_MAX) : setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    constrained_ = fixed;
    // The default size applies only without a definition, and only for dimensions above zero.
    if (!CustomDefinition() && (defaultWidth_ > 0 || defaultHeight_ > 0))
        resize(defaultWidth_ > 0 ? defaultWidth_ : width(),
               defaultHeight_ > 0 ? defaultHeight_ : height());
}

void TskSkinCustomControl::resizeEvent(QResizeEvent* e)
{
    TskSkinControl::resizeEvent(e);
    // The region is cut to the current size, so it must follow every resize.
    UpdateRegion();
}

void TskSkinCustomControl::UpdateRegion()
{
    const TskDataSkinCustomControl* d = CustomDefinition();
    const QImage mask = d ? SkinData()->ActivePicture(d->maskpictureindex) : QImage();
    if (mask.isNull() || width() < 1 || height() < 1) {
        // clearMask runs only when this control set a mask itself.
        if (masked_)
            clearMask();
        masked_ = false;
        return;
    }
    // The mask is cut like the picture; its white pixels fall outside the region.
    QImage shape(size(), QImage::Format_RGB32);
    // Starting white puts every area the mask picture leaves undrawn outside the region.
    shape.fill(Qt::white);
    {
        QPainter p(&shape);
        DrawSkinRect(p, mask, *d, d->skinrect, shape.rect());
    }
    setMask(QBitmap::fromImage(shape.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor)));
    masked_ = true;
}

QColor TskSkinCustomControl::TextColor() const
{
    // Disabled text is always grey, whatever the font's colour.
    return isEnabled() ? ColorToQColor(defaultFont_.Color) : ColorToQColor(clGrayText);
}

void DrawBevelFrame(QPainter& p, const QRect& r, TskSkinBorderStyle style)
{
    if (style == bvNone || r.width() < 1 || r.height() < 1)
        return;
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor light = ColorToQColor(clBtnHighlight);
    // bvFrame draws all four sides in shadow, bvRaised puts light at the top-left, and bvLowered
    // puts light at the bottom-right.
    const QColor topLeft = style == bvLowered ? shadow : style == bvRaised ? light : shadow;
    const QColor bottomRight = style == bvLowered ? light : shadow;
    // x2 and y2 are the last pixel column and row inside r.
    const int x2 = r.left() + r.width() - 1;
    const int y2 = r.top() + r.height() - 1;
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), y2, r.width(), 1, bottomRight);
    p.fillRect(x2, r.top(), 1, r.height(), bottomRight);
}

