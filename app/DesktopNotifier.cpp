#include "app/DesktopNotifier.h"

#include <QVariantMap>

TDesktopNotifier::TDesktopNotifier(const QDBusConnection& bus) : bus_(bus), actions_(bus) {}

void TDesktopNotifier::NotifyBet(const TBetNotice& notice)
{
    // Not waited for: the answer only tells which notice a later click is about.
    if (bus_.isConnected())
        actions_.Track(bus_.asyncCall(BetMessage(notice)), notice);
}

QDBusMessage TDesktopNotifier::BetMessage(const TBetNotice& notice)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("net.hoopline.Hoopline"));
    QString icon;
    AddNoticeIcon(icon, hints);
    const QStringList actions{TNoticeActions::kDefaultAction, QStringLiteral("Show statistics")};
    message << QStringLiteral("Hoopline") << uint(0) << icon << QStringLiteral("Recommended bet") << notice.Body()
            << actions << hints << int(-1);
    return message;
}
