#pragma once
// The command-line tools a test drives a desktop with (xdotool, wmctrl,
// xprop, swaymsg, wtype), each run with a time limit in the session's own
// environment, and the real program started in that session.
#include "tests/support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

// Runs `command` and returns what it printed; empty when it failed or ran past 20 s.
inline QString Run(const QProcessEnvironment& env, const QStringList& command, bool* ok = nullptr)
{
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(command.front(), command.mid(1));
    const bool finished = tool.waitForStarted(5000) && tool.waitForFinished(20000);
    if (!finished)
        tool.kill();
    if (ok)
        *ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return finished ? QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed() : QString();
}

// Asks `done` every 100 ms until it holds or `ms` have passed.
inline bool WaitFor(const std::function<bool()>& done, int ms = 10000)
{
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired(); QThread::msleep(100))
        if (done())
            return true;
    return done();
}

// Gives the desktop time for something that should not happen.
inline void Pause(int ms)
{
    QThread::msleep(ms);
}

inline std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Hoopline with the demo service, its files in a folder of its own that
// remembers the demo login, so Return in the login field logs in.
class TProgram {
public:
    explicit TProgram(const QString& folder, const std::vector<std::string>& env)
    {
        QDir().mkpath(folder);
        QFile credentials(QDir(folder).filePath(QStringLiteral("log.log")));
        if (!credentials.exists() && credentials.open(QIODevice::WriteOnly))
            credentials.write("demo\r\ndemo\r\n");
        credentials.close();
        process_ = std::make_unique<TChildProcess>(
            std::vector<std::string>{HOOPLINE_PROGRAM, "--demo", "--no-notifications", "--data-dir",
                                     folder.toStdString()},
            env);
    }
    bool Running() { return process_->Running(); }
    // Waits up to `ms` for the program to end by itself.
    bool Ended(int ms = 10000)
    {
        return WaitFor([&] { return !process_->Running(); }, ms);
    }

private:
    std::unique_ptr<TChildProcess> process_;
};

}  // namespace desktop
