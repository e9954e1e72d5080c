#pragma once
// The main window's whole control tree: every page, panel, splitter, label,
// button, edit, picture, list box and grid, parents before children, and
// reachable by name. The window's logic derives from it.
#include "grid/DgGrid.h"
#include "skin/SkinBoxCtrls.h"
#include "skin/SkinCtrls.h"
#include "skin/SkinForm.h"
#include "skin/SkinTabs.h"
#include "toolkit/Image.h"
#include "toolkit/ImageList.h"
#include "toolkit/ListBox.h"
#include "toolkit/PromptLabel.h"
#include "toolkit/Timer.h"

#include <QWidget>
#include <vector>

class TskSkinData;
class TskCompressedStoredSkin;

// What the constructor builds. The program starts with the login page alone so
// that its first frame comes sooner; the other pages follow at the login.
enum class TFormBuild { fbWhole, fbLoginPageFirst };

class TForm1Definition : public QWidget {
    Q_OBJECT
public:
    explicit TForm1Definition(QWidget* parent = nullptr, TFormBuild build = TFormBuild::fbWhole);
    ~TForm1Definition() override;

    // Builds the Stats, Live, Radar and Report pages and the flag images, once;
    // until then their controls are null (the tab sheets themselves always exist).
    void BuildPages();
    bool PagesBuilt() const { return RX != nullptr; }

    // Client size at design time.
    static constexpr int kDesignWidth = 1017;
    static constexpr int kDesignHeight = 684;
    // Outer size at design time, the skinned frame included.
    static constexpr int kWindowWidth = 1034;
    static constexpr int kWindowHeight = 718;

    // ---- non-visual components ----
    TskSkinForm* skSkinForm1;
    TskSkinData* skSkinData1;
    TskCompressedStoredSkin* skCompressedStoredSkin1;
    TImageList* ImageList1;  // flags
    TImageList* ImageList2;  // tab icons
    TTimer* Timer1;

    // ---- pages ----
    TskSkinPageControl* Page;
    TskSkinTabSheet* skSkinTabSheet1;  // About
    TskSkinTabSheet* skSkinTabSheet2;  // Stats
    TskSkinTabSheet* skSkinTabSheet3;  // Live
    TskSkinTabSheet* skSkinTabSheet4;  // Radar
    TskSkinTabSheet* skSkinTabSheet5;  // Report

    // ---- About ----
    TImage* Image1;
    TskSkinStdLabel* skSkinStdLabel1;
    TskSkinEdit* loginedit;
    TskSkinStdLabel* skSkinStdLabel2;
    TskSkinPasswordEdit* passedit;
    TskSkinCheckRadioBox* zap;
    TskSkinXFormButton* skSkinXFormButton1;
    TskSkinShadowLabel* skSkinShadowLabel1;
    TskSkinLinkLabel* skSkinLinkLabel1;

    // ---- Stats: upcoming-match column ----
    TskSkinPanel* skSkinPanel1 = nullptr;
    TskSkinPanel* skSkinPanel3 = nullptr;
    TskSkinXFormButton* skSkinXFormButton2 = nullptr;
    TskSkinLabel* countsoon = nullptr;
    // Says when the last load of the list failed; empty otherwise.
    TskSkinLabel* LineNotice = nullptr;
    TDataGrid* RX = nullptr;
    TskSkinSplitter* skSkinSplitter1 = nullptr;

    // ---- Stats: statistics of one match ----
    TskSkinPanel* skSkinPanel2 = nullptr;
    TskSkinPanel* StatPanel = nullptr;
    TPromptLabel* StatPrompt = nullptr;  // over the view until the first match is opened
    TskSkinPanel* skSkinPanel5 = nullptr;
    TDataGrid* MatchGrid = nullptr;
    TskSkinPanel* skSkinPanel6 = nullptr;
    // home team
    TskSkinPanel* skSkinPanel8 = nullptr;
    TskSkinPanel* skSkinPanel13 = nullptr;
    TImage* LOGO1 = nullptr;
    TskSkinPanel* skSkinPanel15 = nullptr;
    TskSkinLabel* Name1 = nullptr;
    TskSkinLabel* Country1 = nullptr;
    TskSkinPanel* skSkinPanel14 = nullptr;
    TskSkinLabel* han1 = nullptr;
    TskSkinLabel* Rank1 = nullptr;
    TDataGrid* TableName1 = nullptr;
    TDataGrid* Table1 = nullptr;
    TskSkinSplitter* skSkinSplitter2 = nullptr;
    // middle
    TskSkinPanel* skSkinPanel9 = nullptr;
    TskSkinPanel* skSkinPanel4 = nullptr;
    TskSkinLabel* Min = nullptr;
    TskSkinLabel* Score = nullptr;
    TDataGrid* KFGrid = nullptr;
    TskSkinSplitter* skSkinSplitter3 = nullptr;
    // away team
    TskSkinPanel* skSkinPanel7 = nullptr;
    TskSkinPanel* skSkinPanel10 = nullptr;
    TskSkinPanel* skSkinPanel11 = nullptr;
    TskSkinLabel* han2 = nullptr;
    TskSkinLabel* Rank2 = nullptr;
    TskSkinPanel* skSkinPanel12 = nullptr;
    TskSkinLabel* Name2 = nullptr;
    TskSkinLabel* Country2 = nullptr;
    TImage* LOGO2 = nullptr;
    TDataGrid* TableName2 = nullptr;
    TDataGrid* Table2 = nullptr;
    // form strips
    TskSkinPanel* skSkinPanel19 = nullptr;
    TskSkinPanel* skSkinPanel20 = nullptr;
    TskSkinXFormButton* skSkinXFormButton6 = nullptr;
    TDataGrid* LG1 = nullptr;
    TskSkinSplitter* skSkinSplitter5 = nullptr;
    TskSkinPanel* skSkinPanel22 = nullptr;
    TskSkinXFormButton* skSkinXFormButton4 = nullptr;
    TDataGrid* LG3 = nullptr;
    TskSkinSplitter* skSkinSplitter6 = nullptr;
    TskSkinPanel* skSkinPanel21 = nullptr;
    TskSkinXFormButton* skSkinXFormButton5 = nullptr;
    TDataGrid* LG2 = nullptr;
    // inner pages
    TskSkinPageControl* StatPage = nullptr;
    TskSkinTabSheet* skSkinTabSheet6 = nullptr;   // Forecast
    TskSkinTabSheet* skSkinTabSheet9 = nullptr;   // Latest Result Home
    TskSkinTabSheet* skSkinTabSheet10 = nullptr;  // Latest Result  Away
    TskSkinTabSheet* skSkinTabSheet11 = nullptr;  // Head-To-Head
    TskSkinPanel* skSkinPanel27 = nullptr;
    TskSkinLabel* skSkinLabel6 = nullptr;
    TskSkinLabel* skSkinLabel4 = nullptr;
    TskSkinLabel* skSkinLabel5 = nullptr;
    TskSkinPanel* skSkinPanel23 = nullptr;
    TskSkinPanel* skSkinPanel25 = nullptr;
    TskSkinLabel* FSc1 = nullptr;
    TskSkinLabel* FPr1 = nullptr;
    TskSkinPanel* skSkinPanel26 = nullptr;
    TskSkinLabel* skSkinLabel1 = nullptr;
    TskSkinLabel* tot = nullptr;
    TskSkinPanel* skSkinPanel24 = nullptr;
    TskSkinLabel* Fsc2 = nullptr;
    TskSkinLabel* Fpr2 = nullptr;
    TskSkinLabel* skSkinLabel7 = nullptr;
    TskSkinPanel* skSkinPanel31 = nullptr;
    TDataGrid* SG = nullptr;
    TskSkinLabel* skSkinLabel2 = nullptr;
    TDataGrid* Buk = nullptr;
    TDataGrid* LGrid1 = nullptr;
    TskSkinPanel* skSkinPanel18 = nullptr;
    TDataGrid* LGrid2 = nullptr;
    TskSkinPanel* skSkinPanel17 = nullptr;
    TDataGrid* HX = nullptr;
    TskSkinPanel* skSkinPanel16 = nullptr;

    // ---- Live ----
    TskSkinPanel* skSkinPanel28 = nullptr;
    TskSkinLabel* Livetime = nullptr;
    TskSkinLabel* lcount = nullptr;
    TskSkinLabel* LiveNotice = nullptr;
    TDataGrid* LG = nullptr;
    TskSkinSplitter* skSkinSplitter4 = nullptr;
    TskSkinPanel* skSkinPanel29 = nullptr;
    TskSkinLabel* skSkinLabel3 = nullptr;
    TDataGrid* LGG = nullptr;

    // ---- Radar ----
    TListBox* ListBox1 = nullptr;

    // ---- Report ----
    TskSkinPanel* skSkinPanel30 = nullptr;
    TskSkinLabel* countsoon2 = nullptr;
    TskSkinLabel* ReportNotice = nullptr;
    TDataGrid* RG = nullptr;

private:
    void CreateComponents();
    void CreateOtherPages();
    void CreateAboutPage();
    void CreateStatsPage();
    void CreateMatchHeader(QWidget* parent);
    void CreateTeams(QWidget* parent);
    void CreateFormStrips(QWidget* parent);
    void CreateStatPages(QWidget* parent);
    void CreateForecastPage();
    void CreateLivePage();
    void CreateRadarPage();
    void CreateReportPage();

    // The helpers' controls get the skin after all their own settings, as when it is
    // unpacked after the tree: a skin there earlier sizes labels before they opt out.
    void Skin(TskSkinProperties* control);
    void ApplySkin();
    std::vector<TskSkinProperties*> unskinned_;

    TskSkinPanel* NewPanel(QWidget* parent, const char* name, QRect bounds, TAlign align, bool skinned = true);
    TskSkinLabel* NewSkinFontLabel(QWidget* parent, const char* name, QRect bounds, TAlign align,
                                   const QString& caption = {});
    TskSkinLabel* NewOwnFontLabel(QWidget* parent, const char* name, QRect bounds, TAlign align,
                                  const TFontDesc& font, const QString& caption = {});
    TskSkinSplitter* NewSplitter(QWidget* parent, const char* name, QRect bounds, TAlign align);
    TskSkinXFormButton* NewButton(QWidget* parent, const char* name, QRect bounds, TAlign align,
                                  const QString& caption, const char* skinName = "button");
    TDataGrid* NewGrid(QWidget* parent, const char* name, QRect bounds, TAlign align);
    TskSkinTabSheet* NewPage(TskSkinPageControl* control, const char* name, const QString& caption,
                             int imageIndex);
    TskSkinPageControl* NewPageControl(QWidget* parent, const char* name, QRect bounds, TAlign align);
};
