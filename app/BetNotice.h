#pragma once
// What a desktop notice of a new recommended bet says and shows, and which
// match it opens when clicked.
#include <QString>
#include <QVariantMap>

struct TBetNotice {
    QString bet;
    QString home;
    QString away;
    QString matchId;

    // The bet, and the match only when the bet does not name both teams already.
    // Servers may read the body as markup; the texts come from the network.
    QString Body() const;
};

// The program's icon for a notice: the installed icon's name where the desktop
// finds it in an icon theme, otherwise the picture itself in the hints, so that
// a program run from its build folder shows its icon too.
void AddNoticeIcon(QString& appIcon, QVariantMap& hints);
