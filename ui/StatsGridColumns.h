#pragma once
// Column numbers of the statistics view's grids, one name per column in table
// order; the tables check them against their captions at compile time.

// MatchGrid, the one-row header of the shown match.
enum TMatchGridColumn : int { mgId, mgDate, mgTime, mgFlag, mgTournament, mgTv, mgStatus, mgColumnCount };

// KFGrid, the match's odds.
enum TKfGridColumn : int { kfWin1, kfWin2, kfColumnCount };

// TableName1 and TableName2, a team's tournament.
enum TTableNameColumn : int { tnFlag, tnTournament, tnLink, tnColumnCount };

// Table1 and Table2, a team's league-table line.
enum TTableColumn : int { tbPlace, tbGames, tbWins, tbLosses, tbGoals, tbPoints, tbColumnCount };

// SG, the summary rows.
enum TSgColumn : int {
    sgType, sgWinPercent, sgWin, sgLoss, sgTotal1, sgTotal2, sgAvgTotal, sgQ1, sgQ2, sgQ3, sgQ4,
    sgColumnCount
};

// LGrid1, LGrid2 and HX, past matches.
enum TResultColumn : int { rsDate, rsFlag, rsHome, rsAway, rsScore, rsQuarters, rsRez, rsColumnCount };
