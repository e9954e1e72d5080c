#pragma once
// Desktop notifications for new recommended bets, through the freedesktop
// notification service on the session bus. Without a bus or without the
// service nothing happens and nothing is reported.
#include "app/BetNotice.h"
#include "app/NoticeActions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

class TDesktopNotifier {
public:
    explicit TDesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus());

    // "Recommended bet", with the bet and the match it belongs to; a click on it opens the match.
    void NotifyBet(const TBetNotice& notice);
    // "N more new recommended bets": one notice for those a refresh does not show one by one.
    void NotifyMoreBets(int count);

    // The Notify calls that announce them.
    static QDBusMessage BetMessage(const TBetNotice& notice);
    static QDBusMessage MoreBetsMessage(int count);

    // Clicks on the notices: OnOpen gets the bet that was clicked.
    TNoticeActions& Actions() { return actions_; }

private:
    QDBusConnection bus_;
    TNoticeActions actions_;
};
