/*
 * Turns the argument list into a TCommandLine. Toolkit options are dropped first, then
 * QCommandLineParser reads what remains, and help or version ends parsing early with the text to
 * print. Host values are checked by splitting them with the URL helpers and the proxy value by the
 * proxy parser. The other options are checked only for emptiness, or for --tls without --demo.
 * Results build up in a local copy that reaches the caller only on success. ReportCommandLine then
 * turns help and version into an exit code.
 */
#include "app/CommandLine.h"

#include "app/ProxyRules.h"
#include "app/Url.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// The toolkit's own options (-platform xcb, -style ..., -reverse): read by the
// GUI when it starts, so the program's parser passes over them.
QStringList WithoutToolkitOptions(const QStringList& arguments)
{
    // Each of these takes the next argument as its value, so both are skipped. Index 0, the
    // program name, is never matched. Example: {app, -style, fusion, -reverse, --demo} keeps only
    // app and --demo.
    static const QStringList withValue{"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                       "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-display",
                                       "-style", "-stylesheet", "-session"};
    static const QStringList flags{"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount"};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && withValue.contains(arguments[i]))
            ++i;
        else if (i == 0 || !flags.contains(arguments[i]))
            kept.append(arguments[i]);
    }
    return kept;
}

// [http[s]://]HOST[:PORT], an IPv6 address in brackets; a port only when `withPort`.
bool ValidHost(const QString& value, bool withPort)
{
    // Any scheme other than http or https is refused, as is a value SplitAuthority cannot split; a
    // port is refused unless withPort.
    const std::string text = value.toStdString();
    std::string_view rest = text;
    const std::string scheme = TakeScheme(rest);
    TAuthority authority;
    return (scheme.empty() || scheme == "http" || scheme == "https") && SplitAuthority(rest, &authority, nullptr)
           && (withPort || !authority.port);
}

} // namespace

bool ParseCommandLine(const QStringList& arguments, TCommandLine* options, QString* why)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Hoopline: basketball forecasts, live matches and statistics.\n"
                       "Each request waits at most 10 s to connect, 30 s for the next byte of an\n"
                       "answer and 60 s in all, the way through a proxy included."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption service(QStringLiteral("service-host"),
                                     QStringLiteral("Forecast service to use; https:// for an encrypted connection."),
                                     QStringLiteral("[https://]HOST[:PORT]"));
    const QCommandLineOption site(QStringLiteral("site-host"),
                                  QStringLiteral("Web site for the download page."),
                                  QStringLiteral("[https://]HOST"));
    const QCommandLineOption caFile(QStringLiteral("ca-file"),
                                    QStringLiteral("Also trust the certificate authorities in FILE (PEM)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption proxy(
        QStringLiteral("proxy"),
        QStringLiteral("HTTP proxy for every request, instead of http_proxy and https_proxy; \"\" for none."),
        QStringLiteral("URL"));
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Run against a built-in demo service."));
    const QCommandLineOption tls(QStringLiteral("tls"),
                                 QStringLiteral("With --demo: the demo service uses https."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the remembered login and the team logos in DIR."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption quiet(QStringLiteral("no-notifications"),
                                   QStringLiteral("Do not announce new recommended bets on the desktop."));
    for (const QCommandLineOption* option : {&service, &site, &caFile, &proxy, &demo, &tls, &dataDir, &quiet})
        parser.addOption(*option);

    // Sets why only when the caller passed one, and returns false so each check can end with
    // return fail(...).
    const auto fail = [why](const QString& message) {
        if (why)
            *why = message;
        return false;
    };
    // The build's defaults stand until an option replaces them; out is moved into *options only at
    // a successful return, so a failure leaves the caller's structure untouched.
    TCommandLine out;
    out.serviceHost = HOOPLINE_SERVICE_HOST;
    out.siteHost = HOOPLINE_SITE_HOST;
    // parse rather than process, so an unknown option comes back as error text instead of ending
    // the program.
    if (!parser.parse(WithoutToolkitOptions(arguments)))
        return fail(parser.errorText());
    // Help wins when both are given, and no other option is checked then.
    if (parser.isSet(help) || parser.isSet(version)) {
        out.action = parser.isSet(help) ? TCommandLine::TAction::Help : TCommandLine::TAction::Version;
        out.message = parser.isSet(help) ? parser.helpText() : QStringLiteral("Hoopline " HOOPLINE_VERSION "\n");
        *options = std::move(out);
        return true;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first());
    // A host option's value when valid; false when not.
    const auto take = [&](const QCommandLineOption& option, bool withPort, const char* shape, std::string& into) {
        // An option not given keeps the build's default.
        if (!parser.isSet(option))
            return true;
        const QString value = parser.value(option);
        if (!ValidHost(value, withPort))
            return fail(QStringLiteral("Invalid --%1, expected %2: %3")
                            .arg(option.names().first(), QLatin1String(shape), value));
        into = value.toStdString();
        return true;
    };
    // The service host is checked first, so when both are wrong only its error is reported.
    if (!take(service, true, "[https://]HOST[:PORT]", out.serviceHost)
        || !take(site, false, "[https://]HOST", out.siteHost))
        return false;
    if (parser.isSet(proxy)) {
        const std::string value = parser.value(proxy).toStdString();
        const TProxyChoice choice = ParseProxyUrl(value);
        // An empty value skips the parser's verdict; it asks for no proxy.
        if (!value.empty() && !choice.error.empty())
            return fail(QStringLiteral("Invalid --proxy, %1: %2")
                            .arg(QString::fromStdString(choice.error), parser.value(proxy)));
        // Stored even when empty, so ConnectionFromOptions still passes it to SetExplicitProxy.
        out.proxy = value;
    }
    // Only emptiness is checked here; reading the file is left to ConnectionFromOptions, keeping
    // parsing free of file access.
    if (parser.isSet(caFile) && parser.value(caFile).isEmpty())
        return fail(QStringLiteral("Invalid --ca-file, expected a file"));
    if (parser.isSet(tls) && !parser.isSet(demo))
        return fail(QStringLiteral("--tls only works together with --demo"));
    if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty())
        return fail(QStringLiteral("Invalid --data-dir, expected a folder"));
    out.demo = parser.isSet(demo);
    out.tls = parser.isSet(tls);
    out.caFile = parser.value(caFile);
    out.dataDir = parser.value(dataDir);
    out.notifications = !parser.isSet(quiet);
    *options = std::move(out);
    return true;
}

std::optional<int> ReportCommandLine(const TCommandLine& options)
{
    // Every enumerator returns inside the switch; the final return covers a value outside the
    // enum.
    switch (options.action) {
    case TCommandLine::TAction::Run:
        return std::nullopt;
    case TCommandLine::TAction::Help:
    case TCommandLine::TAction::Version:
        std::fputs(options.message.toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}
