#include "app/ConnectionOptions.h"
#include "app/ProxyRules.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct NoProxyCase {
    const char* list;
    const char* host;
    bool exempt;
};

// The cases curl's own table (CurlProxyTableTest) cannot reach: addresses
// that are no loopback ones, which no test may send a request to.
TEST(NoProxy, MatchesHostsAndPatterns)
{
    const NoProxyCase cases[] = {
        {"", "svc.example", false},
        {"example", "svc.example", true},           // a suffix on a label boundary
        {"svc.example", "SVC.Example.", true},      // case and a trailing dot do not matter
        {"other, svc.example", "svc.example", true},
        {"other,,", "svc.example", false},
        {".", "svc.example", false},
        {"10.0.0.1", "10.0.0.1", true},
        {"10.0.0.1", "10.0.0.12", false},           // an address is no suffix
        {"0.1", "10.0.0.1", false},
        {"10.0.0.0/8", "10.1.2.3", true},
        {"10.0.0.0/8", "11.1.2.3", false},
        {"10.128.0.0/9", "10.127.0.1", false},
        {"10.0.0.0/8", "svc.example", false},
        {"10.0.0.0/-1", "10.1.2.3", false},
        {"fd00::1", "[fd00::1]", true},              // IPv6 addresses compare as written
        {"fd00::/16", "fd00::1", false},
        {"fd00:0::1", "fd00::1", false},
    };
    for (const NoProxyCase& c : cases)
        EXPECT_EQ(NoProxyMatches(c.list, c.host), c.exempt) << '"' << c.list << "\" vs " << c.host;
}

TEST(NoProxy, LoopbackHosts)
{
    for (const char* host : {"localhost", "LOCALHOST", "app.localhost", "127.0.0.1", "127.8.9.10", "::1", "[::1]"})
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    for (const char* host : {"localhost.example", "128.0.0.1", "svc.example", "::2"})
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
}

struct ProxyUrlCase {
    const char* url;
    const char* authority; // "" when refused
};

TEST(ProxyUrl, Parses)
{
    const ProxyUrlCase cases[] = {
        {"http://proxy.example:3128", "proxy.example:3128"},
        {"HTTP://Proxy.Example:3128/", "proxy.example:3128"},
        {"proxy.example", "proxy.example:1080"},
        {"[::1]:8080", "[::1]:8080"},
        {"http://proxy.example:3128/any/path?q#f", "proxy.example:3128"}, // the path is ignored
        {"proxy.example.:3128", "proxy.example:3128"},
        {"https://proxy.example:443", ""},
        {"socks5://proxy.example", ""},
        {"http://user:secret@proxy.example:3128", ""},
        {"http://proxy.example:0", ""},
        {"http://proxy.example:99999", ""},
        {"http://:3128", ""},
    };
    for (const ProxyUrlCase& c : cases) {
        const TProxyChoice choice = ParseProxyUrl(c.url);
        EXPECT_EQ(choice.server ? choice.server->Authority() : "", c.authority) << c.url;
        EXPECT_EQ(choice.error.empty(), choice.server.has_value()) << c.url;
    }
}

using TEnvironment = std::map<std::string, std::string>;

TProxyRules RulesFrom(const TEnvironment& environment)
{
    return TProxyRules::FromEnvironment([environment](const char* name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

std::string ProxyOf(const TProxyRules& rules, bool tls, const char* host)
{
    const TProxyChoice choice = rules.For(tls, host);
    return choice.server ? choice.server->Authority() : choice.error.empty() ? "direct" : "error";
}

TEST(ProxyRules, EnvironmentAndExplicitProxy)
{
    const TProxyRules rules = RulesFrom({{"http_proxy", "lower:1"},
                                         {"HTTP_PROXY", "upper:2"},
                                         {"HTTPS_PROXY", "secure:3"},
                                         {"NO_PROXY", "intra.example"}});
    EXPECT_EQ(ProxyOf(rules, false, "svc.example"), "lower:1");
    EXPECT_EQ(ProxyOf(rules, true, "svc.example"), "secure:3"); // https has its own
    EXPECT_EQ(ProxyOf(rules, false, "www.intra.example"), "direct");
    for (const char* loopback : {"127.0.0.1", "localhost", "::1", "[::1]"}) // never proxied by the environment
        EXPECT_EQ(ProxyOf(rules, false, loopback), "direct") << loopback;

    TProxyRules explicitProxy = rules;
    explicitProxy.SetExplicitProxy("http://given:4");
    EXPECT_EQ(ProxyOf(explicitProxy, false, "svc.example"), "given:4");
    EXPECT_EQ(ProxyOf(explicitProxy, true, "svc.example"), "given:4");
    EXPECT_EQ(ProxyOf(explicitProxy, false, "127.0.0.1"), "given:4"); // given on purpose: loopback too
    EXPECT_EQ(ProxyOf(explicitProxy, true, "::1"), "given:4");
    EXPECT_EQ(ProxyOf(explicitProxy, false, "www.intra.example"), "direct");

    TProxyRules none = rules;
    none.SetExplicitProxy("");
    EXPECT_EQ(ProxyOf(none, false, "svc.example"), "direct");
    EXPECT_EQ(ProxyOf(none, true, "svc.example"), "direct");
}

// A proxy setting that cannot be used fails the request instead of going around it.
TEST(ProxyRules, UnusableSettingIsAnError)
{
    const TProxyChoice choice = RulesFrom({{"https_proxy", "socks5://p:1"}}).For(true, "svc.example");
    EXPECT_FALSE(choice.server);
    EXPECT_EQ(choice.error, "The proxy setting https_proxy cannot be used: only http:// proxies are supported");
}

// An unusable all_proxy fails the request as the scheme's own variable would.
TEST(ProxyRules, UnusableFallbackIsAnError)
{
    EXPECT_EQ(RulesFrom({{"ALL_PROXY", "http://p:0"}}).For(false, "svc.example").error,
              "The proxy setting ALL_PROXY cannot be used: invalid port \"0\"");
}

TEST(ConnectionOptions, CaFileMustHoldACertificate)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.pem"), junk = dir.filePath("junk.pem");
    QFile(empty).open(QIODevice::WriteOnly);
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-----BEGIN CERTIFICATE-----\nnot base64 at all\n-----END CERTIFICATE-----\n");
    file.close();
    for (const QString& path : {dir.filePath("missing.pem"), empty, junk}) {
        TCommandLine options;
        options.caFile = path;
        THttpConnection connection;
        connection.trustAnchorsPem = "kept";
        QString why;
        EXPECT_FALSE(ConnectionFromOptions(options, &connection, &why, [](const char*) { return std::nullopt; }));
        EXPECT_TRUE(why.contains(path)) << why.toStdString();
        EXPECT_EQ(connection.trustAnchorsPem, "kept");
    }
}

} // namespace
