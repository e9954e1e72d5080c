// https against the demo service, certificate checks, and requests through a proxy.
#include "app/HttpClient1.h"
#include "app/ServiceMessages.h"
#include "app/ServiceUrls.h"
#include "demo/DemoService.h"
#include "tests/http/LoopbackProxy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

namespace {

// The head every plain request to `host` carries.
std::string PlainHead(const std::string& target, const std::string& host)
{
    return "GET " + target + " HTTP/1.1\r\n"
           "Content-Type: text/html\r\n"
           "Host: " + host + "\r\n"
           "Accept: text/html, */*\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Hoopline)\r\n"
           "\r\n";
}

// Builds settings whose only trust anchor is the demo certificate's PEM, so only a server
// presenting that certificate is accepted. The proxy rules are taken by value and moved in;
// callers without a proxy get a default-constructed set.
THttpConnection Trusting(const TDemoCertificate& certificate, TProxyRules proxies = {})
{
    THttpConnection connection;
    connection.trustAnchorsPem = certificate.certificatePem;
    connection.proxies = std::move(proxies);
    return connection;
}

// Wraps one explicit proxy from `proxy.Url()`, so it can be used alone (Via) or combined with
// trust anchors, as in Trusting(certificate, Through(proxy)).
TProxyRules Through(const TLoopbackProxy& proxy)
{
    TProxyRules rules;
    rules.SetExplicitProxy(proxy.Url());
    return rules;
}

// Plain connection settings that send every request through `proxy`.
THttpConnection Via(const TLoopbackProxy& proxy)
{
    // No trust anchors are set, so these settings suit plain http, or https requests that fail
    // before any certificate would be checked.
    THttpConnection connection;
    connection.proxies = Through(proxy);
    return connection;
}

// The certificate must be declared before `demo`, because members are initialised in declaration
// order and `demo` is built with it.
class SecureTest : public ::testing::Test {
protected:
    std::string Url(const std::string& target) const { return "https://" + demo.Host() + target; }

    TDemoCertificate certificate = TDemoCertificate::Generate();
    TDemoService demo{0, certificate};
    THttpClient client;
};

TEST_F(SecureTest, LoginAndListOverTlsCarryThePlainBytes)
{
    // The three requests below check that one session's cookie and connection carry across login,
    // list and probe.
    client.SetConnection(Trusting(certificate));
    std::string login, list;
    client.GetText(Url("/login/hl.php?login=demo&pass=demo"), login);
    EXPECT_NE(login.find("<PODPISKA>"), std::string::npos) << login;
    EXPECT_NE(client.CookiesFor(Url("/login/hl.php")), "");
    client.GetText(Url("/login/hl.php?login=demo&pass=demo&menu=line"), list);
    EXPECT_NE(list.find("<match>"), std::string::npos);
    EXPECT_TRUE(UrlExists(client, Url("/refresh/hoopline4.2.3.txt")));

    // Each entry is one request head as the demo service read it after decryption. That is why
    // they can be compared byte for byte with a plain head.
    const auto requests = demo.Requests();
    // Guards the indexing of `requests[1]` below, so a short list fails the test instead of
    // reading past the end.
    ASSERT_GE(requests.size(), 2u);
    // Only the first head is compared whole, since later heads also carry the Cookie line that
    // PlainHead leaves out.
    EXPECT_EQ(requests[0], PlainHead("/login/hl.php?login=demo&pass=demo", demo.Host()));
    // The session cookie went back inside the tunnel, on the same connection.
    EXPECT_NE(requests[1].find("\r\nCookie: HLSESSION="), std::string::npos);
    // The login and list share one kept connection, and UrlExists opens its own. If the connection
    // were not kept, the count would be 3.
    EXPECT_EQ(demo.Connections(), 2); // the kept connection, and the probe's own
}

// `certificateHosts` picks the server: with names, it serves TLS under a certificate made for
// them. `trusted` says whether the client gets that certificate as its anchor, so a trusted case
// must list hosts.
struct RefusalCase {
    const char* label;
    std::vector<std::string> certificateHosts; // empty: a plain server
    bool trusted;
    const char* message;
    bool untrusted; // the certificate was refused (rather than the connection failing)
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refused handshake is a failed request that says why; nothing goes out in the clear.
TEST_P(RefusalTest, FailsWithAMessageInWords)
{
    const RefusalCase& c = GetParam();
    std::optional<TDemoCertificate> certificate;
    // With no hosts, `certificate` stays empty and the demo service runs plain. The plain_server
    // case depends on this.
    if (!c.certificateHosts.empty())
        certificate = TDemoCertificate::Generate(c.certificateHosts);
    TDemoService demo(0, certificate);
    THttpClient client;
    // Dereferencing is valid only because every case with `trusted` set also lists certificate
    // hosts.
    if (c.trusted)
        client.SetConnection(Trusting(*certificate));
    // The plain_server case ends only by timing out. These short limits keep it to a second or
    // two.
    client.SetTimeouts(1s, 1s, 2s);
    std::string body;
    try {
        client.GetText("https://" + demo.Host() + "/login/hl.php?login=demo&pass=demo", body);
        ADD_FAILURE() << "the request must fail";
    } catch (const EHttpError& e) {
        // Compares only a prefix, so any detail after the expected start is allowed. `substr`
        // clamps, so a shorter message simply compares unequal.
        EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << e.what();
        // No HTTP answer came back in any case: every failure happened during the handshake.
        EXPECT_FALSE(e.Answered());
        EXPECT_EQ(e.IsUntrusted(), c.untrusted);
        const QString shown = RequestFailureMessage(QStringLiteral("Logging in"), demo.Host(), e);
        EXPECT_EQ(shown.contains(QStringLiteral("could not prove that it is that service")), c.untrusted)
            << shown.toStdString();
    }
    EXPECT_TRUE(body.empty());
    // The query carries the password. Any head the service recorded containing it would mean the
    // request fell back to the clear.
    for (const std::string& head : demo.Requests())
        EXPECT_EQ(head.find("pass=demo"), std::string::npos) << "sent in the clear: " << head;
    // The probe behind the version check fails the same way.
    std::optional<EHttpError> failure;
    // With no status to report, ProbeStatus returns 0 and hands the failure back through the
    // pointer instead of throwing.
    EXPECT_EQ(client.ProbeStatus("https://" + demo.Host() + "/refresh/hoopline4.2.3.txt", &failure), 0);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->IsUntrusted(), c.untrusted) << failure->what();
}

// In wrong_host_name, the certificate is trusted but made for svc.example. Only the host name
// check can fail, for a service reached as 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"untrusted_certificate", {"127.0.0.1"}, false,
                    "The service's certificate is not trusted for 127.0.0.1 (self-signed certificate)", true},
        RefusalCase{"wrong_host_name", {"svc.example"}, true,
                    "The service's certificate is not valid for 127.0.0.1: it was issued for another host name", true},
        // A plain server waits for a request head that never comes.
        RefusalCase{"plain_server", {}, false, "The secure connection to 127.0.0.1 timed out", false}),
    [](const auto& testCase) { return testCase.param.label; });

TEST(Proxy, PlainRequestsGoInAbsoluteFormWithTheSameHeaders)
{
    // The proxy relays plain requests. The service should see exactly the head a direct request
    // would carry, while the proxy sees the absolute-form request line.
    TDemoService demo;
    TLoopbackProxy proxy;
    THttpClient client;
    client.SetConnection(Via(proxy));
    std::string body;
    client.GetText("http://" + demo.Host() + "/login/hl.php?login=demo&pass=demo", body);
    client.GetText("http://" + demo.Host() + "/login/hl.php?login=demo&pass=demo&menu=line", body);
    EXPECT_NE(body.find("<match>"), std::string::npos);
    const auto lines = proxy.RequestLines();
    // Two GetText calls give two lines. The UrlExists probe below adds a third, checked through
    // `back()`.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "GET http://" + demo.Host() + "/login/hl.php?login=demo&pass=demo HTTP/1.1");
    EXPECT_EQ(demo.Requests().at(0), PlainHead("/login/hl.php?login=demo&pass=demo", demo.Host()));
    EXPECT_TRUE(UrlExists(client, "http://" + demo.Host() + "/refresh/hoopline4.2.3.txt"));
    EXPECT_EQ(proxy.RequestLines().back(), "GET http://" + demo.Host() + "/refresh/hoopline4.2.3.txt HTTP/1.1");
}

TEST(Proxy, HttpsGoesThroughATunnel)
{
    const TDemoCertificate certificate = TDemoCertificate::Generate();
    // Only the CONNECT line is visible to the proxy. Everything after it travels inside TLS, so
    // the proxy records a single line.
    TDemoService demo(0, certificate);
    TLoopbackProxy proxy;
    THttpClient client;
    client.SetConnection(Trusting(certificate, Through(proxy)));
    std::string body;
    client.GetText("https://" + demo.Host() + "/login/hl.php?login=demo&pass=demo&menu=line", body);
    EXPECT_NE(body.find("<match>"), std::string::npos);
    ASSERT_EQ(proxy.RequestLines().size(), 1u);
    // `demo.Host()` already holds host:port, so the CONNECT target carries the demo's port exactly
    // as given.
    EXPECT_EQ(proxy.RequestLines()[0], "CONNECT " + demo.Host() + " HTTP/1.1");
    EXPECT_EQ(demo.Requests().at(0), PlainHead("/login/hl.php?login=demo&pass=demo&menu=line", demo.Host()));
}

// The environment's proxy leaves loopback alone: the bytes stay exactly those of a direct request.
TEST(Proxy, EnvironmentProxyLeavesLoopbackUntouched)
{
    TDemoService demo;
    TLoopbackProxy proxy;
    THttpClient client;
    THttpConnection connection;
    // Only http_proxy is set, pointing at the proxy. The request still goes direct because its
    // target is loopback, and no no_proxy entry is needed for that.
    connection.proxies = TProxyRules::FromEnvironment([&](const char* name) -> std::optional<std::string> {
        return std::string(name) == "http_proxy" ? std::optional<std::string>(proxy.Url()) : std::nullopt;
    });
    client.SetConnection(connection);
    std::string body;
    client.GetText("http://" + demo.Host() + "/login/hl.php?login=demo&pass=demo", body);
    EXPECT_TRUE(proxy.RequestLines().empty());
    EXPECT_EQ(demo.Requests().at(0), PlainHead("/login/hl.php?login=demo&pass=demo", demo.Host()));
}

// A proxy that wants a login fails the request; nothing goes around it.
TEST(Proxy, LoginRequiredIsAFailure)
{
    // In this mode the proxy refuses every request with 407. The recorded lines show that the
    // client did not retry direct or with credentials.
    TLoopbackProxy proxy(TLoopbackProxy::TMode::LoginRequired);
    THttpClient client;
    client.SetConnection(Via(proxy));
    std::string body;
    try {
        client.GetText("http://svc.example/login/hl.php", body);
        ADD_FAILURE() << "the proxy refused";
    } catch (const EHttpError& e) {
        EXPECT_EQ(e.Status(), 407);
    }
    try {
        client.GetText("https://svc.example/login/hl.php", body);
        ADD_FAILURE() << "the proxy refused";
    } catch (const EHttpError& e) {
        EXPECT_EQ(std::string(e.what()), "The proxy " + proxy.Url().substr(7)
                                             + " asks for a login (HTTP/1.1 407 Proxy Authentication Required);"
                                               " Hoopline sends no proxy credentials");
    }
    // The URL gives no port, so the CONNECT line names the https default, 443.
    EXPECT_EQ(proxy.RequestLines(), (std::vector<std::string>{"GET http://svc.example/login/hl.php HTTP/1.1",
                                                              "CONNECT svc.example:443 HTTP/1.1"}));
}

struct SilentCase {
    const char* label;
    bool tls;
    const char* messageEnd;
    friend void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.label; }
};

class SilentProxyTest : public ::testing::TestWithParam<SilentCase> {};

TEST_P(SilentProxyTest, TimeLimitsHoldOnTheProxyLeg)
{
    TLoopbackProxy proxy(TLoopbackProxy::TMode::Silent);
    THttpClient client;
    client.SetConnection(Via(proxy));
    // The connect limit keeps its default. The 300ms limit is the one a proxy that accepts but
    // never answers must trip, well within the 2s bound checked below.
    client.SetTimeouts(THttpClient::kConnectTimeout, 300ms, 2s);
    std::string body;
    const auto start = std::chrono::steady_clock::now();
    try {
        client.GetText(std::string(GetParam().tls ? "https" : "http") + "://svc.example/login/hl.php", body);
        ADD_FAILURE() << "a silent proxy must fail the GET";
    } catch (const EHttpError& e) {
        const std::string what = e.what(), tail = GetParam().messageEnd;
        // The size check comes first because `what.size() - tail.size()` would wrap around for a
        // short message, and `compare` would then throw.
        EXPECT_TRUE(what.size() >= tail.size() && what.compare(what.size() - tail.size(), tail.size(), tail) == 0)
            << what;
    }
    // The elapsed-time check proves the short limit, not the 2s one, ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentProxyTest,
    ::testing::Values(SilentCase{"http", false, "Read timed out"},
                      SilentCase{"https", true, "did not answer the tunnel request in time"}),
    [](const auto& testCase) { return testCase.param.label; });

} // namespace

namespace {

// An answer that runs until the close ends with TLS's close_notify; a bare
// TCP close in its place may be anyone on the way cutting it short.
TEST_F(SecureTest, CloseWithoutCloseNotifyCutsTheAnswer)
{
    client.SetConnection(Trusting(certificate));
    // Close framing means the body ends only when the connection closes. That makes close_notify
    // the only proof that the body is complete.
    TDemoReply whole{.body = "<match>whole</match>", .framing = TDemoReply::TFraming::Close};
    demo.Script("/whole", whole);
    TDemoReply cut = whole;
    // A copy of the whole reply that differs only in ending with a bare TCP close, so the two
    // outcomes isolate that one difference.
    cut.bareClose = true;
    demo.Script("/cut", cut);
    std::string text;
    client.GetText(Url("/whole"), text);
    EXPECT_EQ(text, "<match>whole</match>");
    // Cleared so the last check proves the cut request itself wrote the body, rather than text
    // left over from /whole.
    text.clear();
    try {
        client.GetText(Url("/cut"), text);
        ADD_FAILURE() << "a cut answer passed for a whole one";
    } catch (const EHttpError& e) {
        EXPECT_STREQ(e.what(), "Connection closed before the answer was complete");
        // The status and headers did arrive, so this failure counts as answered, unlike the
        // handshake refusals.
        EXPECT_TRUE(e.Answered());
    }
    EXPECT_EQ(text, "<match>whole</match>") << "what arrived stays, as for any cut answer";
}

// A server that wants a client certificate refuses the request (nginx with
// "ssl_verify_client on" answers 400); the message says why.
TEST_F(SecureTest, ClientCertificateDemandIsNamed)
{
    // Both paths are scripted with nginx's 400 reason, so the login and the version probe meet the
    // same refusal.
    demo.RequestClientCertificates();
    demo.Script("/login/hl.php", {.status = 400, .reason = "No required SSL certificate was sent"});
    demo.Script("/refresh/hoopline4.2.3.txt", {.status = 400, .reason = "No required SSL certificate was sent"});
    client.SetConnection(Trusting(certificate));
    std::string body;
    try {
        client.GetText(Url("/login/hl.php?login=demo&pass=demo"), body);
        ADD_FAILURE() << "the service refused";
    } catch (const EHttpError& e) {
        // PlainRefusalIsTheServices gets the same 400 without a certificate request in the
        // handshake and expects false. The flag therefore rests on that request, not on the status
        // alone.
        EXPECT_TRUE(e.WantedClientCertificate());
        EXPECT_TRUE(RequestFailureMessage(QStringLiteral("The login"), demo.Host(), e)
                        .contains(QStringLiteral("asks for a client certificate, and Hoopline has none to send")));
    }
    std::optional<EHttpError> failure;
    EXPECT_EQ(client.ProbeStatus(Url("/refresh/hoopline4.2.3.txt"), &failure), 400);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->WantedClientCertificate());
}

// The same refusal from a server that never asked for a certificate is the service's.
TEST_F(SecureTest, PlainRefusalIsTheServices)
{
    demo.Script("/login/hl.php", {.status = 400});
    client.SetConnection(Trusting(certificate));
    std::string body;
    try {
        client.GetText(Url("/login/hl.php"), body);
        ADD_FAILURE() << "the service refused";
    } catch (const EHttpError& e) {
        EXPECT_FALSE(e.WantedClientCertificate());
        // An empty proxy name means no proxy was involved, so the failure is worded as the
        // service's own.
        EXPECT_TRUE(e.Proxy().empty());
    }
}

struct WordingCase {
    const char* label;
    // Makes the failure happen with `client` and returns it.
    EHttpError (*fail)(THttpClient& client);
    const char* heading;  // in the message box
    const char* headline; // beside a list
    friend void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.label; }
};

EHttpError Failure(THttpClient& client, const std::string& url)
{
    client.SetTimeouts(2s, 2s, 4s);
    std::string body;
    try {
        client.GetText(url, body);
    } catch (const EHttpError& e) {
        return e;
    }
    return EHttpError("no failure");
}

// The failure of `url` through a test proxy in `mode`.
EHttpError ThroughProxy(THttpClient& client, TLoopbackProxy::TMode mode, const std::string& url)
{
    // The proxy lives only for this call. The error is returned by value, so it outlives the
    // proxy.
    TLoopbackProxy proxy(mode);
    client.SetConnection(Via(proxy));
    return Failure(client, url);
}

class WordingTest : public ::testing::TestWithParam<WordingCase> {};

// A failure on the way is not worded as the service's, nor as the network's.
TEST_P(WordingTest, HeadingSaysWhatFailed)
{
    THttpClient client;
    const EHttpError error = GetParam().fail(client);
    // The host passed here, svc.example, is the one the message names, whatever address was
    // actually used.
    const QString message = RequestFailureMessage(QStringLiteral("The login"), "svc.example", error);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The login failed: ") + QLatin1String(GetParam().heading)))
        << message.toStdString();
    // A failure at a proxy or after a tunnel should not send the user to check their own network.
    EXPECT_FALSE(message.contains(QStringLiteral("Check the network connection and try again"))) << message.toStdString();
    EXPECT_EQ(FailureHeadline(error), GetParam().headline) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordingTest,
    ::testing::Values(
        WordingCase{"proxy_login_plain",
                    [](THttpClient& client) {
                        return ThroughProxy(client, TLoopbackProxy::TMode::LoginRequired, "http://svc.example/");
                    },
                    "the proxy 127.0.0.1:", "Proxy login wanted"},
        WordingCase{"proxy_login_tunnel",
                    [](THttpClient& client) {
                        return ThroughProxy(client, TLoopbackProxy::TMode::LoginRequired, "https://svc.example/");
                    },
                    "the proxy 127.0.0.1:", "Proxy login wanted"},
        WordingCase{"proxy_down",
                    [](THttpClient& client) {
                        THttpConnection connection;
                        {
                            // The proxy is destroyed at the end of this scope, but the settings
                            // keep its URL. The request then meets a port where nothing listens.
                            TLoopbackProxy gone;
                            connection = Via(gone);
                        }
                        client.SetConnection(connection);
                        return Failure(client, "https://svc.example/login/hl.php");
                    },
                    "the proxy 127.0.0.1:", "Proxy failed"},
        WordingCase{"tunnel_refused",
                    [](THttpClient& client) {
                        std::string closed;
                        {
                            // The service is destroyed and only its address kept. The relay's
                            // CONNECT to that address fails, which puts the failure at the proxy.
                            TDemoService gone;
                            closed = gone.Host();
                        }
                        return ThroughProxy(client, TLoopbackProxy::TMode::Relay, "https://" + closed + "/login/hl.php");
                    },
                    "the proxy 127.0.0.1:", "Proxy failed"},
        // The tunnel leads to a server that speaks no TLS: its bytes are garbage to the handshake.
        WordingCase{"garbage_after_the_tunnel",
                    [](THttpClient& client) {
                        TDemoService plain;
                        // The tunnel opens, but the server answers the TLS handshake with plain
                        // HTTP bytes. The failure therefore belongs to the secure connection, not
                        // to the proxy.
                        return ThroughProxy(client, TLoopbackProxy::TMode::Relay, "https://" + plain.Host() + "/");
                    },
                    "the secure connection to the forecast service at svc.example failed", "Secure connection failed"}),
    [](const auto& testCase) { return testCase.param.label; });

// IPv6 literals reach a service on ::1, in brackets wherever a URL or a
// Host header names them, and count as loopback for the proxy rules.
TEST(Ipv6, LiteralsReachTheServiceOnLoopback)
{
    // The certificate names "::1", so it matches the bracketed literal once the brackets are taken
    // off. It is served only on the TLS pass.
    const TDemoCertificate certificate = TDemoCertificate::Generate({"::1"});
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https" : "http");
        std::optional<TDemoCertificate> served;
        if (tls)
            served = certificate;
        TDemoService demo(0, served, TDemoListen::Ipv6Loopback);
        // The host comes back with the literal in brackets, so the port separator cannot be
        // mistaken for part of the address.
        ASSERT_EQ(demo.Host(), "[::1]:" + std::to_string(demo.Port()));
        TLoopbackProxy proxy;
        THttpConnection connection = Trusting(certificate);
        // Every proxy variable except no_proxy points at the proxy. The empty request log at the
        // end therefore shows that the built-in loopback rule alone kept the requests direct.
        connection.proxies = TProxyRules::FromEnvironment([&](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "no_proxy" || std::string(name) == "NO_PROXY")
                return std::nullopt;
            return proxy.Url(); // every proxy variable, and none applies to loopback
        });
        THttpClient client;
        client.SetConnection(connection);
        // Builds the login and version-marker URLs from the bracketed host. The second argument is
        // not used by these two URLs here.
        const TServiceUrls urls(demo.ServiceHost(), "www.example");
        std::string body;
        client.GetText(urls.Login("demo", "demo"), body);
        EXPECT_NE(body.find("<PODPISKA>"), std::string::npos);
        EXPECT_TRUE(UrlExists(client, urls.VersionMarker()));
        // The Host header must carry the brackets too, matching `demo.Host()` byte for byte.
        EXPECT_EQ(demo.Requests().at(0), PlainHead("/login/hl.php?login=demo&pass=demo", demo.Host()));
        EXPECT_TRUE(proxy.RequestLines().empty());
    }
}

} // namespace
