#include "app/DesktopNotifier.h"

#include <QVariantMap>

namespace {
QDBusMessage Notice(const QString& summary, const QString& body, const QStringList& actions)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("net.hoopline.Hoopline"));
    QString icon;
    AddNoticeIcon(icon, hints);
    message << QStringLiteral("Hoopline") << uint(0) << icon << summary << body << actions << hints << int(-1);
    return message;
}
}  // namespace

TDesktopNotifier::TDesktopNotifier(const QDBusConnection& bus) : bus_(bus), actions_(bus) {}

void TDesktopNotifier::NotifyBet(const TBetNotice& notice)
{
    // Not waited for: the answer only tells which notice a later click is about.
    if (bus_.isConnected())
        actions_.Track(bus_.asyncCall(BetMessage(notice)), notice);
}

void TDesktopNotifier::NotifyMoreBets(int count)
{
    // Sent without waiting for the answer: a missing service only means an error reply nobody reads.
    if (bus_.isConnected())
        bus_.send(MoreBetsMessage(count));
}

QDBusMessage TDesktopNotifier::BetMessage(const TBetNotice& notice)
{
    return Notice(QStringLiteral("Recommended bet"), notice.Body(),
                  {TNoticeActions::kDefaultAction, QStringLiteral("Show statistics")});
}

QDBusMessage TDesktopNotifier::MoreBetsMessage(int count)
{
    return Notice(QStringLiteral("%1 more new recommended bets").arg(count),
                  QStringLiteral("They are listed on the Live page."), {});
}
