// The client against servers nobody here wrote: Debian's tinyproxy and nginx,
// started on loopback ports for the test, with curl asked the same beside us.
#include "app/HttpClient1.h"
#include "app/ServiceMessages.h"
#include "demo/DemoService.h"
#include "tests/http/Packed.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A loopback port nobody listens on now (the server started next takes it).
int FreePort()
{
    const TDemoService probe;
    return probe.Port();
}

bool Accepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(std::uint16_t(port));
    const bool accepted = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return accepted;
}

std::string Loopback(int port) { return "127.0.0.1:" + std::to_string(port); }

void Write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes.data(), qint64(bytes.size()));
}

// One of Debian's servers, run in the foreground from a configuration written
// for it, until its owner goes.
class TRealServer {
public:
    TRealServer(const std::string& program, std::vector<std::string> argv, const std::vector<int>& ports)
    {
        if (QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty()) {
            why_ = program + " is not installed (scripts/setup installs it)";
            return;
        }
        argv.insert(argv.begin(), program);
        process_ = std::make_unique<TChildProcess>(argv, std::vector<std::string>{}, true);
        for (const int port : ports) {
            const auto until = std::chrono::steady_clock::now() + 10s;
            while (!Accepts(port) && process_->Running() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(20ms);
            if (!Accepts(port))
                why_ = program + " does not listen on " + Loopback(port) + " (" + process_->Ending() + ")";
        }
    }
    // Empty once the server listens on every port.
    const std::string& Failure() const { return why_; }

private:
    std::unique_ptr<TChildProcess> process_;
    std::string why_;
};

// curl's answer to the same request: its exit status, the status it saw and
// the status of the proxy's answer to CONNECT.
struct TCurlAnswer {
    int exit = -1;
    int status = 0;
    int connectStatus = 0;
};

TCurlAnswer Curl(const std::string& url, const std::string& proxy, const QString& caFile = {})
{
    QStringList arguments{"-s", "-o", "/dev/null", "--max-time", "10", "-w", "%{http_code} %{http_connect}"};
    if (proxy.empty())
        arguments << "--noproxy" << "*";
    else
        arguments << "-x" << QString::fromStdString("http://" + proxy);
    if (!caFile.isEmpty())
        arguments << "--cacert" << caFile;
    arguments << "--compressed" << QString::fromStdString(url);
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(15000))
        return {};
    const QStringList codes = QString::fromLatin1(curl.readAllStandardOutput()).split(' ');
    return {curl.exitCode(), codes.value(0).toInt(), codes.value(1).toInt()};
}

// What our client made of a request: the body, or the failure.
struct TOurAnswer {
    std::string body;
    std::optional<EHttpError> failure;
};

TOurAnswer Get(THttpClient& client, const std::string& url)
{
    TOurAnswer answer;
    client.SetTimeouts(5s, 5s, 10s);
    try {
        client.GetText(url, answer.body);
    } catch (const EHttpError& e) {
        answer.failure = e;
    }
    return answer;
}

// --- tinyproxy -------------------------------------------------------------

// Two tinyproxies in front of the demo service, plain and over TLS: one open
// to loopback (tunnels only to the TLS port and one closed port), one that
// wants a login.
class TinyproxyTest : public ::testing::Test {
protected:
    TinyproxyTest()
    {
        Write(folder.filePath("open.conf"), Config(openPort, "ConnectPort " + std::to_string(secure.Port())
                                                                 + "\nConnectPort " + std::to_string(closedPort)));
        Write(folder.filePath("login.conf"), Config(loginPort, "BasicAuth hoopline secret"));
        open = std::make_unique<TRealServer>("tinyproxy",
                                             std::vector<std::string>{"-d", "-c", Path("open.conf")},
                                             std::vector<int>{openPort});
        login = std::make_unique<TRealServer>("tinyproxy",
                                              std::vector<std::string>{"-d", "-c", Path("login.conf")},
                                              std::vector<int>{loginPort});
        Write(folder.filePath("ca.pem"), certificate.certificatePem);
    }

    void SetUp() override
    {
        ASSERT_EQ(open->Failure(), "");
        ASSERT_EQ(login->Failure(), "");
    }

    std::string Config(int port, const std::string& extra)
    {
        return "Port " + std::to_string(port) + "\nListen 127.0.0.1\nTimeout 10\nMaxClients 8\nAllow 127.0.0.1\n"
               "LogFile \"" + folder.filePath(QString::number(port) + ".log").toStdString() + "\"\n" + extra + "\n";
    }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    // A client that sends everything through the proxy on `port`.
    void Through(int port)
    {
        THttpConnection connection;
        connection.trustAnchorsPem = certificate.certificatePem;
        connection.proxies.SetExplicitProxy("http://" + Loopback(port));
        client.SetConnection(connection);
    }

    QTemporaryDir folder;
    TDemoCertificate certificate = TDemoCertificate::Generate();
    TDemoService plain;
    TDemoService secure{0, certificate};
    const int closedPort = FreePort();
    const int openPort = FreePort();
    const int loginPort = FreePort();
    std::unique_ptr<TRealServer> open, login;
    THttpClient client;
};

TEST_F(TinyproxyTest, PlainAndTunnelledRequestsReachTheService)
{
    Through(openPort);
    for (const std::string& url : {"http://" + plain.Host() + "/login/hl.php?login=demo&pass=demo",
                                   "https://" + secure.Host() + "/login/hl.php?login=demo&pass=demo"}) {
        SCOPED_TRACE(url);
        const TOurAnswer ours = Get(client, url);
        ASSERT_FALSE(ours.failure) << ours.failure->what();
        EXPECT_NE(ours.body.find("<PODPISKA>"), std::string::npos) << ours.body;
        EXPECT_EQ(Curl(url, Loopback(openPort), folder.filePath("ca.pem")).status, 200);
    }
    // The kept tunnel carries the next request with the session cookie.
    const TOurAnswer list = Get(client, "https://" + secure.Host() + "/login/hl.php?login=demo&pass=demo&menu=line");
    ASSERT_FALSE(list.failure) << list.failure->what();
    EXPECT_NE(secure.Requests().back().find("\r\nCookie: HLSESSION="), std::string::npos);
    EXPECT_TRUE(UrlExists(client, "https://" + secure.Host() + "/refresh/hoopline4.2.3.txt"));
}

enum class TTarget { Plain, Secure, Closed };

struct RefusalCase {
    const char* label;
    bool login;     // through the proxy that wants a login
    bool tls;       // https: a CONNECT tunnel
    TTarget target;
    int status;     // the proxy's answer, as curl saw it too
    const char* headline;
    const char* messageStart;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
};

class TinyproxyRefusal : public TinyproxyTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal is a failure in words, as curl fails it too. A refused tunnel
// is the proxy's; an error page in place of a plain answer cannot be told
// from the service's own, so it is shown as an answer with its reason.
TEST_P(TinyproxyRefusal, FailsAsCurlDoes)
{
    const RefusalCase& c = GetParam();
    const int proxy = c.login ? loginPort : openPort;
    Through(proxy);
    const std::string host = c.target == TTarget::Closed  ? Loopback(closedPort)
                             : c.target == TTarget::Plain ? plain.Host()
                                                          : secure.Host();
    const std::string url = std::string(c.tls ? "https://" : "http://") + host + "/login/hl.php?login=demo&pass=demo";
    const TOurAnswer ours = Get(client, url);
    ASSERT_TRUE(ours.failure) << ours.body;
    EXPECT_EQ(ours.failure->Status(), c.status) << ours.failure->what();
    EXPECT_EQ(FailureHeadline(*ours.failure).toStdString(), c.headline) << ours.failure->what();
    const QString message = RequestFailureMessage(QStringLiteral("The login"), host, *ours.failure);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The login failed: ") + QLatin1String(c.messageStart)))
        << message.toStdString();

    const TCurlAnswer curl = Curl(url, Loopback(proxy), folder.filePath("ca.pem"));
    EXPECT_EQ(c.tls ? curl.connectStatus : curl.status, c.status);
    if (c.tls) {
        EXPECT_NE(curl.exit, 0) << "curl took the refused tunnel for a success";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TinyproxyRefusal,
    ::testing::Values(
        RefusalCase{"login_plain", true, false, TTarget::Plain, 407, "Proxy login wanted", "the proxy 127.0.0.1:"},
        RefusalCase{"login_tunnel", true, true, TTarget::Secure, 407, "Proxy login wanted", "the proxy 127.0.0.1:"},
        RefusalCase{"unreachable_plain", false, false, TTarget::Closed, 500, "Service error 500",
                    "the forecast service at 127.0.0.1:"},
        RefusalCase{"unreachable_tunnel", false, true, TTarget::Closed, 500, "Proxy failed", "the proxy 127.0.0.1:"},
        RefusalCase{"port_not_allowed_tunnel", false, true, TTarget::Plain, 403, "Proxy failed",
                    "the proxy 127.0.0.1:"}),
    [](const auto& testCase) { return testCase.param.label; });

// --- nginx -----------------------------------------------------------------

// nginx over TLS with the demo's certificate: one server with files kept
// only gzipped ("gzip_static always" sends them so whatever was asked), and a
// place that closes the connection without an answer; a second server that
// demands a client certificate.
class NginxTest : public ::testing::Test {
protected:
    NginxTest()
    {
        const QDir root(folder.path());
        root.mkpath(QStringLiteral("www/refresh"));
        root.mkpath(QStringLiteral("temp"));
        Write(folder.filePath("cert.pem"), certificate.certificatePem);
        Write(folder.filePath("key.pem"), certificate.privateKeyPem);
        Write(folder.filePath("www/line.txt.gz"), Pack(kLine, 31));
        Write(folder.filePath("www/refresh/hoopline4.2.3.txt"), "");
        Write(folder.filePath("nginx.conf"), Config());
        nginx = std::make_unique<TRealServer>(
            "nginx", std::vector<std::string>{"-c", Path("nginx.conf"), "-e", Path("error.log")},
            std::vector<int>{filesPort, certificatePort});
        client.SetConnection(Trusting());
    }
    void SetUp() override { ASSERT_EQ(nginx->Failure(), ""); }

    static constexpr const char* kLine = "<match><id>1001</id></match>\n";

    std::string Config() const
    {
        const std::string temp = Path("temp");
        return "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + Path("nginx.pid") + ";\n"
               "events { worker_connections 16; }\n"
               "http {\n"
               "  access_log off;\n"
               "  client_body_temp_path " + temp + "; proxy_temp_path " + temp + "; fastcgi_temp_path " + temp + ";\n"
               "  uwsgi_temp_path " + temp + "; scgi_temp_path " + temp + ";\n"
               "  ssl_certificate " + Path("cert.pem") + "; ssl_certificate_key " + Path("key.pem") + ";\n"
               "  default_type text/html;\n"
               "  server { listen " + Loopback(filesPort) + " ssl; root " + Path("www") + ";\n"
               "    gzip_static always; gunzip off;\n"
               "    location = /cut { return 444; } }\n"
               "  server { listen " + Loopback(certificatePort) + " ssl; root " + Path("www") + ";\n"
               "    ssl_verify_client on; ssl_client_certificate " + Path("cert.pem") + "; }\n"
               "}\n";
    }
    std::string Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }
    std::string Url(int port, const std::string& target) const { return "https://" + Loopback(port) + target; }

    THttpConnection Trusting() const
    {
        THttpConnection connection;
        connection.trustAnchorsPem = certificate.certificatePem;
        return connection;
    }

    QTemporaryDir folder;
    TDemoCertificate certificate = TDemoCertificate::Generate();
    const int filesPort = FreePort();
    const int certificatePort = FreePort();
    std::unique_ptr<TRealServer> nginx;
    THttpClient client;
};

// A body sent gzipped whatever was asked arrives as its text; the version
// probe tells a present marker from a missing one.
TEST_F(NginxTest, GzippedFilesArriveAsTextAndTheVersionProbeTellsPresentFromMissing)
{
    const TOurAnswer ours = Get(client, Url(filesPort, "/line.txt"));
    ASSERT_FALSE(ours.failure) << ours.failure->what();
    EXPECT_EQ(ours.body, kLine);
    EXPECT_EQ(Curl(Url(filesPort, "/line.txt"), {}, folder.filePath("cert.pem")).status, 200);

    EXPECT_TRUE(UrlExists(client, Url(filesPort, "/refresh/hoopline4.2.3.txt")));
    std::optional<EHttpError> failure;
    EXPECT_EQ(client.ProbeStatus(Url(filesPort, "/refresh/hoopline4.2.4.txt"), &failure), 404);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Status(), 404);
}

TEST_F(NginxTest, ClientCertificateDemandIsNamed)
{
    const TOurAnswer ours = Get(client, Url(certificatePort, "/line.txt"));
    ASSERT_TRUE(ours.failure) << ours.body;
    EXPECT_EQ(ours.failure->Status(), 400);
    EXPECT_TRUE(ours.failure->WantedClientCertificate()) << ours.failure->what();
    EXPECT_TRUE(RequestFailureMessage(QStringLiteral("The login"), Loopback(certificatePort), *ours.failure)
                    .contains(QStringLiteral("asks for a client certificate, and Hoopline has none to send")));
    EXPECT_EQ(Curl(Url(certificatePort, "/line.txt"), {}, folder.filePath("cert.pem")).status, 400);
    // The probe behind the version check says the same.
    std::optional<EHttpError> failure;
    EXPECT_EQ(client.ProbeStatus(Url(certificatePort, "/refresh/hoopline4.2.3.txt"), &failure), 400);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->WantedClientCertificate());
}

// Closed after the request without a byte of answer: a failure, as curl's
// "Empty reply from server" is; the next request opens a fresh connection.
TEST_F(NginxTest, ConnectionClosedWithoutAnAnswerFailsAndTheNextRequestWorks)
{
    const TOurAnswer cut = Get(client, Url(filesPort, "/cut"));
    ASSERT_TRUE(cut.failure) << cut.body;
    EXPECT_EQ(cut.failure->Status(), 0) << cut.failure->what();
    EXPECT_TRUE(cut.body.empty());
    EXPECT_EQ(Curl(Url(filesPort, "/cut"), {}, folder.filePath("cert.pem")).exit, 52); // empty reply
    const TOurAnswer after = Get(client, Url(filesPort, "/line.txt"));
    ASSERT_FALSE(after.failure) << after.failure->what();
    EXPECT_EQ(after.body, kLine);
}

} // namespace
