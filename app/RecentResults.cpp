// The three lists of past matches in the statistics view: each fills its
// grid, the first six results its form strip, and its summary one row of SG.
#include "app/ListCells.h"
#include "app/TaggedText.h"
#include "app/Unit1.h"
#include "ui/StatsGridColumns.h"

namespace {

constexpr int kStripLength = 6;

// One list's element names and widgets. win and loss are the only codes the grid shows and
// colours, and prefix starts the summary's field names.
struct TResultList {
    const char* element;
    TDataGrid* grid;
    TskSkinTabSheet* tab;  // its caption tells when the list was cut
    TDataGrid* strip;
    const char* win;
    const char* loss;
    const char* summary;
    int sgRow;
    const char* prefix;
};

void ShowResultList(std::string_view stat, const TResultList& list, TDataGrid& sg)
{
    TDataGrid& grid = *list.grid;
    TDataGrid& strip = *list.strip;
    bool cut = false;
    grid.BeginUpdate();
    TSubListWalk walk(ExtractElement(stat, list.element));
    std::string_view rec;
    for (int index = 0; walk.Next(rec, index);) {
        // The walk stops at kMaxListResults rows and marks the list as cut, which the tab caption
        // then shows.
        if (index == kMaxListResults) {
            cut = true;
            break;
        }
        // The strip has two rows: the result code and the score.
        strip.SetRowCount(2);
        const int r = grid.AddRow();
        SetElementCell(grid, rsDate, r, ExtractElement(rec, "date"));
        grid.Cell(rsFlag, r).SetAsInteger(0);
        int col = rsHome;
        for (const char* name : {"home", "away", "score", "q"})
            SetElementCell(grid, col++, r, ExtractElement(rec, name));

        const std::string_view code = ExtractElement(rec, "itog");
        // Codes other than win and loss leave the result cell empty with the new row's colour, and
        // the strip copies that colour.
        if (code == list.win || code == list.loss) {
            SetElementCell(grid, rsRez, r, code);
            grid.Cell(rsRez, r).SetColor(code == list.win ? clLime : clRed);
        }
        if (index < kStripLength) {
            // The strip shows any code, even one the grid leaves out.
            SetElementCell(strip, index, 0, code);
            strip.Cell(index, 0).SetColor(grid.Cell(rsRez, r).Color());
            SetElementCell(strip, index, 1, ExtractElement(rec, "score"));
        }
    }
    grid.EndUpdate();
    list.tab->SetCaption(ResultsTabCaption(list.tab->Caption(), cut));

    const std::string_view summary = ExtractElement(stat, list.summary);
    // The summary's winner1 value goes into the percent column with a "%" appended.
    sg.SetCells(sgWinPercent, list.sgRow, ElementText(ExtractElement(summary, "winner1")) + QStringLiteral("%"));
    const std::string p = list.prefix;
    int col = sgWin;
    // Nine fields named prefix plus suffix fill consecutive columns from sgWin, for example
    // "l1_win" for the first list.
    for (const char* suffix : {"_win", "_loss", "_t1", "_t2", "_at", "_q1", "_q2", "_q3", "_q4"})
        SetElementCell(sg, col++, list.sgRow, ExtractElement(summary, p + suffix));
}

}  // namespace

void TForm1::ShowRecentResults(std::string_view stat)
{
    // Each list fills its own row of SG: head-to-head fills row 0, and the two latest lists fill
    // rows 1 and 2.
    const TResultList lists[] = {
        {"Latest1", LGrid1, skSkinTabSheet9, LG1, "W", "L", "stat1", 1, "l1"},
        {"Latest2", LGrid2, skSkinTabSheet10, LG2, "W", "L", "stat2", 2, "l2"},
        {"H2H", HX, skSkinTabSheet11, LG3, "1", "2", "stat0", 0, "h2h"},
    };
    for (const TResultList& list : lists)
        ShowResultList(stat, list, *SG);
}
