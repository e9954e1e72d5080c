// The buttons and the check box.
#include "skin/SkinCtrls.h"

#include "skin/SkinAccessible.h"
#include "toolkit/ImageList.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>

// ---- TskSkinButton ----

TskSkinButton::TskSkinButton(QWidget* parent) : TskSkinCustomControl(parent)
{
    // Constructed controls are focusable at 75 by 25 pixels. The timer below only clicks while the
    // left button is held and the pointer is inside, so dragging out pauses the repeat without
    // stopping the timer.
    SetSkinDataName(QStringLiteral("button"));
    resize(75, 25);
    SetCanFocused(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        if (pressed_ && mouseIn_)
            Click();
    });
}

// This calls SkinChanged rather than update because SkinFixedSides depends on useSkinSize_, so the
// size rules must be applied again.
void TskSkinButton::SetUseSkinSize(bool v)
{
    if (v == useSkinSize_)
        return;
    useSkinSize_ = v;
    SkinChanged();
}

void TskSkinButton::SetUseSkinFontColor(bool v)
{
    if (v == useSkinFontColor_)
        return;
    useSkinFontColor_ = v;
    update();
}

// The accelerator is grabbed again here because UpdateAccelerator grabs only for focusable
// buttons. Turning focus off also drops the Alt shortcut.
void TskSkinButton::SetCanFocused(bool v)
{
    canFocused_ = v;
    setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
    UpdateAccelerator();
}

// Watching the top window lets Enter reach this button even when another control has focus. The
// watch is renewed on ParentChange, because reparenting changes window().
void TskSkinButton::SetDefault(bool v)
{
    default_ = v;
    WatchWindowKeys();
}

void TskSkinButton::SetCancel(bool v)
{
    cancel_ = v;
    WatchWindowKeys();
}

// The sibling calls pass false, so they never recurse further. Lowering a button this way does not
// click it.
void TskSkinButton::SetDown(bool v)
{
    if (down_ == v)
        return;
    down_ = v;
    // Within a group only one button stays down.
    if (v && groupIndex_ != 0 && parentWidget())
        for (QObject* o : parentWidget()->children())
            if (auto* b = qobject_cast<TskSkinButton*>(o); b && b != this && b->groupIndex_ == groupIndex_)
                b->SetDown(false);
    update();
}

// A nonzero group turns focus off. Setting the index back to 0 leaves it off until
// SetCanFocused(true) is called.
void TskSkinButton::SetGroupIndex(int v)
{
    groupIndex_ = v;
    if (v != 0)
        SetCanFocused(false);
}

void TskSkinButton::SetCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    UpdateAccelerator();
    ResolveLook();
    update();
}

void TskSkinButton::SetGlyph(const QImage& g)
{
    glyph_ = g;
    ResolveLook();
    update();
}

void TskSkinButton::SetNumGlyphs(int v)
{
    numGlyphs_ = std::max(1, v);
    ResolveLook();
    update();
}

// The caption font and size are measured once here, so painting does no measuring. Example: a
// 40-pixel glyph with numGlyphs_ 2 gives w = 20, so the normal face is x 0..19 and the disabled
// face is x 20..39. With numGlyphs_ 1 the disabled state reuses the normal face, and any faces
// after the second are never shown.
void TskSkinButton::ResolveLook()
{
    const auto* d = DefinitionAs<TskDataSkinButtonControl>();
    captionFont_ = d && UseSkinFont() ? MakeFont(d->FontDesc()) : TextFont();
    const QFontMetrics fm(captionFont_);
    captionWidth_ = caption_.isEmpty() ? 0 : fm.size(Qt::TextShowMnemonic, caption_).width();
    captionHeight_ = fm.height();
    // The glyph holds its faces side by side: normal, then disabled.
    for (int state = 0; state < 2; ++state) {
        const int w = glyph_.width() / numGlyphs_;
        glyphs_[state] = glyph_.isNull() ? QImage()
                         : glyph_.copy((state == 1 && numGlyphs_ > 1 ? 1 : 0) * w, 0, w, glyph_.height());
    }
}

// The value runs from 0 to 3: pressed adds 2 and active adds 1, so a pressed, hovered button gives
// 3.
int TskSkinButton::BackgroundState() const
{
    return (ShowsPressed() ? 2 : 0) + (ShowsActive() ? 1 : 0);
}

void TskSkinButton::SetLayout(TButtonLayout v)
{
    layout_ = v;
    update();
}

void TskSkinButton::SetMargin(int v)
{
    margin_ = v;
    update();
}

void TskSkinButton::SetSpacing(int v)
{
    spacing_ = v;
    update();
}

void TskSkinButton::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TskSkinButton::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinButtonControl*>(&d) != nullptr;
}

Qt::Orientations TskSkinButton::SkinFixedSides() const
{
    // Without the skin size the state picture is stretched to any size.
    return useSkinSize_ ? TskSkinCustomControl::SkinFixedSides() : Qt::Orientations();
}

// For an ungrouped button, being down is not enough. Dragged out while held, it draws raised
// again, while a held Space or a group keeps it drawn pressed.
bool TskSkinButton::ShowsPressed() const
{
    return down_ && (mouseIn_ || spaceHeld_ || groupIndex_ != 0);
}

bool TskSkinButton::ShowsActive() const
{
    return mouseIn_ || (canFocused_ && hasFocus());
}

// The glyph and text are laid out as one centred block. Example: a 16x16 glyph, 40x14 text,
// spacing 4, blGlyphLeft, a 75x25 area and a negative margin give a 60x16 block at (7,4). The
// glyph lands at (7,4) and the text rect is (27,4,40,16).
void TskSkinButton::DrawCaption(QPainter& p, const QRect& area, const QColor& color) const
{
    const QImage& glyph = glyphs_[isEnabled() ? 0 : 1];
    const int textW = captionWidth_;
    const int textH = captionHeight_;
    const bool vertical = layout_ == blGlyphTop || layout_ == blGlyphBottom;
    // The spacing counts only when both a glyph and a caption are present.
    const int gap = glyph.isNull() || caption_.isEmpty() ? 0 : spacing_;
    const int blockW = vertical ? std::max(glyph.width(), textW) : glyph.width() + gap + textW;
    const int blockH = vertical ? glyph.height() + gap + textH : std::max(glyph.height(), textH);
    QPoint origin(area.left() + (area.width() - blockW) / 2, area.top() + (area.height() - blockH) / 2);
    // A non-negative margin pins horizontal layouts to an edge. blGlyphLeft uses the left edge,
    // and blGlyphRight uses the right: with margin 3 in the example, x = 75 - 3 - 60 = 12.
    // Vertical layouts ignore the margin.
    if (margin_ >= 0 && !vertical)
        origin.setX(layout_ == blGlyphLeft ? area.left() + margin_ : area.left() + area.width() - margin_ - blockW);
    // Pressed content shifts one pixel down and right to look sunken.
    if (ShowsPressed())
        origin += QPoint(1, 1);
    QRect glyphRect, textRect;
    switch (layout_) {
    case blGlyphLeft:
        glyphRect = QRect(origin.x(), origin.y() + (blockH - glyph.height()) / 2, glyph.width(), glyph.height());
        textRect = QRect(origin.x() + glyph.width() + gap, origin.y(), textW, blockH);
        break;
    case blGlyphRight:
        textRect = QRect(origin.x(), origin.y(), textW, blockH);
        glyphRect = QRect(origin.x() + textW + gap, origin.y() + (blockH - glyph.height()) / 2, glyph.width(), glyph.height());
        break;
    case blGlyphTop:
        glyphRect = QRect(origin.x() + (blockW - glyph.width()) / 2, origin.y(), glyph.width(), glyph.height());
        textRect = QRect(origin.x(), origin.y() + glyph.height() + gap, blockW, textH);
        break;
    case blGlyphBottom:
        textRect = QRect(origin.x(), origin.y(), blockW, textH);
        glyphRect = QRect(origin.x() + (blockW - glyph.width()) / 2, origin.y() + textH + gap, glyph.width(), glyph.height());
        break;
    }
    if (!glyph.isNull())
        p.drawImage(glyphRect.topLeft(), glyph);
    p.setFont(captionFont_);
    p.setPen(color);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption_);
}

void TskSkinButton::DrawDefaultImage(QPainter& p)
{
    const bool pressed = ShowsPressed();
    const bool hot = ShowsActive();
    // Without a skin the face colour reflects pressed, hot or plain, in that order of priority.
    const TColor face = pressed ? clSkinDownFace : hot ? clSkinHotFace : clBtnFace;
    p.fillRect(rect(), ColorToQColor(face));
    p.setPen(ColorToQColor(pressed || hot ? clNavy : clBtnShadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TskSkinButton::DrawDefaultOverlay(QPainter& p)
{
    DrawCaption(p, rect(), TextColor());
}

void TskSkinButton::DrawSkinImage(QPainter& p)
{
    const auto* d = DefinitionAs<TskDataSkinButtonControl>();
    // Missing pictures fall back in a chain: active falls back to normal, and pressed falls back
    // to active.
    const TskRect active = d->activeskinrect.IsEmpty() ? d->skinrect : d->activeskinrect;
    const TskRect pressed = d->downskinrect.IsEmpty() ? active : d->downskinrect;
    // A disabled button without a picture of its own keeps the normal one but greys its text.
    const TskRect& face = !isEnabled()   ? (d->disabledskinrect.IsEmpty() ? d->skinrect : d->disabledskinrect)
                          : ShowsPressed() ? pressed
                          : ShowsActive()  ? active
                                           : d->skinrect;
    // With the skin size or a nine-piece resize the definition-aware DrawSkinRect is used.
    // Otherwise the chosen piece is stretched to the whole control.
    if (useSkinSize_ || ResizeMode() == rmNinePiece)
        DrawSkinRect(p, SkinPicture(), *d, face, rect());
    else
        DrawSkinPiece(p, SkinPicture(), face.ToQRect(), rect());
}

void TskSkinButton::DrawSkinOverlay(QPainter& p)
{
    const auto* d = DefinitionAs<TskDataSkinButtonControl>();
    const bool disabled = !isEnabled();
    TColor color = disabled         ? d->disabledfontcolor
                   : ShowsPressed() ? d->downfontcolor
                   : ShowsActive()  ? d->activefontcolor
                                    : d->fontcolor;
    // With useSkinFontColor_ off, every enabled state uses the default font colour. The disabled
    // state keeps the skin's disabled colour.
    if (!disabled && !useSkinFontColor_)
        color = DefaultFont().Color;
    // The client rect moves with the size either way.
    const QRect area = SkinClientRect();
    DrawCaption(p, area, ColorToQColor(color));
    // The dotted focus frame is drawn only when the definition asks for it.
    if (d->showfocus && hasFocus()) {
        p.setPen(QPen(ColorToQColor(color), 1, Qt::DotLine));
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void TskSkinButton::MouseEnter()
{
    mouseIn_ = true;
    update();
}

void TskSkinButton::MouseLeave()
{
    // A focused default button stays lit: Enter still goes to it.
    mouseIn_ = default_ && hasFocus();
    update();
}

// A grouped button acts on press: if it is up, it goes down and clicks at once, and pressing one
// already down does nothing now. An ungrouped button goes down here and clicks on release.
// wasDown_ keeps the state before the press for the release handler.
void TskSkinButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (canFocused_)
        setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    mouseIn_ = true;
    wasDown_ = down_;
    if (groupIndex_ != 0) {
        if (!down_) {
            SetDown(true);
            Click();
        }
    } else {
        SetDown(true);
        // Repeat clicks come every repeatInterval_ after the press, and the release adds one more.
        // Held over three intervals and released inside, the button gives four clicks.
        if (repeatMode_)
            repeat_.start(repeatInterval_);
    }
    update();
}

void TskSkinButton::mouseMoveEvent(QMouseEvent* e)
{
    // While held the button grabs the mouse: follow the pointer in and out.
    if (!pressed_)
        return;
    const bool inside = rect().contains(e->position().toPoint());
    if (inside != mouseIn_) {
        mouseIn_ = inside;
        update();
    }
}

void TskSkinButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    repeat_.stop();
    pressed_ = false;
    // The pointer test at release decides whether this counts as a click.
    mouseIn_ = rect().contains(e->position().toPoint());
    if (groupIndex_ == 0) {
        // Released outside: up again without a click.
        Release(mouseIn_);
    } else if (allowAllUp_ && wasDown_ && mouseIn_) {
        SetDown(false);
        Click();
    }
    update();
}

// The click needs the button to have been down at release, so a button already raised gives no
// click.
void TskSkinButton::Release(bool click)
{
    const bool wasDown = down_;
    SetDown(false);
    if (click && wasDown)
        Click();
}

void TskSkinButton::keyPressEvent(QKeyEvent* e)
{
    // Non-focusable buttons take no Space or Enter and pass every key on.
    if (!canFocused_) {
        TskSkinCustomControl::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Space:
        // Space lowers the button once, ignoring auto-repeat and a mouse press in progress. The
        // click comes on the Space release below.
        if (!e->isAutoRepeat() && !pressed_) {
            spaceHeld_ = true;
            SetDown(true);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the focused button clicks at once, without drawing it pressed.
        Click();
        return;
    default:
        TskSkinCustomControl::keyPressEvent(e);
    }
}

void TskSkinButton::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && spaceHeld_) {
        spaceHeld_ = false;
        Release(true);
        return;
    }
    TskSkinCustomControl::keyReleaseEvent(e);
}

void TskSkinButton::focusInEvent(QFocusEvent* e)
{
    TskSkinCustomControl::focusInEvent(e);
    update();
}

void TskSkinButton::focusOutEvent(QFocusEvent* e)
{
    // Focus leaving while Space is held raises the button without a click.
    if (spaceHeld_) {
        spaceHeld_ = false;
        Release(false);
    }
    // This undoes the lit state MouseLeave kept for a focused default button: it stays lit only if
    // the pointer is still over it.
    if (default_)
        mouseIn_ = underMouse();
    TskSkinCustomControl::focusOutEvent(e);
    update();
}

// The old shortcut is released first so a changed caption leaves no stale grab. A caption like
// "&Save" gives the mnemonic Alt+S. An empty sequence or a non-focusable button leaves
// accelerator_ at 0.
void TskSkinButton::UpdateAccelerator()
{
    if (accelerator_ != 0)
        releaseShortcut(accelerator_);
    accelerator_ = 0;
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (canFocused_ && !key.isEmpty())
        accelerator_ = grabShortcut(key);
}

void TskSkinButton::WatchWindowKeys()
{
    // A parentless button is its own window, and it never filters itself.
    QWidget* top = window();
    if (watchedWindow_ == top)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    if (top != this)
        top->installEventFilter(this);
}

bool TskSkinButton::event(QEvent* e)
{
    // The id is compared only when nonzero, so shortcut 0 never matches. The event is consumed
    // even when the button is disabled, so nothing else acts on it.
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == accelerator_
        && accelerator_ != 0) {
        if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            Click();
        }
        return true;
    }
    if (e->type() == QEvent::ParentChange && (default_ || cancel_))
        WatchWindowKeys();
    return TskSkinCustomControl::event(e);
}

bool TskSkinButton::eventFilter(QObject* watched, QEvent* e)
{
    // Enter or Escape that no control of the window took: the dialog keys.
    if (watched == watchedWindow_ && e->type() == QEvent::KeyPress && canFocused_ && isVisible() && isEnabled()) {
        // The filter needs a visible, enabled, focusable button. Returning true consumes the key.
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if ((enter && default_) || (key == Qt::Key_Escape && cancel_)) {
            Click();
            return true;
        }
    }
    return TskSkinCustomControl::eventFilter(watched, e);
}

// ---- TskSkinXFormButton ----

TskSkinXFormButton::TskSkinXFormButton(QWidget* parent) : TskSkinButton(parent)
{
    // Form buttons are never focusable, so they get no accelerator, no Space or Enter handling,
    // and no dialog keys.
    SetCanFocused(false);
}

// The default size follows the picture. Dropping the background forces the next paint to draw the
// new image.
void TskSkinXFormButton::SetDefImage(const QImage& img)
{
    defImage_ = img;
    if (!img.isNull()) {
        SetDefaultWidth(img.width());
        SetDefaultHeight(img.height());
    }
    DropBackground();
}

void TskSkinXFormButton::DrawDefaultImage(QPainter& p)
{
    if (defImage_.isNull()) {
        TskSkinButton::DrawDefaultImage(p);
        return;
    }
    const bool pressed = ShowsPressed();
    const bool hot = ShowsActive();
    // A missing pressed or hot picture falls back to the plain one.
    const QImage& face = pressed && !defDownImage_.isNull() ? defDownImage_
                         : hot && !defActiveImage_.isNull() ? defActiveImage_
                                                            : defImage_;
    p.drawImage(rect(), face);
}

void TskSkinXFormButton::DrawDefaultOverlay(QPainter& p)
{
    if (defImage_.isNull()) {
        TskSkinButton::DrawDefaultOverlay(p);
        return;
    }
    const bool pressed = ShowsPressed();
    const bool hot = ShowsActive();
    // Disabled text always uses the system grey text colour.
    const QColor color = !isEnabled() ? ColorToQColor(clGrayText)
                         : pressed    ? ColorToQColor(defDownFontColor_)
                         : hot        ? ColorToQColor(defActiveFontColor_)
                                      : TextColor();
    DrawCaption(p, rect(), color);
}

// ---- TskSkinCheckRadioBox ----

TskSkinCheckRadioBox::TskSkinCheckRadioBox(QWidget* parent) : TskSkinCustomControl(parent)
{
    SetSkinDataName(QStringLiteral("checkbox"));
    resize(150, 25);
    SetCanFocused(true);
}

// Unchecking a grayed box leaves state_ grayed while checked_ becomes false. A radio reports
// OnClick only when it becomes checked, so siblings cleared by UncheckGroup stay silent. A check
// box reports every call, including unchecking.
void TskSkinCheckRadioBox::SetChecked(bool v)
{
    checked_ = v;
    if (v)
        state_ = cbChecked;
    else if (state_ != cbGrayed)
        state_ = cbUnchecked;
    if (v)
        UncheckGroup();
    update();
    SkinAccessibility::StateChanged(this);
    if (OnClick && (!radio_ || v))
        OnClick(this);
}

// Unlike SetChecked, this reports OnClick for every state, radios included.
void TskSkinCheckRadioBox::SetState(TCheckBoxState s)
{
    state_ = s;
    checked_ = s == cbChecked;
    if (checked_)
        UncheckGroup();
    update();
    SkinAccessibility::StateChanged(this);
    if (OnClick)
        OnClick(this);
}

// Only siblings with the same nonzero group that are checked are cleared, through
// SetChecked(false). Grouped check boxes therefore still fire OnClick for their unchecking.
void TskSkinCheckRadioBox::UncheckGroup()
{
    if (groupIndex_ == 0 || !parentWidget())
        return;
    for (QObject* o : parentWidget()->children())
        if (auto* b = qobject_cast<TskSkinCheckRadioBox*>(o);
            b && b != this && b->groupIndex_ == groupIndex_ && b->checked_)
            b->SetChecked(false);
}

void TskSkinCheckRadioBox::SetRadio(bool v)
{
    radio_ = v;
    update();
}

void TskSkinCheckRadioBox::SetFlat(bool v)
{
    if (v == flat_)
        return;
    flat_ = v;
    // Only the framed look takes its size from the skin.
    SkinChanged();
}

void TskSkinCheckRadioBox::SetCanFocused(bool v)
{
    canFocused_ = v;
    setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void TskSkinCheckRadioBox::SetImages(TImageList* images)
{
    images_ = images;
    update();
}

void TskSkinCheckRadioBox::SetImageIndex(int v)
{
    imageIndex_ = v;
    update();
}

void TskSkinCheckRadioBox::SetCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    ResolveLook();
    update();
}

// Clicking a checked radio does nothing. With allowGrayed_ a check box cycles from unchecked to
// grayed to checked and back.
void TskSkinCheckRadioBox::Toggle()
{
    if (radio_) {
        if (!checked_)
            SetChecked(true);
        return;
    }
    if (allowGrayed_) {
        SetState(state_ == cbUnchecked ? cbGrayed : state_ == cbGrayed ? cbChecked : cbUnchecked);
        return;
    }
    SetChecked(!checked_);
}

bool TskSkinCheckRadioBox::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinCheckRadioControl*>(&d) != nullptr;
}

Qt::Orientations TskSkinCheckRadioBox::SkinFixedSides() const
{
    return flat_ ? Qt::Orientations() : TskSkinCustomControl::SkinFixedSides();
}

void TskSkinCheckRadioBox::DrawCaption(QPainter& p, int x, const QRect& area, const QColor& color) const
{
    // An image from the list is drawn centred vertically, and the text then starts 5 pixels after
    // it.
    if (images_ && imageIndex_ >= 0 && imageIndex_ < images_->Count()) {
        images_->Draw(p, x, area.top() + area.height() / 2 - images_->Height() / 2, imageIndex_, isEnabled());
        x += images_->Width() + 5;
    }
    const QRect text(x, area.top(), area.right() + 1 - x, area.height());
    p.setFont(captionFont_);
    p.setPen(color);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
    if (canFocused_ && hasFocus()) {
        // The focus frame hugs the caption (width + 4) but never runs past the text rect's width +
        // 2.
        const int w = std::min(captionWidth_ + 4, text.width() + 2);
        p.setPen(QPen(color, 1, Qt::DotLine));
        p.drawRect(QRect(x - 2, area.top() + 2, w, area.height() - 5));
    }
}

void TskSkinCheckRadioBox::DrawDefaultImage(QPainter& p)
{
    if (!flat_)
        p.fillRect(rect(), ColorToQColor(clBtnFace));
}

void TskSkinCheckRadioBox::DrawDefaultOverlay(QPainter& p)
{
    // The 14x14 box sits at x 3 and is centred vertically: a height of 25 puts its top at 5.
    const QRect box(3, height() / 2 - 7, 14, 14);
    p.fillRect(box, state_ == cbGrayed ? ColorToQColor(clBtnFace) : ColorToQColor(clWindow));
    p.setPen(ColorToQColor(mouseIn_ ? clNavy : clBtnShadow));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    const QColor mark = isEnabled() ? ColorToQColor(clWindowText) : ColorToQColor(clGrayText);
    if (state_ != cbUnchecked) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        if (radio_) {
            p.setBrush(mark);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(box).adjusted(4, 4, -4, -4));
        } else {
            QPen pen(mark, 2);
            p.setPen(pen);
            const QPointF o = box.topLeft();
            // The check mark is drawn as two strokes inside the box: down from (3,7) to (6,10),
            // then up to (11,4).
            p.drawPolyline(QPolygonF({o + QPointF(3, 7), o + QPointF(6, 10), o + QPointF(11, 4)}));
        }
        p.restore();
    }
    // The caption starts at x 22, past the box and a small gap.
    DrawCaption(p, 22, rect(), isEnabled() ? ColorToQColor(DefaultFont().Color) : ColorToQColor(clGrayText));
}

namespace {
// Each channel halfway toward white, rounding halves up; clear pixels stay clear.
QImage MixedHalfwayToWhite(QImage img)
{
    // Example: a channel of 100 becomes (100 + 256) / 2 = 178, 0 becomes 128, and 255 stays 255.
    // qRgb writes full alpha, so half-transparent pixels come out opaque.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 0)
                line[x] = qRgb((qRed(line[x]) + 256) / 2, (qGreen(line[x]) + 256) / 2, (qBlue(line[x]) + 256) / 2);
    }
    return img;
}

const TskRect& Given(const TskRect& r, const TskRect& fallback)
{
    return r.IsEmpty() ? fallback : r;
}
}  // namespace

QImage TskSkinCheckRadioBox::CutCheckImage(const TskDataSkinCheckRadioControl& d, TCheckBoxState state,
                                           TCheckLook look) const
{
    // A grayed state is drawn from the checked pictures, then lightened below.
    const bool check = state != cbUnchecked;
    const TskRect& plain = check ? d.checkimagerect : d.uncheckimagerect;
    const TskRect& piece = look == lkDisabled
        ? Given(check ? d.unenabledcheckimagerect : d.unenableduncheckimagerect, plain)
        : look == lkHot ? Given(check ? d.activecheckimagerect : d.activeuncheckimagerect, plain)
                        : plain;
    // A null image is returned when the piece is missing or falls outside the picture, and the
    // overlay then draws no mark.
    if (piece.IsEmpty())
        return {};
    const QImage picture = SkinPicture();
    const QRect r = piece.ToQRect();
    if (!picture.rect().contains(r))
        return {};
    // The image's bottom-left pixel names its see-through colour.
    const QImage image = SkinPieceWithTransparentColor(picture, r, picture.pixel(r.left(), r.bottom()));
    return state == cbGrayed ? MixedHalfwayToWhite(image) : image;
}

// All nine images (three states by three looks) are cut once here, so painting only indexes them.
// Without a definition every one is null.
void TskSkinCheckRadioBox::ResolveLook()
{
    const auto* d = DefinitionAs<TskDataSkinCheckRadioControl>();
    captionFont_ = d && UseSkinFont() ? MakeFont(d->FontDesc()) : TextFont();
    captionWidth_ = QFontMetrics(captionFont_).horizontalAdvance(caption_);
    for (const TCheckBoxState state : {cbUnchecked, cbChecked, cbGrayed})
        for (const TCheckLook look : {lkPlain, lkHot, lkDisabled})
            checkImages_[state][look] = d ? CutCheckImage(*d, state, look) : QImage();
}

const QImage& TskSkinCheckRadioBox::CheckImage() const
{
    // The disabled look wins over hot.
    return checkImages_[state_][!isEnabled() ? lkDisabled : mouseIn_ ? lkHot : lkPlain];
}

int TskSkinCheckRadioBox::BackgroundState() const
{
    return mouseIn_ ? 1 : 0;
}

void TskSkinCheckRadioBox::DrawSkinImage(QPainter& p)
{
    // Flat, the parent shows through: nothing is drawn behind the image and caption.
    if (flat_)
        return;
    const auto* d = DefinitionAs<TskDataSkinCheckRadioControl>();
    const bool hot = mouseIn_ && isEnabled();
    // The active picture is used only when the box is enabled and under the pointer, and falls
    // back to the normal one.
    DrawSkinRect(p, SkinPicture(), *d, hot ? Given(d->activeskinrect, d->skinrect) : d->skinrect, rect());
}

void TskSkinCheckRadioBox::DrawSkinOverlay(QPainter& p)
{
    const auto* d = DefinitionAs<TskDataSkinCheckRadioControl>();
    const QImage& image = CheckImage();
    // A missing image still reserves 16x16, so in the flat look the caption starts at 16 + 7 = 23.
    const QSize imageSize = image.isNull() ? QSize(16, 16) : image.size();
    if (flat_) {
        if (!image.isNull())
            p.drawImage(QRect(QPoint(3, height() / 2 - imageSize.height() / 2), imageSize), image);
        DrawCaption(p, imageSize.width() + 7, rect(),
                    ColorToQColor(isEnabled() ? d->framefontcolor : d->unenabledfontcolor));
        return;
    }
    const bool hot = mouseIn_ && isEnabled();
    // The growth is measured against the skin's own size. Example: a 150x25 skin rect on a 200x30
    // control gives dx 50 and dy 5. The text area stretches both ways, while the image area grows
    // only in height.
    const int dx = width() - d->skinrect.Width();
    const int dy = height() - d->skinrect.Height();
    if (!image.isNull()) {
        const QRect area = d->checkimagearea.ToQRect().adjusted(0, 0, 0, dy);
        const QPoint at(area.left() + (area.width() - imageSize.width()) / 2,
                        area.top() + area.height() / 2 - imageSize.height() / 2);
        p.drawImage(QRect(at, imageSize), image);
    }
    const TColor color = !isEnabled() ? d->unenabledfontcolor : hot ? d->activefontcolor : d->fontcolor;
    const QRect text = d->textarea.ToQRect().adjusted(0, 0, dx, dy);
    DrawCaption(p, text.left(), text, ColorToQColor(color));
}

void TskSkinCheckRadioBox::MouseEnter()
{
    mouseIn_ = true;
    update();
}

void TskSkinCheckRadioBox::MouseLeave()
{
    mouseIn_ = false;
    update();
}

// A press only focuses and lights the box. The toggle waits for a release inside.
void TskSkinCheckRadioBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (canFocused_)
        setFocus(Qt::MouseFocusReason);
    mouseIn_ = true;
    update();
}

void TskSkinCheckRadioBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    mouseIn_ = rect().contains(e->position().toPoint());
    if (mouseIn_)
        Toggle();
    update();
}

void TskSkinCheckRadioBox::keyPressEvent(QKeyEvent* e)
{
    // Unlike the button, Space acts on press, and every auto-repeat toggles again.
    if (canFocused_ && e->key() == Qt::Key_Space) {
        Toggle();
        return;
    }
    TskSkinCustomControl::keyPressEvent(e);
}
