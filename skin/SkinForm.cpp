/*
 * Turns a QWidget into a frameless window and draws its frame itself, either from the loaded
 * skin's main picture or as a built-in bevelled frame. An event filter on the widget sends
 * painting, resizing, state changes, mouse and activation to the handlers below, and the skin
 * change events both rebuild the frame's caption and button objects and pass on to the controls
 * inside. Apply does the full rebuild: it recreates the objects, sets button visibility and size
 * limits and computes the geometry. UpdateGeometry places the objects and buttons and keeps the
 * widget's contents margins equal to the client rect. Maximize, restore, minimize and the system
 * menu also run through this class.
 */
#include "skin/SkinForm.h"
#include "skin/SkinAccessible.h"

#include "skin/SkinData.h"
#include "skin/SkinDraw.h"
#include "skin/SkinFormPlatform.h"
#include "skin/SkinMenus.h"
#include "toolkit/Align.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace {

// Without a skin the frame cannot be made smaller than this.
constexpr int kBuiltInMinWidth = 130;
// Built-in caption buttons and their spacing.
constexpr QSize kBuiltInButton(16, 14);
constexpr int kBuiltInButtonsOffset = 2;
// The small icon of the system-menu button.
constexpr QSize kSmallIcon(16, 16);

// Which border icon a caption button's command needs (0: always shown).
TskBorderIcons IconOf(TskStdCommand command)
{
    // cmClose and cmDefault need no border icon, so in SetButtonVisibility only HideCaptionButtons
    // can disable them.
    switch (command) {
    case cmMaximize: return biMaximize;
    case cmMinimize: return biMinimize;
    case cmSysMenu: return biSystemMenu;
    case cmRollUp: return biRollUp;
    case cmMinimizeToTray: return biMinimizeToTray;
    case cmClose:
    case cmDefault: return 0;
    }
    return 0;
}

// The frame picture cut as the window's frame: edges tiled from the window's
// own edges, the corners copied over them.
TskNinePiece FrameCut(const TskFormInfo& info, QSize picture)
{
    TskNinePiece cut;
    // The cut spans the whole picture. The form info's client rect becomes the cut's client, so
    // its distance to each picture edge becomes the frame thickness in LayoutSkinFrame.
    cut.rect = QRect(QPoint(0, 0), picture);
    cut.leftTop = {info.lefttoppoint.X, info.lefttoppoint.Y};
    cut.rightTop = {info.righttoppoint.X, info.righttoppoint.Y};
    cut.leftBottom = {info.leftbottompoint.X, info.leftbottompoint.Y};
    cut.rightBottom = {info.rightbottompoint.X, info.rightbottompoint.Y};
    cut.client = info.clientrect.ToQRect();
    cut.leftStretch = info.leftstretch;
    cut.topStretch = info.topstretch;
    cut.rightStretch = info.rightstretch;
    cut.bottomStretch = info.bottomstretch;
    cut.tileFromStart = true;
    return cut;
}

}  // namespace

TskSkinForm::TskSkinForm(QWidget* form) : QObject(form), form_(form), skinMenu_(new TskSkinMenu(this))
{
    InstallSkinAccessibility();
    form_->setWindowFlags(form_->windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    form_->setMouseTracking(true);
    // Every event of the widget passes through eventFilter first.
    form_->installEventFilter(this);
    trackTimer_.setInterval(50);
    connect(&trackTimer_, &QTimer::timeout, this, &TskSkinForm::TrackTimerTick);
    // Alt+Space opens the system menu under its button, or under the caption when there is no
    // visible button.
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), form_);
    connect(altSpace, &QShortcut::activated, this, &TskSkinForm::ShowSystemMenuUnderButton);
    // Called last, once the timer, flags and filter are all in place.
    Apply();
}

TskSkinForm::~TskSkinForm()
{
    form_->removeEventFilter(this);
}

void TskSkinForm::SetSkinData(TskSkinData* d)
{
    skinData_ = d;
    // A null skin, or one without a main picture, makes Apply fall back to the built-in frame.
    Apply();
}

void TskSkinForm::SetBorderIcons(TskBorderIcons v)
{
    borderIcons_ = v;
    Apply();
}

void TskSkinForm::SetShowIcon(bool v)
{
    showIcon_ = v;
    // Only the layout changes: with the icon shown, the system-menu button takes the small icon's
    // size.
    UpdateGeometry();
    form_->update();
}

void TskSkinForm::SetSizeable(bool v)
{
    sizeable_ = v;
    // Forgetting the kept size makes the next fixed size come from the window's size at that
    // moment.
    fixedSize_ = {};
    ApplySizeLimits();
}

void TskSkinForm::SetMinWidth(int v)
{
    minWidth_ = v;
    ApplySizeLimits();
}

void TskSkinForm::SetMinHeight(int v)
{
    minHeight_ = v;
    ApplySizeLimits();
}

bool TskSkinForm::SkinApplied() const
{
    // Both the data and a main picture are required; anything less is drawn with the built-in
    // frame.
    return skinData_ && !skinData_->IsEmpty() && !skinData_->MainPicture().isNull();
}

// ---- apply ----

void TskSkinForm::Apply()
{
    trackTimer_.stop();
    // The hover and pressed indexes refer to entries of objects_, which is about to be emptied.
    overIndex_ = pressedIndex_ = -1;
    objects_.clear();
    if (SkinApplied())
        CreateObjects();
    else
        CreateBuiltInButtons();
    // Visibility must be set before UpdateGeometry, because LayoutButtons only lays out visible
    // buttons.
    SetButtonVisibility();
    ApplySizeLimits();
    UpdateGeometry();
    // Chooses between the main and the inactive picture in PaintSkinFrame.
    formActive_ = form_->isActiveWindow();
    // Controls of the client area keep the arrow rather than a sizing cursor
    // the frame has just shown.
    for (QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->testAttribute(Qt::WA_SetCursor))
            child->setCursor(Qt::ArrowCursor);
    // A wanted client size grows or shrinks the window by the difference. A window 400 wide with a
    // client 380 wide and clientWidth_ 500 becomes 520 wide.
    if (clientWidth_ > 0 || clientHeight_ > 0) {
        const TskRect& c = geometry_.clientRect;
        form_->resize(clientWidth_ > 0 ? form_->width() - c.Width() + clientWidth_ : form_->width(),
                      clientHeight_ > 0 ? form_->height() - c.Height() + clientHeight_ : form_->height());
    }
    form_->update();
}

void TskSkinForm::CreateObjects()
{
    const auto& defs = skinData_->ObjectList();
    // If any caption definition is marked as the default, only those show the window title;
    // otherwise only the first caption does.
    const bool namedCaption = std::any_of(defs.begin(), defs.end(), [](const auto& d) {
        const auto* c = dynamic_cast<const TskDataSkinCaption*>(d.get());
        return c && c->defaultcaption;
    });
    bool captionShown = false;
    for (const auto& def : defs) {
        if (dynamic_cast<const TskDataSkinMainMenuBarButton*>(def.get()))
            continue;
        if (const auto* b = dynamic_cast<const TskDataSkinStdButton*>(def.get())) {
            // The object keeps the raw definition pointer, which is valid only as long as the
            // skin's definitions exist; RelaySkinChange clears objects_ when a change of this skin
            // begins.
            objects_.push_back(std::make_unique<TskSkinStdButtonObject>(this, b, b->command));
        } else if (const auto* c = dynamic_cast<const TskDataSkinCaption*>(def.get())) {
            auto caption = std::make_unique<TskSkinCaptionObject>(this, c);
            caption->ShowsWindowCaption = namedCaption ? c->defaultcaption : !captionShown;
            captionShown = true;
            objects_.push_back(std::move(caption));
        }
    }
}

void TskSkinForm::CreateBuiltInButtons()
{
    // The caption object keeps a pointer into this member. Apply empties objects_ before this line
    // replaces it, so no object is left pointing at a freed definition.
    builtInCaption_ = std::make_unique<TskDataSkinCaption>("caption");
    builtInCaption_->fontname = DefCaptionFont.Name;
    builtInCaption_->fontheight = DefCaptionFont.Height;
    builtInCaption_->fontstyle = DefCaptionFont.Style;
    builtInCaption_->activefontcolor = DefCaptionFont.Color;
    builtInCaption_->fontcolor = DefInActiveCaptionFont.Color;
    builtInCaption_->alignment = taLeftJustify;
    builtInCaption_->textrect = {2, 0, 0, kBuiltInCaptionHeight};
    auto caption = std::make_unique<TskSkinCaptionObject>(this, builtInCaption_.get());
    caption->ShowsWindowCaption = true;
    objects_.push_back(std::move(caption));
    // Built-in buttons have no skin definition; LayoutButtons gives any button without a skin the
    // built-in size.
    for (TskStdCommand c : {cmClose, cmMaximize, cmMinimize, cmRollUp, cmSysMenu, cmMinimizeToTray})
        objects_.push_back(std::make_unique<TskSkinStdButtonObject>(this, nullptr, c));
}

void TskSkinForm::SetButtonVisibility()
{
    for (const auto& o : objects_) {
        auto* b = dynamic_cast<TskSkinStdButtonObject*>(o.get());
        if (!b)
            continue;
        const TskBorderIcons needs = IconOf(b->Command);
        // Without biMaximize in borderIcons_, the maximize button is disabled and hidden, unless
        // its skin rect places it in the frame picture.
        const bool missing = HideCaptionButtons || (needs != 0 && !(borderIcons_ & needs));
        b->Enabled = !missing;
        // A button painted into the frame picture stays there, disabled.
        b->Visible = !missing || (b->HasSkin && !b->SkinRectInAPicture);
    }
}

QSize TskSkinForm::MinimumSize() const
{
    // A minimized window ignores the caller's minimum width and height.
    const bool minimized = WindowState() == wsMinimized;
    if (!SkinApplied())
        return {minWidth_ > 0 ? minWidth_ : kBuiltInMinWidth,
                std::max(kBuiltInCaptionHeight + 2 * kBuiltInBorder, minHeight_)};
    const QImage& pic = skinData_->MainPicture();
    const TskFormInfo& info = skinData_->FormInfo();
    // With a skin, the width comes from formminwidth or the picture width, and minWidth_ counts
    // only above the picture width. The height is the frame alone: a 120-high picture with an
    // 80-high client rect gives 40.
    int w = info.formminwidth > 0 ? info.formminwidth : pic.width();
    if (minWidth_ > pic.width() && !minimized)
        w = minWidth_;
    int h = pic.height() - info.clientrect.Height();
    if (minHeight_ > h && !minimized)
        h = minHeight_;
    return {w, h};
}

QRect TskSkinForm::WorkArea() const
{
    const QScreen* screen = form_->screen();
    // Full screen covers the whole screen; otherwise the available area is used, which leaves out
    // the space the desktop reserves.
    return MaximizeOnFullScreen ? screen->geometry() : screen->availableGeometry();
}

QSize TskSkinForm::MaximumSize() const
{
    QSize size = WorkArea().size();
    if (maxWidth_ > 0)
        size.setWidth(std::min(size.width(), maxWidth_));
    if (maxHeight_ > 0)
        size.setHeight(std::min(size.height(), maxHeight_));
    return size;
}

void TskSkinForm::ApplySizeLimits()
{
    // Qt raises a smaller window to the minimum at once, and tells the window
    // manager: equal limits make it refuse resizes and a tiling compositor float it.
    // The program places and sizes the window freely until it is shown.
    const QSize minimum = MinimumSize();
    // Only a visible, normal, non-sizeable window gets a fixed size: the size it had the first
    // time, raised to the minimum where it is smaller. A hidden or maximized one gets only a
    // minimum.
    if (!sizeable_ && form_->isVisible() && WindowState() == wsNormal) {
        if (!fixedSize_.isValid())
            fixedSize_ = form_->size();
        form_->setFixedSize(fixedSize_.expandedTo(minimum));
        return;
    }
    form_->setMinimumSize(minimum);
    form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// ---- geometry ----

void TskSkinForm::UpdateGeometry()
{
    const int W = form_->width(), H = form_->height();
    const bool skinned = SkinApplied();
    geometry_ = skinned ? SkinFrameGeometry(skinData_->FormInfo(), skinData_->MainPicture().size(), W, H)
                        : BuiltInFrameGeometry(W, H);
    const QSize minimum = MinimumSize();
    // Below the minimum size the objects keep their last rects; PaintFrame draws nothing then.
    if (W >= minimum.width() && H >= minimum.height()) {
        for (const auto& o : objects_)
            o->ObjectRect = skinned ? PlaceFrameRect(skinData_->FormInfo(), skinData_->MainPicture().size(),
                                                     geometry_, o->SkinRect)
                                    : geometry_.captionRect;
        LayoutButtons();
    }
    const TskRect& c = geometry_.clientRect;
    // The margins keep the widget's children inside the client rect. A width of 300 with the
    // client's right edge at 290 gives a right margin of 10.
    const QMargins margins(c.Left, c.Top, std::max(0, W - c.Right), std::max(0, H - c.Bottom));
    if (form_->contentsMargins() != margins) {
        form_->setContentsMargins(margins);
        // Controls are realigned only when the margins really change.
        AlignControls(form_);
    }
}

void TskSkinForm::LayoutButtons()
{
    const bool skinned = SkinApplied();
    const TskRect area = !geometry_.buttonsRect.IsEmpty() ? geometry_.buttonsRect : geometry_.captionRect;
    const int offset = skinned ? skinData_->FormInfo().buttonsoffset : kBuiltInButtonsOffset;
    const auto laidOut = [](const TskSkinStdButtonObject* b) {
        // Buttons painted into the frame picture keep the rect placed from their skin; only
        // buttons in their own picture, or without a skin, are lined up here.
        return b->Visible && (b->SkinRectInAPicture || !b->HasSkin);
    };
    const auto size = [&](const TskSkinStdButtonObject* b) {
        if (b->Command == cmSysMenu && showIcon_)
            return kSmallIcon;
        return b->HasSkin ? QSize(b->SkinRect.Width(), b->SkinRect.Height()) : kBuiltInButton;
    };
    // Buttons go right to left from the area's right edge. With right 300, a 20-wide close button
    // and offset 2, close covers 280..300 and the next button ends at 278.
    int x = area.Right;
    // Built-in buttons are centred vertically in the area; skinned ones sit at its top.
    const int y = skinned ? area.Top : area.Top + (area.Height() - kBuiltInButton.height()) / 2;
    const auto place = [&](TskSkinStdButtonObject* b) {
        const QSize s = size(b);
        b->ObjectRect = {x - s.width(), y, x, y + s.height()};
        x -= s.width() + offset;
    };
    // At most one button per command, in this fixed order, then every cmDefault button in list
    // order.
    for (TskStdCommand c : {cmClose, cmMaximize, cmMinimize, cmRollUp, cmMinimizeToTray})
        for (const auto& o : objects_)
            if (auto* b = dynamic_cast<TskSkinStdButtonObject*>(o.get()); b && b->Command == c && laidOut(b)) {
                place(b);
                break;
            }
    for (const auto& o : objects_)
        if (auto* b = dynamic_cast<TskSkinStdButtonObject*>(o.get()); b && b->Command == cmDefault && laidOut(b))
            place(b);
    TskSkinCaptionObject* caption = Caption();
    // After the last button, x + offset is that button's left edge, so the caption stops where the
    // buttons begin. This happens only when the buttons share the caption rect.
    if (caption && geometry_.buttonsRect.IsEmpty())
        caption->ObjectRect.Right = x + offset;
    TskSkinStdButtonObject* sys = Button(cmSysMenu);
    if (!sys || !laidOut(sys))
        return;
    const QSize s = size(sys);
    const TskRect& cr = geometry_.captionRect;
    // The system-menu button is not in the row; it sits at the caption's left, centred vertically,
    // and the caption starts after it.
    const int top = cr.Top + cr.Height() / 2 - s.height() / 2;
    sys->ObjectRect = {cr.Left, top, cr.Left + s.width(), top + s.height()};
    if (caption)
        caption->ObjectRect.Left = sys->ObjectRect.Right;
}

TskSkinStdButtonObject* TskSkinForm::Button(TskStdCommand command) const
{
    for (const auto& o : objects_)
        if (auto* b = dynamic_cast<TskSkinStdButtonObject*>(o.get()); b && b->Command == command && b->Visible)
            return b;
    return nullptr;
}

TskSkinCaptionObject* TskSkinForm::Caption() const
{
    for (const auto& o : objects_)
        if (auto* c = dynamic_cast<TskSkinCaptionObject*>(o.get()))
            return c;
    return nullptr;
}

// ---- painting ----

void TskSkinForm::PaintFrame(QPainter& p)
{
    // A hidden window hears of its new size only when shown.
    if (QSize(geometry_.W, geometry_.H) != form_->size())
        UpdateGeometry();
    // Below the minimum size the frame is not painted at all.
    const QSize minimum = MinimumSize();
    if (geometry_.W < minimum.width() || geometry_.H < minimum.height())
        return;
    // The pictures go down at one pixel per logical pixel and are scaled as a
    // whole, so that at fractional scales every piece ends on a device pixel.
    QImage pictures(geometry_.W, geometry_.H, QImage::Format_ARGB32_Premultiplied);
    pictures.fill(Qt::transparent);
    {
        QPainter layer(&pictures);
        if (SkinApplied())
            PaintSkinFrame(layer);
        else
            PaintBuiltInFrame(layer);
        // Objects drawn into the picture layer are scaled with the frame; the others follow at
        // device resolution.
        PaintObjects(layer, false);
    }
    const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawImage(QPointF(0, 0), ratio == 1.0 ? pictures : ScaledToDevicePixels(pictures, ratio));
    // Text and the icon at the screen's own resolution.
    PaintObjects(p, true);
}

void TskSkinForm::PaintSkinFrame(QPainter& p)
{
    const QImage& inactive = skinData_->InactivePicture();
    // The inactive picture is used only when the window is inactive and the skin has one. The cut
    // is built from the size of the chosen picture.
    const QImage& pic = formActive_ || inactive.isNull() ? skinData_->MainPicture() : inactive;
    DrawSkinFrame(p, pic, FrameCut(skinData_->FormInfo(), pic.size()), QRect(0, 0, geometry_.W, geometry_.H));
}

void TskSkinForm::PaintBuiltInFrame(QPainter& p)
{
    const QRect window(0, 0, geometry_.W, geometry_.H);
    // Only the frame area is filled, so the client area is left to the window's own painting.
    const QRegion frame = QRegion(window) - QRegion(geometry_.clientRect.ToQRect());
    for (const QRect& r : frame)
        p.fillRect(r, ColorToQColor(clBtnFace));
    DrawBevelFrame(p, window, bvRaised);
}

void TskSkinForm::PaintObjects(QPainter& p, bool overPictures)
{
    for (const auto& o : objects_)
        if (o->Visible && o->DrawnOverPictures() == overPictures)
            o->Draw(p);
}

void TskSkinForm::RepaintObject(const TskActiveSkinObject& object)
{
    // Asks for a repaint of that area; it is drawn through PaintFrame when the paint event reaches
    // the filter.
    form_->update(object.ObjectRect.ToQRect());
}

QString TskSkinForm::CaptionText() const
{
    return form_->windowTitle();
}

// ---- window state ----

TskWindowState TskSkinForm::WindowState() const
{
    const Qt::WindowStates s = form_->windowState();
    // Minimized is checked first, so a minimized window that was maximized reports wsMinimized.
    // Full screen counts as maximized.
    if (s & Qt::WindowMinimized)
        return wsMinimized;
    return s & (Qt::WindowMaximized | Qt::WindowFullScreen) ? wsMaximized : wsNormal;
}

QRect TskSkinForm::RestoreBounds() const
{
    if (!(form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return {};
    // Bounds recorded by Maximize take precedence over Qt's normal geometry.
    return ownRestoreBounds_.isNull() ? form_->normalGeometry() : ownRestoreBounds_;
}

void TskSkinForm::Maximize()
{
    // An already maximized window is only repainted, and OnMaximize still runs.
    if (WindowState() != wsMaximized) {
        // A window of fixed size gets its limits back first, or the window manager refuses.
        form_->setMinimumSize(MinimumSize());
        form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const Qt::WindowState wanted = MaximizeOnFullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized;
        if (PlatformKeepsWindowState()) {
            // Clearing the minimized bit lets a minimized window go straight to maximized.
            form_->setWindowState((form_->windowState() & ~Qt::WindowMinimized) | wanted);
        } else {
            // Qt drops the maximized state when the program sets a geometry: size first.
            ownRestoreBounds_ = form_->geometry();
            form_->setGeometry(WorkArea());
            form_->setWindowState((form_->windowState() & ~Qt::WindowMinimized) | wanted);
        }
    }
    form_->update();
    if (OnMaximize)
        OnMaximize(this);
}

void TskSkinForm::Restore()
{
    // Only the minimized bit is cleared, so a window minimized from maximized comes back
    // maximized.
    if (WindowState() == wsMinimized) {
        // Back to the state it was minimized from.
        form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    } else {
        const QRect own = ownRestoreBounds_;
        ownRestoreBounds_ = {};
        form_->setWindowState(form_->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        // Geometry recorded by Maximize is applied after the state is cleared.
        if (!own.isNull())
            form_->setGeometry(own);
    }
    form_->update();
    if (OnRestore)
        OnRestore(this);
}

void TskSkinForm::WindowStateChanged()
{
    // A window that is not maximized any more forgets the recorded bounds.
    if (!(form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        ownRestoreBounds_ = {};
    ClearMouseOver();
    ApplySizeLimits();
    // Only the frame is repainted; the client area is left to the window.
    form_->update(QRegion(form_->rect()) - QRegion(geometry_.clientRect.ToQRect()));
}

void TskSkinForm::Minimize()
{
    // The main window minimizes the whole program; the frame's own state stays.
    form_->showMinimized();
    if (OnMinimize)
        OnMinimize(this);
}

void TskSkinForm::RunCommand(TskStdCommand command)
{
    // cmMaximize and cmMinimize toggle; system menu, roll-up, tray and default commands do nothing
    // here.
    switch (command) {
    case cmClose:
        form_->close();
        break;
    case cmMaximize:
        WindowState() == wsMaximized ? Restore() : Maximize();
        break;
    case cmMinimize:
        WindowState() == wsMinimized ? Restore() : Minimize();
        break;
    default:
        break;
    }
}

// ---- system menu ----

QRect TskSkinForm::SystemMenuAnchor() const
{
    TskSkinStdButtonObject* button = Button(cmSysMenu);
    const QRect r = button ? button->ObjectRect.ToQRect() : geometry_.captionRect.ToQRect();
    // Turned into global coordinates, because the menu opens as a window of its own.
    return QRect(form_->mapToGlobal(r.topLeft()), r.size());
}

void TskSkinForm::ShowSystemMenu(const QRect& anchor)
{
    // Without biSystemMenu the menu never opens, whether from the button, Alt+Space or a given
    // point.
    if (!(borderIcons_ & biSystemMenu))
        return;
    if (skinMenu_->Root() == &systemMenu_)
        skinMenu_->CloseMenu();  // its items are about to be rebuilt
    TskSystemMenuState state;
    state.BorderIcons = borderIcons_;
    state.Minimized = WindowState() == wsMinimized;
    state.Maximized = WindowState() == wsMaximized;
    TskSystemMenuCommands commands;
    // The items call the form's own methods, so they keep its size limits and recorded bounds.
    commands.Minimize = [this] { Minimize(); };
    commands.Maximize = [this] { Maximize(); };
    commands.Restore = [this] { Restore(); };
    commands.Close = [this] { form_->close(); };
    BuildSystemMenu(systemMenu_, state, commands);
    // The system-menu button pressed to open it comes up when the menu closes.
    if (TskSkinStdButtonObject* button = Button(cmSysMenu); button && button->Down)
        skinMenu_->OnMenuClose = [this] {
            pressedIndex_ = -1;
            if (TskSkinStdButtonObject* b = Button(cmSysMenu))
                b->MenuClosed();
        };
    // MenusSkinData, when it is set, skins the menu instead of the frame's skin.
    skinMenu_->ShowMenu(nullptr, MenusSkinData ? MenusSkinData : skinData_, false, &systemMenu_, anchor, 0);
}

void TskSkinForm::ShowSystemMenuUnderButton()
{
    ShowSystemMenu(SystemMenuAnchor());
}

void TskSkinForm::ShowSystemMenuAt(QPoint globalPos)
{
    ShowSystemMenu(QRect(globalPos, QSize(0, 0)));
}

// ---- skin changes ----

namespace {

// Depth first, each control before its children.
void RelayToControls(QWidget* parent, QEvent::Type type, TskSkinData* sender)
{
    // Every child widget is visited, at every depth. A begin goes to each TskSkinControl; any
    // other type goes to each TskSkinProperties using the sender's skin, or to all of them when
    // the sender is null.
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        if (type == SKIN_BEGIN_CHANGE) {
            if (auto* control = dynamic_cast<TskSkinControl*>(w))
                control->SkinChanging();
        } else if (auto* skinned = dynamic_cast<TskSkinProperties*>(w);
                   skinned && (!sender || skinned->SkinData() == sender)) {
            skinned->SkinChanged();
        }
        RelayToControls(w, type, sender);
    }
}

}  // namespace

void TskSkinForm::RelaySkinChange(QEvent::Type type, TskSkinData* sender)
{
    // The objects point into the skin's definitions, so only a change of this form's own skin
    // touches them.
    const bool ours = sender && sender == skinData_;
    if (type == SKIN_BEGIN_CHANGE) {
        // A begin from another skin stops here and reaches none of this window's controls.
        if (!ours)
            return;
        trackTimer_.stop();
        overIndex_ = pressedIndex_ = -1;
        objects_.clear();
    } else if (ours) {
        // SKIN_CHANGED from this form's skin rebuilds the frame; from any sender it is still
        // relayed to the controls, which filter by their own skin.
        Apply();
    }
    RelayToControls(form_, type, sender);
}

bool TskSkinForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != form_)
        return false;
    const QEvent::Type type = event->type();
    // Only the begin and changed notifications are handled; the other skin events pass on
    // untouched.
    if (type == SKIN_BEGIN_CHANGE || type == SKIN_CHANGED) {
        RelaySkinChange(type, static_cast<TskSkinChangeEvent*>(event)->SkinData());
        return false;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // Mouse events outside the client rect are frame events and are swallowed (true); events
    // inside it go on to the window.
    const bool inFrame = mouse && !RectContains(geometry_.clientRect, {int(mouse->position().x()),
                                                                      int(mouse->position().y())});
    switch (type) {
    case QEvent::Paint: {
        QPainter p(form_);
        p.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        PaintFrame(p);
        return false;  // the window's own painting of its client area follows
    }
    case QEvent::Resize:
        // A fixed size set from outside (a small screen) is the one to keep.
        if (!sizeable_ && form_->minimumSize() == form_->maximumSize())
            fixedSize_ = form_->maximumSize();
        UpdateGeometry();
        return false;
    case QEvent::WindowStateChange:
        WindowStateChanged();
        return false;
    case QEvent::Show:
        // A fixed size is applied only to a visible window, so it is set once the window is shown.
        ApplySizeLimits();
        return false;
    case QEvent::MouseButtonPress:
        if (inFrame)
            MousePress(mouse);
        return inFrame;
    case QEvent::MouseMove:
        // Moves and releases are handled everywhere so that a press on the frame still tracks when
        // the pointer enters the client area.
        MouseMove(mouse);
        return inFrame;
    case QEvent::MouseButtonRelease:
        MouseRelease(mouse);
        return inFrame;
    case QEvent::MouseButtonDblClick:
        if (inFrame)
            MouseDoubleClick(mouse);
        return inFrame;
    case QEvent::Leave:
        // While a button is pressed the hover state is kept, so leaving the window does not lose
        // the press.
        if (pressedIndex_ < 0)
            ClearMouseOver();
        return false;
    case QEvent::ActivationChange:
        ActivationChanged();
        return false;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        // Title and icon live in the frame, so only the area outside the client rect is repainted.
        form_->update(QRegion(form_->rect()) - QRegion(geometry_.clientRect.ToQRect()));
        return false;
    case QEvent::Hide:
        ClearMouseOver();
        return false;
    default:
        return false;
    }
}
