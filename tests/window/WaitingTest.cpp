// Requests wait without freezing the window: failures of every kind end within
// one time limit and say what happened, the window paints and shows what it
// waits for, input and ticks wait their turn, and closing ends a request at once.
#include "WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {
// Set as both time limits of the HTTP client by OpenWithShortLimits, so faults end quickly.
constexpr auto kLimit = 800ms;
// A second time limit would take the outcome past this.
constexpr auto kOneLimit = 1400ms;

// Fragments by which the tests recognise the class of a message box.
const QString kUnreachable = QStringLiteral("could not be reached");
const QString kAnsweredError = QStringLiteral("answered with an error");
const QString kUnreadable = QStringLiteral("could not be read");
const QString kUpdate = QStringLiteral("Update Programm from");

// The four requests that wait on the service and so can meet each fault.
enum class TAction { Login, VersionGate, LiveRefresh, Statistics };

// What the window makes of a fault: a message of this class, or the gate's verdict.
enum class TOutcome { Unreachable, HttpError, Unreadable, Outdated, Current };

// A fault seen from two sides: as an answer to an ordinary request, and as an answer to the
// version marker, where the same reply can mean something else (a 404 means outdated, a 302 or a
// cut body still counts as current).
struct Fault {
    const char* name;
    std::optional<TDemoReply> reply;  // nullopt: nobody listens
    TOutcome request;                 // for login, live refresh and statistics
    TOutcome gate;                    // for the version marker
    friend void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }
};

// 70,000,000 bytes is above 64 MiB (67,108,864), so the declared length alone must make the answer
// unreadable.
TDemoReply Oversized()
{
    // The header announces more than the client takes; the body never needs to come.
    return {.headers = {{"Content-Length", "70000000"}}, .body = "x", .framing = TDemoReply::TFraming::Close};
}

// Eight fault kinds. "Silent" waits 10 s, far beyond kLimit, so only the time limit can end it;
// "Refused" has no reply and so uses a port that nobody listens on.
const Fault kFaults[] = {
    {"Refused", std::nullopt, TOutcome::Unreachable, TOutcome::Unreachable},
    {"Silent", TDemoReply{.delay = 10s}, TOutcome::Unreachable, TOutcome::Unreachable},
    {"Reset", TDemoReply{.dropConnection = true}, TOutcome::Unreachable, TOutcome::Unreachable},
    {"Found302", TDemoReply{.status = 302, .headers = {{"Location", "/x"}}}, TOutcome::HttpError, TOutcome::Current},
    {"NotFound404", TDemoReply{.status = 404}, TOutcome::HttpError, TOutcome::Outdated},
    {"Error500", TDemoReply{.status = 500}, TOutcome::HttpError, TOutcome::HttpError},
    {"CutBody", TDemoReply{.body = std::string(200, 'x'), .closeAfterBytes = 20}, TOutcome::Unreadable,
     TOutcome::Current},
    {"Over64MiB", Oversized(), TOutcome::Unreadable, TOutcome::Current},
};

// Current yields an empty fragment, but the test returns before it would look for one.
QString MessageClass(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Unreachable: return kUnreachable;
    case TOutcome::HttpError: return kAnsweredError;
    case TOutcome::Unreadable: return kUnreadable;
    case TOutcome::Outdated: return kUpdate;
    case TOutcome::Current: break;
    }
    return {};
}

// The start of the live list's notice; the default branch covers Unreadable, the only other
// outcome the request column holds.
QString NoticeClass(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Unreachable: return QStringLiteral("Service unreachable at ");
    case TOutcome::HttpError: return QStringLiteral("Service error ");
    default: return QStringLiteral("Unreadable answer at ");
    }
}

// Gives each action a readable name for the generated test names.
const char* ActionName(TAction a)
{
    switch (a) {
    case TAction::Login: return "Login";
    case TAction::VersionGate: return "VersionGate";
    case TAction::LiveRefresh: return "LiveRefresh";
    case TAction::Statistics: return "Statistics";
    }
    return "";
}

// Calls `step` once the event loop has run `after`.
void After(std::chrono::milliseconds after, std::function<void()> step)
{
    // qApp as the context object: the step runs on the main thread once the event loop turns,
    // which the tests rely on happening while a request waits.
    QTimer::singleShot(after, qApp, std::move(step));
}
}  // namespace

class WaitingTest : public WindowTest {
protected:
    // A host given here replaces the demo service, as the fault cases do with a closed port.
    TForm1& OpenWithShortLimits(const std::string& host = {})
    {
        TForm1& f = Open(host);
        f.HttpClient1->SetTimeouts(kLimit, kLimit);
        return f;
    }

    TRequestRunner& Requests() { return *form->Requests; }

    // As the login leaves it, without asking the service.
    void EnterSession()
    {
        // Sets the session as a successful login would, so live refresh and statistics can run
        // without a login request first.
        form->SessionLogin = form->SessionPassword = "demo";
    }

    // Puts the match id into column 0 of a new last row, where the double-click handler reads it.
    void AddMatchRow(TDataGrid& grid, const QString& id)
    {
        grid.AddRow();
        grid.SetCells(0, grid.RowCount() - 1, id);
    }
};

// ---- every fault kind, for every request that waits ----

class FaultTest : public WaitingTest, public ::testing::WithParamInterface<std::tuple<TAction, Fault>> {};

TEST_P(FaultTest, EndsWithinOneTimeLimitAndSaysWhatHappened)
{
    // Each test takes one action and one fault; for example, Login with Refused ends as
    // Unreachable.
    const auto& [action, fault] = GetParam();
    const std::map<TAction, std::string> scriptKey{{TAction::Login, "/login/hl.php"},
                                                   {TAction::VersionGate, "/refresh/hoopline4.2.3.txt"},
                                                   {TAction::LiveRefresh, "/login/hl.php?menu=live"},
                                                   {TAction::Statistics, "/basketball/match.php"}};
    // Scripts the fault at the path of the request this action makes; without a reply the window
    // is sent to a closed port.
    if (fault.reply)
        demo.Script(scriptKey.at(action), *fault.reply);
    TForm1& f = OpenWithShortLimits(fault.reply ? std::string() : ClosedPortHost());
    // The version gate reads the gate column; every other action reads the request column.
    const TOutcome expected = action == TAction::VersionGate ? fault.gate : fault.request;

    QElapsedTimer clock;
    clock.start();
    switch (action) {
    case TAction::Login:
    case TAction::VersionGate:
        // The version gate runs as part of the login, so both actions start with LogIn.
        LogIn("demo", "demo", false);
        break;
    case TAction::LiveRefresh:
        EnterSession();
        f.LoadLiveMatches();
        break;
    case TAction::Statistics:
        EnterSession();
        AddMatchRow(*f.RX, "M7");
        f.RXCellDblClick(f.RX, 0, 0);
        break;
    }
    // 1400 ms lets one 800 ms limit pass but not two (1600 ms), so a retry or a second timeout
    // would fail here.
    EXPECT_LT(clock.elapsed(), std::chrono::milliseconds(kOneLimit).count());
    EXPECT_FALSE(Requests().Busy());

    // A live refresh reports in its notice, with an empty list and a zero count, instead of a
    // message box.
    if (action == TAction::LiveRefresh) {
        EXPECT_TRUE(messages.isEmpty()) << "a failed refresh is no message box: " << messages.join('|').toStdString();
        EXPECT_EQ(f.LG->RowCount(), 0);
        EXPECT_EQ(f.lcount->Caption(), "Count: 0");
        EXPECT_TRUE(f.LiveNotice->Caption().startsWith(NoticeClass(expected))) << f.LiveNotice->Caption().toStdString();
        return;
    }
    // A gate that finds the version current lets the login go through silently.
    if (expected == TOutcome::Current) {
        EXPECT_TRUE(f.LoggedIn());
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        return;
    }
    EXPECT_FALSE(f.LoggedIn());
    ASSERT_EQ(messages.size(), 1);
    const QString& m = messages[0];
    EXPECT_TRUE(m.contains(MessageClass(expected))) << m.toStdString();
    // Only an outdated version closes the window; any other failure leaves it open for another
    // try.
    EXPECT_EQ(f.isVisible(), expected != TOutcome::Outdated) << "only an outdated version closes the window";
    if (expected == TOutcome::Outdated)
        return;
    // The message names the host, puts the technical reason on one second line (exactly one '\n'),
    // and shows neither login nor password.
    EXPECT_TRUE(m.contains(QString::fromStdString(f.Urls().ServiceHost()))) << "names the host: " << m.toStdString();
    EXPECT_EQ(m.count('\n'), 1) << "the technical reason on a line of its own: " << m.toStdString();
    EXPECT_FALSE(m.contains("demo") || m.contains("pass=")) << "no credentials: " << m.toStdString();
}

// Four actions times eight faults gives 32 cases, named like Login_Refused.
INSTANTIATE_TEST_SUITE_P(Kinds, FaultTest,
                         ::testing::Combine(::testing::Values(TAction::Login, TAction::VersionGate,
                                                              TAction::LiveRefresh, TAction::Statistics),
                                            ::testing::ValuesIn(kFaults)),
                         [](const auto& testCase) {
                             return std::string(ActionName(std::get<0>(testCase.param))) + "_"
                                    + std::get<1>(testCase.param).name;
                         });

// ---- the window while it waits ----

TEST_F(WaitingTest, PaintsAndSaysWhatItWaitsForWhileASilentServiceHoldsTheLogin)
{
    // A login that gets no answer for 10 s, ended by the 800 ms limit.
    demo.Script("/login/hl.php", {.delay = 10s});
    TForm1& f = OpenWithShortLimits();
    QWidget* page = f.Page;

    // Paints asked for while the login waits, and those processed while it still waits.
    struct Paints : QObject {
        TRequestRunner* requests = nullptr;
        bool asked = false;
        int whileWaiting = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            whileWaiting += e->type() == QEvent::Paint && asked && requests->Busy();
            return false;
        }
    } paints;
    paints.requests = &Requests();
    page->installEventFilter(&paints);

    // Sampled once the banner is up: a slow build may take a while to get the request going.
    QString status;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    QTimer sampler;
    // Every 20 ms: the first tick that finds the runner busy with a status text records the status
    // and cursor, marks the repaint as asked and asks for it. Later ticks return at once.
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (paints.asked || !Requests().Busy() || Requests().StatusText().isEmpty())
            return;
        status = Requests().StatusText();
        pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        paints.asked = true;
        page->update();  // as when the window is uncovered
    });
    sampler.start(20);
    LogIn("demo", "demo", false);
    sampler.stop();

    EXPECT_GT(paints.whileWaiting, 0) << "the window painted while the login waited";
    // The status names the host the login waits for and ends with an ellipsis.
    EXPECT_EQ(status, "Logging in to " + QString::fromStdString(demo.Host()) + QStringLiteral("\u2026"));
    EXPECT_EQ(pointer, Qt::BusyCursor);
    // Once the wait ends, the status text and the override cursor must both be gone.
    EXPECT_EQ(Requests().StatusText(), "") << "the status goes with the wait";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    page->removeEventFilter(&paints);
}

TEST_F(WaitingTest, InputToTheControlsIsDroppedWhileARequestWaits)
{
    // The live refresh waits 400 ms, so input sent after 150 ms arrives while it waits.
    demo.Script("/login/hl.php?menu=live", {.delay = 400ms});
    TForm1& f = OpenWithShortLimits();
    EnterSession();
    AddMatchRow(*f.RX, "M7");
    f.Page->SetActivePageIndex(TForm1::pgStats);
    f.Page->Pages(TForm1::pgStats)->SetTabVisible(true);
    // Lets the page change take effect before the double click is aimed at a cell of RX.
    QCoreApplication::processEvents();

    After(150ms, [&] {
        // A double click on the match row and a click on the refresh button, both sent while the
        // refresh waits.
        QTest::mouseDClick(f.RX->viewport(), Qt::LeftButton, {}, f.RX->CellRect(3, 0).center());
        QTest::mouseClick(f.skSkinXFormButton2, Qt::LeftButton);
    });
    f.LoadLiveMatches();
    // Gives any input that was held back a chance to run after the refresh.
    QTest::qWait(100);

    EXPECT_TRUE(messages.isEmpty()) << "no statistics view tried inside the refresh: "
                                    << messages.join('|').toStdString();
    // RX still holding its one hand-added row shows that no list load ran.
    EXPECT_EQ(f.RX->RowCount(), 1) << "no list load cleared RX inside the refresh";
    EXPECT_EQ(f.LineNotice->Caption(), "");
    for (const std::string& head : demo.Requests())
        EXPECT_EQ(head.find("match.php"), std::string::npos);
}

// The statistics view waits 300 ms, while the timer ticks every 20 ms with the countdown at 1, so
// a tick falls inside the view.
TEST_F(WaitingTest, ALiveTickDuringAStatisticsViewWaitsUntilTheViewIsDone)
{
    demo.Script("/basketball/match.php", {.delay = 300ms});
    TForm1& f = OpenWithShortLimits();
    EnterSession();
    AddMatchRow(*f.RX, "M7");
    f.LiveCountdown = 1;
    f.Timer1->SetInterval(20);
    f.Timer1->SetEnabled(true);

    f.RXCellDblClick(f.RX, 0, 0);
    // The requests recorded when the view returns; none may be a live refresh.
    const std::vector<std::string> duringView = demo.Requests();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.LG->RowCount() > 0; }, 2000));
    f.Timer1->SetEnabled(false);

    for (const std::string& head : duringView)
        EXPECT_EQ(head.find("menu=live"), std::string::npos) << "no refresh started inside the view";
    const std::vector<std::string> all = demo.Requests();
    ASSERT_GT(all.size(), duringView.size());
    // The first request after the view must be the live refresh the held tick started.
    EXPECT_NE(all[duringView.size()].find("menu=live"), std::string::npos) << "the held tick refreshed afterwards";
    EXPECT_GT(f.LG->RowCount(), 0);
    EXPECT_EQ(f.LiveNotice->Caption(), "");
}

TEST_F(WaitingTest, ClosingTheWindowEndsTheWaitingRequestAtOnce)
{
    WriteFile("log.log", "old\r\nold\r\n");
    demo.Script("/login/hl.php", {.delay = 10s});
    // The clock starts at the close, so the login must return within a second of it.
    TForm1& f = Open();  // the real time limits: only the close ends this wait
    QElapsedTimer clock;
    After(300ms, [&] {
        clock.start();
        f.close();
    });
    LogIn("demo", "demo", true);

    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.LoggedIn());
    EXPECT_TRUE(messages.isEmpty()) << "a cancelled request is no failure to report: " << messages.join('|').toStdString();
    // The box was ticked, yet the cancelled login leaves the remembered file as it was.
    EXPECT_EQ(ReadFile("log.log"), QByteArray("old\r\nold\r\n"));
    EXPECT_TRUE(f.Requests->Aborted());
}

// ---- the notices beside the lists ----

TEST_F(WaitingTest, AFailedRefreshLeavesANoticeThatTheNextGoodOneClears)
{
    TForm1& f = OpenWithShortLimits();
    EnterSession();
    // The notice shows this value as the time left until the next retry.
    f.LiveCountdown = 42;
    demo.Script("/login/hl.php?menu=live", {.status = 503});
    demo.Script("/login/hl.php?menu=line", {.status = 503});
    f.LoadLiveMatches();
    f.LoadLineMatches();

    // The notices show the hour and minute at which the failure happened.
    const QString at = QTime::currentTime().toString("HH:mm");
    EXPECT_EQ(f.LiveNotice->Caption(), "Service error 503 at " + at + QStringLiteral(" \u2014 retrying in 42 s"));
    EXPECT_TRUE(f.LiveNotice->toolTip().contains("answered with an error (503 Service Unavailable)"));
    // The line list's notice is shorter than the live one and carries no retry countdown.
    EXPECT_EQ(f.LineNotice->Caption(), "Error 503 at " + at);
    EXPECT_TRUE(f.ReportNotice->Caption().startsWith("Service error 503 at " + at));
    for (TskSkinLabel* count : {f.lcount, f.countsoon, f.countsoon2})
        EXPECT_EQ(count->Caption(), "Count: 0");
    EXPECT_TRUE(messages.isEmpty());

    // One tick lowers the countdown from 42 to 41, and the notice follows it.
    f.Timer1Timer(f.Timer1);
    EXPECT_TRUE(f.LiveNotice->Caption().endsWith("retrying in 41 s")) << "counts down with the refresh";

    // With the scripts cleared the service answers normally, and each good load clears its notice
    // and tooltip.
    demo.ClearScripts();
    f.LoadLiveMatches();
    f.LoadLineMatches();
    for (TskSkinLabel* notice : {f.LiveNotice, f.LineNotice, f.ReportNotice}) {
        EXPECT_EQ(notice->Caption(), "") << notice->objectName().toStdString();
        EXPECT_EQ(notice->toolTip(), "");
    }
    EXPECT_GT(f.LG->RowCount(), 0);
}
