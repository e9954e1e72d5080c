// The upcoming matches: the compact list RX on the Stats page and the full
// table RG on the Report page, rebuilt together from the line document.
#include "app/ListCells.h"
#include "app/MatchNumbers.h"
#include "app/ServiceMessages.h"
#include "app/TaggedText.h"
#include "app/Unit1.h"
#include "ui/MatchGridColumns.h"

#include <array>

namespace {
// Bookmaker lines of LIVE_KF, in the order both grids show them.
constexpr std::array<std::string_view, 7> kLineOdds{"hand1", "kof1", "hand2", "kof2", "total", "u", "o"};
static_assert(kLineOdds.size() == rxOver - rxHand1 + 1 && kLineOdds.size() == rgOver - rgHand1 + 1);

// Date to second odds, the same columns in both grids.
constexpr std::array<std::string_view, 6> kMatchTexts{"date", "time", "home", "away", "kf1", "kf2"};
static_assert(int(rxDate) == int(rgDate) && int(rxOdds2) == int(rgWin2) && kMatchTexts.size() == rxOdds2 - rxDate + 1);
}  // namespace

void TForm1::skSkinXFormButton2Click(QObject*)
{
    LoadLineMatches();
}

void TForm1::LoadLineMatches()
{
    // The old rows stay on screen while the window waits for the new ones.
    const TListDocument document = FetchListDocument(*Requests, *HttpClient1,
                                                     urls_.LineMatches(SessionLogin, SessionPassword),
                                                     QStringLiteral("Loading upcoming matches\u2026"));
    FillLineMatches(document.body);
    ShowLineNotice(document.failure ? &*document.failure : nullptr);
}

void TForm1::ShowLineNotice(const EHttpError* failure)
{
    if (Requests->Aborted())
        return;
    if (!failure) {
        for (TskSkinLabel* notice : {LineNotice, ReportNotice}) {
            notice->SetCaption({});
            notice->setToolTip({});
        }
        return;
    }
    // The Stats panel has room for a word only; the whole story is in the tooltip.
    const QString at = QStringLiteral(" at ") + NoticeTime(QTime::currentTime());
    const QString detail = RequestFailureMessage(QStringLiteral("Loading the upcoming matches"), urls_.ServiceHost(), *failure);
    LineNotice->SetCaption(FailureHeadline(*failure, TNoticeLength::nlBrief) + at);
    ReportNotice->SetCaption(FailureHeadline(*failure) + at
                             + QStringLiteral(" \u2014 press Refresh on the Stats page to try again"));
    for (TskSkinLabel* notice : {LineNotice, ReportNotice})
        notice->setToolTip(detail);
}

void TForm1::FillLineMatches(std::string_view body)
{
    RX->BeginUpdate();
    RG->BeginUpdate();
    RX->ClearRows();
    RG->ClearRows();
    TCellTexts texts;
    const bool cut = AddListRows(body, [this, &texts](std::string_view record) { AddLineMatch(record, texts); });
    RG->EndUpdate();
    RX->EndUpdate();
    ShowCount(*countsoon, RX->RowCount(), cut);
    ShowCount(*countsoon2, RG->RowCount(), cut);
}

// Each text is converted once and the two grids share it; so do the rows that repeat it.
void TForm1::AddLineMatch(std::string_view record, TCellTexts& texts)
{
    RX->AddRow();
    RG->AddRow();
    const int r = RX->RowCount() - 1;
    const auto element = [record](std::string_view name) { return ExtractElement(record, name); };
    const auto both = [&](int rxCol, int rgCol, const QString& text) {
        RX->SetCells(rxCol, r, text);
        RG->SetCells(rgCol, r, text);
    };
    const std::string_view country = element("country");
    const std::string_view kf = element("LIVE_KF");
    const QString& competition = texts.Competition(country, element("liga"));

    both(rxId, rgId, ElementText(element("id")));  // ids are unique: no pool
    SetFlagCell(*RX, rxFlag, r, country);
    RX->Cell(rxFlag, r).SetHint(competition);
    SetFlagCell(*RG, rgFlag, r, country);
    RG->SetCells(rgLeague, r, competition);
    for (int i = 0; i < int(kMatchTexts.size()); ++i)
        both(rxDate + i, rgDate + i, texts.Text(element(kMatchTexts[std::size_t(i)])));

    const TPairParts forecast = SplitPair(element("forecast"), ":");
    const TPairParts percent = SplitPair(element("precent"), "-");
    RG->SetCells(rgForecast1, r, texts.Text(forecast.first));
    RG->SetCells(rgForecast2, r, texts.Text(forecast.second));
    RG->SetCells(rgPercent1, r, texts.Text(percent.first));
    RG->SetCells(rgPercent2, r, texts.Text(percent.second));
    RG->SetCells(rgLatest1, r, texts.Text(element("latest1")));
    RG->SetCells(rgLatest2, r, texts.Text(element("latest2")));
    RG->SetCells(rgH2H, r, texts.Text(element("h2h")));

    if (kf.empty())
        return;
    for (int i = 0; i < int(kLineOdds.size()); ++i)
        both(rxHand1 + i, rgHand1 + i, texts.Text(ExtractElement(kf, kLineOdds[std::size_t(i)])));
}
