/*
 * Remembers which bet each desktop notification shows, so a click on it can open that bet. Track
 * waits for the Notify call's reply to learn the id, the id-to-notice map keeps only the newest
 * kMaxTracked entries in order of first showing, and the notification service's signals either
 * hand the notice to OnOpen or forget it.
 */
#include "app/NoticeActions.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
}  // namespace

TNoticeActions::TNoticeActions(const QDBusConnection& bus)
{
    // QDBusConnection::connect is not a const member, so a copy of the handle is used.
    QDBusConnection listen = bus;
    listen.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                   SLOT(ActionInvoked(uint, QString)));
    listen.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
                   SLOT(NotificationClosed(uint, uint)));
}

void TNoticeActions::Track(const QDBusPendingCall& call, const TBetNotice& notice)
{
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notice](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        // No service, an error or an answer of another shape: a notice nobody can click.
        if (reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("u"))
            Shown(reply.arguments().at(0).toUInt(), notice);
    });
}

void TNoticeActions::Shown(uint id, const TBetNotice& notice)
{
    // An id shown again keeps its first place in order_, so order_ never holds an id twice.
    if (!shown_.contains(id))
        order_.append(id);
    shown_.insert(id, notice);
    while (order_.size() > kMaxTracked)
        shown_.remove(order_.takeFirst());
}

void TNoticeActions::ActionInvoked(uint id, const QString& action)
{
    const auto it = shown_.constFind(id);
    if (action != kDefaultAction || it == shown_.constEnd() || !OnOpen)
        return;
    // OnOpen gets its own copy, not a reference into shown_, so it stays valid even if the
    // callback changes the map.
    const TBetNotice notice = *it;
    OnOpen(notice);
}

void TNoticeActions::NotificationClosed(uint id, uint)
{
    if (shown_.remove(id))
        order_.removeOne(id);
}
