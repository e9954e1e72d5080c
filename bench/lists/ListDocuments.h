/*
 * Builds tagged match documents of any length for the list benchmarks. Tag wraps a value in an
 * opening and a closing tag, and nested records are built by passing Tag's output in as a value.
 * LiveDocument and LineDocument each write `matches` records inside one "matches" element. Some
 * fields vary with the index, so records differ while the document's shape stays fixed.
 */
#pragma once
// Generated list documents of any length for the list benchmarks.
#include <string>

namespace benchdocs {
inline std::string Tag(const char* name, const std::string& value)
{
    // The value goes in as it is, with nothing escaped.
    return std::string("<") + name + ">" + value + "</" + name + ">";
}

// Read as kCountries[i % 8] below, so the list must keep eight entries.
inline const char* const kCountries[] = {"Spain", "Italy", "Lithuania", "USA", "Europe", "Atlantis", "Greece", "Turkey"};

inline std::string LiveDocument(int matches)
{
    std::string body = "<matches>";
    for (int i = 0; i < matches; ++i) {
        // The ids are "7" (live) or "5" (line) before the index, so each id in one document
        // differs: match 12 of the live document gets "712".
        const std::string n = std::to_string(i);
        body += Tag("match",
                    Tag("id", "7" + n) + Tag("country", kCountries[i % 8]) + Tag("liga", "League " + n)
                        + Tag("time", "19:30") + Tag("vr", "3Q") + Tag("q", "04:" + std::to_string(10 + i % 50))
                        + Tag("home", "Home team " + n) + Tag("away", "Away team " + n) + Tag("kf1", "1.72")
                        + Tag("kf2", "2.15") + Tag("score", "61:58") + Tag("q1", std::to_string(15 + i % 20) + ":21")
                        + Tag("q2", "19:" + std::to_string(12 + i % 15)) + Tag("q3", "8:6") + Tag("q4", "")
                        + Tag("q5", "") + Tag("forecast", "83:79") + Tag("precent", "58-42") + Tag("h2h", "3-2")
                        + Tag("rb", i % 10 == 0 ? "Total over 16" + n : "")
                        + Tag("LIVE_KF", Tag("w1", "1.45") + Tag("w2", "2.80") + Tag("hand1", "-4.5")
                                             + Tag("kof1", "1.90") + Tag("hand2", "+4.5") + Tag("kof2", "1.90")
                                             + Tag("total", "162.5") + Tag("u", "1.85") + Tag("o", "1.95")));
    }
    return body + "</matches>";
}

inline std::string LineDocument(int matches)
{
    std::string body = "<matches>";
    for (int i = 0; i < matches; ++i) {
        const std::string n = std::to_string(i);
        std::string record = Tag("id", "5" + n) + Tag("country", kCountries[i % 8]) + Tag("liga", "League " + n)
                             + Tag("date", "12.12") + Tag("time", "18:00") + Tag("home", "Home team " + n)
                             + Tag("away", "Away team " + n) + Tag("kf1", "1.60") + Tag("kf2", "2.40")
                             + Tag("forecast", "84:78") + Tag("precent", "61-39") + Tag("latest1", "WWLWL")
                             + Tag("latest2", "LWLLW") + Tag("h2h", "2-1");
        // Every fourth line match, index 0, 4, 8 and so on, carries no LIVE_KF block.
        if (i % 4 != 0)
            record += Tag("LIVE_KF", Tag("hand1", "-5.5") + Tag("kof1", "1.90") + Tag("hand2", "+5.5")
                                         + Tag("kof2", "1.90") + Tag("total", "161.5") + Tag("u", "1.87")
                                         + Tag("o", "1.93"));
        body += Tag("match", record);
    }
    return body + "</matches>";
}
}  // namespace benchdocs
