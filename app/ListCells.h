#pragma once
// What the match lists share: fetching a list document and writing element
// texts and flags into grid cells.
#include "app/HttpClient1.h"
#include "app/TaggedText.h"
#include "grid/DgGrid.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class TRequestRunner;
class TskSkinLabel;

// A list document as fetched: the body, or the failure and an empty body, so
// a half-received document never shows as a short list.
struct TListDocument {
    std::string body;
    std::optional<EHttpError> failure;
};

// Fetches the list at `url` through `requests`, which shows `status` meanwhile.
TListDocument FetchListDocument(TRequestRunner& requests, THttpClient& client, const std::string& url,
                                const QString& status);

// Element text (Windows-1251) as shown in a cell.
QString ElementText(std::string_view bytes);

// Element texts as cells show them, each converted once while one document
// fills its lists: equal texts share one QString, so a long list holds each
// league, date, team or odds text once however many rows show it. The texts
// are keyed by views into the document, which must outlive the pool.
class TCellTexts {
public:
    const QString& Text(std::string_view bytes);
    // "country. liga", shared the same way.
    const QString& Competition(std::string_view country, std::string_view liga);

private:
    std::unordered_map<std::string_view, QString> texts_;
    std::unordered_map<std::string, QString> competitions_;
};

// Writes `bytes` into a text cell.
void SetElementCell(TDataGrid& grid, int col, int row, std::string_view bytes);

// "country. liga", the competition as the lists show it.
QString CompetitionText(std::string_view country, std::string_view liga);

// The flag image of `country` into an image cell.
void SetFlagCell(TDataGrid& grid, int col, int row, std::string_view country);

// Lets every column of `grid` that would sort its texts code unit by code unit
// sort numbers by value and names as the user's locale orders them.
void SortNaturally(TDataGrid& grid);

// Far above any real list (an upcoming list holds a few hundred matches), low
// enough that a hostile document cannot exhaust memory.
constexpr int kMaxListRows = 20000;

// Hands the records of a list document to `addRow` in order, at most
// kMaxListRows of them; true when the document held more.
template <class AddRow>
bool AddListRows(std::string_view body, AddRow&& addRow)
{
    TListWalk walk(body);
    int rows = 0;
    for (std::string_view record; walk.Next(record); ++rows) {
        if (rows == kMaxListRows)
            return true;
        addRow(record);
    }
    return false;
}

// "Count: n" in a count label; a list cut at kMaxListRows reads "Count: n+"
// (the label has room for no more) and its hint tells why.
void ShowCount(TskSkinLabel& label, int rows, bool cut);

// Real lists of past results hold a few dozen; a hostile document could hold millions.
constexpr int kMaxListResults = 300;

// The caption of a results list's tab, saying whether the list was cut at kMaxListResults.
QString ResultsTabCaption(const QString& caption, bool cut);
