// Program entry: the command line, the application object, the main window, the message loop.
#include "app/CommandLine.h"
#include "app/ConnectionOptions.h"
#include "app/DesktopNotifier.h"
#include "app/Unit1.h"
#include "app/UserFolders.h"
#include "app/WindowPlacement.h"
#include "demo/DemoService.h"
#include "skin/SkinAccessible.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Fonts.h"
#include "toolkit/Resources.h"

#include <QApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// While the GUI starts, Qt's messages are held back: a platform that cannot
// start ends the program with one plain sentence instead of an abort.
struct THeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
// Points at StartGui's local list only while QApplication is being constructed. The handler
// appends through it, so it is set before the handler is installed.
QList<THeldMessage>* heldMessages = nullptr;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal message during start-up ends the process with one line and exit code 1. _Exit skips
    // the abort and also any exit handlers or static destructors.
    if (type == QtFatalMsg) {
        std::fputs("Hoopline needs a graphical session, but no display could be opened.\n", stderr);
        std::_Exit(1);
    }
    // Every other message is kept with its type, category and text. File, line and function are
    // not kept.
    heldMessages->append({type, QByteArray(context.category), text});
}

std::unique_ptr<QApplication> StartGui(int& argc, char** argv)
{
    QList<THeldMessage> held;
    heldMessages = &held;
    // The handler is installed only around the QApplication constructor. Afterwards the previous
    // handler is restored and the held messages are replayed through it with their categories, so
    // nothing logged during start-up is lost.
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const THeldMessage& m : held)
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()), m.text);
    return app;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before any application object exists, so both the parsing core application and the GUI
    // application see these values.
    QCoreApplication::setApplicationName(QStringLiteral("Hoopline"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOOPLINE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.hoopline.Hoopline"));

    // Read before the GUI exists, so --help and --version need no display.
    TCommandLine options;
    THttpConnection connection;
    {
        // A temporary QCoreApplication supplies the arguments without opening a display. It is
        // destroyed at the end of the block, before the QApplication is created. Exit code 2 marks
        // bad arguments or connection options.
        const QCoreApplication core(argc, argv);
        QString why;
        if (!ParseCommandLine(QCoreApplication::arguments(), &options, &why)) {
            std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
            return 2;
        }
        // A value here means the options asked only for a report, and the program ends with that
        // code.
        if (const std::optional<int> exitCode = ReportCommandLine(options))
            return *exitCode;
        if (!ConnectionFromOptions(options, &connection, &why)) {
            std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
            return 2;
        }
    }

    const std::unique_ptr<QApplication> app = StartGui(argc, argv);
    InstallSkinAccessibility();
    InstallDefaultApplicationFont();
    QApplication::setWindowIcon(LoadMainIcon());

    const TUserFolders folders = ChooseUserFolders(options.dataDir);
    if (!folders.Create()) {
        ShowMessage(QStringLiteral("The folders for Hoopline's files could not be made:\n%1\n%2\n%3")
                        .arg(folders.data, folders.cache, folders.config),
                    mkError);
        return 1;
    }

    std::unique_ptr<TDemoService> demo;
    if (options.demo) {
        try {
            std::optional<TDemoCertificate> certificate;
            // With TLS, the generated certificate is appended to the trust anchors, so the client
            // accepts the local demo service. An exception from generating the certificate or
            // starting the service ends the program with a message.
            if (options.tls) {
                certificate = TDemoCertificate::Generate();
                connection.trustAnchorsPem += "\n" + certificate->certificatePem;
            }
            demo = std::make_unique<TDemoService>(0, certificate);
        } catch (const std::exception& e) {
            ShowMessage(QStringLiteral("The demo service could not be started: %1").arg(QString::fromUtf8(e.what())),
                        mkError);
            return 1;
        }
        // The service host becomes the demo's own, so the form talks to the local service.
        options.serviceHost = demo->ServiceHost();
    }

    // The session bus is reached at the first notice, after the login, not before the first frame.
    std::optional<TDesktopNotifier> notifier;
    int result = 0;
    {
        // The form lives in its own block and is destroyed when the message loop returns, before
        // the notifier and the application.
        TForm1 form(TServiceUrls(options.serviceHost, options.siteHost), folders, nullptr,
                    TFormBuild::fbLoginPageFirst);
        form.HttpClient1->SetConnection(connection);
        if (options.notifications) {
            // Creates the notifier on first use and connects a notice's default action back to
            // this form. Both callbacks reach the same optional through the captured reference.
            const auto reach = [&notifier, &form]() -> TDesktopNotifier& {
                if (!notifier) {
                    notifier.emplace();
                    notifier->Actions().OnOpen = [&form](const TBetNotice& notice) { form.OpenBetFromNotice(notice); };
                }
                return *notifier;
            };
            form.NotifyBet = [reach](const TBetNotice& notice) { reach().NotifyBet(notice); };
            form.NotifyMoreBets = [reach](int count) { reach().NotifyMoreBets(count); };
        }
        PlaceLoggedOutWindow(form);
        form.show();
        result = QApplication::exec();
    }
    return result;
}
