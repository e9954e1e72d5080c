// What the window does with each answer to the version marker, and what the
// version check leaves in the request log.
#include "app/VersionGate.h"
#include "tests/http/LogCapture.h"
#include "tests/http/LoopbackProxy.h"
#include "tests/window/WindowFixture.h"

namespace {

enum class TOutcome { Current, Outdated, Failed };

struct MarkerCase {
    int status;
    TOutcome outcome;
    const char* message; // part of the failure's message box
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.status; }
};

class MarkerAnswerTest : public WindowTest, public ::testing::WithParamInterface<MarkerCase> {};

// Only a marker that is gone retires the version; an outage or a refusal on
// the way leaves the user logged out with the fields as typed, free to try again.
TEST_P(MarkerAnswerTest, DecidesTheLogin)
{
    const MarkerCase& c = GetParam();
    demo.Script("/refresh/hoopline4.2.3.txt", {.status = c.status, .body = "marker"});
    TForm1& f = Open();
    LogIn("demo", "demo", false);

    EXPECT_EQ(MarkerStateOf(c.status), c.outcome == TOutcome::Current    ? TMarkerState::msCurrent
                                       : c.outcome == TOutcome::Outdated ? TMarkerState::msOutdated
                                                                         : TMarkerState::msFailed);
    EXPECT_EQ(f.LoggedIn(), c.outcome == TOutcome::Current);
    EXPECT_EQ(f.isVisible(), c.outcome != TOutcome::Outdated);
    EXPECT_EQ(opened.isEmpty(), c.outcome != TOutcome::Outdated) << "only a retired version opens the download page";
    switch (c.outcome) {
    case TOutcome::Current:
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        break;
    case TOutcome::Outdated:
        EXPECT_EQ(messages, QStringList{"Update Programm from www.hoopline.test\rОбновите программу с сайта!"});
        break;
    case TOutcome::Failed:
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The version check failed: ")));
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.message))) << messages[0].toStdString();
        EXPECT_EQ(VisibleTabs(), QStringList{"About"});
        EXPECT_EQ(f.loginedit->text(), "demo");
        EXPECT_EQ(f.passedit->Text(), "demo");
        // Once the service is back, LOGIN works again.
        demo.ClearScripts();
        LogIn("demo", "demo", false);
        EXPECT_TRUE(f.LoggedIn());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, MarkerAnswerTest,
    ::testing::Values(MarkerCase{200, TOutcome::Current, ""}, MarkerCase{302, TOutcome::Current, ""},
                      MarkerCase{404, TOutcome::Outdated, ""}, MarkerCase{410, TOutcome::Outdated, ""},
                      MarkerCase{400, TOutcome::Failed, "answered with an error (400 Bad Request). Try again later."},
                      MarkerCase{401, TOutcome::Failed, "(401 Unauthorized)"},
                      MarkerCase{403, TOutcome::Failed, "(403 Forbidden)"},
                      // From the service itself, not from a proxy on the way.
                      MarkerCase{407, TOutcome::Failed, "(407 Proxy Authentication Required)"},
                      MarkerCase{500, TOutcome::Failed, "(500 Internal Server Error)"},
                      MarkerCase{502, TOutcome::Failed, "(502 Bad Gateway)"},
                      MarkerCase{503, TOutcome::Failed, "(503 Service Unavailable)"},
                      MarkerCase{504, TOutcome::Failed, "(504 Gateway Timeout)"}),
    [](const auto& testCase) { return std::to_string(testCase.param.status); });

TEST_F(WindowTest, ProxyLoginAtTheVersionCheckNamesTheProxy)
{
    TLoopbackProxy proxy(TLoopbackProxy::TMode::LoginRequired);
    TForm1& f = Open();
    THttpConnection connection;
    connection.proxies.SetExplicitProxy(proxy.Url());
    f.HttpClient1->SetConnection(connection);
    LogIn("demo", "demo", false);
    EXPECT_FALSE(f.LoggedIn());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("the proxy ") + proxy.Url().substr(7).c_str()
                                     + QStringLiteral(" asks for a login, and proxy logins are not supported")))
        << messages[0].toStdString();
}

// The version check is a request like the others in the log: one debug line
// when it answers, one warning when it fails.
TEST_F(WindowTest, VersionCheckIsLoggedLikeEveryRequest)
{
    THttpLogCapture capture;
    QList<THttpLogCapture::TLine>& logged = capture.lines;

    TForm1& f = Open();
    LogIn("demo", "demo", false);
    ASSERT_TRUE(f.LoggedIn());
    ASSERT_GE(logged.size(), 4); // the check, the login and the two lists
    EXPECT_EQ(logged[0].type, QtDebugMsg);
    EXPECT_TRUE(logged[0].text.startsWith(
        QString::fromStdString("GET " + demo.Host() + "/refresh/hoopline4.2.3.txt: 200 in ")))
        << logged[0].text.toStdString();
    EXPECT_TRUE(logged[1].text.startsWith(QString::fromStdString("GET " + demo.Host() + "/login/hl.php: 200")));

    logged.clear();
    form.reset();
    TForm1& down = Open();
    THttpConnection connection;
    {
        TLoopbackProxy gone;
        connection.proxies.SetExplicitProxy(gone.Url());
    }
    down.HttpClient1->SetConnection(connection);
    LogIn("demo", "demo", false);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0].type, QtWarningMsg);
    EXPECT_TRUE(logged[0].text.contains(QStringLiteral("/refresh/hoopline4.2.3.txt failed after")))
        << logged[0].text.toStdString();
    EXPECT_TRUE(logged[0].text.contains(QStringLiteral("Cannot connect to the proxy"))) << logged[0].text.toStdString();
    for (const THttpLogCapture::TLine& line : logged)
        EXPECT_FALSE(line.text.contains(QStringLiteral("pass="))) << line.text.toStdString();
}

} // namespace
