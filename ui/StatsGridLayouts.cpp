// The fifteen grids of the Stats page. The column indices are what the list and
// statistics code writes to (RX's by the names of ui/MatchGridColumns.h), so rows
// must never be reordered.
#include "ui/GridLayout.h"
#include "ui/GridTableNames.h"
#include "ui/MatchGridColumns.h"
#include "ui/StatsGridColumns.h"

using namespace gridtable;

namespace {

// clang-format off
// Name, kind, caption, glyph, header align, width, align, shown, enabled, font, cell colour,
// header colour, added options, sort [, flag images, default value, cursor, header hint]

constexpr TColumnLayout RX[] = {
    {"DgTextColumn1",     Text,  "ID",      {},         C, 25, L, Hidden, Enabled, Arial14, clWindow,  LightOrange, Default,           stAlphabetic},
    {"DgCheckBoxColumn1", Check, "",        CheckGlyph, C, 20, C, Hidden, Enabled, Arial14, clWindow,  LightOrange, coEditing,         stBoolean, false, nullptr, crHandPoint},
    {"DgImageColumn1",    Image, "",        FlagGlyph,  C, 26, C, Shown,  Enabled, Arial14, clWindow,  LightOrange, Default,           stNumeric, true, "0"},
    {"DgTextColumn2",     Text,  "DATE",    {},         C, 60, C, Shown,  Enabled, Arial14, clWindow,  LightOrange, Default,           stAlphabetic},
    {"DgTextColumn3",     Text,  "TIME",    {},         C, 36, C, Shown,  Enabled, Arial14, clWindow,  LightOrange, Default,           stAlphabetic},
    {"DgTextColumn5",     Text,  "HOME",    {},         C, 87, L, Shown,  Enabled, Arial14, clWindow,  LightOrange, coAutoSize,        stAlphabetic},
    {"DgTextColumn6",     Text,  "AWAY",    {},         C, 88, L, Shown,  Enabled, Arial14, clWindow,  LightOrange, coAutoSize,        stAlphabetic},
    {"DgTextColumn8",     Text,  "1",       {},         C, 34, C, Shown,  Enabled, Arial14, cl3DLight, LightOrange, Default,           stAlphabetic},
    {"DgTextColumn9",     Text,  "2",       {},         C, 34, C, Shown,  Enabled, Arial14, cl3DLight, LightOrange, Default,           stAlphabetic},
    {"DgTextColumn7",     Image, "TV",      VideoGlyph, C, 25, C, Hidden, Enabled, Arial14, clWindow,  LightOrange, coShowTextFitHint, stNumeric, false, "0", crHandPoint},
    {"DgImageColumn7",    Image, "",        ArrowGlyph, C, 24, C, Hidden, Enabled, Arial14, clWindow,  LightOrange, Default,           stNumeric, false, "0"},
    {"DgTextColumn67",    Text,  "myscore", {},         L, 80, L, Hidden, Enabled, Arial14, clWindow,  LightOrange, Default,           stAlphabetic},
    {"DgTextColumn146",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
    {"DgTextColumn147",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
    {"DgTextColumn148",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
    {"DgTextColumn149",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
    {"DgTextColumn150",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
    {"DgTextColumn151",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
    {"DgTextColumn152",   Text,  "",        {},         L, 40, L, Hidden, Enabled, Arial14, clWindow,  clBtnFace,   Default,           stAlphabetic},
};

// RX has 19 column rows, so this assert fails to compile unless rxColumnCount is also 19. Adding
// or removing a row means changing the enum in ui/MatchGridColumns.h in the same step.
static_assert(std::size(RX) == rxColumnCount);
// Each ColumnIs pair ties an rx name to the caption at that index. "DATE" appears only in the
// fourth row, for example, so rxDate must be 3, and rxTv must be 9. Several rows share the empty
// caption: the check column, the flag and arrow image columns and the seven trailing hidden
// columns. For rxPick, rxHand1 and rxOver, the check therefore shows only that the column there
// has no caption.
static_assert(ColumnIs(RX, rxId, "ID") && ColumnIs(RX, rxPick, "") && ColumnIs(RX, rxDate, "DATE")
              && ColumnIs(RX, rxTime, "TIME") && ColumnIs(RX, rxHome, "HOME") && ColumnIs(RX, rxAway, "AWAY")
              && ColumnIs(RX, rxOdds1, "1") && ColumnIs(RX, rxOdds2, "2") && ColumnIs(RX, rxTv, "TV")
              && ColumnIs(RX, rxMyScore, "myscore") && ColumnIs(RX, rxHand1, "") && ColumnIs(RX, rxOver, ""));
// The flag and arrow columns have empty captions, so their glyphs pin them instead. FlagGlyph is
// used only in the third row and ArrowGlyph only in the eleventh, which fixes rxFlag at 2 and
// rxArrow at 10.
static_assert(RX[rxFlag].Glyph == FlagGlyph && RX[rxArrow].Glyph == ArrowGlyph);

// No header row: the captions are never seen.
constexpr TColumnLayout MatchGrid[] = {
    {"DgTextColumn13", Text,  "ID",         {}, L, 80,  L, Hidden, Enabled, Arial14,                   clWindow, Yellow, Default,           stAlphabetic},
    {"DgTextColumn4",  Text,  "Date",       {}, C, 60,  C, Shown,  Enabled, Arial14,                   clWindow, Yellow, Default,           stAlphabetic},
    {"DgTextColumn10", Text,  "Time",       {}, C, 45,  C, Shown,  Enabled, Arial14,                   clWindow, Yellow, Default,           stAlphabetic},
    {"DgImageColumn2", Image, "Flag",       {}, C, 20,  C, Shown,  Enabled, Arial14,                   clWindow, Yellow, Default,           stNumeric, true, "0"},
    {"DgTextColumn11", Text,  "Tournament", {}, L, 445, L, Shown,  Enabled, Arial14Bold,               clWindow, Yellow, coAutoSize,        stAlphabetic},
    {"DgTextColumn14", Image, "TV",         {}, L, 25,  C, Shown,  Enabled, Arial14,                   clWindow, Yellow, coShowTextFitHint, stNumeric, false, "0", crHandPoint},
    {"DgTextColumn15", Text,  "Status",     {}, L, 40,  C, Shown,  Enabled, {14, fsBold, Yellow},      clWindow, Yellow, Default,           stAlphabetic},
};

// MatchGrid has seven rows, matching mgColumnCount, the last enumerator after mgId through
// mgStatus.
static_assert(std::size(MatchGrid) == mgColumnCount);
// These checks keep the mg names in step with the rows. The statistics code writes the tournament
// to column mgTournament (4) and the status to mgStatus (6). Here the captions are used only for
// checking, because the grid shows no header.
static_assert(ColumnIs(MatchGrid, mgId, "ID") && ColumnIs(MatchGrid, mgDate, "Date") && ColumnIs(MatchGrid, mgTime, "Time")
              && ColumnIs(MatchGrid, mgFlag, "Flag") && ColumnIs(MatchGrid, mgTournament, "Tournament")
              && ColumnIs(MatchGrid, mgTv, "TV") && ColumnIs(MatchGrid, mgStatus, "Status"));

// TableName1 holds the home team's tournament line. The flag and tournament columns are shown but
// disabled. The third column is hidden but enabled, with a hand cursor. Its flag column sets the
// flag-images field and a default value of "0", as the other flag columns do.
constexpr TColumnLayout TableName1[] = {
    {"DgImageColumn4", Image, "", {}, C, 25,  C, Shown,  Disabled, Arial14, clWindow, clBtnFace, Default,    stNumeric, true, "0"},
    {"DgTextColumn46", Text,  "", {}, L, 221, L, Shown,  Disabled, Arial14, clWindow, clBtnFace, coAutoSize, stAlphabetic},
    {"DgImageColumn9", Image, "", {}, L, 25,  C, Hidden, Enabled,  Arial14, clWindow, clBtnFace, Default,    stNumeric, false, "0", crHandPoint},
};

// TableName2 is the away team's copy of TableName1. It differs only in the column names.
constexpr TColumnLayout TableName2[] = {
    {"DgImageColumn3",  Image, "", {}, C, 25,  C, Shown,  Disabled, Arial14, clWindow, clBtnFace, Default,    stNumeric, true, "0"},
    {"DgTextColumn47",  Text,  "", {}, L, 221, L, Shown,  Disabled, Arial14, clWindow, clBtnFace, coAutoSize, stAlphabetic},
    {"DgImageColumn10", Image, "", {}, L, 25,  C, Hidden, Enabled,  Arial14, clWindow, clBtnFace, Default,    stNumeric, false, "0", crHandPoint},
};

// TableName1 and TableName2 each have three rows, matching tnColumnCount.
static_assert(std::size(TableName1) == tnColumnCount && std::size(TableName2) == tnColumnCount);
// Every caption in both tables is empty, so ColumnIs cannot tell the columns apart here. The
// checks use the column kinds instead: an image at tnFlag and text at tnTournament.
static_assert(TableName1[tnFlag].Kind == Image && TableName1[tnTournament].Kind == Text
              && TableName2[tnFlag].Kind == Image && TableName2[tnTournament].Kind == Text);

// Table1 holds the home team's league-table line. The six columns total 50+35+34+35+56+34 = 244
// pixels. The place column alone uses bold text on a yellow cell.
constexpr TColumnLayout Table1[] = {
    {"DgTextColumn32", Text, "№",     {}, C, 50, C, Shown, Disabled, Arial14Bold, Yellow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn33", Text, "G",     {}, C, 35, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn34", Text, "W",     {}, C, 34, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn36", Text, "L",     {}, C, 35, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn37", Text, "Goals", {}, C, 56, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn39", Text, "Pts.",  {}, C, 34, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
};

// Table2 is the away team's copy of Table1, with the same captions, widths, fonts and colours.
constexpr TColumnLayout Table2[] = {
    {"DgTextColumn38", Text, "№",     {}, C, 50, C, Shown, Disabled, Arial14Bold, Yellow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn40", Text, "G",     {}, C, 35, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn41", Text, "W",     {}, C, 34, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn43", Text, "L",     {}, C, 35, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn44", Text, "Goals", {}, C, 56, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn45", Text, "Pts.",  {}, C, 34, C, Shown, Disabled, Arial14,     clWindow, LightOrange, coAutoSize, stAlphabetic},
};

// Both league tables must have tbColumnCount rows, which is six.
static_assert(std::size(Table1) == tbColumnCount && std::size(Table2) == tbColumnCount);
// Table1 is checked column by column. Table2 is checked only at its first and last columns, since
// its rows copy Table1's.
static_assert(ColumnIs(Table1, tbPlace, "№") && ColumnIs(Table1, tbGames, "G") && ColumnIs(Table1, tbWins, "W")
              && ColumnIs(Table1, tbLosses, "L") && ColumnIs(Table1, tbGoals, "Goals") && ColumnIs(Table1, tbPoints, "Pts.")
              && ColumnIs(Table2, tbPlace, "№") && ColumnIs(Table2, tbPoints, "Pts."));

// OddsFont is 18 bold in rose, larger than the Arial14 used by most columns, and is used only by
// KFGrid.
constexpr TColumnFont OddsFont{18, fsBold, Rose};
// KFGrid has two odds columns of 64 pixels each, 128 in all, under a DeepOrange header.
constexpr TColumnLayout KFGrid[] = {
    {"DgTextColumn111", Text, "Win1", {}, C, 64, C, Shown, Disabled, OddsFont, clWindow, DeepOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn113", Text, "Win2", {}, C, 64, C, Shown, Disabled, OddsFont, clWindow, DeepOrange, coAutoSize, stAlphabetic},
};

// One assert both counts the rows (kfColumnCount, 2) and ties kfWin1 and kfWin2 to their captions.
static_assert(std::size(KFGrid) == kfColumnCount && ColumnIs(KFGrid, kfWin1, "Win1") && ColumnIs(KFGrid, kfWin2, "Win2"));

// The three form strips differ only in widths and LG3's font colour.
constexpr TColumnFont FormFont{10, fsBold, Black};
// H2HFormFont keeps FormFont's size and weight but takes its colour from clBtnText instead of
// black. Only LG3 uses it.
constexpr TColumnFont H2HFormFont{10, fsBold, clBtnText};

// LG1 is a form strip with six disabled columns captioned "1" to "6". Its widths sum to 40+34·4+32
// = 208. No column enum or assert covers the form strips, so nothing checks their order at compile
// time.
constexpr TColumnLayout LG1[] = {
    {"DgTextColumn48", Text, "1", {}, C, 40, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn49", Text, "2", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn50", Text, "3", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn51", Text, "4", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn52", Text, "5", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn53", Text, "6", {}, C, 32, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
};

// LG2 also totals 208 pixels, as 40+34·3+33+33, so the last two columns take one pixel less than
// in LG1.
constexpr TColumnLayout LG2[] = {
    {"DgTextColumn60", Text, "1", {}, C, 40, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn61", Text, "2", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn62", Text, "3", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn63", Text, "4", {}, C, 34, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn64", Text, "5", {}, C, 33, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn65", Text, "6", {}, C, 33, C, Shown, Disabled, FormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
};

// LG3's widths vary more and sum to 37+31+38+37+25+30 = 198, ten pixels narrower than LG1 and LG2.
constexpr TColumnLayout LG3[] = {
    {"DgTextColumn54", Text, "1", {}, C, 37, C, Shown, Disabled, H2HFormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn55", Text, "2", {}, C, 31, C, Shown, Disabled, H2HFormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn56", Text, "3", {}, C, 38, C, Shown, Disabled, H2HFormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn57", Text, "4", {}, C, 37, C, Shown, Disabled, H2HFormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn58", Text, "5", {}, C, 25, C, Shown, Disabled, H2HFormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn59", Text, "6", {}, C, 30, C, Shown, Disabled, H2HFormFont, clWindow, LightOrange, coAutoSize, stAlphabetic},
};

// SG holds the summary rows, 11 columns and 565 pixels wide. The type caption is left-aligned in
// its cells. "Win,%" stands out in bold 15 on yellow, and "Avg.Total" sits on light yellow.
constexpr TColumnLayout SG[] = {
    {"DgTextColumn12", Text, "Type",       {}, C, 120, L, Shown, Enabled, Arial14Bold, clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn16", Text, "Win,%",      {}, C, 40,  C, Shown, Enabled, Arial15Bold, Yellow,      LightOrange, Default, stAlphabetic},
    {"DgTextColumn17", Text, "Win",        {}, C, 40,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn18", Text, "Loss",       {}, C, 40,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn19", Text, "Ind.Total1", {}, C, 55,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn20", Text, "Ind.Total2", {}, C, 55,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn21", Text, "Avg.Total",  {}, C, 55,  C, Shown, Enabled, Arial14,     LightYellow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn22", Text, "Q1",         {}, C, 40,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn23", Text, "Q2",         {}, C, 40,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn24", Text, "Q3",         {}, C, 40,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
    {"DgTextColumn25", Text, "Q4",         {}, C, 40,  C, Shown, Enabled, Arial14,     clWindow,    LightOrange, Default, stAlphabetic},
};

// SG must keep exactly sgColumnCount rows, which is 11.
static_assert(std::size(SG) == sgColumnCount);
// The check names every sg column except sgQ2 and sgQ3. Those two lie between sgQ1 and sgQ4, whose
// indices are both checked.
static_assert(ColumnIs(SG, sgType, "Type") && ColumnIs(SG, sgWinPercent, "Win,%") && ColumnIs(SG, sgWin, "Win")
              && ColumnIs(SG, sgLoss, "Loss") && ColumnIs(SG, sgTotal1, "Ind.Total1") && ColumnIs(SG, sgTotal2, "Ind.Total2")
              && ColumnIs(SG, sgAvgTotal, "Avg.Total") && ColumnIs(SG, sgQ1, "Q1") && ColumnIs(SG, sgQ4, "Q4"));

// Buk has seven 80-pixel columns, 560 in all. The handicap and total columns use bold 15, and
// their neighbouring odds columns use plain Arial14. No enum or assert covers this table.
constexpr TColumnLayout Buk[] = {
    {"DgTextColumn153", Text, "Handicap1", {}, C, 80, C, Shown, Enabled, Arial15Bold, clWindow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn154", Text, "Odd1",      {}, C, 80, C, Shown, Enabled, Arial14,     clWindow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn155", Text, "Handicap2", {}, C, 80, C, Shown, Enabled, Arial15Bold, clWindow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn156", Text, "Odd2",      {}, C, 80, C, Shown, Enabled, Arial14,     clWindow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn157", Text, "Total",     {}, C, 80, C, Shown, Enabled, Arial15Bold, clWindow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn158", Text, "Under",     {}, C, 80, C, Shown, Enabled, Arial14,     clWindow, LightOrange, Default, stAlphabetic},
    {"DgTextColumn159", Text, "Over",      {}, C, 80, C, Shown, Enabled, Arial14,     clWindow, LightOrange, Default, stAlphabetic},
};

// The recent-results grids differ in widths and in the "Rez" column's font.
constexpr TColumnFont RezFont{14, fsBold, Black};

// LGrid1 lists the home team's recent results. Its widths sum to 60+25+127+127+65+196+35 = 635.
// The flag column uses flag images, a default of "0" and a hand cursor. The score and quarters
// columns have their own cell colours.
constexpr TColumnLayout LGrid1[] = {
    {"DgTextColumn86",  Text,  "Date",     {},        C, 60,  C, Shown, Enabled, Arial14,     clWindow,   LightOrange, Default,    stAlphabetic},
    {"DgImageColumn5",  Image, "",         FlagGlyph, C, 25,  C, Shown, Enabled, Arial14,     clWindow,   LightOrange, Default,    stNumeric, true, "0", crHandPoint},
    {"DgTextColumn87",  Text,  "Home",     {},        C, 127, L, Shown, Enabled, Arial14,     clWindow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn88",  Text,  "Away",     {},        C, 127, L, Shown, Enabled, Arial14,     clWindow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn89",  Text,  "Score",    {},        C, 65,  C, Shown, Enabled, Arial14Bold, Orange,     LightOrange, Default,    stAlphabetic},
    {"DgTextColumn105", Text,  "Quarters", {},        C, 196, C, Shown, Enabled, Arial14,     LightPeach, LightOrange, Default,    stAlphabetic},
    {"DgTextColumn90",  Text,  "Rez",      {},        C, 35,  C, Shown, Enabled, RezFont,     clWindow,   LightOrange, Default,    stAlphabetic},
};

// LGrid2 matches LGrid1 except for widths: Home and Away are 130, Quarters is 193 and Rez is 33,
// for 636 in all.
constexpr TColumnLayout LGrid2[] = {
    {"DgTextColumn91",  Text,  "Date",     {},        C, 60,  C, Shown, Enabled, Arial14,     clWindow,   LightOrange, Default,    stAlphabetic},
    {"DgImageColumn6",  Image, "",         FlagGlyph, C, 25,  C, Shown, Enabled, Arial14,     clWindow,   LightOrange, Default,    stNumeric, true, "0", crHandPoint},
    {"DgTextColumn92",  Text,  "Home",     {},        C, 130, L, Shown, Enabled, Arial14,     clWindow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn93",  Text,  "Away",     {},        C, 130, L, Shown, Enabled, Arial14,     clWindow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn94",  Text,  "Score",    {},        C, 65,  C, Shown, Enabled, Arial14Bold, Orange,     LightOrange, Default,    stAlphabetic},
    {"DgTextColumn106", Text,  "Quarters", {},        C, 193, C, Shown, Enabled, Arial14,     LightPeach, LightOrange, Default,    stAlphabetic},
    {"DgTextColumn95",  Text,  "Rez",      {},        C, 33,  C, Shown, Enabled, RezFont,     clWindow,   LightOrange, Default,    stAlphabetic},
};

// HX lists head-to-head results with widths totalling 635. Its Rez column differs from the other
// two grids: it uses size 14 with style 0 in purple instead of RezFont.
constexpr TColumnLayout HX[] = {
    {"DgTextColumn96",  Text,  "Date",     {},        C, 60,  C, Shown, Enabled, Arial14,          clWindow,   LightOrange, Default,    stAlphabetic},
    {"DgImageColumn8",  Image, "",         FlagGlyph, C, 25,  C, Shown, Enabled, Arial14,          clWindow,   LightOrange, Default,    stNumeric, true, "0", crHandPoint},
    {"DgTextColumn97",  Text,  "Home",     {},        C, 128, L, Shown, Enabled, Arial14,          clWindow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn98",  Text,  "Away",     {},        C, 128, L, Shown, Enabled, Arial14,          clWindow,   LightOrange, coAutoSize, stAlphabetic},
    {"DgTextColumn99",  Text,  "Score",    {},        C, 65,  C, Shown, Enabled, Arial14Bold,      Orange,     LightOrange, Default,    stAlphabetic},
    {"DgTextColumn104", Text,  "Quarters", {},        C, 194, C, Shown, Enabled, Arial14,          LightPeach, LightOrange, Default,    stAlphabetic},
    {"DgTextColumn100", Text,  "Rez",      {},        C, 35,  C, Shown, Enabled, {14, 0, Purple},  clWindow,   LightOrange, Default,    stAlphabetic},
};

// All three result grids must have rsColumnCount rows, which is seven, because one set of rs names
// indexes each of them.
static_assert(std::size(LGrid1) == rsColumnCount && std::size(LGrid2) == rsColumnCount && std::size(HX) == rsColumnCount);
// LGrid1 is checked in full, with its flag column pinned by glyph since it has no caption. LGrid2
// and HX are checked only at the Rez column, and HX also at the flag glyph. Their other rows rely
// on copying LGrid1's order.
static_assert(ColumnIs(LGrid1, rsDate, "Date") && LGrid1[rsFlag].Glyph == FlagGlyph && ColumnIs(LGrid1, rsHome, "Home")
              && ColumnIs(LGrid1, rsAway, "Away") && ColumnIs(LGrid1, rsScore, "Score")
              && ColumnIs(LGrid1, rsQuarters, "Quarters") && ColumnIs(LGrid1, rsRez, "Rez")
              && ColumnIs(LGrid2, rsRez, "Rez") && ColumnIs(HX, rsRez, "Rez") && HX[rsFlag].Glyph == FlagGlyph);

// Table is the option set for header-bearing tables: grid lines plus a header row.
constexpr TGridOptions Table = goGrid | goHeader;
// RowList adds whole-row selection to Table and is used by the three past-result grids. RX takes
// this set plus row resizing, while MatchGrid has grid lines only and so no header.
constexpr TGridOptions RowList = goGrid | goHeader | goSelectFullRow;

// Grids holds the fifteen grid layouts. Their name strings are the same as TForm1Definition's grid
// members, and each entry points at the column table of the same name. SG and Buk alone pass two
// more values, bsNone and LightGrey. The TableName grids use NoOptions with lsNormal, and every
// other grid uses lsActiveRows.
const TGridLayout Grids[] = {
    {"RX",         goGrid | goHeader | goRowResizing | goSelectFullRow, lsActiveRows, Orange, hsFlatBorders, RX},
    {"MatchGrid",  goGrid,    lsActiveRows, Grey,      hsFlatBorders, MatchGrid},
    {"TableName1", NoOptions, lsNormal,     clBtnFace, hsFlatBorders, TableName1},
    {"TableName2", NoOptions, lsNormal,     clBtnFace, hsFlatBorders, TableName2},
    {"Table1",     Table,     lsActiveRows, Grey,      hsFlatBorders, Table1},
    {"Table2",     Table,     lsActiveRows, Grey,      hsFlatBorders, Table2},
    {"KFGrid",     Table,     lsActiveRows, Grey,      hsFlatBorders, KFGrid},
    {"LG1",        Table,     lsActiveRows, Grey,      hsFlatBorders, LG1},
    {"LG2",        Table,     lsActiveRows, Grey,      hsFlatBorders, LG2},
    {"LG3",        Table,     lsActiveRows, Grey,      hsFlatBorders, LG3},
    {"SG",         Table,     lsActiveRows, Grey,      hsFlatBorders, SG,  bsNone, LightGrey},
    {"Buk",        Table,     lsActiveRows, Grey,      hsFlatBorders, Buk, bsNone, LightGrey},
    {"LGrid1",     RowList,   lsActiveRows, SteelBlue, hsFlatBorders, LGrid1},
    {"LGrid2",     RowList,   lsActiveRows, Grey,      hsFlatBorders, LGrid2},
    {"HX",         RowList,   lsActiveRows, SteelBlue, hsFlatBorders, HX},
};
// clang-format on

}  // namespace

// The result is a view over Grids in the order listed above, from RX first to HX last. The array
// has static storage, so the view stays valid for the whole run and no copy is made.
std::span<const TGridLayout> StatsGridLayouts()
{
    // The fixed-size array converts to the span implicitly, and the span's length of 15 comes from
    // the array's type.
    return Grids;
}
