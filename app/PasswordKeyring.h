#pragma once
// The remembered password in the desktop's keyring: the freedesktop Secret
// Service on the session bus (GNOME Keyring, KWallet, KeePassXC), one item per
// login under the program's name. Each call waits for its answers in a local
// event loop, so the window keeps painting while user input waits, and gives up
// after its time limits: a keyring that is missing, locked, slow, vanishes or
// answers nonsense is a reason in `why`, never a hang. The password is handed
// over as plain bytes: the bus is private to the user's session.
#include <QDBusConnection>
#include <QLoggingCategory>
#include <QString>

#include <chrono>
#include <optional>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcKeyring)  // "hoopline.keyring": why the keyring was not used

struct TKeyringLimits {
    // One call: nobody has to act, so a keyring that does not answer by then is stuck.
    std::chrono::milliseconds call{3000};
    // An unlock prompt: someone types the keyring's password.
    std::chrono::milliseconds prompt{60000};
};

class TPasswordKeyring {
public:
    explicit TPasswordKeyring(const QDBusConnection& bus = QDBusConnection::sessionBus(), TKeyringLimits limits = {});

    // A keyring that is never asked (no bus): the credentials file keeps the password.
    static TPasswordKeyring None();

    // The password stored for `login`. nullopt with an empty `why` when none is
    // stored, with the reason when the keyring could not be read.
    std::optional<std::string> Read(const std::string& login, QString* why) const;
    // Stores (or replaces) the password of `login`.
    bool Store(const std::string& login, const std::string& password, QString* why) const;
    // Deletes what is stored for `login`. Nothing stored, or no keyring on the
    // bus at all, is success: nothing of it is left anywhere.
    bool Remove(const std::string& login, QString* why) const;

private:
    QDBusConnection bus_;
    TKeyringLimits limits_;
};
