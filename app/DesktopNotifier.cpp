#include "app/DesktopNotifier.h"

#include <QVariantMap>

namespace {
QDBusMessage Notice(const QString& summary, const QString& body)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("net.hoopline.Hoopline"));
    message << QStringLiteral("Hoopline") << uint(0) << QStringLiteral("hoopline") << summary << body
            << QStringList() << hints << int(-1);
    return message;
}
}  // namespace

TDesktopNotifier::TDesktopNotifier(const QDBusConnection& bus) : bus_(bus) {}

void TDesktopNotifier::NotifyBet(const QString& bet, const QString& match)
{
    Send(BetMessage(bet, match));
}

void TDesktopNotifier::NotifyMoreBets(int count)
{
    Send(MoreBetsMessage(count));
}

void TDesktopNotifier::Send(const QDBusMessage& message)
{
    // Sent without waiting for the answer: a missing service only means an error reply nobody reads.
    if (bus_.isConnected())
        bus_.send(message);
}

QDBusMessage TDesktopNotifier::BetMessage(const QString& bet, const QString& match)
{
    // Servers may read the body as markup; the texts come from the network.
    return Notice(QStringLiteral("Recommended bet"), bet.toHtmlEscaped() + QLatin1Char('\n') + match.toHtmlEscaped());
}

QDBusMessage TDesktopNotifier::MoreBetsMessage(int count)
{
    return Notice(QStringLiteral("%1 more new recommended bets").arg(count),
                  QStringLiteral("They are listed on the Live page."));
}
