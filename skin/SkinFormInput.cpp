// The frame's answers to the mouse: hit-testing, the caption buttons'
// press and release, mouse-over tracking, and moving and sizing the window.
#include "skin/SkinForm.h"
#include "skin/SkinFormPlatform.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Maps a sizing hit code to the window edges it moves. A corner code gives two edges, and any
// other code gives no edges.
Qt::Edges EdgesOf(TskHitCode code)
{
    switch (code) {
    case htLeft: return Qt::LeftEdge;
    case htRight: return Qt::RightEdge;
    case htTop: return Qt::TopEdge;
    case htBottom: return Qt::BottomEdge;
    case htTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case htTopRight: return Qt::TopEdge | Qt::RightEdge;
    case htBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case htBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

// Opposite corners share one diagonal cursor; for example, htTopLeft and htBottomRight both give
// the falling diagonal.
Qt::CursorShape CursorOf(TskHitCode code)
{
    switch (code) {
    case htLeft:
    case htRight: return Qt::SizeHorCursor;
    case htTop:
    case htBottom: return Qt::SizeVerCursor;
    case htTopLeft:
    case htBottomRight: return Qt::SizeFDiagCursor;
    case htTopRight:
    case htBottomLeft: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

bool IsSizing(TskHitCode code)
{
    // Treats the codes from htLeft through htBottomRight as one contiguous range of sizing zones.
    return code >= htLeft && code <= htBottomRight;
}

}  // namespace

// ---- hit-test and mouse ----

TskHitTestState TskSkinForm::HitTestState() const
{
    // Builds the snapshot of frame state that FrameHitTest decides from; only visible caption
    // objects add their rectangles.
    TskHitTestState s;
    s.sizeable = sizeable_;
    s.maximized = WindowState() == wsMaximized;
    s.minimized = WindowState() == wsMinimized;
    s.overObject = overIndex_ >= 0;
    // A pending move, where the button is pressed but not yet dragged past the threshold, does not
    // count as moving.
    s.inMoveSize = drag_.kind == TDrag::dkMove || drag_.kind == TDrag::dkSize;
    for (const auto& o : objects_)
        if (dynamic_cast<const TskSkinCaptionObject*>(o.get()) && o->Visible)
            s.captions.push_back(o->ObjectRect);
    return s;
}

TskHitCode TskSkinForm::HitTest(QPoint windowPoint) const
{
    return FrameHitTest(geometry_, HitTestState(), {windowPoint.x(), windowPoint.y()});
}

int TskSkinForm::ObjectAt(QPoint windowPoint) const
{
    const TskPoint p{windowPoint.x(), windowPoint.y()};
    // While an object is pressed, only that object can be hit, so leaving it reads as -1 rather
    // than as a neighbour.
    if (pressedIndex_ >= 0)
        return RectContains(objects_[pressedIndex_]->ObjectRect, p) ? pressedIndex_ : -1;
    // Otherwise the first enabled, visible object in list order wins where objects overlap.
    for (int i = 0; i < int(objects_.size()); ++i) {
        const TskActiveSkinObject& o = *objects_[i];
        if (o.Enabled && o.Visible && RectContains(o.ObjectRect, p))
            return i;
    }
    return -1;
}

void TskSkinForm::TrackMouse(QPoint windowPoint)
{
    // Points inside the client area never count as over a frame object.
    const bool inClient = RectContains(geometry_.clientRect, {windowPoint.x(), windowPoint.y()});
    const int index = inClient ? -1 : ObjectAt(windowPoint);
    if (index != overIndex_) {
        if (overIndex_ >= 0)
            objects_[overIndex_]->MouseLeave();
        overIndex_ = index;
        if (index >= 0)
            objects_[index]->MouseEnter();
    }
    // The timer keeps polling while an object is hovered, since the pointer can leave without a
    // move event reaching the frame.
    if (overIndex_ >= 0)
        trackTimer_.start();
    else
        trackTimer_.stop();
}

void TskSkinForm::TrackTimerTick()
{
    // Polls the cursor in window coordinates. Outside the window, hover is cleared unless an
    // object is pressed, so a held button keeps its state until release.
    const QPoint p = form_->mapFromGlobal(QCursor::pos());
    if (form_->rect().contains(p))
        TrackMouse(p);
    else if (pressedIndex_ < 0)
        ClearMouseOver();
}

void TskSkinForm::ClearMouseOver()
{
    if (overIndex_ >= 0)
        objects_[overIndex_]->MouseLeave();
    overIndex_ = -1;
    trackTimer_.stop();
}

void TskSkinForm::UpdateCursor(TskHitCode code)
{
    if (IsSizing(code))
        form_->setCursor(CursorOf(code));
    else
        form_->unsetCursor();
}

void TskSkinForm::MousePress(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    const QPoint global = e->globalPosition().toPoint();
    const TskHitCode code = HitTest(pt);
    // Each press first drops whatever drag the previous press left behind.
    drag_ = {};
    // A right click opens the system menu at the pointer only over the caption; elsewhere it does
    // nothing.
    if (e->button() == Qt::RightButton) {
        if (code == htCaption)
            ShowSystemMenuAt(global);
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    if (code == htCaption) {
        // The move starts once the pointer is dragged, so a double click stays a click.
        drag_ = {TDrag::dkPendingMove, global, form_->geometry(), {}};
    } else if (IsSizing(code)) {
        StartSizing(code, global);
    } else if (code == htObject) {
        // Tracking first makes the object the hovered one, so it is Active when MouseDown repaints
        // it.
        TrackMouse(pt);
        pressedIndex_ = ObjectAt(pt);
        if (pressedIndex_ >= 0)
            objects_[pressedIndex_]->MouseDown(Qt::LeftButton);
    }
}

void TskSkinForm::StartSizing(TskHitCode code, QPoint globalPos)
{
    ClearMouseOver();
    QWindow* window = form_->windowHandle();
    // When the platform takes the resize, no drag is recorded. Otherwise the frame sizes the
    // window itself in DragMove.
    if (window && window->startSystemResize(EdgesOf(code)))
        return;
    drag_ = {TDrag::dkSize, globalPos, form_->geometry(), EdgesOf(code)};
}

bool TskSkinForm::DragMove(QPoint globalPos)
{
    // Returns true when a drag consumed the move, including a pending move still under the
    // threshold. Returns false when there is no drag, so MouseMove goes on to buttons and hover.
    if (drag_.kind == TDrag::dkPendingMove) {
        if ((globalPos - drag_.pressGlobal).manhattanLength() < QApplication::startDragDistance())
            return true;
        ClearMouseOver();
        // An X window manager's move starts from where the pointer is now, a
        // drag threshold away from the spot it pressed: the window would lag
        // behind it. There the frame moves the window itself; only a Wayland
        // compositor must move it.
        QWindow* window = form_->windowHandle();
        if (window && CompositorPlacesWindows() && window->startSystemMove()) {
            drag_ = {};
            return true;
        }
        drag_.kind = TDrag::dkMove;
    }
    // Offsets are measured from the press and applied to the start geometry, so errors don't
    // accumulate across moves.
    const QPoint d = globalPos - drag_.pressGlobal;
    const QRect& s = drag_.startGeometry;
    if (drag_.kind == TDrag::dkMove) {
        form_->move(s.topLeft() + d);
        return true;
    }
    if (drag_.kind != TDrag::dkSize)
        return false;
    // Raising the maximum to at least the minimum keeps std::clamp's lower bound from exceeding
    // its upper bound.
    const QSize lo = MinimumSize(), hi = MaximumSize().expandedTo(lo);
    const Qt::Edges edges = drag_.edges;
    // Moving the left or top edge outward is a negative offset, hence the negation. Example: a
    // 400-wide window with its left edge dragged 30 px right gives dw = -30 and w = 370.
    const int dw = edges & Qt::LeftEdge ? -d.x() : edges & Qt::RightEdge ? d.x() : 0;
    const int dh = edges & Qt::TopEdge ? -d.y() : edges & Qt::BottomEdge ? d.y() : 0;
    const int w = std::clamp(s.width() + dw, lo.width(), hi.width());
    const int h = std::clamp(s.height() + dh, lo.height(), hi.height());
    // When the left edge moves, the right edge stays put. Example: with x 100 and width 400,
    // right() is 499, so w = 370 gives x = 130. A clamped width leaves that edge where the limit
    // allows.
    const int x = edges & Qt::LeftEdge ? s.right() + 1 - w : s.x();
    const int y = edges & Qt::TopEdge ? s.bottom() + 1 - h : s.y();
    form_->setGeometry(x, y, w, h);
    return true;
}

void TskSkinForm::MouseMove(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (DragMove(e->globalPosition().toPoint()))
        return;
    if (pressedIndex_ >= 0) {
        // A pressed button shows itself down only while the pointer is over it.
        TskActiveSkinObject& pressed = *objects_[pressedIndex_];
        const bool over = RectContains(pressed.ObjectRect, {pt.x(), pt.y()});
        // The pressed look follows the pointer, and only a change causes a repaint.
        if (over != pressed.Active) {
            pressed.Active = over;
            RepaintObject(pressed);
        }
        return;
    }
    TrackMouse(pt);
    UpdateCursor(HitTest(pt));
}

void TskSkinForm::MouseRelease(QMouseEvent* e)
{
    // A release that ends any drag, even a pending one, clears it and repaints the window. No
    // object gets this release.
    if (drag_.kind != TDrag::dkNone) {
        drag_ = {};
        form_->update();
        return;
    }
    if (pressedIndex_ < 0)
        return;
    auto* button = dynamic_cast<TskSkinStdButtonObject*>(objects_[pressedIndex_].get());
    // The system-menu button stays down until its menu closes.
    if (button && button->Command == cmSysMenu)
        return;
    TskActiveSkinObject& pressed = *objects_[pressedIndex_];
    // The pressed index is cleared before MouseUp, because MouseUp may run a command such as
    // close.
    pressedIndex_ = -1;
    pressed.MouseUp(e->button());
}

void TskSkinForm::MouseDoubleClick(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pt = e->position().toPoint();
    const TskHitCode code = HitTest(pt);
    if (code == htCaption) {
        CaptionDoubleClick();
        return;
    }
    // A double click on an object presses it again and delivers DblClick; the release that follows
    // sends MouseUp.
    const int index = code == htObject ? ObjectAt(pt) : -1;
    if (index < 0)
        return;
    pressedIndex_ = index;
    objects_[index]->MouseDown(Qt::LeftButton);
    objects_[index]->DblClick();
}

void TskSkinForm::CaptionDoubleClick()
{
    // A window that is not sizeable ignores caption double clicks. A maximized or minimized window
    // is restored, and a normal one is maximized only when the maximize icon is allowed.
    if (!sizeable_)
        return;
    if (WindowState() != wsNormal)
        Restore();
    else if (borderIcons_ & biMaximize)
        Maximize();
}

void TskSkinForm::ActivationChanged()
{
    formActive_ = form_->isActiveWindow();
    ClearMouseOver();
    // Repaints only the frame, the window minus the client rectangle, so captions and buttons
    // switch between active and inactive images.
    form_->update(QRegion(form_->rect()) - QRegion(geometry_.clientRect.ToQRect()));
}

