// Recommended live bets: each recommendation text is announced once per run,
// with a lime cell in LG, a copy of the row in LGG, a chime and a desktop
// notice. A service that floods new texts gets one chime and a few notices
// per refresh, and the run keeps only the newest announcements.
#include "app/Unit1.h"
#include "ui/MatchGridColumns.h"

#include "toolkit/Logging.h"

#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
constexpr TColor kNewBet = 0x00FF00;
}  // namespace

void TForm1::CheckRecommendedBet(int row)
{
    const QString bet = LG->Cells(lgBet, row).left(kMaxBetLength);
    if (bet.isEmpty() || !seenBets_.Remember(bet))
        return;
    qCDebug(lcLive) << "new recommended bet for match" << LG->Cells(lgId, row);
    LG->Cell(lgBet, row).SetColor(kNewBet);
    newBetRows_.push_back(row);
}

void TForm1::AnnounceNewBets()
{
    const std::vector<int> rows = std::exchange(newBetRows_, {});
    if (rows.empty())
        return;
    // Each start cuts the cue off, so one start per refresh sounds the same.
    PlaySound("zvuk1");
    const std::size_t count = rows.size();
    const std::size_t shown = count > std::size_t(kMaxBetNotices) ? std::size_t(kMaxBetNotices - 1) : count;
    for (std::size_t i = 0; i < shown && NotifyBet; ++i)
        NotifyBet({LG->Cells(lgBet, rows[i]).left(kMaxBetLength), LG->Cells(lgHome, rows[i]),
                   LG->Cells(lgAway, rows[i]), LG->Cells(lgId, rows[i])});
    if (shown < count && NotifyMoreBets)
        NotifyMoreBets(int(count - shown));

    // Older announcements than the newest kMaxBetRows are never shown again.
    LGG->BeginUpdate();
    const std::size_t kept = std::min(count, std::size_t(kMaxBetRows));
    for (std::size_t i = count - kept; i < count; ++i) {
        ListBox1->Add(LG->Cells(lgBet, rows[i]).left(kMaxBetLength));
        CopyLiveRowToBets(rows[i]);
    }
    while (LGG->RowCount() > kMaxBetRows)
        LGG->DeleteRow(0);
    while (ListBox1->Count() > kMaxBetRows)
        delete ListBox1->takeItem(0);
    LGG->EndUpdate();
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
    for (int col = lggStart; col < lggBet; ++col)
        LGG->SetCells(col, t, LG->Cells(col, row));
    LGG->SetCells(lggBet, t, LG->Cells(lgBet, row).left(kMaxBetLength));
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
