// Recommended live bets: each recommendation text is announced once per run,
// with a chime, a lime cell in LG and a copy of the row in LGG.
#include "app/Unit1.h"
#include "ui/MatchGridColumns.h"

#include "toolkit/Logging.h"

#include <QTimer>

namespace {
constexpr TColor kNewBet = 0x00FF00;
}  // namespace

void TForm1::CheckRecommendedBet(int row)
{
    const QString bet = LG->Cells(lgBet, row);
    if (bet.isEmpty() || seenBets_.contains(bet))
        return;
    seenBets_.insert(bet);
    ListBox1->Add(bet);
    qCDebug(lcLive) << "new recommended bet for match" << LG->Cells(0, row);
    PlaySound("zvuk1");
    if (NotifyBet)
        NotifyBet({bet, LG->Cells(lgHome, row), LG->Cells(lgAway, row), LG->Cells(lgId, row)});
    LG->Cell(lgBet, row).SetColor(kNewBet);
    CopyLiveRowToBets(row);
}

void TForm1::CopyLiveRowToBets(int row)
{
    LGG->AddRow();
    const int t = LGG->RowCount() - 1;
    LGG->SetCells(lggId, t, LG->Cells(lgId, row));
    const TCell flag = LG->Cell(lgFlag, row);
    TCell copy = LGG->Cell(lggFlag, t);
    copy.SetAsInteger(flag.AsInteger());
    copy.SetHint(flag.Hint());
    for (int col = lggStart; col <= lggBet; ++col)
        LGG->SetCells(col, t, LG->Cells(col, row));
}

int TForm1::BetRow(const TBetNotice& notice) const
{
    int match = -1;
    for (int r = LGG->RowCount() - 1; r >= 0; --r) {
        if (LGG->Cells(lggId, r) != notice.matchId)
            continue;
        if (LGG->Cells(lggBet, r) == notice.bet)
            return r;
        if (match < 0)
            match = r;
    }
    return match;
}

void TForm1::OpenBetFromNotice(const TBetNotice& notice)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!loggedIn_)
        return;
    // A click that comes while a request waits is taken up once it is done.
    if (Requests->Busy()) {
        QTimer::singleShot(100, this, [this, notice] { OpenBetFromNotice(notice); });
        return;
    }
    Page->SetActivePageIndex(pgLive);
    const int row = BetRow(notice);
    if (row >= 0)
        LGCellDblClick(LGG, lggBet, row);
}
