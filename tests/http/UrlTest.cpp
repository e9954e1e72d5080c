// How URLs and hosts are taken apart, for the client, the proxy rules and the command line alike.
#include "app/Url.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ParsePort takes plain decimal digits in 1..65535 and allows leading zeros, so "08080" gives
// 8080; a sign, a space, trailing text, an empty string or an overflowing value is refused.
TEST(Url, Ports)
{
    const struct {
        const char* text;
        int port; // 0: refused
    } cases[] = {{"80", 80}, {"1", 1}, {"65535", 65535}, {"08080", 8080}, {"0", 0}, {"65536", 0},
                 {"", 0},    {"+80", 0}, {"-1", 0},     {"80x", 0},     {" 80", 0}, {"99999999999", 0}};
    // value_or(0) turns a refusal into 0, which no accepted port can equal.
    for (const auto& c : cases)
        EXPECT_EQ(ParsePort(c.text).value_or(0), c.port) << '"' << c.text << '"';
}

// The fragment is dropped, a missing path becomes "/" (so "svc.example?q=1" gets the target
// "/?q=1"), port 443 is left out of an https authority, and IPv6 hosts are stored without
// brackets, which Authority adds back.
TEST(Url, Splits)
{
    const struct {
        const char* url;
        const char* authority; // Host header; "" when refused
        const char* target;
        bool tls;
        const char* host = "";
    } cases[] = {
        {"http://svc.example/a?b#c", "svc.example", "/a?b", false, "svc.example"},
        {"HTTPS://svc.example:8443", "svc.example:8443", "/", true, "svc.example"},
        {"https://svc.example:443/x", "svc.example", "/x", true, "svc.example"},
        {"svc.example?q=1", "svc.example", "/?q=1", false, "svc.example"},
        {"http://[::1]:8642/p", "[::1]:8642", "/p", false, "::1"},
        {"http://[::1]/p", "[::1]", "/p", false, "::1"},
        {"http://::1/p", "[::1]", "/p", false, "::1"}, // a bare IPv6 address has no port
        {"ftp://svc.example/", "", "", false},
        {"http://user:pw@svc.example/", "", "", false},
        {"http://svc.example:0/", "", "", false},
        {"http://svc.example:/", "", "", false},
        {"http://[::1/", "", "", false},
        {"http://[svc]:80/", "", "", false},
        {"http:///path", "", "", false},
        {"http://sv c/", "", "", false},
    };
    for (const auto& c : cases) {
        TUrl url;
        std::string why;
        const bool ok = SplitUrl(c.url, &url, &why);
        // An empty authority marks a row that SplitUrl must refuse.
        EXPECT_EQ(ok, *c.authority != 0) << c.url << ": " << why;
        if (!ok) {
            EXPECT_NE(why.find("URL"), std::string::npos) << why; // the log hides such messages
            continue;
        }
        EXPECT_EQ(url.Authority(), c.authority) << c.url;
        EXPECT_EQ(url.target, c.target) << c.url;
        EXPECT_EQ(url.tls, c.tls) << c.url;
        EXPECT_EQ(url.host, c.host) << c.url;
    }
}

// TakeScheme lower-cases the scheme and removes it with its "://" only at the start of the text;
// otherwise it returns "" and leaves the view unchanged.
TEST(Url, SchemeIsTakenOnlyFromTheFront)
{
    std::string_view text = "HTTPS://h/p";
    EXPECT_EQ(TakeScheme(text), "https");
    EXPECT_EQ(text, "h/p");
    text = "h/p?next=http://x";
    EXPECT_EQ(TakeScheme(text), "");
    EXPECT_EQ(text, "h/p?next=http://x");
}

} // namespace
