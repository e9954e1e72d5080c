// The remembered password in the desktop keyring: a real GNOME Keyring on a
// private session bus (unlocked for the test), the same bus with no Secret
// Service at all, and services that stall, vanish or answer nonsense. The bus
// starts no services on demand, so nothing but what a test starts answers.
#include "app/PasswordKeyring.h"
#include "tests/support/ChildProcess.h"
#include "tests/window/WindowFixture.h"

#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

namespace {

using namespace std::chrono_literals;

// Session-bus configuration: a socket under /tmp, EXTERNAL authentication, and a policy that lets
// any connection own any name and send to any destination. It lists no service directories, so
// only processes the test starts itself can answer on the bus.
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A session bus of the test's own, and a GNOME Keyring on it when asked for.
class SecretServiceBus {
public:
    // Writes the configuration into the temporary home and starts dbus-daemon in the foreground.
    // The first line the child prints becomes the bus address; if that line is empty, Up() is
    // false and each fixture's SetUp stops the test.
    SecretServiceBus()
    {
        QFile config(home_.filePath(QStringLiteral("bus.conf")));
        if (config.open(QIODevice::WriteOnly))
            config.write(kBusConfig);
        config.close();
        bus_ = std::make_unique<TChildProcess>(std::vector<std::string>{
            "dbus-daemon", "--nofork", "--config-file=" + config.fileName().toStdString(), "--print-address={fd}"},
            std::vector<std::string>{}, /*quiet=*/true);
        address_ = QString::fromStdString(bus_->Line());
    }

    // Drops every named connection before killing the keyring. After this body, members are
    // destroyed in reverse order: keyring_, names_, address_, then bus_ (the daemon), and last
    // home_.
    ~SecretServiceBus()
    {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        // waitForFinished after kill lets the QProcess reap the daemon before it is destroyed.
        if (keyring_.state() != QProcess::NotRunning) {
            keyring_.kill();
            keyring_.waitForFinished();
        }
    }

    bool Up() const { return !address_.isEmpty(); }

    // Qt keeps connections by name, so a repeated name returns the existing connection. The name
    // is appended each time all the same, so names_ may hold duplicates.
    QDBusConnection Connect(const QString& name)
    {
        names_.append(name);
        return QDBusConnection::connectToBus(address_, name);
    }

    // GNOME Keyring with a fresh home, its login keyring unlocked by the password on its input.
    bool StartKeyring()
    {
        // The runtime directory is restricted to its owner (0700), as the XDG base directory rules
        // require of XDG_RUNTIME_DIR.
        const QString run = home_.filePath(QStringLiteral("run"));
        QDir().mkpath(run);
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A fresh HOME and data directory make the daemon create a new login keyring under the
        // temporary home. The bus address points it at this bus instead of the user's session.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        keyring_.setProcessEnvironment(env);
        keyring_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With --unlock the daemon reads the unlock password from standard input. The input
        // carries no newline, so closing the write channel is what ends it.
        keyring_.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
        if (!keyring_.waitForStarted(10000))
            return false;
        keyring_.write("unlock-for-the-test");
        keyring_.closeWriteChannel();
        // Readiness means the Secret Service name is registered on the bus. qWaitFor keeps the
        // event loop running for up to 10 s while it polls.
        QDBusConnection watch = Connect(QStringLiteral("watch"));
        return QTest::qWaitFor([&] { return watch.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")); },
                               10000);
    }

    QProcess& Keyring() { return keyring_; }

private:
    // Declared first, so it exists before the daemon's config is written and is removed only after
    // every other member is gone.
    QTemporaryDir home_;
    std::unique_ptr<TChildProcess> bus_;
    QString address_;
    QStringList names_;
    QProcess keyring_;
};

class PasswordKeyringTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.Up()) << "dbus-daemon is part of the test setup (scripts/setup)"; }

    // Every call shares the connection named "program". A default TKeyringLimits leaves the limits
    // to the class's own defaults.
    TPasswordKeyring Program(TKeyringLimits limits = {})
    {
        return TPasswordKeyring(bus.Connect(QStringLiteral("program")), limits);
    }

    SecretServiceBus bus;
};

// The second Store for "demo" must replace the first, byte for byte, including bytes outside plain
// ASCII. Reading a login with nothing stored gives nullopt without a reason. A second Remove of a
// missing entry still succeeds.
TEST_F(PasswordKeyringTest, GnomeKeyringKeepsOnePasswordPerLogin)
{
    ASSERT_TRUE(bus.StartKeyring()) << "gnome-keyring-daemon is part of the test setup (scripts/setup)";
    const TPasswordKeyring keyring = Program();
    QString why;
    ASSERT_TRUE(keyring.Store("demo", "first", &why)) << why.toStdString();
    ASSERT_TRUE(keyring.Store("demo", "p\xE0ss \xFF\x01", &why)) << why.toStdString();
    ASSERT_TRUE(keyring.Store("other", "theirs", &why)) << why.toStdString();

    EXPECT_EQ(keyring.Read("demo", &why), std::optional<std::string>("p\xE0ss \xFF\x01")) << "replaced, byte for byte";
    EXPECT_EQ(keyring.Read("other", &why), std::optional<std::string>("theirs"));
    EXPECT_EQ(keyring.Read("nobody", &why), std::nullopt);
    // The same why is reused across calls, so this checks only the state left after the last Read.
    EXPECT_TRUE(why.isEmpty()) << "none stored is no failure: " << why.toStdString();

    ASSERT_TRUE(keyring.Remove("demo", &why)) << why.toStdString();
    EXPECT_EQ(keyring.Read("demo", &why), std::nullopt) << "the replaced password went too";
    EXPECT_EQ(keyring.Read("other", &why), std::optional<std::string>("theirs"));
    EXPECT_TRUE(keyring.Remove("demo", &why)) << "removing what is not there";
}

// The login collection is locked behind the program's back through the Secret Service Lock method
// on a separate connection. The next Store then needs an unlock prompt that nothing on this bus
// answers. The 3000 ms call limit and 1500 ms prompt limit bound how long that takes.
TEST_F(PasswordKeyringTest, LockedKeyringWhosePromptIsNotAnsweredRefuses)
{
    ASSERT_TRUE(bus.StartKeyring());
    const TPasswordKeyring keyring = Program({.call = 3000ms, .prompt = 1500ms});
    QString why;
    ASSERT_TRUE(keyring.Store("demo", "secret", &why)) << why.toStdString();
    QDBusConnection admin = bus.Connect(QStringLiteral("admin"));
    // Lock takes an array of object paths. An error reply means the collection was not locked, and
    // the rest of the test would prove nothing.
    const QDBusMessage lock = admin.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("Lock"))
        << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")}));
    ASSERT_NE(lock.type(), QDBusMessage::ErrorMessage) << lock.errorMessage().toStdString();

    // No prompter answers on this bus: the unlock is cancelled or runs out of time.
    EXPECT_FALSE(keyring.Store("demo", "new", &why));
    EXPECT_FALSE(why.isEmpty());
    // Locked must differ from "none stored": nullopt comes with a non-empty reason.
    EXPECT_EQ(keyring.Read("demo", &why), std::nullopt);
    EXPECT_FALSE(why.isEmpty()) << "a locked password is not reported as none stored";
}

// Two keyrings are checked: one on a bus where no Secret Service was started, and None(), which
// has no bus at all. Store and Read must fail with a reason. Remove reports success, since nothing
// can be stored there.
TEST_F(PasswordKeyringTest, NoSecretServiceOrNoBus)
{
    for (const TPasswordKeyring& keyring : {Program(), TPasswordKeyring::None()}) {
        QString why;
        EXPECT_FALSE(keyring.Store("demo", "secret", &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(keyring.Read("demo", &why), std::nullopt);
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(keyring.Remove("demo", &why)) << "nothing can be stored where there is no keyring";
    }
}

// A keyring that stops answering, or dies while a call waits, costs at most the time limit.
TEST_F(PasswordKeyringTest, KeyringThatStallsOrVanishesMidCall)
{
    // SIGSTOP freezes the daemon. Its name stays registered, but calls get no reply, so only the
    // 500 ms limit ends the Store.
    ASSERT_TRUE(bus.StartKeyring());
    const qint64 pid = bus.Keyring().processId();
    ::kill(pid_t(pid), SIGSTOP);
    QString why;
    EXPECT_FALSE(Program({.call = 500ms}).Store("demo", "secret", &why));
    EXPECT_FALSE(why.isEmpty());

    // The daemon is still stopped. The single-shot timer can only fire if Store runs the Qt event
    // loop while it waits; killed is read right after Store returns, so true shows the kill
    // happened during the call.
    bool killed = false;
    QTimer::singleShot(300ms, [pid, &killed] {
        ::kill(pid_t(pid), SIGKILL);
        killed = true;
    });
    // With a 60 s limit, finishing well under 30 s shows the failure came from the bus reporting
    // the vanished peer, not from the timeout.
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(Program({.call = 60000ms}).Store("demo", "secret", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(killed) << "the call waited for the keyring";
    // Far below the call's own minute: the answer came when the keyring died.
    EXPECT_LT(waited.elapsed(), 30000);
}

// Answers every call to the Secret Service with a text.
class NonsenseService : public QDBusVirtualObject {
public:
    // An empty introspection is enough, since the program makes calls without introspecting.
    // Returning true marks each message handled, so the bus sends no error of its own.
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        connection.send(message.createReply(QStringLiteral("nonsense")));
        return true;
    }
};

// SubPath makes the object answer for every path below /org/freedesktop/secrets, such as
// collections and items. Owning the well-known name makes it the service the program talks to.
// Unlike an absent service, a failed Remove is expected here.
TEST_F(PasswordKeyringTest, NonsenseAnswersAreFailures)
{
    QDBusConnection service = bus.Connect(QStringLiteral("service"));
    NonsenseService nonsense;
    ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), &nonsense,
                                              QDBusConnection::SubPath));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.secrets")));
    const TPasswordKeyring keyring = Program();
    QString why;
    EXPECT_FALSE(keyring.Store("demo", "secret", &why));
    EXPECT_TRUE(why.contains(QStringLiteral("answered"))) << why.toStdString();
    EXPECT_EQ(keyring.Read("demo", &why), std::nullopt);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(keyring.Remove("demo", &why)) << "a keyring that is there but makes no sense may still hold it";
}

// The window with the keyring: log.log keeps the login and an empty line 2.
class KeyringWindowTest : public WindowTest {
protected:
    // WindowTest::SetUp runs first so the window fixture is ready before the bus is checked.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(bus.Up());
    }

    // The keyring is set only after Open returns. A remembered password therefore arrives later,
    // which is why the test for it waits.
    TForm1& OpenWithKeyring()
    {
        TForm1& f = Open();
        f.Keyring = TPasswordKeyring(bus.Connect(QStringLiteral("window")));
        return f;
    }

    // Reads through a separate "check" connection, so the result shows what the service holds,
    // independent of the window's connection.
    std::optional<std::string> Stored(const std::string& login)
    {
        QString why;
        return TPasswordKeyring(bus.Connect(QStringLiteral("check"))).Read(login, &why);
    }

    SecretServiceBus bus;
};

TEST_F(KeyringWindowTest, PasswordMovesIntoTheKeyringAndComesBack)
{
    ASSERT_TRUE(bus.StartKeyring());
    WriteFile("log.log", "demo\r\ndemo\r\n");  // from before the keyring
    OpenWithKeyring();
    ASSERT_EQ(form->passedit->Text(), "demo");
    LogIn("demo", "demo", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->LoggedIn(); }, 20000));
    EXPECT_EQ(ReadFile("log.log"), QByteArray("demo\r\n\r\n"));
    EXPECT_EQ(Stored("demo"), std::optional<std::string>("demo"));

    // The first window is destroyed before the second opens. The ticked box must come from the
    // file, and the password from the keyring.
    form.reset();
    TForm1& again = OpenWithKeyring();
    EXPECT_TRUE(again.zap->Checked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return again.passedit->Text() == "demo"; }, 10000))
        << "the password is read from the keyring once the window is up";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Logging in with remembering unticked must remove both the file and the keyring entry, with no
// message shown.
TEST_F(KeyringWindowTest, UntickingDeletesFileAndKeyringPassword)
{
    ASSERT_TRUE(bus.StartKeyring());
    WriteFile("log.log", "demo\r\n\r\n");
    QString why;
    ASSERT_TRUE(TPasswordKeyring(bus.Connect(QStringLiteral("seed"))).Store("demo", "demo", &why));
    OpenWithKeyring();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->passedit->Text() == "demo"; }, 10000));
    LogIn("demo", "demo", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->LoggedIn(); }, 20000));
    EXPECT_FALSE(QFile::exists("log.log"));
    EXPECT_EQ(Stored("demo"), std::nullopt);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(KeyringWindowTest, WithoutSecretServiceTheFileKeepsBothLines)
{
    OpenWithKeyring();
    LogIn("demo", "demo", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->LoggedIn(); }, 20000));
    EXPECT_EQ(ReadFile("log.log"), QByteArray("demo\r\ndemo\r\n"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

}  // namespace
