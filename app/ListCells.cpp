/*
 * Turns a list document from the service into grid cells and captions. FetchListDocument runs a
 * blocking GET through the request runner and turns an EHttpError into an empty body plus a kept
 * failure. TCellTexts converts each distinct byte string once, so cells with the same bytes share
 * one QString. The other helpers fill flag, text and count cells and adjust captions.
 */
#include "app/ListCells.h"

#include "app/CountryFlags.h"
#include "app/RequestRunner.h"
#include "skin/SkinCtrls.h"
#include "toolkit/CodePage.h"

#include <algorithm>

TListDocument FetchListDocument(TRequestRunner& requests, THttpClient& client, const std::string& url,
                                const QString& status)
{
    TListDocument document;
    try {
        requests.Run(status, [&] { client.GetText(url, document.body); });
    } catch (const EHttpError& e) {
        // GetText leaves any partial body in place on failure; clearing it means a failed fetch
        // fills no rows.
        document.body.clear();
        document.failure = e;
    }
    return document;
}

QString ElementText(std::string_view bytes)
{
    return FromAnsi(bytes);
}

const QString& TCellTexts::Text(std::string_view bytes)
{
    // Only the first sighting of a byte string is converted; later calls return the stored text.
    const auto [it, added] = texts_.try_emplace(bytes);
    if (added)
        it->second = ElementText(bytes);
    return it->second;
}

const QString& TCellTexts::Competition(std::string_view country, std::string_view liga)
{
    // The country's length first: no two pairs make the same key, whatever bytes they hold.
    std::string key = std::to_string(country.size());
    // For example, "ab" with "c" gives "2:abc" and "a" with "bc" gives "1:abc".
    key += ':';
    key += country;
    key += liga;
    const auto [it, added] = competitions_.try_emplace(std::move(key));
    if (added)
        it->second = CompetitionText(country, liga);
    return it->second;
}

void SetElementCell(TDataGrid& grid, int col, int row, std::string_view bytes)
{
    grid.SetCells(col, row, ElementText(bytes));
}

QString CompetitionText(std::string_view country, std::string_view liga)
{
    return ElementText(country) + QStringLiteral(". ") + ElementText(liga);
}

void SetFlagCell(TDataGrid& grid, int col, int row, std::string_view country)
{
    grid.Cell(col, row).SetAsInteger(CountryFlagIndex(country));
}

void SortNaturally(TDataGrid& grid)
{
    // Only alphabetic columns switch to natural sorting; other sort types are left as they are.
    for (int i = 0; i < grid.Columns().Count(); ++i)
        if (TDgCustomColumn* column = grid.Columns().Items(i); column->SortType() == stAlphabetic)
            column->SetSortType(stNatural);
}

void ShowCount(TskSkinLabel& label, int rows, bool cut)
{
    // For example, 150 rows that were cut show "Count: 150+".
    label.SetCaption(QStringLiteral("Count: ") + QString::number(rows) + (cut ? QStringLiteral("+") : QString()));
    label.setToolTip(cut ? QStringLiteral("The service sent more than %1 matches; the list shows the first %1.")
                               .arg(kMaxListRows)
                         : QString());
}

QString ResultsTabCaption(const QString& caption, bool cut)
{
    const QString note = QStringLiteral(" (first %1)").arg(kMaxListResults);
    // The note is stripped first, so repeated calls never stack it and a list that is no longer
    // cut drops it.
    QString plain = caption;
    if (plain.endsWith(note))
        plain.chop(note.size());
    return cut ? plain + note : plain;
}
