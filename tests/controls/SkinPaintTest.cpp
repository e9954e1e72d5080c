// What a paint of the skinned controls may do and what it must show: it only
// reads what the last skin or property change stored (no lookup, no resize),
// its kept background equals a fresh drawing, and at any scale the pieces of
// a picture meet without a line between them. Run at several scales by ctest.
#include "SkinFixture.h"
#include "skin/SkinBoxCtrls.h"
#include "skin/SkinCtrls.h"
#include "skin/SkinTabs.h"

#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// Counts the resize events every child of a window receives.
class TResizeCounter : public QObject {
public:
    // Filters go on every descendant that exists when the counter is built, so a widget created
    // afterwards is not counted, and neither is the window itself.
    explicit TResizeCounter(QWidget& window)
    {
        for (QWidget* w : window.findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    // This is the total of Resize events seen across all filtered widgets, and the paint test
    // expects it to stay at 0.
    int count = 0;

protected:
    // Returning false passes every event on to its widget, so counting never changes what a
    // control does.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            ++count;
        return false;
    }
};

// Sends one synthetic enter event at local point (2, 2) straight to `w`, with its global positions
// mapped from that point; no real mouse moves.
void Hover(QWidget* w)
{
    QEnterEvent enter(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &enter);
}

class SkinPaint : public ::testing::Test {
protected:
    // Puts one of each skinned control on `host` at fixed spots, then shows the window and waits
    // until it is exposed, so later shots and repaints work on a mapped window.
    void SetUp() override
    {
        // A gap between two pieces would show this colour, which no skin picture holds.
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, Qt::magenta);
        host.setPalette(pal);
        // At 1100 x 400 the window holds the widest child, the 1015-wide panel, and the page
        // control, which reaches x 800 and y 380.
        host.resize(1100, 400);

        panel = Add(new TskSkinPanel(&host), {0, 0, 1015, 21});
        strip = Add(new TskSkinLabel(&host), {1, 30, 1013, 21});
        strip->SetCaption(QStringLiteral("Recoming Bets Live"));
        login = Add(new TskSkinXFormButton(&host), {10, 60, 177, 25});
        login->SetCaption(QStringLiteral("LOGIN"));
        box = Add(new TskSkinCheckRadioBox(&host), {10, 100, 150, 25});
        box->SetCaption(QStringLiteral("Remember"));
        pass = Add(new TskSkinPasswordEdit(&host), {10, 140, 121, 21});
        pass->SetText(QStringLiteral("secret"));
        edit = new TskSkinEdit(&host);
        edit->setGeometry(10, 170, 121, 20);
        edit->SetSkinData(skin.get());
        // This control is only moved and gets no size from the test, unlike the others.
        std = new TskSkinStdLabel(&host);
        std->move(200, 100);
        std->SetCaption(QStringLiteral("LOGIN:"));
        std->SetSkinData(skin.get());
        shadow = Add(new TskSkinShadowLabel(&host), {200, 140, 65, 17});
        shadow->SetCaption(QStringLiteral("Version: 4.2.3"));
        pages = new TskSkinPageControl(&host);
        pages->setGeometry(300, 200, 500, 180);
        // Two sheets are added before the skin is set, so the page control already has tabs when
        // it receives its skin.
        new TskSkinTabSheet(pages);
        new TskSkinTabSheet(pages);
        pages->SetSkinData(skin.get());

        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // When ctest runs the binary with QT_SCALE_FACTOR, the window must really be at that
        // ratio; otherwise the scale checks would quietly run at scale 1.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            ASSERT_EQ(host.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
    }

    // The geometry is set before the skin, so each control gets its skin at its final size; the
    // control comes back with the type it was passed in as, ready for more setup.
    template <class T>
    T* Add(T* control, QRect bounds)
    {
        control->setGeometry(bounds);
        control->SetSkinData(skin.get());
        return control;
    }

    // The colours of `rect` of the skin definition `name`'s picture.
    std::set<QRgb> SkinColours(const char* name, const TskRect& rect) const
    {
        // The definition is looked up by name and read as a custom-control entry; only its picture
        // index is used.
        const auto* d = static_cast<const TskDataSkinCustomControl*>(skin->Control(skin->IndexOfControl(name)));
        const QImage picture = skin->ActivePicture(d->pictureindex);
        std::set<QRgb> colours;
        // The loops use <= on QRect's inclusive right() and bottom(), so they visit exactly width
        // x height pixels of the rectangle.
        const QRect r = rect.ToQRect();
        // Alpha is forced to opaque, so a picture pixel compares equal to the same colour in an
        // opaque shot.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                colours.insert(picture.pixel(x, y) | 0xFF000000);
        return colours;
    }

    // Device rows of `w`'s shot outside logical rows [textTop, textBottom), where no
    // caption is drawn, whose pixels are not all skin colours.
    ::testing::AssertionResult Seamless(QWidget& w, const std::set<QRgb>& colours, int textTop, int textBottom) const
    {
        const QImage shot = Shot(w);
        const qreal s = shot.devicePixelRatio();
        // The logical caption band is scaled by the shot's own ratio and rounded outward; for
        // example, rows 3 to 6 at scale 1.5 give floor(4.5) = 4 up to ceil(9) = 9.
        const int bandTop = int(std::floor(textTop * s));
        const int bandBottom = int(std::ceil(textBottom * s));
        for (int y = 0; y < shot.height(); ++y) {
            // Band rows are skipped whole because a caption may draw any colour there; a band of 0
            // to 0 skips nothing.
            if (y >= bandTop && y < bandBottom)
                continue;
            // The first pixel outside the set ends the check, and the message names its device
            // position, the shot size and the scale, so a seam that shows at only one scale can be
            // located.
            for (int x = 0; x < shot.width(); ++x)
                if (!colours.count(shot.pixel(x, y) | 0xFF000000))
                    return ::testing::AssertionFailure()
                           << w.metaObject()->className() << ": device pixel " << x << "," << y << " of "
                           << shot.width() << "x" << shot.height() << " at scale " << s << " is off-colour "
                           << std::hex << shot.pixel(x, y);
        }
        return ::testing::AssertionSuccess();
    }

    // This member is declared before `host`, so `host` and its children, which were given
    // skin.get(), are destroyed before the skin data.
    std::unique_ptr<TskSkinData> skin = OrangeSkin();
    QWidget host;
    // These are raw pointers to children that `host` owns as their Qt parent; they stay valid for
    // the life of the fixture.
    TskSkinPanel* panel;
    TskSkinLabel* strip;
    TskSkinXFormButton* login;
    TskSkinCheckRadioBox* box;
    TskSkinPasswordEdit* pass;
    TskSkinEdit* edit;
    TskSkinStdLabel* std;
    TskSkinShadowLabel* shadow;
    TskSkinPageControl* pages;
};

TEST_F(SkinPaint, PaintsOnlyReadWhatTheSkinChangeStored)
{
    // Both controls must have resolved a skin entry; otherwise a flat lookup count would only mean
    // that nothing is skinned.
    ASSERT_GE(login->SkinIndex(), 0);
    ASSERT_GE(pages->SkinIndex(), 0);
    // This repaint comes before the counter and the baseline, so only the paints that follow are
    // measured.
    host.repaint();
    // The counter is built after all controls exist, so it watches every one of them.
    TResizeCounter resizes(host);
    const quint64 lookups = skin->LookupCount();
    // Each round repaints and then hovers one control: login at i = 0, box at 1 and pass at 2; the
    // repaint after the loop flushes the paint caused by the last hover.
    for (int i = 0; i < 3; ++i) {
        host.repaint();
        // A state change repaints from what is stored too.
        Hover(i == 0 ? static_cast<QWidget*>(login) : i == 1 ? static_cast<QWidget*>(box) : pass);
    }
    host.repaint();
    EXPECT_EQ(skin->LookupCount(), lookups);
    EXPECT_EQ(resizes.count, 0);
}

TEST_F(SkinPaint, ANewSkinReachesControlsOfAWindowWithoutFrame)
{
    // No skinned frame relays here: the skin data itself tells its controls.
    const QImage before = Shot(*login);
    // Loading bytes that are not a zlib stream throws, and after that every skinned control is
    // expected to drop to index -1 and draw its built-in look.
    TskCompressedStoredSkin damaged;
    damaged.SetCompressedData(QByteArray("not a zlib stream"));
    EXPECT_ANY_THROW(skin->LoadCompressedStoredSkin(&damaged));
    EXPECT_EQ(login->SkinIndex(), -1);
    EXPECT_EQ(strip->SkinIndex(), -1);
    EXPECT_NE(Shot(*login), before);  // the built-in look, nothing stale

    // Reloading the stored skin must give the controls indices again and exactly the pixels from
    // before the failed load.
    TskCompressedStoredSkin orange;
    orange.SetCompressedData(OrangeSkinCompressedData());
    skin->LoadCompressedStoredSkin(&orange);
    EXPECT_GE(login->SkinIndex(), 0);
    EXPECT_GE(strip->SkinIndex(), 0);
    EXPECT_GE(pages->SkinIndex(), 0);
    EXPECT_EQ(Shot(*login), before);
}

TEST_F(SkinPaint, KeptBackgroundEqualsAFreshDrawing)
{
    // The fresh drawing is composed at the window's own ratio so it can be compared with the shot
    // pixel for pixel.
    const qreal dpr = host.devicePixelRatioF();
    auto check = [dpr](TskSkinControl* w, const char* state) {
        Shot(*w);  // keeps the background
        const QImage kept = Shot(*w);
        const QImage fresh = w->ComposeUncached(dpr).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(kept, fresh) << w->metaObject()->className() << " " << state << " at " << dpr;
    };
    // The plain state of these four controls is checked first, before any hover or property
    // change.
    for (TskSkinControl* w : std::initializer_list<TskSkinControl*>{panel, strip, login, pass})
        check(w, "plain");
    // Each change below is followed by a check of the changed control, so a kept background that
    // is not rebuilt after a hover, a disable, a caption change or a resize shows up as a
    // mismatch.
    Hover(login);
    Hover(pass);
    check(login, "hot");
    check(pass, "hot");
    login->setEnabled(false);
    check(login, "disabled");
    strip->SetCaption(QStringLiteral("Count: 12"));
    check(strip, "new caption");
    // The panel was 1015 x 21, so a background kept from that size cannot match the 400 x 90
    // drawing.
    panel->resize(400, 90);
    check(panel, "resized");
}

TEST_F(SkinPaint, PiecesMeetWithoutSeams)
{
    // The button entry supplies both pictures, skinrect for the normal state and activeskinrect
    // once hovered, and its clientrect gives the caption band to skip.
    const auto* button = static_cast<const TskDataSkinButtonControl*>(skin->Control(login->SkinIndex()));
    EXPECT_TRUE(Seamless(*login, SkinColours("button", button->skinrect), button->clientrect.Top,
                         button->clientrect.Bottom));
    // After the hover, only colours from activeskinrect are allowed.
    Hover(login);
    EXPECT_TRUE(Seamless(*login, SkinColours("button", button->activeskinrect), button->clientrect.Top,
                         button->clientrect.Bottom));

    const auto* label = static_cast<const TskDataSkinCustomControl*>(skin->Control(strip->SkinIndex()));
    EXPECT_TRUE(Seamless(*strip, SkinColours("label", label->skinrect), label->clientrect.Top,
                         label->clientrect.Bottom));

    const auto* frame = static_cast<const TskDataSkinCustomControl*>(skin->Control(panel->SkinIndex()));
    // The panel draws no caption, so the band from 0 to 0 skips nothing and every row must hold
    // only frame colours; magenta from the host showing through a gap fails this check.
    EXPECT_TRUE(Seamless(*panel, SkinColours("panel", frame->skinrect), 0, 0));
}

}  // namespace
