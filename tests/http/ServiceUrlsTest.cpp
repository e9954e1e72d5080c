/*
 * Checks that TServiceUrls builds each service and site URL from two hosts, and that
 * ParseCommandLine turns an argument list into a TCommandLine or refuses it with a reason. The URL
 * tests fix the exact text of each builder, how an http or https scheme on a host carries into its
 * URLs, and which characters of a value are percent-encoded. The command line tests run one
 * OptionCase per argument list through the same check: the parse result, the reason text and, for
 * Run rows only, every parsed field. A refused parse must leave the options it was given
 * unchanged.
 */
#include "app/CommandLine.h"
#include "app/ServiceUrls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Each row pairs one builder's output with its full expected text, so a changed path, query name
// or host in any builder fails its own row.
TEST(ServiceUrls, EveryRowOfTheTable)
{
    // The service host keeps its port in every service URL, while the site host is used only by
    // DownloadPage and SiteHome.
    const TServiceUrls urls("svc.example:8642", "www.example");
    const struct {
        // The DownloadPage row ends in raw bytes after the '#', and those bytes are compared
        // exactly as written.
        std::string built, expected;
    } rows[] = {
        {urls.VersionMarker(), "http://svc.example:8642/refresh/hoopline4.2.3.txt"},
        {urls.Login("demo", "demo"), "http://svc.example:8642/login/hl.php?login=demo&pass=demo"},
        {urls.LineMatches("demo", "demo"), "http://svc.example:8642/login/hl.php?login=demo&pass=demo&menu=line"},
        {urls.LiveMatches("demo", "demo"), "http://svc.example:8642/login/hl.php?login=demo&pass=demo&menu=live"},
        {urls.MatchStatistics("310002"), "http://svc.example:8642/basketball/match.php?id=310002"},
        {urls.TeamLogo("1706"), "http://svc.example:8642/basketball/img/1706.png"},
        {urls.FallbackLogo(), "http://svc.example:8642/basketball/img/hl_logo.png"},
        {urls.DownloadPage(),
         "http://www.example/index.php?option=com_content&view=article&id=6&Itemid=9#\xD1\xEA\xE0\xF7\xE0\xF2\xFC"},
        {urls.SiteHome(), "http://www.example/"},
    };
    // EXPECT rather than ASSERT, so every row that differs is reported in the same run.
    for (const auto& row : rows)
        EXPECT_EQ(row.built, row.expected);
}

// A host given with https:// makes every URL of that host https; the host itself loses the scheme.
TEST(ServiceUrls, SchemeOfTheHosts)
{
    const TServiceUrls secure("HTTPS://svc.example:8443", "https://www.example");
    EXPECT_EQ(secure.ServiceHost(), "svc.example:8443");
    EXPECT_EQ(secure.Login("a", "b"), "https://svc.example:8443/login/hl.php?login=a&pass=b");
    EXPECT_EQ(secure.TeamLogo("7"), "https://svc.example:8443/basketball/img/7.png");
    EXPECT_EQ(secure.SiteHome(), "https://www.example/");
    const TServiceUrls plain("http://svc.example", "www.example");
    EXPECT_EQ(plain.VersionMarker(), "http://svc.example/refresh/hoopline4.2.3.txt");
    EXPECT_EQ(plain.SiteHome(), "http://www.example/");
}

// Values that would cut or corrupt the query go out percent-encoded.
TEST(ServiceUrls, ValuesArePercentEncoded)
{
    // Letters, digits and "-._~" pass through unchanged; space becomes %20 rather than '+'; every
    // other byte, including bytes above 0x7F, becomes '%' and two upper-case hex digits; an empty
    // value stays empty.
    const struct {
        const char* value;
        const char* encoded;
    } cases[] = {
        {"demo42", "demo42"},
        {"-._~", "-._~"},
        {"a b", "a%20b"},
        {"p#&+=?", "p%23%26%2B%3D%3F"},
        {"%", "%25"},
        {"\xC0\xFF", "%C0%FF"},
        {"", ""},
    };
    const TServiceUrls urls("h", "s");
    for (const auto& c : cases)
        EXPECT_EQ(urls.MatchStatistics(c.value), std::string("http://h/basketball/match.php?id=") + c.encoded) << c.value;

    // Unencoded, "&menu=x" in a login would add a menu parameter and "#" in a password would turn
    // the rest of the URL into a fragment.
    EXPECT_EQ(urls.Login("ann&menu=x", "se cret#1"),
              "http://h/login/hl.php?login=ann%26menu%3Dx&pass=se%20cret%231");
    // The slash is encoded too, so a value placed in a path cannot add a path segment.
    EXPECT_EQ(urls.TeamLogo("../x"), "http://h/basketball/img/..%2Fx.png");
}

// Fields after demo have defaults, so most rows only list the action and the two hosts.
struct OptionCase {
    const char* label;
    QStringList args;
    std::optional<TCommandLine::TAction> action; // nullopt: refused
    std::string serviceHost;
    std::string siteHost;
    bool demo;
    bool tls = false;
    // nullopt means --proxy was not given, while "" (from "--proxy=") is a separate parsed value,
    // checked by the no_proxy_at_all row.
    std::optional<std::string> proxy = std::nullopt;
    QString caFile = {};
    // Failure output shows the row's label instead of a dump of the struct.
    friend void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.label; }
};

class CommandLineTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLineTest, Parses)
{
    const OptionCase& c = GetParam();
    TCommandLine options;
    QString why;
    // The program name is prepended, because ParseCommandLine receives a full argument list that
    // starts with it.
    const bool parsed = ParseCommandLine(QStringList{"hoopline"} + c.args, &options, &why);
    EXPECT_EQ(parsed, c.action.has_value()) << why.toStdString();
    // The reason must be empty exactly when parsing succeeds, and that includes the Help and
    // Version actions.
    EXPECT_EQ(why.isEmpty(), parsed) << "an error, and only an error, says why";
    // Refused, Help and Version rows stop here, so their host fields are never compared.
    if (!parsed || *c.action != TCommandLine::TAction::Run)
        return;
    EXPECT_EQ(options.serviceHost, c.serviceHost);
    EXPECT_EQ(options.siteHost, c.siteHost);
    EXPECT_EQ(options.demo, c.demo);
    EXPECT_EQ(options.tls, c.tls);
    EXPECT_EQ(options.proxy, c.proxy);
    EXPECT_EQ(options.caFile, c.caFile);
}

using A = TCommandLine::TAction;
constexpr std::nullopt_t Refused = std::nullopt;
// Accepted forms include "--opt value" and "--opt=value", bracketed IPv6 hosts, hosts with an
// https scheme kept as typed, and toolkit options such as "-platform xcb" that are ignored.
// Refused forms include a port outside 1..65535 or with a sign, a site host with a port or path,
// other schemes, --tls without --demo, a socks or password proxy, an empty --ca-file, unknown
// options and stray arguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        OptionCase{"defaults", {}, A::Run, HOOPLINE_SERVICE_HOST, HOOPLINE_SITE_HOST, false},
        OptionCase{"service_with_port", {"--service-host", "127.0.0.1:8642"}, A::Run, "127.0.0.1:8642",
                   HOOPLINE_SITE_HOST, false},
        OptionCase{"both_hosts_and_demo", {"--service-host=svc", "--site-host", "www.x", "--demo"}, A::Run, "svc",
                   "www.x", true},
        OptionCase{"toolkit_options_left_to_the_gui", {"-platform", "xcb", "-reverse", "--demo"}, A::Run,
                   HOOPLINE_SERVICE_HOST, HOOPLINE_SITE_HOST, true},
        OptionCase{"https_hosts", {"--service-host", "https://svc:8443", "--site-host", "https://www.x"}, A::Run,
                   "https://svc:8443", "https://www.x", false},
        OptionCase{"ipv6_service", {"--service-host", "[::1]:8642"}, A::Run, "[::1]:8642", HOOPLINE_SITE_HOST,
                   false},
        OptionCase{"ipv6_https_hosts", {"--service-host", "HTTPS://[::1]:8443", "--site-host", "https://[::1]"}, A::Run,
                   "HTTPS://[::1]:8443", "https://[::1]", false},
        OptionCase{"proxy_with_path", {"--proxy", "http://p:3128/any/path"}, A::Run, HOOPLINE_SERVICE_HOST,
                   HOOPLINE_SITE_HOST, false, false, "http://p:3128/any/path"},
        OptionCase{"ipv6_unclosed", {"--service-host", "[::1:8642"}, Refused, "", "", false},
        OptionCase{"ipv6_not_an_address", {"--service-host", "[svc]:8642"}, Refused, "", "", false},
        OptionCase{"port_with_sign", {"--service-host", "h:+80"}, Refused, "", "", false},
        OptionCase{"site_with_port", {"--site-host", "www.x:8080"}, Refused, "", "", false},
        OptionCase{"demo_over_tls_with_proxy_and_ca",
                   {"--demo", "--tls", "--proxy", "http://p:3128", "--ca-file", "/tmp/ca.pem"}, A::Run,
                   HOOPLINE_SERVICE_HOST, HOOPLINE_SITE_HOST, true, true, "http://p:3128", "/tmp/ca.pem"},
        OptionCase{"no_proxy_at_all", {"--proxy="}, A::Run, HOOPLINE_SERVICE_HOST, HOOPLINE_SITE_HOST, false,
                   false, ""},
        OptionCase{"other_scheme", {"--service-host", "ftp://svc"}, Refused, "", "", false},
        OptionCase{"tls_without_demo", {"--tls"}, Refused, "", "", false},
        OptionCase{"socks_proxy", {"--proxy", "socks5://p:1080"}, Refused, "", "", false},
        OptionCase{"proxy_with_password", {"--proxy", "http://u:pw@p:3128"}, Refused, "", "", false},
        OptionCase{"empty_ca_file", {"--ca-file="}, Refused, "", "", false},
        OptionCase{"port_out_of_range", {"--service-host", "h:70000"}, Refused, "", "", false},
        OptionCase{"empty_port", {"--service-host", "h:"}, Refused, "", "", false},
        OptionCase{"site_with_path", {"--site-host", "www.x/down"}, Refused, "", "", false},
        OptionCase{"unknown_option", {"--colour"}, Refused, "", "", false},
        OptionCase{"stray_argument", {"extra"}, Refused, "", "", false},
        OptionCase{"help", {"--help"}, A::Help, "", "", false},
        OptionCase{"version", {"--version"}, A::Version, "", "", false}),
    [](const auto& testCase) { return testCase.param.label; });

// The same options object is reused for both parses; the help text must name every option and the
// connection limits.
TEST(CommandLine, VersionAndHelpTexts)
{
    TCommandLine options;
    ASSERT_TRUE(ParseCommandLine({"hoopline", "--version"}, &options, nullptr));
    EXPECT_EQ(options.message, "Hoopline 4.2.3\n");
    ASSERT_TRUE(ParseCommandLine({"hoopline", "--help"}, &options, nullptr));
    const QString help = options.message;
    for (const char* option : {"--service-host", "--site-host", "--demo", "--version", "--ca-file", "--proxy", "--tls"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const char* limit : {"10 s to connect", "30 s", "60 s in all", "through a proxy"})
        EXPECT_TRUE(help.contains(QLatin1String(limit))) << limit;
}

// The bad port comes after --demo, yet demo stays false: a refused parse writes nothing into the
// options.
TEST(CommandLine, ErrorsLeaveTheOptionsAsTheyWere)
{
    TCommandLine options;
    options.serviceHost = "kept";
    QString why;
    EXPECT_FALSE(ParseCommandLine({"hoopline", "--demo", "--service-host", "h:0"}, &options, &why));
    EXPECT_EQ(why, "Invalid --service-host, expected [https://]HOST[:PORT]: h:0");
    EXPECT_EQ(options.serviceHost, "kept");
    EXPECT_FALSE(options.demo);
}

} // namespace
