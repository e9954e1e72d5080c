/*
 * Implements a skinned tab control whose pages register with it when built and unregister when
 * destroyed; the control keeps them in `pages_` order, shows only the active one and draws a tab
 * for each page whose tab is visible. Tab geometry comes from the caption width, the optional
 * image list and the scroll offset `firstTab_`. When the tabs outgrow the width, an up-down
 * scroller is created, and its `OnChange` moves `firstTab_`. Painting takes the skinned path when
 * a tab definition exists and a plain grey path otherwise. Page backgrounds and the border are
 * cached in kept pictures that are dropped when the skin, wallpaper or layout changes.
 */
#include "skin/SkinTabs.h"

#include "skin/SkinAccessible.h"

#include "toolkit/Align.h"
#include "toolkit/ImageList.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

// ---- TskSkinCustomTabSheet ----

TskSkinCustomTabSheet::TskSkinCustomTabSheet(TskSkinPageControl* pageControl)
    : QWidget(pageControl), pageControl_(pageControl)
{
    // Hidden before registering, because `AddPage` shows only the page it makes active; later
    // pages must stay hidden until selected.
    hide();
    SetAlignWhenHidden(this, true);
    // Client alignment lets `AlignControls` in `UpdateDisplayArea` fit the page into the contents
    // rect left below the tab row.
    SetAlign(this, alClient);
    // Registration comes last; when the control has no active page yet, this page becomes active
    // and is raised and shown.
    pageControl_->AddPage(this);
}

TskSkinCustomTabSheet::~TskSkinCustomTabSheet()
{
    // If this was the active page, the control is left with no active page and `TabIndex` becomes
    // -1; no other page is chosen.
    pageControl_->RemovePage(this);
}

int TskSkinCustomTabSheet::PageIndex() const
{
    // The `const_cast` is needed only because `pages_` holds non-const pointers; the result is -1
    // once the page has been removed.
    return int(pageControl_->pages_.indexOf(const_cast<TskSkinCustomTabSheet*>(this)));
}

void TskSkinCustomTabSheet::SetCaption(const QString& c)
{
    caption_ = c;
    // The caption sets the tab width, so the scroll range must be worked out again.
    pageControl_->UpdateScroller();
    pageControl_->update();
}

void TskSkinCustomTabSheet::SetImageIndex(int i)
{
    imageIndex_ = i;
    // The image index affects only drawing, not `TabWidth`, so a repaint is enough.
    pageControl_->update();
}

void TskSkinCustomTabSheet::SetTabVisible(bool v)
{
    // Returning early on no change avoids an extra re-selection and scroller update.
    if (tabVisible_ == v)
        return;
    tabVisible_ = v;
    pageControl_->TabVisibilityChanged(this);
}

void TskSkinCustomTabSheet::SetWallPaper(const QImage& img)
{
    wallPaper_ = img;
    // The wallpaper is not part of the kept picture's key, so the cache must be dropped
    // explicitly.
    DropBackground();
}

void TskSkinCustomTabSheet::DropBackground()
{
    kept_.Drop();
    update();
}

void TskSkinCustomTabSheet::paintEvent(QPaintEvent*)
{
    // The key is the size, the pixel ratio and the definition pointer; a resize or a skin switch
    // gives a new key, while wallpaper and skin-picture changes go through `DropBackground`.
    const QImage& background =
        kept_.Get(size(), devicePixelRatioF(), quintptr(pageControl_->TabDefinition()), [this](QPainter& p) {
            if (wallPaper_.isNull())
                pageControl_->DrawPageBackground(p, rect());
            else
                TileSkinPiece(p, wallPaper_, wallPaper_.rect(), rect(), {0, 0});
        });
    QPainter p(this);
    p.drawImage(0, 0, background);
}

void TskSkinCustomTabSheet::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    update();
}

// ---- TskSkinPageControl ----

TskSkinPageControl::TskSkinPageControl(QWidget* parent) : QWidget(parent)
{
    // Names the skin entry this control looks up; `TabDefinition` casts what is found to a tab
    // definition.
    SetSkinDataName(QStringLiteral("tab"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(MakeFont(defaultFont_));
    resize(289, 193);
    // With no skin yet, this sets margins of 1, `ItemHeight()`+1, 1 and 1; with the default height
    // 20 the top margin is 21.
    UpdateDisplayArea();
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // `WidgetWithChildrenShortcut` lets the keys work while focus is in the control or in any of
    // its pages.
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { SelectNext(true); });
    // Qt reports Shift+Tab as `Key_Backtab`, so the reverse shortcut is bound to `Backtab` with
    // Shift.
    auto* prev = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    prev->setContext(Qt::WidgetWithChildrenShortcut);
    connect(prev, &QShortcut::activated, this, [this] { SelectNext(false); });
}

TskSkinPageControl::~TskSkinPageControl()
{
    // Pages unregister themselves, so they go while the control is still whole.
    const QVector<TskSkinCustomTabSheet*> pages = pages_;
    // A copy is iterated because each page's destructor calls `RemovePage`, which shrinks `pages_`
    // during the loop.
    qDeleteAll(pages);
}

TskSkinCustomTabSheet* TskSkinPageControl::Pages(int i) const
{
    // An out-of-range index gives null, so `SetActivePageIndex(-1)` clears the selection and hides
    // the old page.
    return i >= 0 && i < pages_.size() ? pages_[i] : nullptr;
}

void TskSkinPageControl::AddPage(TskSkinCustomTabSheet* page)
{
    pages_.append(page);
    // The first page added becomes the active page.
    if (!active_)
        SetActivePage(page);
    UpdateScroller();
    update();
}

void TskSkinPageControl::RemovePage(TskSkinCustomTabSheet* page)
{
    pages_.removeAll(page);
    if (active_ == page)
        active_ = nullptr;
    update();
}

void TskSkinPageControl::SetActivePage(TskSkinCustomTabSheet* page)
{
    // A page of another control is ignored; null is accepted and leaves no page shown.
    if (page && page->PageControl() != this)
        return;
    if (page == active_)
        return;
    TskSkinCustomTabSheet* old = active_;
    active_ = page;
    if (page) {
        // The new page is raised and shown before the old one is hidden.
        page->raise();
        page->show();
    }
    if (old)
        old->hide();
    // Pages are siblings of the scroller, and raising a page would cover it; this puts the
    // scroller back on top.
    if (scroller_)
        scroller_->raise();
    update();
    // Accessibility gets the visible-tab index, and nothing is sent while the active tab is hidden
    // or there is no active page.
    if (TabIndex() >= 0)
        SkinAccessibility::Notify(this, QAccessible::Selection, TabIndex());
    // `OnChange` fires after every real switch, including a switch to no page.
    if (OnChange)
        OnChange(this);
}

int TskSkinPageControl::ActivePageIndex() const
{
    return active_ ? active_->PageIndex() : -1;
}

void TskSkinPageControl::SetActivePageIndex(int i)
{
    SetActivePage(Pages(i));
}

QVector<TskSkinCustomTabSheet*> TskSkinPageControl::VisiblePages() const
{
    QVector<TskSkinCustomTabSheet*> list;
    for (TskSkinCustomTabSheet* p : pages_)
        if (p->TabVisible())
            list.append(p);
    return list;
}

int TskSkinPageControl::TabIndex() const
{
    // `indexOf` gives -1 both for a null `active_` and for an active page whose tab is hidden.
    return int(VisiblePages().indexOf(active_));
}

void TskSkinPageControl::TabVisibilityChanged(TskSkinCustomTabSheet* page)
{
    // Hiding the active page's tab moves on to the next page with a tab.
    if (page == active_ && !page->TabVisible()) {
        const QVector<TskSkinCustomTabSheet*> visible = VisiblePages();
        TskSkinCustomTabSheet* next = nullptr;
        for (TskSkinCustomTabSheet* p : visible)
            if (p->PageIndex() > page->PageIndex()) {
                next = p;
                break;
            }
        if (!next && !visible.isEmpty())
            next = visible.back();
        if (next)
            SetActivePage(next);
    }
    UpdateScroller();
    update();
}

void TskSkinPageControl::SelectNext(bool forward)
{
    const QVector<TskSkinCustomTabSheet*> visible = VisiblePages();
    if (visible.isEmpty())
        return;
    const int i = int(visible.indexOf(active_));
    const int n = int(visible.size());
    // Wraps around: with n=3, forward from i=2 gives (3+3)%3=0 and back from i=0 gives (−1+3)%3=2.
    // When the active tab is hidden (i=−1), either direction selects the first visible tab.
    SetActivePage(visible[((i < 0 ? 0 : i + (forward ? 1 : -1)) + n) % n]);
}

void TskSkinPageControl::SetImages(TImageList* images)
{
    images_ = images;
    UpdateScroller();
    update();
}

void TskSkinPageControl::SetUseSkinFont(bool v)
{
    useSkinFont_ = v;
    SkinChanged();
}

void TskSkinPageControl::SetDefaultFont(const TFontDesc& f)
{
    defaultFont_ = f;
    SkinChanged();
}

void TskSkinPageControl::SetDefaultItemHeight(int v)
{
    defaultItemHeight_ = v;
    // Changes `ItemHeight` only when neither `TabHeight` nor a skin definition applies, but it
    // also changes the scroller's size and the room it takes.
    UpdateDisplayArea();
}

void TskSkinPageControl::SetTabsBGTransparent(bool v)
{
    if (v == tabsBGTransparent_)
        return;
    tabsBGTransparent_ = v;
    update();
}

void TskSkinPageControl::SetTabHeight(int v)
{
    tabHeight_ = v;
    UpdateDisplayArea();
}

bool TskSkinPageControl::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinTabControl*>(&d) != nullptr;
}

void TskSkinPageControl::SkinChanged()
{
    // The base call comes first; everything below reads `TabDefinition` and `SkinData` after it.
    TskSkinProperties::SkinChanged();
    TFontDesc f = defaultFont_;
    const TskDataSkinTabControl* d = TabDefinition();
    if (d) {
        // The skin's font is taken only when `UseSkinFont` is set, but its font colour is applied
        // whenever a definition exists.
        if (useSkinFont_)
            f = d->FontDesc();
        f.Color = d->fontcolor;
    }
    setFont(MakeFont(f));
    // `tabFont_` is the font captions are drawn with; `TabWidth` measures with `font()`, which is
    // the same font.
    tabFont_ = font();
    picture_ = d ? SkinData()->ActivePicture(d->pictureindex) : QImage();
    // Both pictures are empty without a definition, so `DrawPageBackground` falls back to the
    // button face.
    background_ = d ? SkinData()->ActivePicture(d->bgpictureindex) : QImage();
    // The scroller belongs to the old skin: build it again for the new one.
    delete scroller_;
    scroller_ = nullptr;
    // This rebuilds the margins and, through `UpdateScroller`, a scroller carrying the new skin if
    // the tabs still do not fit.
    UpdateDisplayArea();
    for (TskSkinCustomTabSheet* page : pages_)
        page->DropBackground();
}

int TskSkinPageControl::ItemHeight() const
{
    // A `TabHeight` of zero or less means it is unset.
    if (tabHeight_ > 0)
        return tabHeight_;
    const TskDataSkinTabControl* d = TabDefinition();
    return d ? d->tabrect.Height() : defaultItemHeight_;
}

void TskSkinPageControl::UpdateDisplayArea()
{
    // The tab row as a plain tab control lays it out: 2 pixels above and
    // below the tabs, a 2-pixel border; the skin's border replaces that.
    const int top = ItemHeight() + 6;
    // With a skin, the top margin is `ItemHeight` plus the client rect's top: height 20 and top 5
    // give 20+6+5−6=25. The other sides are the skin's border widths.
    if (const TskDataSkinTabControl* d = TabDefinition()) {
        const TskRect& c = d->clientrect;
        setContentsMargins(c.Left, top + c.Top - 6, d->skinrect.Width() - c.Right,
                           d->skinrect.Height() - c.Bottom);
    } else {
        setContentsMargins(1, top - 5, 1, 1);
    }
    // Re-fits the client-aligned pages into the new contents rect.
    AlignControls(this);
    UpdateScroller();
    // The border image depends on `DisplayRect`, which its key does not cover.
    keptBorder_.Drop();
    update();
}

QRect TskSkinPageControl::DisplayRect() const
{
    return contentsRect();
}

int TskSkinPageControl::TabWidth(const TskSkinCustomTabSheet* page) const
{
    const int imageW = images_ ? images_->Width() + 2 : 0;
    // Padding of 12, the image width plus a 2-pixel gap when there is an image list, the caption
    // advance, then 2 more. A 16-pixel image and a 40-pixel caption give 12+18+40+2=72.
    return 12 + imageW + QFontMetrics(font()).horizontalAdvance(page->Caption()) + 2;
}

QRect TskSkinPageControl::TabRect(int i) const
{
    const QVector<TskSkinCustomTabSheet*> visible = VisiblePages();
    if (i < 0 || i >= visible.size())
        return {};
    // Tabs as a tab control places them (from x 2, y 2), moved 2 up and 2 left;
    // the first starts 1 pixel further right.
    int x = 0;
    // Tabs scrolled out get negative x and fall outside the visible row. With widths 50, 60, 70
    // and `firstTab_`=1, tab 2 starts at −50+50+60=60.
    for (int k = 0; k < firstTab_ && k < visible.size(); ++k)
        x -= TabWidth(visible[k]);
    for (int k = 0; k < i; ++k)
        x += TabWidth(visible[k]);
    QRect r(x, 0, TabWidth(visible[i]), ItemHeight());
    if (i == 0)
        r.setLeft(r.left() + 1);
    return r;
}

void TskSkinPageControl::UpdateScroller()
{
    const QVector<TskSkinCustomTabSheet*> visible = VisiblePages();
    const int n = int(visible.size());
    // A scroller's width is always kept free, even before one exists. With width 289 and default
    // height 20, room is 289−40−3=246.
    const int room = width() - (scroller_ ? scroller_->width() : 2 * defaultItemHeight_) - 3;
    // Smallest scroll position from which the remaining tabs fit.
    int total = 0;
    for (const TskSkinCustomTabSheet* page : visible)
        total += TabWidth(page);
    int needed = 0;
    // Counts the leading tabs that must scroll out until the rest fit. Three 100-pixel tabs total
    // 300 against 246; dropping one leaves 200, so `needed` is 1.
    for (int k = 0; k < n && total > room; ++k, ++needed)
        total -= TabWidth(visible[k]);
    // Everything fits, so the scroller goes and scrolling resets to the first tab.
    if (needed == 0) {
        delete scroller_;
        scroller_ = nullptr;
        firstTab_ = 0;
        return;
    }
    if (!scroller_) {
        scroller_ = new TskSkinUpDown(this);
        scroller_->resize(2 * defaultItemHeight_, defaultItemHeight_);
        // The up-down takes the skin name the tab definition names for it, or an empty name
        // without a definition.
        scroller_->SetSkinDataName(TabDefinition() ? TabDefinition()->updown : QString());
        scroller_->SetSkinData(SkinData());
        // The scroller position is the number of visible tabs scrolled out to the left.
        scroller_->OnChange = [this](QObject*) {
            firstTab_ = scroller_->Position();
            update();
        };
        scroller_->show();
        // The second call finds `scroller_` set and takes the branch below, so the recursion stops
        // after one level.
        UpdateScroller();  // the scroller's own size changes the room left
        return;
    }
    // Clamping keeps a widened control from scrolling past the point where the rest already fit.
    firstTab_ = std::min(firstTab_, needed);
    scroller_->SetMax(needed);
    // `SetPosition` only stores the value and does not fire `OnChange`, so no loop arises.
    scroller_->SetPosition(firstTab_);
    scroller_->move(width() - scroller_->width(), 0);
    scroller_->raise();
}

void TskSkinPageControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The width sets the room for tabs, so the scroll range must follow it.
    UpdateScroller();
}

int TskSkinPageControl::TabAt(QPoint p) const
{
    const int n = int(VisiblePages().size());
    for (int i = 0; i < n; ++i)
        if (TabRect(i).contains(p))
            return i;
    return -1;
}

TFontDesc TskSkinPageControl::TabFont(bool active, bool hot) const
{
    const TskDataSkinTabControl* d = TabDefinition();
    if (!d)
        return defaultFont_;
    TFontDesc f = useSkinFont_ ? d->FontDesc() : defaultFont_;
    // Hot inactive uses the mouse-in colour; active with focus uses the focus colour; other
    // inactive tabs use the plain colour; active without focus uses the active colour.
    f.Color = hot && !active            ? d->mouseinfontcolor
              : active && hasFocus()    ? d->focusfontcolor
              : !active                 ? d->fontcolor
                                        : d->activefontcolor;
    return f;
}

void TskSkinPageControl::DrawTab(QPainter& p, int i, const QRect& r, bool active, bool hot)
{
    // Covers `TabRect(-1)` and tabs clipped to nothing.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (const TskDataSkinTabControl* d = TabDefinition()) {
        // The same state order as `TabFont`, but with fallbacks to pieces the skin leaves empty.
        // Hot without a mouse-in piece falls to the plain tab. Focus without a focus piece uses
        // the active piece. Active without an active piece uses the plain tab.
        const TskRect& state = hot && !active && !d->mouseintabrect.IsEmpty() ? d->mouseintabrect
                               : active && hasFocus()
                                   ? (d->focustabrect.IsEmpty() ? d->activetabrect : d->focustabrect)
                               : !active || d->activetabrect.IsEmpty() ? d->tabrect
                                                                       : d->activetabrect;
        // Without `TabHeight` the height comes from the chosen skin piece, not the rect, so an
        // active piece may be taller than the row.
        const int h = tabHeight_ > 0 ? r.height() : state.Height();
        DrawSkinStrip(p, picture_,
                      {state.ToQRect(), d->tableftoffset, d->tabrightoffset, d->tabstretcheffect},
                      QRect(r.left(), r.top(), r.width(), h), Qt::Horizontal);
        if (d->showfocus && active && hasFocus()) {
            p.setPen(QPen(ColorToQColor(SkinData()->SkinColors().cbtnface), 1, Qt::DotLine));
            // The dotted focus frame is inset by the skin's focus offsets on every side.
            p.drawRect(r.adjusted(d->focusoffsetx, d->focusoffsety, -d->focusoffsetx - 1,
                                  -d->focusoffsety - 1));
        }
    } else {
        const bool focused = active && hasFocus();
        const TColor face = focused ? clSkinDownFace : (active || hot) ? clSkinHotFace : clBtnFace;
        p.fillRect(r, ColorToQColor(face));
        if (active) {
            p.setPen(ColorToQColor(clNavy));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    DrawTabContent(p, i, r, active, hot);
}

void TskSkinPageControl::DrawTabContent(QPainter& p, int i, const QRect& r, bool active, bool hot)
{
    // The handler replaces only the caption and image; the tab background is already drawn.
    if (OnDrawSkinTab) {
        OnDrawSkinTab(this, i, r, active, hot, p);
        return;
    }
    TskSkinCustomTabSheet* page = VisiblePages()[i];
    const TFontDesc f = TabFont(active, hot);
    p.setFont(tabFont_);
    p.setPen(ColorToQColor(f.Color));
    const QFontMetrics fm(tabFont_);
    // The image is skipped when there is no list or when the page's index, not its `ImageIndex`,
    // reaches the list's count.
    if (!images_ || page->PageIndex() >= images_->Count()) {
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, page->Caption());
        return;
    }
    // Image and caption as one block, centred.
    const int tw = fm.horizontalAdvance(page->Caption()) + 2;
    const int th = fm.height();
    const int iw = images_->Width();
    const int ih = images_->Height();
    // Centres image, 2-pixel gap and caption as one block. For a 72-pixel rect at 0 with a
    // 16-pixel image and tw 42, x = 36−(16+42+2)/2 = 6.
    const int x = r.left() + r.width() / 2 - (iw + tw + 2) / 2;
    // The page's enabled state goes to the image list with the image index.
    images_->Draw(p, x, r.top() + r.height() / 2 - ih / 2, page->ImageIndex(), page->isEnabled());
    p.drawText(QRect(x + iw + 2, r.top() + r.height() / 2 - th / 2, tw, th), Qt::AlignCenter,
               page->Caption());
}

void TskSkinPageControl::DrawPageBackground(QPainter& p, const QRect& r) const
{
    const TskDataSkinTabControl* d = TabDefinition();
    // Precedence: the skin's page-background picture, else the client part of the main picture,
    // else the plain button face.
    if (!background_.isNull()) {
        TileSkinPiece(p, background_, background_.rect(), r, {0, 0});
    } else if (d) {
        // The client rect is relative to the skin rect, so it is moved into picture coordinates.
        const QRect client = d->clientrect.ToQRect().translated(d->skinrect.Left, d->skinrect.Top);
        TileSkinPiece(p, picture_, client, r, {0, 0});
    } else {
        p.fillRect(r, ColorToQColor(clBtnFace));
    }
}

QRect TskSkinPageControl::BorderRect(const TskDataSkinTabControl& d) const
{
    const TskRect& c = d.clientrect;
    // Undoes the border margins of `UpdateDisplayArea`, so with a skin the frame spans the full
    // width and starts at y = `ItemHeight`.
    return DisplayRect().adjusted(-c.Left, -c.Top, d.skinrect.Width() - c.Right, d.skinrect.Height() - c.Bottom);
}

void TskSkinPageControl::DrawSkinnedBorder(QPainter& p, const TskDataSkinTabControl& d) const
{
    const TskRect& c = d.clientrect;
    const QRect frame = BorderRect(d);
    // The border, cut from the skin rect like the window frame.
    TskNinePiece cut = SkinNinePiece(d, d, d.skinrect, c);
    cut.tileFromStart = true;
    DrawSkinFrame(p, picture_, cut, frame);
    // The tab row is the strip above the frame, `ItemHeight` pixels high.
    const QRect row(0, 0, width(), frame.top());
    if (row.isEmpty() || tabsBGTransparent_)
        return;
    // Without a dedicated tab-row piece, the client part, offset by the piece's origin, is tiled.
    const QRect bg = d.tabsbgrect.IsEmpty() ? c.ToQRect().translated(cut.rect.topLeft()) : d.tabsbgrect.ToQRect();
    p.save();
    p.setClipRect(row);
    TileSkinPiece(p, picture_, bg, row, {0, 0});
    p.restore();
}

void TskSkinPageControl::DrawSkinnedTabs(QPainter& p, const TskDataSkinTabControl& d)
{
    // Border and tab-row background are kept; the pages cover the inside.
    const QImage& border = keptBorder_.Get(size(), devicePixelRatioF(), quintptr(&d) << 1 | tabsBGTransparent_,
                                           [this, &d](QPainter& bp) { DrawSkinnedBorder(bp, d); });
    p.save();
    // The inside is left out because the pages cover it.
    p.setClipRegion(QRegion(rect()) - QRegion(DisplayRect()), Qt::IntersectClip);
    p.drawImage(0, 0, border);
    p.restore();

    // Every tab; the active one again over the border.
    const QRect row(0, 0, width(), BorderRect(d).top());
    if (!row.isEmpty()) {
        p.save();
        p.setClipRect(row);
        const int n = int(VisiblePages().size());
        for (int i = 0; i < n; ++i)
            DrawTab(p, i, TabRect(i), i == TabIndex(), i == hotTab_);
        p.restore();
    }
    // Drawn again without the row clip, so a taller active piece can reach over the border's top
    // edge.
    if (TabIndex() >= 0)
        DrawTab(p, TabIndex(), TabRect(TabIndex()), true, TabIndex() == hotTab_);
}

void TskSkinPageControl::DrawDefaultTabs(QPainter& p)
{
    // The frame is drawn one pixel outside the pages in the shadow colour; inactive tabs go first,
    // then the active tab over them.
    p.fillRect(rect(), ColorToQColor(clBtnFace));
    const QRect frame = DisplayRect().adjusted(-1, -1, 1, 1);
    p.setPen(ColorToQColor(clBtnShadow));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    const int active = TabIndex();
    const int n = int(VisiblePages().size());
    for (int i = 0; i < n; ++i)
        if (i != active)
            DrawTab(p, i, TabRect(i), false, i == hotTab_);
    if (active >= 0)
        DrawTab(p, active, TabRect(active), true, active == hotTab_);
}

void TskSkinPageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const TskDataSkinTabControl* d = TabDefinition();
    // With no pages, neither tabs nor border are drawn.
    if (pages_.isEmpty()) {
        // Nothing but the page background.
        DrawPageBackground(p, rect());
        return;
    }
    if (d)
        DrawSkinnedTabs(p, *d);
    else
        DrawDefaultTabs(p);
}

void TskSkinPageControl::SetHotTab(int i)
{
    if (i == hotTab_)
        return;
    // Only the two tabs concerned are drawn again.
    update(TabRect(hotTab_));
    hotTab_ = i;
    update(TabRect(hotTab_));
}

void TskSkinPageControl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int i = TabAt(e->position().toPoint());
    // Set on press too, so a tab is highlighted even without a prior mouse move.
    SetHotTab(i);
    if (i >= 0) {
        setFocus(Qt::MouseFocusReason);
        SetActivePage(VisiblePages()[i]);
    }
}

void TskSkinPageControl::mouseMoveEvent(QMouseEvent* e)
{
    SetHotTab(TabAt(e->position().toPoint()));
}

void TskSkinPageControl::leaveEvent(QEvent*)
{
    SetHotTab(-1);
}

void TskSkinPageControl::focusInEvent(QFocusEvent*)
{
    // Focus changes only the active tab's piece and colour.
    update(TabRect(TabIndex()));
}

void TskSkinPageControl::focusOutEvent(QFocusEvent*)
{
    update(TabRect(TabIndex()));
}

// ---- TskSkinUpDown ----

namespace {
// Milliseconds: the first repeat after holding, the steady rate, and the restart after the pointer
// returns to the held button.
constexpr int kRepeatDelay = 500;
constexpr int kRepeatInterval = 100;
constexpr int kResumeInterval = 50;
}  // namespace

TskSkinUpDown::TskSkinUpDown(QWidget* parent) : TskSkinCustomControl(parent)
{
    SetSkinDataName(QStringLiteral("hupdown"));
    resize(25, 50);
    setMouseTracking(true);
    repeat_.setParent(this);  // a child, so that tests can drive the repeat without waiting
    connect(&repeat_, &QTimer::timeout, this, &TskSkinUpDown::Repeat);
}

bool TskSkinUpDown::Accepts(const TskDataSkinControl& d) const
{
    return dynamic_cast<const TskDataSkinUpDownControl*>(&d) != nullptr;
}

const TskDataSkinUpDownControl* TskSkinUpDown::UpDownDefinition() const
{
    // Without skin size, the definition is ignored entirely, so drawing falls back to the default
    // and the buttons split the widget in halves.
    return useSkinSize_ ? DefinitionAs<TskDataSkinUpDownControl>() : nullptr;
}

Qt::Orientations TskSkinUpDown::SkinFixedSides() const
{
    return useSkinSize_ ? TskSkinCustomControl::SkinFixedSides() : Qt::Orientations();
}

void TskSkinUpDown::SetUseSkinSize(bool v)
{
    useSkinSize_ = v;
    SkinChanged();
}

void TskSkinUpDown::SetOrientation(Qt::Orientation o)
{
    orientation_ = o;
    update();
}

void TskSkinUpDown::SetPosition(int v)
{
    // Stores the value as is: no range check, no `OnChange` and no repaint.
    position_ = v;
}

QRect TskSkinUpDown::UpButtonRect() const
{
    if (const TskDataSkinUpDownControl* d = UpDownDefinition())
        return d->upbuttonrect.ToQRect();
    // A 25-pixel-wide horizontal control puts down at x 0 width 12 and up at x 12 width 13; an odd
    // pixel goes to the second half.
    return orientation_ == Qt::Horizontal ? QRect(width() / 2, 0, width() - width() / 2, height())
                                          : QRect(0, 0, width(), height() / 2);
}

QRect TskSkinUpDown::DownButtonRect() const
{
    if (const TskDataSkinUpDownControl* d = UpDownDefinition())
        return d->downbuttonrect.ToQRect();
    return orientation_ == Qt::Horizontal ? QRect(0, 0, width() / 2, height())
                                          : QRect(0, height() / 2, width(), height() - height() / 2);
}

TskSkinUpDown::Button TskSkinUpDown::ButtonAt(QPoint p) const
{
    // Up is tested first, so where skin rects overlap, up wins.
    return UpButtonRect().contains(p) ? bUp : DownButtonRect().contains(p) ? bDown : bNone;
}

void TskSkinUpDown::DrawSkinImage(QPainter& p)
{
    const TskDataSkinUpDownControl* d = UpDownDefinition();
    if (!d) {
        DrawDefaultImage(p);
        return;
    }
    TskSkinCustomControl::DrawSkinImage(p);
    const QImage picture = SkinPicture();
    for (const Button b : {bUp, bDown}) {
        const bool up = b == bUp;
        // Pressed and under the pointer shows the pushed piece, under the pointer alone the hot
        // piece; otherwise nothing is overlaid on the base image.
        const TskRect& state = pressed_ == b && hot_ == b ? (up ? d->downupbuttonrect : d->downdownbuttonrect)
                               : hot_ == b ? (up ? d->activeupbuttonrect : d->activedownbuttonrect)
                                           : TskRect();
        if (!state.IsEmpty())
            DrawSkinPiece(p, picture, state.ToQRect(), up ? UpButtonRect() : DownButtonRect());
    }
}

void TskSkinUpDown::DrawDefaultImage(QPainter& p)
{
    for (const Button b : {bUp, bDown}) {
        const QRect r = b == bUp ? UpButtonRect() : DownButtonRect();
        // A pressed button looks pushed only while the pointer is over it.
        const bool down = pressed_ == b && hot_ == b;
        const TColor face = down ? clSkinDownFace : hot_ == b ? clSkinHotFace : clBtnFace;
        p.fillRect(r, ColorToQColor(face));
        p.setPen(ColorToQColor(down || hot_ == b ? clNavy : clBtnShadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // A small black arrow pointing away from the other button.
        const QPoint c = r.center();
        QPolygon arrow;
        if (orientation_ == Qt::Horizontal)
            arrow = b == bUp ? QPolygon({c + QPoint(-1, -3), c + QPoint(2, 0), c + QPoint(-1, 3)})
                             : QPolygon({c + QPoint(1, -3), c + QPoint(-2, 0), c + QPoint(1, 3)});
        else
            arrow = b == bUp ? QPolygon({c + QPoint(-3, 1), c + QPoint(0, -2), c + QPoint(3, 1)})
                             : QPolygon({c + QPoint(-3, -1), c + QPoint(0, 2), c + QPoint(3, -1)});
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawPolygon(arrow);
        p.setBrush(Qt::NoBrush);
    }
}

void TskSkinUpDown::Step(Button b)
{
    const int next = position_ + (b == bUp ? increment_ : -increment_);
    // With min 0, max 3 and position 3, a step up gives 4 and is refused without `OnChange`; an
    // increment of 0 is refused as well.
    if (next < min_ || next > max_ || next == position_)
        return;
    position_ = next;
    if (OnChange)
        OnChange(this);
}

void TskSkinUpDown::Repeat()
{
    // Skips a tick that lands after the pointer has left the held button.
    if (hot_ != pressed_)
        return;
    Step(pressed_);
    // After the first delay or the resume delay, ticks settle at the steady interval.
    repeat_.setInterval(kRepeatInterval);
}

void TskSkinUpDown::SetHot(Button b)
{
    if (b == hot_)
        return;
    hot_ = b;
    // The same condition that starts the repeat on press.
    if (pressed_ != bNone && increment_ != 0) {
        // Leaving the pressed button pauses the repeat; coming back resumes it.
        if (hot_ == pressed_)
            repeat_.start(kResumeInterval);
        else
            repeat_.stop();
    }
    update();
}

void TskSkinUpDown::MouseLeave()
{
    SetHot(bNone);
}

void TskSkinUpDown::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    pressed_ = ButtonAt(e->position().toPoint());
    // Set directly rather than through `SetHot`, so the resume timer does not replace the initial
    // delay.
    hot_ = pressed_;
    if (pressed_ != bNone && increment_ != 0)
        repeat_.start(kRepeatDelay);
    update();
}

void TskSkinUpDown::mouseMoveEvent(QMouseEvent* e)
{
    SetHot(ButtonAt(e->position().toPoint()));
}

void TskSkinUpDown::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || pressed_ == bNone)
        return;
    const Button released = pressed_;
    repeat_.stop();
    pressed_ = bNone;
    update();
    // Released over the button it pressed: one more step and the click.
    if (ButtonAt(e->position().toPoint()) != released)
        return;
    Step(released);
    // The click handler fires even when `Step` was refused at a limit.
    const TNotifyEvent& click = released == bUp ? OnUpButtonClick : OnDownButtonClick;
    if (click)
        click(this);
}
