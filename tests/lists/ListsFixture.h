/*
 * Builds the small tagged match documents that the line and live lists are fed, and gives a
 * ListsTest fixture whose window uses the demo service. Sounds and desktop notices are recorded
 * instead of played, so tests can count them after each fill or load.
 */
#pragma once
// The main window fixture, logged out and not shown, whose line and live lists
// the tests script document by document.
#include "tests/window/WindowFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace lists {
// Script keys on the demo service for the two lists; LiveRequests counts live loads only by their
// "menu=live" part.
inline const std::string kLinePath = "/login/hl.php?menu=line";
inline const std::string kLivePath = "/login/hl.php?menu=live";

// "<name>value</name>"
inline std::string Tag(const std::string& name, const std::string& value)
{
    // The value is inserted as given, with nothing escaped, so tests can place raw bytes and long
    // texts in a field.
    return "<" + name + ">" + value + "</" + name + ">";
}

inline std::string Match(const std::string& elements)
{
    return Tag("match", elements);
}

inline QStringList ColumnTexts(const TDataGrid& grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Cells(col, r);
    return texts;
}

// An empty vector gives "<matches></matches>", a document with no matches.
inline std::string Document(const std::vector<std::string>& matches)
{
    std::string body = "<matches>";
    for (const std::string& m : matches)
        body += m;
    return body + "</matches>";
}
}  // namespace lists

class ListsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The URLs are built on the demo service's host, so every list load reaches the scripted
        // answers.
        form = std::make_unique<TForm1>(TServiceUrls(demo.Host(), "www.hoopline.test"));
        form->PlaySound = [this](std::string_view name) { sounds.emplace_back(name); };
        form->NotifyBet = [this](const TBetNotice& n) { notices.append(n); };
        // The session credentials are set directly, so loads can run without going through a login
        // first.
        form->SessionLogin = form->SessionPassword = "demo";
    }

    void ScriptLine(const std::string& body) { demo.Script(lists::kLinePath, {.body = body}); }
    void ScriptLive(const std::string& body) { demo.Script(lists::kLivePath, {.body = body}); }

    int LiveRequests() const
    {
        int n = 0;
        // Each recorded request head that contains "menu=live" counts as one live load.
        for (const std::string& head : demo.Requests())
            n += head.find("menu=live") != std::string::npos;
        return n;
    }

    std::vector<std::string> sounds;
    QList<TBetNotice> notices;  // desktop notices
};
