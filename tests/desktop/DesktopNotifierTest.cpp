// Notices of new bets reach a notification service on the bus, and without
// one nothing happens. The bus is a private one started for the test.
#include "app/DesktopNotifier.h"
#include "tests/lists/ListsFixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's notification service and keeps what it is sent.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Records one Notify call; the replaces-id argument is not kept.
    struct Call {
        QString app, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };
    QList<Call> calls;

public slots:
    // Exported as a slot, so the bus calls it with the notification arguments in order; returning
    // the new count makes the first notice id 1 and the second id 2.
    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        calls.append({app, icon, summary, body, actions, hints, timeout});
        return uint(calls.size());  // ids from 1
    }
};

// Each test starts its own bus daemon and connects to it under fixed connection names, which
// TearDown closes before it kills the daemon.
class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // --print-address=1 writes the bus address to stdout, and SetUp reads it as the first
        // line.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForStarted(10000)) << "dbus-daemon is part of the test setup (scripts/setup)";
        QDeadlineTimer deadline(10000);
        // Waits in 100 ms slices, up to 10 s in all, for a full line to arrive.
        while (!daemon_.canReadLine() && !deadline.hasExpired())
            daemon_.waitForReadyRead(100);
        address_ = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
        ASSERT_FALSE(address_.isEmpty());
    }

    void TearDown() override
    {
        // Qt keeps a named connection until it is disconnected, so each name is released before
        // the next test connects under it again.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
        daemon_.kill();
        daemon_.waitForFinished();
    }

    // The name lets a test reach the bus as different peers; asking again for a name that is still
    // connected returns the same connection.
    QDBusConnection Connect(const QString& name) { return QDBusConnection::connectToBus(address_, name); }

private:
    QProcess daemon_;
    QString address_;
};

// When the bet text already names the pairing, as in the first case, the body has no second line;
// otherwise markup characters are escaped and a home – away line follows.
TEST(BetNoticeTest, BodyNamesTheBetOnce)
{
    const struct {
        QString bet, body;
    } cases[] = {
        {"Total Over 160.5 (Zadar - Rijeka)", "Total Over 160.5 (Zadar - Rijeka)"},
        {"Total <b>over</b> 155 & more", "Total &lt;b&gt;over&lt;/b&gt; 155 &amp; more\nZadar – Rijeka"},
        {"Zadar by 5", "Zadar by 5\nZadar – Rijeka"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((TBetNotice{c.bet, "Zadar", "Rijeka", "7"}.Body()), c.body) << c.bet.toStdString();
}

TEST_F(DesktopNotifierTest, NewBetsReachTheService)
{
    QDBusConnection service = Connect(QStringLiteral("service"));
    ASSERT_TRUE(service.isConnected());
    // The fake serves the standard notification path and name on the "service" connection, while
    // the notifier sends from a separate "program" connection, as two peers would.
    FakeNotifications fake;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));

    TDesktopNotifier notifier(Connect(QStringLiteral("program")));
    notifier.NotifyBet({QStringLiteral("Total <b>over</b> 155 & more"), "Zadar", "Rijeka", "7"});
    notifier.NotifyMoreBets(17);

    // Waits for at least two calls, then a little longer, so that a stray third call would fail
    // the exact count below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls.size() >= 2; }, 10000)) << "not everything arrived";
    QTest::qWait(100);
    ASSERT_EQ(fake.calls.size(), 2);
    EXPECT_EQ(fake.calls[1].summary, "17 more new recommended bets");
    // The bet notice is checked here as the first call, since it was sent first.
    const FakeNotifications::Call& call = fake.calls.front();
    EXPECT_EQ(call.app, "Hoopline");
    EXPECT_EQ(call.summary, "Recommended bet");
    EXPECT_EQ(call.body, QStringLiteral("Total &lt;b&gt;over&lt;/b&gt; 155 &amp; more\nZadar – Rijeka"))
        << "texts from the service are never taken as markup";
    EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(), "net.hoopline.Hoopline");
    ASSERT_GE(call.actions.size(), 2);
    EXPECT_EQ(call.actions[0], "default") << "a click on the notice is its default action";
}

// Where the data folders hold the installed icon, its name; elsewhere the picture itself.
TEST(BetNoticeTest, IconResolvesInstalledAndFromTheBuildFolder)
{
    // Two empty data folders are made: `installed` gets an empty icon file at the hicolor 48 x 48
    // path, and `bare` gets nothing.
    QTemporaryDir installed, bare;
    ASSERT_TRUE(QDir().mkpath(installed.filePath("icons/hicolor/48x48/apps")));
    QFile(installed.filePath("icons/hicolor/48x48/apps/hoopline.png")).open(QIODevice::WriteOnly);
    // The current XDG values are saved and restored at the end, and XDG_DATA_HOME points at the
    // bare folder so the user's own icons do not count.
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS"), home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", bare.path().toLocal8Bit());

    QString icon;
    QVariantMap hints;
    qputenv("XDG_DATA_DIRS", installed.path().toLocal8Bit());
    // When the icon is found, the notice names it and sends no picture.
    AddNoticeIcon(icon, hints);
    EXPECT_EQ(icon, "hoopline");
    EXPECT_FALSE(hints.contains("image-data"));

    qputenv("XDG_DATA_DIRS", bare.path().toLocal8Bit());
    // When the icon is not found, the name is empty and the picture goes in the image-data hint as
    // a D-Bus struct of three ints, a bool, two ints and a byte array.
    AddNoticeIcon(icon, hints);
    EXPECT_EQ(icon, "");
    const QDBusArgument image = hints.value("image-data").value<QDBusArgument>();
    EXPECT_EQ(image.currentSignature(), "(iiibiiay)");
    qputenv("XDG_DATA_DIRS", dirs);
    qputenv("XDG_DATA_HOME", home);
}

// Only a click on the body of a notice this program showed opens a match.
TEST_F(DesktopNotifierTest, DefaultActionOfAShownNoticeOpensItsMatch)
{
    QDBusConnection service = Connect(QStringLiteral("service"));
    FakeNotifications fake;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    TDesktopNotifier notifier(Connect(QStringLiteral("program")));
    QStringList opened;
    notifier.Actions().OnOpen = [&](const TBetNotice& n) { opened.append(n.matchId + ' ' + n.bet); };
    notifier.NotifyBet({"Over 150", "A", "B", "7"});
    notifier.NotifyBet({"Under 160", "C", "D", "8"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls.size() == 2; }, 10000));
    QTest::qWait(100);  // the ids come back

    // Sends a signal from `from` on the notification path and interface, then waits 100 ms for it
    // to be delivered.
    auto signal = [&](QDBusConnection& from, const QString& name, uint id, const QVariant& second) {
        QDBusMessage m = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications", name);
        m << id << second;
        from.send(m);
        QTest::qWait(100);
    };
    QDBusConnection stranger = Connect(QStringLiteral("stranger"));
    // These three signals must open nothing: one comes from a connection other than the service,
    // one names an action other than the default, and one uses an id that was never returned.
    signal(stranger, "ActionInvoked", 1, QStringLiteral("default"));
    signal(service, "ActionInvoked", 1, QStringLiteral("other"));
    signal(service, "ActionInvoked", 99, QStringLiteral("default"));
    EXPECT_TRUE(opened.isEmpty()) << opened.join(',').toStdString();

    // Id 2 belongs to the second notice, so its match 8 opens.
    signal(service, "ActionInvoked", 2, QStringLiteral("default"));
    EXPECT_EQ(opened, QStringList{"8 Under 160"});
    // Once id 1 is closed, its default action no longer opens match 7.
    signal(service, "NotificationClosed", 1, uint(2));
    signal(service, "ActionInvoked", 1, QStringLiteral("default"));
    EXPECT_EQ(opened, QStringList{"8 Under 160"}) << "a closed notice is forgotten";
}

// Whether the bus has no such service or there is no bus at all: no error, no message.
TEST_F(DesktopNotifierTest, NoServiceIsSilent)
{
    // Every Qt message during the test is collected; the handler is a captureless lambda, so it
    // reaches the list through the static pointer.
    QStringList logged;
    static QStringList* sink;
    sink = &logged;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });

    // One notifier runs on a bus that has no notification service, and the other on a bus address
    // that cannot be connected.
    TDesktopNotifier onBus(Connect(QStringLiteral("program")));
    onBus.NotifyBet({"Over 150", "A", "B", "7"});
    TDesktopNotifier noBus(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                         QStringLiteral("dead")));
    noBus.NotifyBet({"Over 150", "A", "B", "7"});
    // The 300 ms wait leaves time for any asynchronous error to be reported before the handler is
    // restored.
    QTest::qWait(300);

    // The previous handler is restored before the checks, so later tests log as usual.
    qInstallMessageHandler(previous);
    QDBusConnection::disconnectFromBus(QStringLiteral("dead"));
    EXPECT_TRUE(logged.isEmpty()) << logged.join('\n').toStdString();
}

// A click on a bet's notice brings the window up and shows that bet's match as
// a double click on its LGG row would; a match never listed only brings the window up.
TEST_F(WindowTest, NoticeClickOpensTheBetsStatistics)
{
    using namespace lists;
    // The demo service lists one live match with id 5 and a recommended bet, and match.php answers
    // with the two team names.
    demo.Script(kLivePath, {.body = Document({Match(Tag("id", "5") + Tag("home", "Zadar Titans")
                                                    + Tag("away", "Rijeka Dragons") + Tag("vr", "2Q") + Tag("q", "04:00")
                                                    + Tag("score", "40:38") + Tag("rb", "Total over 155"))})});
    demo.Script("/basketball/match.php", {.body = Tag("stat", Tag("home", "Zadar Titans") + Tag("away", "Rijeka Dragons"))});
    Open();
    LogIn("demo", "demo", false);
    ASSERT_TRUE(form->LoggedIn());
    ASSERT_EQ(form->LGG->RowCount(), 1);
    // The window starts on the Report page and minimized, so opening the notice must both raise
    // the window and switch pages.
    form->Page->SetActivePageIndex(TForm1::pgReport);
    form->showMinimized();

    // Match id 5 is the listed one, so the statistics page must show its teams, its score, and its
    // period with the clock.
    form->OpenBetFromNotice({"Total over 155", "Zadar Titans", "Rijeka Dragons", "5"});
    EXPECT_FALSE(form->isMinimized());
    EXPECT_EQ(form->Page->ActivePageIndex(), TForm1::pgStats);
    EXPECT_EQ(form->Name1->Caption(), "Zadar Titans");
    EXPECT_EQ(form->Score->Caption(), "40:38");
    EXPECT_EQ(form->Min->Caption(), "2Q - 04:00");

    // Id 999 was never listed, so the window is expected only to go to the Live page, with
    // `messages` staying empty.
    form->OpenBetFromNotice({"Over 1", "X", "Y", "999"});
    EXPECT_EQ(form->Page->ActivePageIndex(), TForm1::pgLive);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

}  // namespace

#include "DesktopNotifierTest.moc"
