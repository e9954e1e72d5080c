/*
 * Builds the main window's widget tree in code: skin components, image lists and a timer first,
 * then a page control with five tab sheets and the controls on each. Construction runs under a
 * TAlignLock, so alignment waits until every control stands at its designed geometry. Controls
 * that follow the skin are queued by Skin and all receive skSkinData1 in ApplySkin; only after
 * that is the compressed skin unpacked, so each of them hears of it. Unless the whole form is
 * asked for, only the About page is filled; BuildPages adds the rest later under the same
 * lock-then-skin sequence.
 */
#include "ui/Form1Definition.h"

#include "skin/SkinData.h"
#include "toolkit/Resources.h"
#include "ui/GridLayout.h"

// The embedded resources live in a static library; naming their initializer
// keeps the linker from dropping them from the program.
static void InitEmbeddedResources()
{
    Q_INIT_RESOURCE(hoopline_res);
}

namespace {
// Default font of every label and button made through NewSkinFontLabel and NewButton.
const TFontDesc kSkinFont{QStringLiteral("Arial"), 14, 0, clWindowText};
// Shared by the three notice labels on the Stats, Live and Report pages.
const TFontDesc kNoticeFont{QStringLiteral("Arial"), 14, fsBold, clRed};

TFontDesc Arial(int height, TFontStyles style, TColor color)
{
    return {QStringLiteral("Arial"), height, style, color};
}

// Returns the same pointer with its own type so callers can assign it straight to a typed member;
// alNone skips SetAlign and leaves the control at its fixed rectangle.
template <class T>
T* Placed(T* control, const char* name, QRect bounds, TAlign align)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds);
    if (align != alNone)
        SetAlign(control, align);
    return control;
}
}  // namespace

TForm1Definition::TForm1Definition(QWidget* parent, TFormBuild build) : QWidget(parent)
{
    // Runs before CreateComponents, whose tab image strip is read from the embedded resources.
    InitEmbeddedResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Hoopline"));
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), -11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorToQColor(clBtnFace));
    pal.setColor(QPalette::WindowText, ColorToQColor(clWindowText));
    setPalette(pal);
    setAutoFillBackground(true);
    // The window size and the design size of Page are separate constants; Page is aligned to the
    // client area, so it follows the window once the lock is released.
    resize(kWindowWidth, kWindowHeight);

    // Laid out once the whole tree stands at its designed positions, skinned.
    const TAlignLock lock;
    // Must come before NewPageControl, which hands ImageList2 to the page control, and before
    // ApplySkin, which needs skSkinData1.
    CreateComponents();
    Page = NewPageControl(this, "Page", QRect(0, 0, kDesignWidth, kDesignHeight), alClient);
    // The last argument indexes the tab images loaded into ImageList2.
    skSkinTabSheet1 = NewPage(Page, "skSkinTabSheet1", QStringLiteral("About"), 6);
    skSkinTabSheet2 = NewPage(Page, "skSkinTabSheet2", QStringLiteral("Stats"), 1);
    skSkinTabSheet3 = NewPage(Page, "skSkinTabSheet3", QStringLiteral("Live"), 5);
    skSkinTabSheet4 = NewPage(Page, "skSkinTabSheet4", QStringLiteral("Radar"), 4);
    skSkinTabSheet5 = NewPage(Page, "skSkinTabSheet5", QStringLiteral("Report"), 3);
    CreateAboutPage();
    if (build == TFormBuild::fbWhole)
        CreateOtherPages();
    Page->SetActivePage(skSkinTabSheet1);
    ApplySkin();

    // Unpacked once the tree stands, so every skinned control hears of the new skin.
    skCompressedStoredSkin1->SetCompressedData(OrangeSkinCompressedData());
    // The skin data takes the stored skin only after it has been filled with the compressed bytes.
    skSkinData1->SetCompressedStoredSkin(skCompressedStoredSkin1);
}

void TForm1Definition::BuildPages()
{
    // Makes repeated calls harmless, so the remaining pages are built at most once.
    if (PagesBuilt())
        return;
    const TAlignLock lock;
    CreateOtherPages();
    // Skins only the controls queued since the last ApplySkin, because that call clears the queue.
    ApplySkin();
}

void TForm1Definition::CreateOtherPages()
{
    // Fills the flag list before any grid that refers to ImageList1 is created.
    LoadFlagImages(*ImageList1);
    CreateStatsPage();
    CreateLivePage();
    CreateRadarPage();
    CreateReportPage();
}

TForm1Definition::~TForm1Definition()
{
    // The pages go first: their grids and controls refer to the image lists.
    delete Page;
}

// Creates the non-visual parts every page relies on: the skin form and skin data, both image lists
// and the timer.
void TForm1Definition::CreateComponents()
{
    skSkinForm1 = new TskSkinForm(this);
    skSkinForm1->setObjectName(QStringLiteral("skSkinForm1"));
    skSkinForm1->SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    skSkinForm1->SetShowIcon(true);
    // The window cannot be resized through the skin frame.
    skSkinForm1->SetSizeable(false);

    skCompressedStoredSkin1 = new TskCompressedStoredSkin(this);
    skCompressedStoredSkin1->setObjectName(QStringLiteral("skCompressedStoredSkin1"));
    skCompressedStoredSkin1->SetCompressedFileName(QStringLiteral("Orange.skn"));
    skSkinData1 = new TskSkinData(this);
    skSkinData1->setObjectName(QStringLiteral("skSkinData1"));
    skSkinData1->SetEnableSkinEffects(true);
    // The skin form is pointed at the skin data now, while that data is still empty.
    skSkinForm1->SetSkinData(skSkinData1);

    ImageList1 = new TImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    ImageList2 = new TImageList(this);
    ImageList2->setObjectName(QStringLiteral("ImageList2"));
    // The tab strip is loaded at once because both page controls take their tab images from this
    // list.
    LoadTabImages(*ImageList2);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Created stopped; it ticks once a second only after it is enabled.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1000);
}

// ---- helpers ----

void TForm1Definition::Skin(TskSkinProperties* control)
{
    // Only queues the control; it has no skin data until the next ApplySkin.
    unskinned_.push_back(control);
}

void TForm1Definition::ApplySkin()
{
    // Hands the same skin data to every queued control, then empties the queue so a later call
    // skins only new controls.
    for (TskSkinProperties* control : unskinned_)
        control->SetSkinData(skSkinData1);
    unskinned_.clear();
}

TskSkinPanel* TForm1Definition::NewPanel(QWidget* parent, const char* name, QRect bounds, TAlign align, bool skinned)
{
    auto* panel = new TskSkinPanel(parent);
    // Unskinned panels serve as plain containers; pass false to keep a panel out of the skin.
    if (skinned)
        Skin(panel);
    // A panel's caption is set to its own object name.
    panel->SetCaption(QString::fromLatin1(name));
    return Placed(panel, name, bounds, align);
}

TskSkinLabel* TForm1Definition::NewSkinFontLabel(QWidget* parent, const char* name, QRect bounds, TAlign align,
                                                 const QString& caption)
{
    auto* label = new TskSkinLabel(parent);
    Skin(label);
    label->SetAlignment(taCenter);
    label->SetDefaultFont(kSkinFont);
    label->SetCaption(caption);
    return Placed(label, name, bounds, align);
}

TskSkinLabel* TForm1Definition::NewOwnFontLabel(QWidget* parent, const char* name, QRect bounds, TAlign align,
                                                const TFontDesc& font, const QString& caption)
{
    // Begins as a skin-font label, then turns off the skin's font, colour and size and replaces
    // the default font, so the font passed in is the one shown; the label still stays queued for
    // the skin.
    TskSkinLabel* label = NewSkinFontLabel(parent, name, bounds, align, caption);
    label->SetUseSkinFont(false);
    label->SetUseSkinFontColor(false);
    label->SetUseSkinSize(false);
    label->SetDefaultFont(font);
    return label;
}

TskSkinSplitter* TForm1Definition::NewSplitter(QWidget* parent, const char* name, QRect bounds, TAlign align)
{
    // Splitters are never queued for the skin, and their own SetAlign is called even for alNone.
    auto* splitter = new TskSkinSplitter(parent);
    splitter->setObjectName(QString::fromLatin1(name));
    splitter->setGeometry(bounds);
    splitter->SetAlign(align);
    return splitter;
}

TskSkinXFormButton* TForm1Definition::NewButton(QWidget* parent, const char* name, QRect bounds, TAlign align,
                                                const QString& caption, const char* skinName)
{
    auto* button = new TskSkinXFormButton(parent);
    Skin(button);
    button->SetSkinDataName(QString::fromLatin1(skinName));
    button->setCursor(StockCursor(crHandPoint));
    button->SetDefaultFont(kSkinFont);
    button->SetCaption(caption);
    return Placed(button, name, bounds, align);
}

TDataGrid* TForm1Definition::NewGrid(QWidget* parent, const char* name, QRect bounds, TAlign align)
{
    auto* grid = new TDataGrid(parent);
    // The grid's name and ImageList1 go to ApplyGridLayout before the grid is named and placed.
    ApplyGridLayout(*grid, QString::fromLatin1(name), TGridImages{ImageList1});
    return Placed(grid, name, bounds, align);
}

TskSkinPageControl* TForm1Definition::NewPageControl(QWidget* parent, const char* name, QRect bounds, TAlign align)
{
    auto* control = new TskSkinPageControl(parent);
    Skin(control);
    // Both the outer pages and the Stats inner pages take their tab images from ImageList2.
    control->SetImages(ImageList2);
    control->SetDefaultFont(Arial(14, 0, clBtnText));
    control->SetUseSkinFont(true);
    control->SetDefaultItemHeight(20);
    control->SetTabsBGTransparent(false);
    return Placed(control, name, bounds, align);
}

TskSkinTabSheet* TForm1Definition::NewPage(TskSkinPageControl* control, const char* name, const QString& caption,
                                           int imageIndex)
{
    auto* page = new TskSkinTabSheet(control);
    page->setObjectName(QString::fromLatin1(name));
    page->SetCaption(caption);
    page->SetImageIndex(imageIndex);
    return page;
}

// ---- About ----

void TForm1Definition::CreateAboutPage()
{
    QWidget* page = skSkinTabSheet1;
    Image1 = Placed(new TImage(page), "Image1", QRect(0, 0, 1015, 662), alClient);
    Image1->SetStretch(true);
    Image1->SetPicture(LoadResourceImage(QStringLiteral("ABOUT")));

    skSkinXFormButton1 = NewButton(page, "skSkinXFormButton1", QRect(672, 456, 177, 25), alNone,
                                   QStringLiteral("LOGIN"));
    // Logging in must work from the keyboard alone: LOGIN takes the focus, unlike the other buttons.
    skSkinXFormButton1->SetCanFocused(true);

    const TFontDesc stdFont{QStringLiteral("MS Sans Serif"), -11, 0, clWindowText};
    // Std labels, edits, the check box and the About labels get the skin data at once instead of
    // through the queue.
    skSkinStdLabel1 = Placed(new TskSkinStdLabel(page), "skSkinStdLabel1", QRect(600, 264, 36, 13), alNone);
    skSkinStdLabel1->SetSkinData(skSkinData1);
    skSkinStdLabel1->SetDefaultFont(stdFont);
    skSkinStdLabel1->SetCaption(QStringLiteral("LOGIN:"));

    loginedit = Placed(new TskSkinEdit(page), "loginedit", QRect(598, 280, 299, 18), alNone);
    loginedit->SetSkinData(skSkinData1);
    loginedit->SetFont(Arial(14, 0, clBlack));
    loginedit->SetDefaultFont(Arial(14, 0, clBlack));
    loginedit->SetDefaultColor(clWindow);
    // Alpha-blend value set to 0 for the login edit.
    loginedit->SetAlphaBlendValue(0);
    loginedit->setAccessibleName(QStringLiteral("Login"));

    skSkinStdLabel2 = Placed(new TskSkinStdLabel(page), "skSkinStdLabel2", QRect(600, 336, 66, 13), alNone);
    skSkinStdLabel2->SetSkinData(skSkinData1);
    skSkinStdLabel2->SetDefaultFont(stdFont);
    skSkinStdLabel2->SetCaption(QStringLiteral("PASSWORD:"));

    passedit = Placed(new TskSkinPasswordEdit(page), "passedit", QRect(598, 352, 299, 21), alNone);
    passedit->SetSkinData(skSkinData1);
    passedit->SetPasswordKind(pkRoundRect);
    passedit->setCursor(StockCursor(crIBeam));
    passedit->SetDefaultFont(Arial(14, 0, clWindowText));
    passedit->SetDefaultColor(clWindow);
    passedit->setAccessibleName(QStringLiteral("Password"));
    // The login edit starts with the focus, so typing begins there.
    loginedit->setFocus();

    zap = Placed(new TskSkinCheckRadioBox(page), "zap", QRect(600, 408, 97, 25), alNone);
    zap->SetSkinData(skSkinData1);
    zap->SetCaption(QStringLiteral("Запомнить"));
    zap->SetCanFocused(true);
    zap->SetFlat(true);
    zap->setCursor(StockCursor(crHandPoint));
    zap->SetDefaultFont(Arial(14, 0, clWindowText));
    // Tab order follows the login steps: name, password, the check box, then LOGIN.
    QWidget::setTabOrder(loginedit, passedit);
    QWidget::setTabOrder(passedit, zap);
    QWidget::setTabOrder(zap, skSkinXFormButton1);

    skSkinShadowLabel1 = Placed(new TskSkinShadowLabel(page), "skSkinShadowLabel1", QRect(896, 216, 87, 19), alNone);
    skSkinShadowLabel1->SetSkinData(skSkinData1);
    skSkinShadowLabel1->SetFont(Arial(16, fsBold, clWindowText));
    skSkinShadowLabel1->SetCaption(QStringLiteral("Version: 4.2.3"));

    skSkinLinkLabel1 = Placed(new TskSkinLinkLabel(page), "skSkinLinkLabel1", QRect(896, 240, 83, 14), alNone);
    skSkinLinkLabel1->SetSkinData(skSkinData1);
    skSkinLinkLabel1->SetDefaultActiveFontColor(clBlue);
}

// ---- Stats ----

void TForm1Definition::CreateStatsPage()
{
    QWidget* page = skSkinTabSheet2;
    // The left panel is 369 wide and the splitter sits at 369 with width 3, so the right panel
    // starts at 369 + 3 = 372.
    skSkinPanel1 = NewPanel(page, "skSkinPanel1", QRect(0, 0, 369, 662), alLeft);
    skSkinPanel3 = NewPanel(skSkinPanel1, "skSkinPanel3", QRect(1, 1, 367, 21), alTop);
    skSkinXFormButton2 = NewButton(skSkinPanel3, "skSkinXFormButton2", QRect(1, 1, 96, 19), alLeft,
                                   QStringLiteral("Refresh"), "resizebutton");
    // The one button of the logged-in window: a tab stop, so keyboard users reach it.
    skSkinXFormButton2->SetCanFocused(true);
    // The count sits right at 256 + 110 = 366, and the notice fills the gap from the Refresh
    // button's right edge at 97 up to 256.
    countsoon = NewSkinFontLabel(skSkinPanel3, "countsoon", QRect(256, 1, 110, 19), alRight, QStringLiteral("Count: 0"));
    LineNotice = NewOwnFontLabel(skSkinPanel3, "LineNotice", QRect(97, 1, 159, 19), alClient, kNoticeFont);
    RX = NewGrid(skSkinPanel1, "RX", QRect(1, 22, 367, 639), alClient);
    RX->setAccessibleName(QStringLiteral("Upcoming matches"));
    // The list first: it takes the focus when the login page goes, Tab then reaches Refresh.
    QWidget::setTabOrder(RX, skSkinXFormButton2);
    skSkinSplitter1 = NewSplitter(page, "skSkinSplitter1", QRect(369, 0, 3, 662), alLeft);

    skSkinPanel2 = NewPanel(page, "skSkinPanel2", QRect(372, 0, 643, 662), alClient);
    StatPanel = NewPanel(skSkinPanel2, "StatPanel", QRect(1, 1, 641, 660), alClient);
    CreateMatchHeader(StatPanel);
    CreateTeams(StatPanel);
    CreateFormStrips(StatPanel);
    CreateStatPages(StatPanel);

    // Until the first match is opened the view is a page of empty boxes.
    StatPrompt = new TPromptLabel(QStringLiteral("Double-click a match to see its statistics"), StatPanel);
    StatPrompt->setObjectName(QStringLiteral("StatPrompt"));
    StatPrompt->setFont(page->font());
}

void TForm1Definition::CreateMatchHeader(QWidget* parent)
{
    // The match header is an unskinned container 24 high; the team block below starts at y = 1 +
    // 24 = 25.
    skSkinPanel5 = NewPanel(parent, "skSkinPanel5", QRect(1, 1, 639, 24), alTop, false);
    MatchGrid = NewGrid(skSkinPanel5, "MatchGrid", QRect(1, 1, 637, 22), alClient);
}

void TForm1Definition::CreateTeams(QWidget* parent)
{
    const TFontDesc nameFont = Arial(16, fsBold, clNavy);
    const TFontDesc rankFont = Arial(12, fsBold, clMaroon);
    // Country labels take the bottom 21 pixels of the 50-high name panel, 28 + 21 = 49, leaving 27
    // for the name above; they keep the skin font but not its colour.
    const auto countryLabel = [this](QWidget* p, const char* name) {
        TskSkinLabel* label = NewSkinFontLabel(p, name, QRect(1, 28, 154, 21), alBottom);
        label->SetUseSkinFontColor(false);
        label->SetDefaultFont(Arial(14, 0, 0xC08080));
        return label;
    };

    skSkinPanel6 = NewPanel(parent, "skSkinPanel6", QRect(1, 25, 639, 120), alTop);

    // Home team, left.
    skSkinPanel8 = NewPanel(skSkinPanel6, "skSkinPanel8", QRect(1, 1, 250, 118), alLeft);
    // Home row across 248: logo 1 to 51, name panel 51 to 207, rank panel 207 to 247.
    skSkinPanel13 = NewPanel(skSkinPanel8, "skSkinPanel13", QRect(1, 1, 248, 52), alTop, false);
    LOGO1 = Placed(new TImage(skSkinPanel13), "LOGO1", QRect(1, 1, 50, 50), alLeft);
    skSkinPanel15 = NewPanel(skSkinPanel13, "skSkinPanel15", QRect(51, 1, 156, 50), alClient, false);
    Name1 = NewOwnFontLabel(skSkinPanel15, "Name1", QRect(1, 1, 154, 27), alClient, nameFont);
    Country1 = countryLabel(skSkinPanel15, "Country1");
    skSkinPanel14 = NewPanel(skSkinPanel13, "skSkinPanel14", QRect(207, 1, 40, 50), alRight);
    han1 = NewSkinFontLabel(skSkinPanel14, "han1", QRect(1, 1, 38, 21), alTop);
    Rank1 = NewOwnFontLabel(skSkinPanel14, "Rank1", QRect(1, 22, 38, 27), alClient, rankFont);
    TableName1 = NewGrid(skSkinPanel8, "TableName1", QRect(1, 53, 248, 20), alTop);
    Table1 = NewGrid(skSkinPanel8, "Table1", QRect(1, 73, 248, 44), alClient);
    // The splitter at 251 follows the 250-wide home block, and the middle panel starts at 251 + 3
    // = 254.
    skSkinSplitter2 = NewSplitter(skSkinPanel6, "skSkinSplitter2", QRect(251, 1, 3, 118), alLeft);

    // Middle: minute, score, odds.
    skSkinPanel9 = NewPanel(skSkinPanel6, "skSkinPanel9", QRect(254, 1, 131, 118), alClient);
    skSkinPanel4 = NewPanel(skSkinPanel9, "skSkinPanel4", QRect(1, 1, 129, 21), alTop);
    Min = NewOwnFontLabel(skSkinPanel4, "Min", QRect(1, 1, 127, 19), alClient, Arial(16, 0, clGreen));
    Score = NewOwnFontLabel(skSkinPanel9, "Score", QRect(1, 22, 129, 54), alTop, Arial(40, fsBold, clMaroon));
    KFGrid = NewGrid(skSkinPanel9, "KFGrid", QRect(1, 76, 129, 41), alClient);
    // The right-hand splitter at 385 ends at 388, where the 250-wide away block begins.
    skSkinSplitter3 = NewSplitter(skSkinPanel6, "skSkinSplitter3", QRect(385, 1, 3, 118), alRight);

    // Away team, right: the mirror image of the home block.
    skSkinPanel7 = NewPanel(skSkinPanel6, "skSkinPanel7", QRect(388, 1, 250, 118), alRight);
    // The same row as the home side in reverse order: rank at the left, then name, then logo at
    // 197 to 247.
    skSkinPanel10 = NewPanel(skSkinPanel7, "skSkinPanel10", QRect(1, 1, 248, 52), alTop, false);
    skSkinPanel11 = NewPanel(skSkinPanel10, "skSkinPanel11", QRect(1, 1, 40, 50), alLeft);
    han2 = NewSkinFontLabel(skSkinPanel11, "han2", QRect(1, 1, 38, 21), alTop);
    Rank2 = NewOwnFontLabel(skSkinPanel11, "Rank2", QRect(1, 22, 38, 27), alClient, rankFont);
    skSkinPanel12 = NewPanel(skSkinPanel10, "skSkinPanel12", QRect(41, 1, 156, 50), alClient, false);
    Name2 = NewOwnFontLabel(skSkinPanel12, "Name2", QRect(1, 1, 154, 27), alClient, nameFont);
    Country2 = countryLabel(skSkinPanel12, "Country2");
    LOGO2 = Placed(new TImage(skSkinPanel10), "LOGO2", QRect(197, 1, 50, 50), alRight);
    TableName2 = NewGrid(skSkinPanel7, "TableName2", QRect(1, 53, 248, 20), alTop);
    Table2 = NewGrid(skSkinPanel7, "Table2", QRect(1, 73, 248, 44), alClient);

    // One default logo is loaded and shared by both team images; if it is missing both images draw
    // nothing, since TImage skips a null picture.
    const QImage logo = LoadResourceImage(QStringLiteral("DEFAULTLOGO"));
    for (TImage* image : {LOGO1, LOGO2}) {
        image->SetStretch(true);
        image->SetPicture(logo);
    }
}

void TForm1Definition::CreateFormStrips(QWidget* parent)
{
    // The form strips start at y = 25 + 120 = 145, right under the team block.
    skSkinPanel19 = NewPanel(parent, "skSkinPanel19", QRect(1, 145, 639, 87), alTop, false);

    // Three columns across the strip: 1 to 215, a splitter to 218, 218 to 421, a splitter to 424,
    // then 424 to 638.
    skSkinPanel20 = NewPanel(skSkinPanel19, "skSkinPanel20", QRect(1, 1, 214, 85), alLeft);
    skSkinXFormButton6 = NewButton(skSkinPanel20, "skSkinXFormButton6", QRect(1, 1, 212, 25), alTop,
                                   QStringLiteral("Latest Result Home"));
    LG1 = NewGrid(skSkinPanel20, "LG1", QRect(1, 26, 212, 58), alClient);
    skSkinSplitter5 = NewSplitter(skSkinPanel19, "skSkinSplitter5", QRect(215, 1, 3, 85), alLeft);

    skSkinPanel22 = NewPanel(skSkinPanel19, "skSkinPanel22", QRect(218, 1, 203, 85), alClient);
    skSkinXFormButton4 = NewButton(skSkinPanel22, "skSkinXFormButton4", QRect(1, 1, 201, 25), alTop,
                                   QStringLiteral("Head-To-Head"));
    LG3 = NewGrid(skSkinPanel22, "LG3", QRect(1, 26, 201, 58), alClient);
    skSkinSplitter6 = NewSplitter(skSkinPanel19, "skSkinSplitter6", QRect(421, 1, 3, 85), alRight);

    skSkinPanel21 = NewPanel(skSkinPanel19, "skSkinPanel21", QRect(424, 1, 214, 85), alRight);
    skSkinXFormButton5 = NewButton(skSkinPanel21, "skSkinXFormButton5", QRect(1, 1, 212, 25), alTop,
                                   QStringLiteral("Latest Result Away"));
    LG2 = NewGrid(skSkinPanel21, "LG2", QRect(1, 26, 212, 58), alClient);
}

void TForm1Definition::CreateStatPages(QWidget* parent)
{
    // The inner pages start at y = 145 + 87 = 232, below the form strips, and take the rest of the
    // panel.
    StatPage = NewPageControl(parent, "StatPage", QRect(1, 232, 639, 427), alClient);
    // Indexes 9 to 12 pick these tabs' images from ImageList2.
    skSkinTabSheet6 = NewPage(StatPage, "skSkinTabSheet6", QStringLiteral("Forecast"), 9);
    skSkinTabSheet9 = NewPage(StatPage, "skSkinTabSheet9", QStringLiteral("Latest Result Home"), 10);
    skSkinTabSheet10 = NewPage(StatPage, "skSkinTabSheet10", QStringLiteral("Latest Result  Away"), 11);
    skSkinTabSheet11 = NewPage(StatPage, "skSkinTabSheet11", QStringLiteral("Head-To-Head"), 12);
    CreateForecastPage();

    LGrid1 = NewGrid(skSkinTabSheet9, "LGrid1", QRect(0, 0, 637, 332), alClient);
    skSkinPanel18 = NewPanel(skSkinTabSheet9, "skSkinPanel18", QRect(0, 332, 637, 73), alBottom);
    LGrid2 = NewGrid(skSkinTabSheet10, "LGrid2", QRect(0, 0, 637, 332), alClient);
    skSkinPanel17 = NewPanel(skSkinTabSheet10, "skSkinPanel17", QRect(0, 332, 637, 73), alBottom);
    // This grid is alNone, so it keeps its fixed 639 by 273 size instead of filling the sheet like
    // the other two.
    HX = NewGrid(skSkinTabSheet11, "HX", QRect(0, 0, 639, 273), alNone);
    skSkinPanel16 = NewPanel(skSkinTabSheet11, "skSkinPanel16", QRect(0, 332, 637, 73), alBottom);
    // Forecast is the inner page shown first.
    StatPage->SetActivePage(skSkinTabSheet6);
}

void TForm1Definition::CreateForecastPage()
{
    QWidget* page = skSkinTabSheet6;
    const TFontDesc sideFont = Arial(25, fsBold, clGreen);
    const TFontDesc titleFont = Arial(20, fsBold, 0x4080FF);
    const TFontDesc scoreFont = Arial(40, fsBold, clMaroon);
    const TFontDesc percentFont = Arial(30, fsBold, clBlue);

    // Header row across 637: HOME 1 to 255, FORECAST 255 to 375, AWAY 375 to 636.
    skSkinPanel27 = NewPanel(page, "skSkinPanel27", QRect(0, 0, 637, 25), alTop);
    skSkinLabel6 = NewOwnFontLabel(skSkinPanel27, "skSkinLabel6", QRect(1, 1, 254, 23), alLeft, sideFont,
                                   QStringLiteral("HOME"));
    skSkinLabel4 = NewOwnFontLabel(skSkinPanel27, "skSkinLabel4", QRect(255, 1, 120, 23), alClient, titleFont,
                                   QStringLiteral("FORECAST"));
    skSkinLabel5 = NewOwnFontLabel(skSkinPanel27, "skSkinLabel5", QRect(375, 1, 261, 23), alRight, sideFont,
                                   QStringLiteral("AWAY"));

    // The score row starts at y 25, under the 25-high header, and is 73 high.
    skSkinPanel23 = NewPanel(page, "skSkinPanel23", QRect(0, 25, 637, 73), alTop);
    skSkinPanel25 = NewPanel(skSkinPanel23, "skSkinPanel25", QRect(1, 1, 256, 71), alLeft);
    FSc1 = NewOwnFontLabel(skSkinPanel25, "FSc1", QRect(1, 1, 254, 40), alTop, scoreFont);
    FPr1 = NewOwnFontLabel(skSkinPanel25, "FPr1", QRect(1, 41, 254, 29), alClient, percentFont);
    skSkinPanel26 = NewPanel(skSkinPanel23, "skSkinPanel26", QRect(257, 1, 117, 71), alClient);
    // The VS label keeps its fixed rectangle; the total label under it is bottom-aligned from y
    // 49.
    skSkinLabel1 = NewOwnFontLabel(skSkinPanel26, "skSkinLabel1", QRect(1, 1, 115, 48), alNone,
                                   Arial(65, fsBold, clRed), QStringLiteral("VS"));
    tot = NewSkinFontLabel(skSkinPanel26, "tot", QRect(1, 49, 115, 21), alBottom, QStringLiteral("Total Forecast:"));
    skSkinPanel24 = NewPanel(skSkinPanel23, "skSkinPanel24", QRect(374, 1, 262, 71), alRight);
    Fsc2 = NewOwnFontLabel(skSkinPanel24, "Fsc2", QRect(1, 1, 260, 40), alTop, scoreFont);
    Fpr2 = NewOwnFontLabel(skSkinPanel24, "Fpr2", QRect(1, 41, 260, 29), alClient, percentFont);

    // Each next block starts where the last one ended: 25 + 73 = 98, then 98 + 25 = 123, then 123
    // + 126 = 249.
    skSkinLabel7 = NewOwnFontLabel(page, "skSkinLabel7", QRect(0, 98, 637, 25), alTop, titleFont,
                                   QStringLiteral("STATS"));
    skSkinPanel31 = NewPanel(page, "skSkinPanel31", QRect(0, 123, 637, 126), alTop);
    // The stats grid and the bookmaker grid are alNone, so they stay at their fixed offsets when
    // the page is resized.
    SG = NewGrid(skSkinPanel31, "SG", QRect(40, 5, 569, 116), alNone);
    skSkinLabel2 = NewOwnFontLabel(page, "skSkinLabel2", QRect(0, 249, 637, 25), alTop, titleFont,
                                   QStringLiteral("LINE BOOKMAKERS"));
    Buk = NewGrid(page, "Buk", QRect(40, 280, 563, 57), alNone);
}

// ---- Live, Radar, Report ----

void TForm1Definition::CreateLivePage()
{
    QWidget* page = skSkinTabSheet3;
    // Vertical stack across 662: bar 0 to 21, live grid 21 to 529, splitter 529 to 532,
    // recommendation panel 532 to 662.
    skSkinPanel28 = NewPanel(page, "skSkinPanel28", QRect(0, 0, 1015, 21), alTop);
    Livetime = NewSkinFontLabel(skSkinPanel28, "Livetime", QRect(1, 1, 208, 19), alLeft);
    // The count ends at 904 + 110 = 1014, just inside the 1015-wide bar; the notice fills 209 to
    // 904 between the time and the count.
    lcount = NewSkinFontLabel(skSkinPanel28, "lcount", QRect(904, 1, 110, 19), alRight, QStringLiteral("Count: 0"));
    LiveNotice = NewOwnFontLabel(skSkinPanel28, "LiveNotice", QRect(209, 1, 695, 19), alClient, kNoticeFont);
    LG = NewGrid(page, "LG", QRect(0, 21, 1015, 508), alClient);
    LG->setAccessibleName(QStringLiteral("Live matches"));
    skSkinSplitter4 = NewSplitter(page, "skSkinSplitter4", QRect(0, 529, 1015, 3), alBottom);
    skSkinPanel29 = NewPanel(page, "skSkinPanel29", QRect(0, 532, 1015, 130), alBottom);
    skSkinLabel3 = NewSkinFontLabel(skSkinPanel29, "skSkinLabel3", QRect(1, 1, 1013, 21), alTop,
                                    QStringLiteral("Recoming Bets Live"));
    // Unlike the other skin-font labels this caption is left-justified.
    skSkinLabel3->SetAlignment(taLeftJustify);
    LGG = NewGrid(skSkinPanel29, "LGG", QRect(1, 22, 1013, 107), alClient);
    LGG->setAccessibleName(QStringLiteral("Recommended live bets"));
}

void TForm1Definition::CreateRadarPage()
{
    // The list box is alNone and keeps a fixed 321 by 545 rectangle near the sheet's corner.
    ListBox1 = Placed(new TListBox(skSkinTabSheet4), "ListBox1", QRect(8, 8, 321, 545), alNone);
    ListBox1->SetItemHeight(14);
}

void TForm1Definition::CreateReportPage()
{
    QWidget* page = skSkinTabSheet5;
    skSkinPanel30 = NewPanel(page, "skSkinPanel30", QRect(0, 0, 1015, 21), alTop);
    // The count ends at 893 + 121 = 1014, and the notice fills the bar up to 893.
    countsoon2 = NewSkinFontLabel(skSkinPanel30, "countsoon2", QRect(893, 1, 121, 19), alRight,
                                  QStringLiteral("Count: 0"));
    ReportNotice = NewOwnFontLabel(skSkinPanel30, "ReportNotice", QRect(1, 1, 892, 19), alClient, kNoticeFont);
    // The grid fills the rest of the page: 21 + 641 = 662.
    RG = NewGrid(page, "RG", QRect(0, 21, 1015, 641), alClient);
    RG->setAccessibleName(QStringLiteral("Upcoming matches in full"));
}
