#pragma once
// Desktop notifications for new recommended bets, through the freedesktop
// notification service on the session bus. Without a bus or without the
// service nothing happens and nothing is reported.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

class TDesktopNotifier {
public:
    explicit TDesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus());

    // "Recommended bet", with the bet and the match it belongs to.
    void NotifyBet(const QString& bet, const QString& match);
    // "N more new recommended bets": one notice for those a refresh does not show one by one.
    void NotifyMoreBets(int count);

    // The Notify calls that announce them.
    static QDBusMessage BetMessage(const QString& bet, const QString& match);
    static QDBusMessage MoreBetsMessage(int count);

private:
    void Send(const QDBusMessage& message);

    QDBusConnection bus_;
};
