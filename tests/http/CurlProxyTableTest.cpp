// The proxy environment read as curl 7.88 reads it. Each case was run with
// curl itself: two loopback listeners stand for the proxies ({A}, {B}), the
// targets are names that never resolve (or a closed loopback port), and
// which listener curl went to, if any, is its answer. With that curl
// installed the test asks it again and shows its answer beside ours;
// without it the recorded answers stand in.
#include "app/ProxyRules.h"
#include "app/Url.h"
#include "tests/http/LoopbackProxy.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One row: the target URL and environment, written with placeholders, curl's recorded answer, and
// ours where it differs.
struct CurlCase {
    const char* label;
    const char* url;
    std::vector<std::pair<const char*, const char*>> environment;
    const char* curl;           // recorded with curl 7.88.1: "A", "B", "direct" or "error"
    const char* ours = nullptr; // where the program differs on purpose
};

// Loopback hosts never take a proxy from the environment; proxy logins and
// proxies other than http:// are not supported.
constexpr const char* kLoopbackDirect = "direct";
constexpr const char* kRefused = "error";

// For http only the lowercase http_proxy is read, while https reads both spellings, lowercase
// first. A variable set to empty counts as unset. The scheme's own variable comes before
// all_proxy. {CLOSED} appears only in loopback targets, so those requests can never succeed
// directly.
const CurlCase kCases[] = {
    // which variable
    {"http_lower", "http://svc.invalid/", {{"http_proxy", "http://{A}"}}, "A"},
    {"http_upper_never_read", "http://svc.invalid/", {{"HTTP_PROXY", "http://{A}"}}, "direct"},
    {"http_lower_beside_upper", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"HTTP_PROXY", "http://{B}"}}, "A"},
    {"https_lower", "https://svc.invalid/", {{"https_proxy", "http://{A}"}}, "A"},
    {"https_upper", "https://svc.invalid/", {{"HTTPS_PROXY", "http://{A}"}}, "A"},
    {"https_lower_first", "https://svc.invalid/", {{"https_proxy", "http://{A}"}, {"HTTPS_PROXY", "http://{B}"}}, "A"},
    {"https_empty_lower_is_unset", "https://svc.invalid/", {{"https_proxy", ""}, {"HTTPS_PROXY", "http://{B}"}}, "B"},
    {"http_variable_not_for_https", "https://svc.invalid/", {{"http_proxy", "http://{A}"}}, "direct"},
    {"https_variable_not_for_http", "http://svc.invalid/", {{"https_proxy", "http://{A}"}}, "direct"},
    {"all_proxy_for_http", "http://svc.invalid/", {{"all_proxy", "http://{A}"}}, "A"},
    {"all_proxy_for_https", "https://svc.invalid/", {{"all_proxy", "http://{A}"}}, "A"},
    {"http_before_all", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"all_proxy", "http://{B}"}}, "A"},
    {"https_before_all", "https://svc.invalid/", {{"https_proxy", "http://{A}"}, {"all_proxy", "http://{B}"}}, "A"},
    {"https_upper_before_all", "https://svc.invalid/", {{"HTTPS_PROXY", "http://{A}"}, {"all_proxy", "http://{B}"}}, "A"},
    {"all_lower_before_upper", "http://svc.invalid/", {{"all_proxy", "http://{A}"}, {"ALL_PROXY", "http://{B}"}}, "A"},
    {"all_upper", "http://svc.invalid/", {{"ALL_PROXY", "http://{B}"}}, "B"},
    {"all_empty_lower_is_unset", "http://svc.invalid/", {{"all_proxy", ""}, {"ALL_PROXY", "http://{B}"}}, "B"},
    {"http_empty_falls_to_all", "http://svc.invalid/", {{"http_proxy", ""}, {"all_proxy", "http://{B}"}}, "B"},
    {"http_upper_ignored_before_all", "http://svc.invalid/", {{"HTTP_PROXY", "http://{A}"}, {"all_proxy", "http://{B}"}}, "B"},
    // no_proxy against names
    {"no_proxy_exact", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "svc.invalid"}}, "direct"},
    {"no_proxy_upper", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"NO_PROXY", "svc.invalid"}}, "direct"},
    {"no_proxy_lower_hides_upper", "http://svc.invalid/",
     {{"http_proxy", "http://{A}"}, {"no_proxy", "other.invalid"}, {"NO_PROXY", "svc.invalid"}}, "A"},
    {"no_proxy_empty_is_unset", "http://svc.invalid/",
     {{"http_proxy", "http://{A}"}, {"no_proxy", ""}, {"NO_PROXY", "svc.invalid"}}, "direct"},
    {"no_proxy_domain", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "invalid"}}, "direct"},
    {"no_proxy_label_boundary", "http://svcinvalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "invalid"}}, "A"},
    {"no_proxy_leading_dot", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", ".invalid"}}, "direct"},
    {"no_proxy_leading_dot_itself", "http://invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", ".invalid"}}, "direct"},
    {"no_proxy_star", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "*"}}, "direct"},
    {"no_proxy_star_among_others", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "other,*"}}, "A"},
    {"no_proxy_star_after_blank", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", " *"}}, "A"},
    {"no_proxy_star_dot", "http://a.svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "*.svc.invalid"}}, "A"},
    {"no_proxy_host_port", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "svc.invalid:80"}}, "A"},
    {"no_proxy_host_same_port", "http://svc.invalid:8080/",
     {{"http_proxy", "http://{A}"}, {"no_proxy", "svc.invalid:8080"}}, "A"},
    {"no_proxy_host_trailing_dot", "http://svc.invalid./", {{"http_proxy", "http://{A}"}, {"no_proxy", "svc.invalid"}},
     "direct"},
    {"no_proxy_entry_trailing_dot", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "svc.invalid."}},
     "direct"},
    {"no_proxy_blanks", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "other svc.invalid"}},
     "direct"},
    {"no_proxy_commas", "http://svc.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", ",,svc.invalid,,"}},
     "direct"},
    {"no_proxy_letter_case", "http://SVC.invalid/", {{"http_proxy", "http://{A}"}, {"no_proxy", "svc.INVALID"}},
     "direct"},
    {"no_proxy_covers_all_proxy", "http://svc.invalid/", {{"all_proxy", "http://{B}"}, {"no_proxy", "svc.invalid"}},
     "direct"},
    // no_proxy against addresses, on a closed loopback port
    {"ipv4_proxied", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}}, "A", kLoopbackDirect},
    {"ipv4_exact", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "127.0.0.2"}}, "direct"},
    {"ipv4_range", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "127.0.0.0/8"}}, "direct"},
    {"ipv4_with_port", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "127.0.0.2:{CLOSED}"}},
     "A", kLoopbackDirect},
    {"ipv4_prefix", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "127.0.0"}}, "A",
     kLoopbackDirect},
    {"ipv4_by_name", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "localhost"}}, "A",
     kLoopbackDirect},
    {"ipv4_zero_bits_is_exact", "http://127.0.0.2:{CLOSED}/",
     {{"http_proxy", "http://{A}"}, {"no_proxy", "127.0.0.2/0"}}, "direct"},
    {"ipv4_everything_range", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "0.0.0.0/0"}},
     "A", kLoopbackDirect},
    {"ipv4_too_many_bits", "http://127.0.0.2:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "127.0.0.2/33"}},
     "A", kLoopbackDirect},
    {"ipv6_as_written", "http://[::1]:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "::1"}}, "direct"},
    {"ipv6_in_brackets", "http://[::1]:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "[::1]"}}, "A",
     kLoopbackDirect},
    {"ipv6_range", "http://[::1]:{CLOSED}/", {{"http_proxy", "http://{A}"}, {"no_proxy", "::1/128"}}, "A",
     kLoopbackDirect},
    // proxy URLs
    {"proxy_url_with_path", "http://svc.invalid/", {{"http_proxy", "http://{A}/some/path"}}, "A"},
    {"proxy_url_with_query", "http://svc.invalid/", {{"http_proxy", "http://{A}?x=1#y"}}, "A"},
    {"proxy_without_scheme", "http://svc.invalid/", {{"http_proxy", "{A}"}}, "A"},
    {"proxy_scheme_in_capitals", "http://svc.invalid/", {{"http_proxy", "HTTP://{A}"}}, "A"},
    {"proxy_port_too_large", "http://svc.invalid/", {{"http_proxy", "http://127.0.0.1:99999"}}, "error"},
    {"proxy_port_not_a_number", "http://svc.invalid/", {{"http_proxy", "http://127.0.0.1:x1"}}, "error"},
    {"proxy_without_host", "http://svc.invalid/", {{"http_proxy", "http://:1"}}, "error"},
    {"proxy_login", "http://svc.invalid/", {{"http_proxy", "http://user:pw@{A}"}}, "A", kRefused},
};

std::string Replace(std::string text, const std::map<std::string, std::string>& values)
{
    // Every occurrence of each key is replaced, searching from the start again after each
    // replacement. Text without a key comes back as is.
    for (const auto& [key, value] : values)
        for (std::size_t at; (at = text.find(key)) != std::string::npos;)
            text.replace(at, key.size(), value);
    return text;
}

// A loopback port nobody listens on.
std::string ClosedPort()
{
    // The listener exists only inside this function. The port is taken from after the last colon
    // of its URL.
    TLoopbackProxy gone;
    return gone.Url().substr(gone.Url().rfind(':') + 1);
}

class CurlProxyTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        values_ = {{"{A}", a_.Url().substr(7)}, {"{B}", b_.Url().substr(7)}, {"{CLOSED}", ClosedPort()}};
        QProcess version;
        version.start(QStringLiteral("curl"), {QStringLiteral("--version")});
        // If curl is missing, fails, or runs past ten seconds, curlVersion_ stays empty. value(1)
        // takes the second word of the version output, or nothing when there is none.
        if (version.waitForFinished(10000) && version.exitCode() == 0)
            curlVersion_ = version.readAllStandardOutput().split(' ').value(1).toStdString();
    }

    // Where curl sends a GET of `url` with exactly `environment`.
    std::string AskCurl(const std::string& url, const std::map<std::string, std::string>& environment)
    {
        // Only PATH is carried over, so proxy variables of the test process itself cannot reach
        // curl.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        for (const auto& [name, value] : environment)
            env.insert(QString::fromStdString(name), QString::fromStdString(value));
        // The request counts are taken before the run; a rise afterwards means curl connected to
        // that listener.
        const auto before = std::make_pair(a_.RequestLines().size(), b_.RequestLines().size());
        QProcess curl;
        curl.setProcessEnvironment(env);
        // -s silences progress, -o /dev/null discards the body, and --max-time caps each request
        // at 5 seconds, well inside the 15-second wait.
        curl.start(QStringLiteral("curl"), {"-s", "-o", "/dev/null", "--max-time", "5", QString::fromStdString(url)});
        if (!curl.waitForFinished(15000))
            return "curl did not end";
        if (a_.RequestLines().size() > before.first)
            return "A";
        if (b_.RequestLines().size() > before.second)
            return "B";
        // Going direct, curl fails to resolve the name or to reach the closed port.
        const std::string lower = LowerAscii(url);
        // Targets containing "invalid" are names that never resolve; the others are the closed
        // loopback port.
        const bool loopback = lower.find("invalid") == std::string::npos;
        // curl exits with 6 when it cannot resolve a host and 7 when it cannot connect. The code
        // expected for the target means it went direct; any other exit, as for a port of 99999, is
        // an error.
        return curl.exitCode() == (loopback ? 7 : 6) ? "direct" : "error";
    }

    std::string Ours(const TProxyChoice& choice) const
    {
        // An error wins over any server the choice may also hold.
        if (!choice.error.empty())
            return "error";
        if (!choice.server)
            return "direct";
        const std::string authority = choice.server->Authority();
        // An unknown server comes back as "other" plus its authority, so a mismatch shows where
        // the request would have gone.
        return authority == values_.at("{A}") ? "A" : authority == values_.at("{B}") ? "B" : "other " + authority;
    }

    // Both listeners only have their request lines counted. What they answer does not enter the
    // result.
    TLoopbackProxy a_{TLoopbackProxy::TMode::LoginRequired};
    TLoopbackProxy b_{TLoopbackProxy::TMode::LoginRequired};
    std::map<std::string, std::string> values_;
    std::string curlVersion_; // "" when curl is not installed
};

TEST_F(CurlProxyTable, OursBesideCurls)
{
    // Asked only where a direct request fails at once for the unresolvable name.
    const bool live = curlVersion_.rfind("7.88.", 0) == 0 && AskCurl("http://svc.invalid/", {}) == "direct";
    std::printf("reference: %s\n", live ? ("curl " + curlVersion_ + ", asked now").c_str()
                                         : "the answers recorded with curl 7.88.1");
    for (const CurlCase& c : kCases) {
        std::map<std::string, std::string> environment;
        // Placeholders are filled per case, so the environment names the live listeners' ports.
        for (const auto& [name, value] : c.environment)
            environment[name] = Replace(value, values_);
        const std::string url = Replace(c.url, values_);
        // In recorded mode curl is c.curl itself, so the check against the recording below can
        // only fail when curl is asked live.
        const std::string curl = live ? AskCurl(url, environment) : c.curl;

        // A name absent from the map gives nullopt, while a name set to "" gives an empty string,
        // so the rules can tell set-to-empty from unset as the *_empty_* cases require.
        const TProxyRules rules = TProxyRules::FromEnvironment([&](const char* name) -> std::optional<std::string> {
            const auto it = environment.find(name);
            return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        TUrl target;
        ASSERT_TRUE(SplitUrl(url, &target, nullptr)) << url;
        // For is given only whether the target uses TLS and its host.
        const std::string ours = Ours(rules.For(target.tls, target.host));
        std::printf("%-32s curl %-7s ours %-7s%s\n", c.label, curl.c_str(), ours.c_str(),
                    c.ours ? "  (differs on purpose)" : "");
        EXPECT_EQ(curl, c.curl) << c.label << ": curl answers otherwise than recorded";
        // Where the table records a deliberate difference, ours must equal that instead of curl's
        // answer.
        EXPECT_EQ(ours, c.ours ? c.ours : curl) << c.label;
        // Loopback hosts aside, the rules read the environment as curl does.
        if (c.ours == kLoopbackDirect) {
            EXPECT_TRUE(IsLoopbackHost(target.host)) << c.label;
            // Configured, asked about the same target, must still give curl's answer, so these
            // cases differ only by the loopback host rule.
            EXPECT_EQ(Ours(rules.Configured(target.tls, target.host)), curl) << c.label;
        }
    }
}

} // namespace
