/*
 * Turns a failed service request into words for the user. KindOf sorts each error into exactly one
 * kind, and both RequestFailureMessage and FailureHeadline switch on that kind. The first gives a
 * full sentence followed by the error's own text, and the second gives a long or brief headline.
 * NoticeTime formats the clock time shown with the notices.
 */
#include "app/ServiceMessages.h"

#include "app/HttpError.h"
#include "toolkit/CodePage.h"

namespace {
enum class TFailureKind {
    fkUnreachable,
    fkUntrusted,
    fkClientCertificate,
    fkProxyLogin,
    fkProxy,
    fkSecureConnection,
    fkHttpError,
    fkBrokenAnswer
};

TFailureKind KindOf(const EHttpError& error)
{
    // The order decides overlapping cases. Trust and client-certificate failures win even through
    // a proxy, a named proxy wins over any status, and only then does a non-zero status count as a
    // service error.
    if (error.IsUntrusted())
        return TFailureKind::fkUntrusted;
    if (error.WantedClientCertificate())
        return TFailureKind::fkClientCertificate;
    if (!error.Proxy().empty())
        return error.Status() == 407 ? TFailureKind::fkProxyLogin : TFailureKind::fkProxy;
    if (error.InSecureConnection())
        return TFailureKind::fkSecureConnection;
    if (error.Status() != 0)
        return TFailureKind::fkHttpError;
    // With status 0, Answered tells an answer that came but could not be read apart from a
    // connection that never gave one.
    return error.Answered() ? TFailureKind::fkBrokenAnswer : TFailureKind::fkUnreachable;
}

// "404 Not Found" out of "HTTP/1.1 404 Not Found".
QString StatusAndReason(const EHttpError& error)
{
    const QString line = QString::fromLatin1(error.what());
    // When what() is no status line, only the number is shown, such as "502".
    if (!line.startsWith(QLatin1String("HTTP/")))
        return QString::number(error.Status());
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    // Everything after the first space is kept: "HTTP/1.1 404 Not Found" gives "404 Not Found".
    return space < 0 ? QString::number(error.Status()) : line.mid(space + 1);
}

// What went wrong on the way through the proxy, in words.
QString ProxyFailure(const EHttpError& error, const QString& service)
{
    const QString proxy = QStringLiteral("the proxy ") + QString::fromStdString(error.Proxy());
    // A status means the proxy itself answered. No answer at all means it could not be reached,
    // and anything else broke on the way.
    if (error.Status() != 0)
        return proxy + QStringLiteral(" refused the connection to ") + service + QStringLiteral(" (")
               + StatusAndReason(error) + QStringLiteral("). Try again later.");
    if (!error.Answered())
        return proxy + QStringLiteral(" could not be reached. Check the proxy setting and the network connection and"
                                      " try again.");
    return proxy + QStringLiteral(" failed on the way to ") + service + QStringLiteral(". Try again later.");
}
}  // namespace

QString RequestFailureMessage(const QString& action, const std::string& host, const EHttpError& error)
{
    // The host arrives as ANSI bytes and is decoded with FromAnsi, like every host shown to the
    // user.
    const QString service = QStringLiteral("the forecast service at ") + FromAnsi(host);
    QString what;
    switch (KindOf(error)) {
    case TFailureKind::fkUnreachable:
        what = service + QStringLiteral(" could not be reached. Check the network connection and try again.");
        break;
    case TFailureKind::fkUntrusted:
        what = service + QStringLiteral(" could not prove that it is that service, so nothing was sent to it.");
        break;
    case TFailureKind::fkClientCertificate:
        what = service + QStringLiteral(" asks for a client certificate, and Hoopline has none to send.");
        break;
    case TFailureKind::fkProxyLogin:
        what = QStringLiteral("the proxy ") + QString::fromStdString(error.Proxy())
               + QStringLiteral(" asks for a login, and proxy logins are not supported.");
        break;
    case TFailureKind::fkProxy:
        what = ProxyFailure(error, service);
        break;
    case TFailureKind::fkSecureConnection:
        what = QStringLiteral("the secure connection to ") + service + QStringLiteral(" failed. Try again later.");
        break;
    case TFailureKind::fkHttpError:
        what = service + QStringLiteral(" answered with an error (") + StatusAndReason(error)
               + QStringLiteral("). Try again later.");
        break;
    case TFailureKind::fkBrokenAnswer:
        what = QStringLiteral("the answer of ") + service + QStringLiteral(" could not be read. Try again.");
        break;
    }
    // The first line is the explanation. The second carries what() decoded as UTF-8, while
    // StatusAndReason reads the same text as Latin-1.
    return action + QStringLiteral(" failed: ") + what + QLatin1Char('\n') + QString::fromUtf8(error.what());
}

QString FailureHeadline(const EHttpError& error, TNoticeLength length)
{
    // The same kinds map to shorter words when the notice has little room.
    const bool brief = length == TNoticeLength::nlBrief;
    switch (KindOf(error)) {
    case TFailureKind::fkUnreachable:
        return brief ? QStringLiteral("Unreachable") : QStringLiteral("Service unreachable");
    case TFailureKind::fkUntrusted:
        return brief ? QStringLiteral("Not trusted") : QStringLiteral("Service not trusted");
    case TFailureKind::fkClientCertificate:
        return brief ? QStringLiteral("Needs cert") : QStringLiteral("Client certificate wanted");
    case TFailureKind::fkProxyLogin:
        return brief ? QStringLiteral("Proxy login") : QStringLiteral("Proxy login wanted");
    case TFailureKind::fkProxy:
        return brief ? QStringLiteral("Proxy error") : QStringLiteral("Proxy failed");
    case TFailureKind::fkSecureConnection:
        return brief ? QStringLiteral("TLS failed") : QStringLiteral("Secure connection failed");
    case TFailureKind::fkHttpError:
        // The status is appended to both forms: 503 gives "Error 503" or "Service error 503".
        return (brief ? QStringLiteral("Error ") : QStringLiteral("Service error ")) + QString::number(error.Status());
    case TFailureKind::fkBrokenAnswer:
        // A broken answer leaves the switch and falls through to the return below, so the function
        // returns on every path.
        break;
    }
    return brief ? QStringLiteral("Bad answer") : QStringLiteral("Unreadable answer");
}

QString NoticeTime(QTime at)
{
    // Gives a zero-padded 24-hour time: 9:05 in the evening gives "21:05".
    return at.toString(QStringLiteral("HH:mm"));
}
