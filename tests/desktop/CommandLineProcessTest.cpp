// The program started the way a user or a launcher starts it, without a display:
// what it prints first and how it ends.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Describes one launch: its arguments, the expected exit code, and which stream must begin with
// `firstLine`.
struct ProgramCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    bool onStdout;  // else on stderr
    QString firstLine;
    // Lets gtest print a case by its name instead of its raw bytes.
    friend void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramWithoutDisplayTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramWithoutDisplayTest, EndsCleanlyWithOneClearLine)
{
    const ProgramCase& c = GetParam();
    // Both display variables are removed and xcb is forced, so no display can be opened even when
    // the test runs inside a desktop session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HOOPLINE_PROGRAM), c.arguments);
    // Waits a minute at most, so a program stuck waiting for input or a display fails the test
    // instead of hanging the suite.
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(program.exitCode(), c.exitCode);
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    // Only the first line of the chosen stream is compared, and both streams are printed when it
    // does not match.
    const QByteArray& shown = c.onStdout ? out : err;
    EXPECT_EQ(QString::fromLocal8Bit(shown).section(QLatin1Char('\n'), 0, 0), c.firstLine) << "stdout: "
        << out.toStdString() << "\nstderr: " << err.toStdString();
    // A successful run must also leave stderr empty; a failing run may write more lines after its
    // first.
    if (c.exitCode == 0) {
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    }
}

// Argument errors end with 2 before any display is tried, and an accepted command line ends with 1
// once no display opens; each test takes its name from the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramWithoutDisplayTest,
    ::testing::Values(
        ProgramCase{"Help", {"--help"}, 0, true,
                    QStringLiteral("Usage: %1 [options]").arg(QStringLiteral(HOOPLINE_PROGRAM))},
        ProgramCase{"Version", {"--version"}, 0, true, "Hoopline 4.2.3"},
        ProgramCase{"UnknownOption", {"--colour"}, 2, false, "Unknown option 'colour'."},
        ProgramCase{"BadHost", {"--service-host", "h:0"}, 2, false,
                    "Invalid --service-host, expected [https://]HOST[:PORT]: h:0"},
        ProgramCase{"MissingCaFile", {"--ca-file", "/nonexistent/ca.pem"}, 2, false,
                    "Cannot read --ca-file /nonexistent/ca.pem: No such file or directory"},
        ProgramCase{"NoDisplay", {"--no-notifications"}, 1, false,
                    "Hoopline needs a graphical session, but no display could be opened."},
        // Taken, so the program goes on to look for a display.
        ProgramCase{"Ipv6ServiceHost", {"--service-host", "[::1]:8642"}, 1, false,
                    "Hoopline needs a graphical session, but no display could be opened."},
        ProgramCase{"Ipv6HttpsServiceHost", {"--service-host", "https://[::1]:8643", "--proxy", "http://[::1]:3128/"},
                    1, false, "Hoopline needs a graphical session, but no display could be opened."},
        ProgramCase{"Ipv6Unclosed", {"--service-host", "[::1:8642"}, 2, false,
                    "Invalid --service-host, expected [https://]HOST[:PORT]: [::1:8642"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
