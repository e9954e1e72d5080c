#pragma once
// Which bet each shown notice is about, and what the user does with it: the
// notification service's ActionInvoked and NotificationClosed signals. Only the
// service that owns the notifications' name is listened to.
#include "app/BetNotice.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class TNoticeActions : public QObject {
    Q_OBJECT
public:
    // Notices the service never reports closed are forgotten, oldest first, past this many.
    static constexpr int kMaxTracked = 64;
    // The action a click on the notice's body runs.
    static inline const QString kDefaultAction = QStringLiteral("default");

    explicit TNoticeActions(const QDBusConnection& bus);

    // Remembers the notice that `call` (its Notify) shows, once the service answers with its id.
    void Track(const QDBusPendingCall& call, const TBetNotice& notice);

    // The default action of a notice shown by this run.
    std::function<void(const TBetNotice&)> OnOpen;

private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    void Shown(uint id, const TBetNotice& notice);

    QHash<uint, TBetNotice> shown_;
    QList<uint> order_;
};
