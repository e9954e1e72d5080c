// Panels and splitters: the containers of the window.
#include "skin/SkinCtrls.h"

#include "toolkit/Align.h"

#include <QPainter>

// ---- TskSkinPanel ----

TskSkinPanel::TskSkinPanel(QWidget* parent) : TskSkinCustomControl(parent)
{
    SetSkinDataName(QStringLiteral("panel"));
    TskSkinCustomControl::SetDefaultFont({QStringLiteral("Arial"), 14, 0, clWindowText});
    resize(150, 150);
    // Sets the child margins at construction, before any skin data is applied, so children dock
    // inside the plain frame from the start.
    UpdateChildArea();
}

void TskSkinPanel::SetBorderStyle(TskSkinBorderStyle v)
{
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    // Border style changes the child margins as well as the look, so the child area is rebuilt
    // before the cached background is dropped.
    UpdateChildArea();
    DropBackground();
}

void TskSkinPanel::SetCaptionMode(bool v)
{
    if (v == captionMode_)
        return;
    captionMode_ = v;
    UpdateChildArea();
    DropBackground();
}

void TskSkinPanel::SetDefaultCaptionHeight(int v)
{
    if (v == defaultCaptionHeight_)
        return;
    defaultCaptionHeight_ = v;
    UpdateChildArea();
    DropBackground();
}

// Alignment, checked mode, glyph and caption text only change painting, so these setters drop the
// background without touching the margins.
void TskSkinPanel::SetDefaultAlignment(TAlignment v)
{
    if (v == defaultAlignment_)
        return;
    defaultAlignment_ = v;
    DropBackground();
}

void TskSkinPanel::SetCheckedMode(bool v)
{
    if (v == checkedMode_)
        return;
    checkedMode_ = v;
    DropBackground();
}

void TskSkinPanel::SetChecked(bool v)
{
    // There is no early return here: OnChecked fires and the background is redrawn even when the
    // value is unchanged. When checked mode and auto-enable are both on, every direct child widget
    // is enabled or disabled to match.
    checked_ = v;
    if (checkedMode_ && autoEnabledControls_)
        for (QObject* o : children())
            if (auto* w = qobject_cast<QWidget*>(o))
                w->setEnabled(v);
    if (OnChecked)
        OnChecked(this);
    DropBackground();
}

void TskSkinPanel::SetGlyph(const QImage& g)
{
    glyph_ = g;
    DropBackground();
}

void TskSkinPanel::SetCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    DropBackground();
}

bool TskSkinPanel::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinPanelControl*>(&d) != nullptr;
}

void TskSkinPanel::SkinChanged()
{
    TskSkinCustomControl::SkinChanged();
    // A new skin may bring a different client rect, so the margins are recomputed after the base
    // class has applied the skin.
    UpdateChildArea();
}

void TskSkinPanel::ResolveLook()
{
    const auto* d = DefinitionAs<TskDataSkinPanelControl>();
    // Without a panel definition the background picture is left null, which sends DrawSkinImage
    // past its first branch.
    bgPicture_ = d ? SkinData()->ActivePicture(d->bgpictureindex) : QImage();
    if (d) {
        TFontDesc font = UseSkinFont() ? d->FontDesc() : DefaultFont();
        captionFont_ = MakeFont(font);
        captionColor_ = ColorToQColor(d->fontcolor);
    }
}

void TskSkinPanel::UpdateChildArea()
{
    const TskDataSkinCustomControl* d = CustomDefinition();
    if (d && ResizeMode() != rmNone) {
        // Children lie in the client rect; a frameless nine-piece panel is all client.
        const bool whole = borderStyle_ == bvNone && !captionMode_ && ResizeMode() == rmNinePiece;
        const TskRect& c = d->clientrect;
        whole ? setContentsMargins(0, 0, 0, 0)
              : setContentsMargins(c.Left, c.Top, d->skinrect.Width() - c.Right,
                                   d->skinrect.Height() - c.Bottom);
    } else {
        // Docked inside the frame, and below the caption bar in caption mode.
        const int m = borderStyle_ == bvNone ? 0 : 1;
        // Example: bvNone in caption mode with caption height 20 gives margins (0, 20, 0, 0); any
        // other border style gives (1, 21, 1, 1).
        setContentsMargins(m, m + (captionMode_ ? defaultCaptionHeight_ : 0), m, m);
    }
    // Re-lays out the aligned children against the new margins.
    AlignControls(this);
}

void TskSkinPanel::DrawDefaultImage(QPainter& p)
{
    p.fillRect(rect(), ColorToQColor(clBtnFace));
    DrawBevelFrame(p, rect(), borderStyle_);
    if (!captionMode_)
        return;
    const QRect bar(0, 0, width(), defaultCaptionHeight_);
    DrawBevelFrame(p, bar, bvFrame);
    p.setFont(TextFont());
    p.setPen(TextColor());
    // The caption text is inset 4 pixels from each end of the bar.
    p.drawText(bar.adjusted(4, 0, -4, 0), SkinHAlign(defaultAlignment_) | Qt::AlignVCenter, caption_);
}

void TskSkinPanel::DrawSkinImage(QPainter& p)
{
    const auto* d = DefinitionAs<TskDataSkinPanelControl>();
    const QImage& picture = SkinPicture();
    // The first match wins: a background picture is tiled over the whole panel; a panel that is
    // not nine-piece uses the base drawing; a frameless, captionless nine-piece panel tiles its
    // client piece; otherwise the full nine-piece is drawn. The skin caption is drawn on top in
    // each case.
    if (!bgPicture_.isNull()) {
        TileSkinPiece(p, bgPicture_, bgPicture_.rect(), rect(), {0, 0});
    } else if (ResizeMode() != rmNinePiece) {
        TskSkinCustomControl::DrawSkinImage(p);
    } else if (borderStyle_ == bvNone && !captionMode_) {
        // The client rect is relative to the skin rect, so it is shifted by the skin rect's origin
        // to find the piece in the skin picture.
        const QRect client = d->clientrect.ToQRect().translated(d->skinrect.Left, d->skinrect.Top);
        TileSkinPiece(p, picture, client, rect(), {0, 0});
    } else {
        // Only the frame strips are composed; the client piece is tiled straight in.
        const TskNinePiece cut = SkinNinePiece(*d, *d, d->skinrect, d->clientrect);
        DrawSkinNinePiece(p, picture, cut, rect());
    }
    DrawSkinCaption(p, *d);
}

void TskSkinPanel::DrawSkinCaption(QPainter& p, const TskDataSkinPanelControl& d)
{
    if (d.captionrect.IsEmpty() || caption_.isEmpty())
        return;
    QRect r = d.captionrect.ToQRect();
    // Stretches the caption rect by however much the panel is wider than its skin. Example: skin
    // width 100, caption right edge 80, panel width 150 gives a right edge of 130.
    r.setRight(r.right() + width() - d.skinrect.Width());
    if (checkedMode_) {
        const TskRect& box = checked_ ? d.checkimagerect : d.uncheckimagerect;
        const QRect piece = box.ToQRect();
        // Centres the check box vertically. Example: caption top 2, height 20, box height 12 gives
        // a box top of 2 + 10 - 6 = 6.
        DrawSkinPiece(p, SkinPicture(), piece,
                      QRect(QPoint(r.left(), r.top() + r.height() / 2 - piece.height() / 2),
                            piece.size()));
        // The text starts after the box plus spacing_.
        r.setLeft(r.left() + piece.width() + spacing_);
    }
    p.setFont(captionFont_);
    p.setPen(captionColor_);
    p.drawText(r, SkinHAlign(d.alignment) | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

// ---- TskSkinSplitter ----

TskSkinSplitter::TskSkinSplitter(QWidget* parent) : TSplitter(parent)
{
    SetSkinDataName(QStringLiteral("vsplitter"));
}

void TskSkinSplitter::SetTransparent(bool v)
{
    if (v == transparent_)
        return;
    transparent_ = v;
    update();
}

bool TskSkinSplitter::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinSplitterControl*>(&d) != nullptr;
}

void TskSkinSplitter::SkinChanged()
{
    TskSkinProperties::SkinChanged();
    const auto* d = DefinitionAs<TskDataSkinSplitterControl>();
    picture_ = d ? SkinData()->ActivePicture(d->pictureindex) : QImage();
    const QRect grip = d ? d->gripperrect.ToQRect() : QRect();
    // An empty gripper rect gives no grip image. A transparent gripper has its key colour removed;
    // otherwise the piece is copied, clipped to the picture bounds.
    grip_ = grip.isEmpty() ? QImage()
            : d->grippertransparent
                ? SkinPieceWithTransparentColor(picture_, grip, ColorToQColor(d->grippertransparentcolor).rgb())
                : picture_.copy(grip.intersected(picture_.rect()));
    // A splitter without skin data keeps the thickness it was given.
    if (!SkinData())
        return;
    // A horizontal splitter takes its thickness from the skin height, a vertical one from the skin
    // width, and it falls back to defaultSize_ when there is no definition.
    const int thickness = !d ? defaultSize_
                          : Horizontal() ? d->skinrect.Height()
                                         : d->skinrect.Width();
    Horizontal() ? resize(width(), thickness) : resize(thickness, height());
    // The splitter's size has changed, so the parent's aligned controls are laid out again.
    if (parentWidget())
        AlignControls(parentWidget());
}

void TskSkinSplitter::paintEvent(QPaintEvent* e)
{
    const auto* d = DefinitionAs<TskDataSkinSplitterControl>();
    // Falls back to the plain splitter painting when there is no definition, when transparent is
    // set, or when the splitter fills the client area.
    if (!d || transparent_ || Align() == alClient) {
        TSplitter::paintEvent(e);
        return;
    }
    QPainter p(this);
    const TskRect& r = d->skinrect;
    // The strip keeps fixed end pieces. Example: a horizontal skin 40 wide with lefttoppoint.X 5
    // and righttoppoint.X 35 keeps 5 pixels at each end.
    const TskStrip strip = Horizontal()
        ? TskStrip{r.ToQRect(), d->lefttoppoint.X, r.Width() - d->righttoppoint.X, d->stretcheffect}
        : TskStrip{r.ToQRect(), d->lefttoppoint.Y, r.Height() - d->leftbottompoint.Y,
                   d->stretcheffect};
    DrawSkinStrip(p, picture_, strip, rect(), Horizontal() ? Qt::Horizontal : Qt::Vertical);
    if (!grip_.isNull())
        p.drawImage(QPoint(width() / 2 - grip_.width() / 2, height() / 2 - grip_.height() / 2), grip_);
}

