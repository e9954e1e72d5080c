/*
 * Reads, stores and removes a login's password in the freedesktop Secret Service over D-Bus. Each
 * public call builds its own TSecretSession, opens a plain session, then finds items by the
 * login's attribute map or unlocks the default collection; the session is closed when the
 * TSecretSession is destroyed. Every D-Bus call goes through Call, which waits in a local event
 * loop that excludes user input, and every prompt goes through PromptResult, which waits for the
 * Completed signal, for the service to leave the bus, or for the prompt limit. A failure leaves a
 * sentence in the session's `why`, which the public call copies to its caller.
 */
#include "app/PasswordKeyring.h"

#include "toolkit/CodePage.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QMap>
#include <QTimer>

// With QtWarningMsg as the default threshold, debug and info messages in this category stay off
// unless logging rules enable them.
Q_LOGGING_CATEGORY(lcKeyring, "hoopline.keyring", QtWarningMsg)

namespace {

using TAttributes = QMap<QString, QString>;
using TPaths = QList<QDBusObjectPath>;

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceIface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kItemIface = QStringLiteral("org.freedesktop.Secret.Item");
const QString kPromptIface = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString kNoPath = QStringLiteral("/");

// The lookup key of an item. Find searches by this map and Create stores the same map on the new
// item, so an item stored for a login is found again for that login. Both sides convert the login
// through FromAnsi in the same way.
TAttributes Attributes(const std::string& login)
{
    return {{QStringLiteral("xdg:schema"), QStringLiteral("net.hoopline.Hoopline.Password")},
            {QStringLiteral("application"), QStringLiteral("Hoopline")},
            {QStringLiteral("login"), FromAnsi(login)}};
}

// One conversation with the Secret Service: an open session and the calls made in it.
class TSecretSession : public QObject {
    Q_OBJECT
public:
    // The attribute map (a{ss}) and the object path list (ao) are registered before any call
    // marshals them with QVariant::fromValue or reads them back with qdbus_cast.
    TSecretSession(const QDBusConnection& bus, const TKeyringLimits& limits) : bus_(bus), limits_(limits)
    {
        qDBusRegisterMetaType<TAttributes>();
        qDBusRegisterMetaType<TPaths>();
    }

    // Only a session that Open obtained has a non-empty path. Close is sent without waiting for a
    // reply, so destroying the session never blocks.
    ~TSecretSession() override
    {
        if (!session_.path().isEmpty())
            bus_.send(Message(session_.path(), QStringLiteral("org.freedesktop.Secret.Session"), QStringLiteral("Close"), {}));
    }

    // Each failure writes its reason here. The public calls read it once the session's work is
    // done.
    QString why;
    // No Secret Service on the bus, or no bus: there is no keyring, which is not a fault.
    bool absent = false;

    // Asks for a "plain" session with an empty input value, so secrets travel unencrypted. The
    // reply's second value is the session path, which GetSecret and CreateItem must pass.
    bool Open()
    {
        const auto reply = Call(kServicePath, kServiceIface, QStringLiteral("OpenSession"),
                                {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))}, "vo");
        if (!reply)
            return false;
        session_ = reply->arguments().at(1).value<QDBusObjectPath>();
        return true;
    }

    // The items stored for these attributes, unlocked ones first; locked ones are unlocked (maybe by a prompt).
    std::optional<TPaths> Find(const TAttributes& attributes)
    {
        // SearchItems answers two lists: items that are already unlocked and items that are
        // locked. Unlock, and with it a possible prompt, runs only when the locked list is
        // non-empty. Locked items that stay locked are dropped, and the unlocked ones come after
        // the already open ones, so Read's front() prefers an item that needed no prompt.
        const auto reply = Call(kServicePath, kServiceIface, QStringLiteral("SearchItems"),
                                {QVariant::fromValue(attributes)}, "aoao");
        if (!reply)
            return std::nullopt;
        TPaths found = qdbus_cast<TPaths>(reply->arguments().at(0));
        const TPaths locked = qdbus_cast<TPaths>(reply->arguments().at(1));
        if (locked.isEmpty())
            return found;
        const std::optional<TPaths> unlocked = Unlock(locked);
        if (!unlocked)
            return std::nullopt;
        return found + *unlocked;
    }

    // GetSecret answers one (oayays) struct: session, parameters, value and content type. All four
    // are read to walk the struct, but only the value, the stored bytes, is returned.
    std::optional<std::string> Secret(const QDBusObjectPath& item)
    {
        const auto reply = Call(item.path(), kItemIface, QStringLiteral("GetSecret"),
                                {QVariant::fromValue(session_)}, "(oayays)");
        if (!reply)
            return std::nullopt;
        const QDBusArgument secret = reply->arguments().at(0).value<QDBusArgument>();
        QDBusObjectPath session;
        QByteArray parameters, value;
        QString contentType;
        secret.beginStructure();
        secret >> session >> parameters >> value >> contentType;
        secret.endStructure();
        return value.toStdString();
    }

    // The default collection, unlocked.
    std::optional<QDBusObjectPath> DefaultCollection()
    {
        // ReadAlias answers "/" when no collection carries the alias "default", and that path is
        // reported as having no collection instead of being called. The collection is then
        // unlocked, possibly through a prompt. If Unlock succeeds but does not list the collection
        // as unlocked, storing fails with a reason of its own.
        const auto reply = Call(kServicePath, kServiceIface, QStringLiteral("ReadAlias"), {QStringLiteral("default")}, "o");
        if (!reply)
            return std::nullopt;
        const QDBusObjectPath collection = reply->arguments().at(0).value<QDBusObjectPath>();
        if (collection.path() == kNoPath) {
            why = QStringLiteral("the keyring has no default collection");
            return std::nullopt;
        }
        const std::optional<TPaths> unlocked = Unlock({collection});
        if (!unlocked)
            return std::nullopt;
        if (!unlocked->contains(collection)) {
            why = QStringLiteral("the keyring stayed locked");
            return std::nullopt;
        }
        return collection;
    }

    // The item gets a label and the same attributes Read searches by. The secret is the (oayays)
    // struct: the session, empty parameters, the password bytes and a text/plain type. The final
    // true asks the service to replace an item with the same attributes, which is how Store
    // replaces an older password. CreateItem answers the item and a prompt path, and success waits
    // on that prompt.
    bool Create(const QDBusObjectPath& collection, const std::string& login, const std::string& password)
    {
        QVariantMap properties;
        properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Label"),
                          QStringLiteral("Hoopline password for %1").arg(FromAnsi(login)));
        properties.insert(QStringLiteral("org.freedesktop.Secret.Item.Attributes"),
                          QVariant::fromValue(Attributes(login)));
        QDBusArgument secret;
        secret.beginStructure();
        secret << session_ << QByteArray() << QByteArray::fromStdString(password) << QStringLiteral("text/plain");
        secret.endStructure();
        const auto reply = Call(collection.path(), QStringLiteral("org.freedesktop.Secret.Collection"),
                                QStringLiteral("CreateItem"),
                                {properties, QVariant::fromValue(secret), true}, "oo");
        return reply && RunPrompt(reply->arguments().at(1).value<QDBusObjectPath>());
    }

    bool Delete(const QDBusObjectPath& item)
    {
        // Delete answers only a prompt path. When it is "/", RunPrompt reports success at once.
        const auto reply = Call(item.path(), kItemIface, QStringLiteral("Delete"), {}, "o");
        return reply && RunPrompt(reply->arguments().at(0).value<QDBusObjectPath>());
    }

private slots:
    // Keeps the whole Completed message so that Completion can check its signature and arguments
    // after the wait. The emitted promptDone ends the waiting loop.
    void PromptCompleted(const QDBusMessage& signal)
    {
        promptAnswer_ = signal;
        emit promptDone();
    }

signals:
    void promptDone();

private:
    // Addresses a method call to the service name at `path`. Call uses it, and so do the messages
    // sent without waiting for a reply (Close and Dismiss).
    QDBusMessage Message(const QString& path, const QString& iface, const QString& method, const QVariantList& args) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kSecrets, path, iface, method);
        message.setArguments(args);
        return message;
    }

    // The reply to one call, waited for within the call limit; an error or a reply
    // of any other signature sets `why`.
    std::optional<QDBusMessage> Call(const QString& path, const QString& iface, const QString& method,
                                     const QVariantList& args, const char* signature)
    {
        // A named connection that was never opened, such as the one None uses, ends up here. It
        // counts as absent, so Remove reports success.
        if (!bus_.isConnected()) {
            absent = true;
            why = QStringLiteral("no session bus");
            return std::nullopt;
        }
        // The call carries the call limit as its own timeout, so the wait below always ends: a
        // call that times out finishes with an error reply.
        QDBusPendingCall pending = bus_.asyncCall(Message(path, iface, method, args), int(limits_.call.count()));
        // A reply that has already arrived needs no loop. Otherwise a nested loop runs until the
        // watcher reports the call finished. Excluding user input keeps clicks and key presses
        // queued while paint and timer events still run.
        if (!pending.isFinished()) {
            QDBusPendingCallWatcher watcher(pending);
            QEventLoop loop;
            connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        const QDBusMessage reply = pending.reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // ServiceUnknown and NameHasNoOwner mean nothing owns the service name, so the keyring
            // is marked absent. Any other error, a timeout included, is reported as a fault named
            // after the method.
            absent = reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")
                     || reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
            why = absent ? QStringLiteral("no Secret Service on the session bus")
                         : QStringLiteral("%1: %2").arg(method, reply.errorMessage());
            return std::nullopt;
        }
        // The callers read fixed argument positions, so a reply of another shape is refused here.
        // For example, Prompt expects the empty signature, and a reply that carries any value is
        // turned into a failure.
        if (reply.signature() != QLatin1String(signature)) {
            why = QStringLiteral("the keyring answered %1 with \"%2\"").arg(method, reply.signature());
            return std::nullopt;
        }
        return reply;
    }

    std::optional<TPaths> Unlock(const TPaths& objects)
    {
        // Unlock answers the objects it unlocked at once and a prompt path. When the prompt's
        // result is an ao list, the objects unlocked through it are added. A prompt of "/" yields
        // true and adds nothing. A failed prompt discards even the objects unlocked at once,
        // because the whole call returns nullopt.
        const auto reply = Call(kServicePath, kServiceIface, QStringLiteral("Unlock"), {QVariant::fromValue(objects)}, "aoo");
        if (!reply)
            return std::nullopt;
        TPaths unlocked = qdbus_cast<TPaths>(reply->arguments().at(0));
        const QVariant result = PromptResult(reply->arguments().at(1).value<QDBusObjectPath>());
        if (!result.isValid())
            return std::nullopt;
        // What the prompt unlocked; anything but a list of objects unlocked nothing.
        if (result.userType() == qMetaTypeId<QDBusArgument>()
            && result.value<QDBusArgument>().currentSignature() == QLatin1String("ao"))
            unlocked += qdbus_cast<TPaths>(result);
        return unlocked;
    }

    // Create and Delete need only to know whether the prompt succeeded; its result value is
    // ignored.
    bool RunPrompt(const QDBusObjectPath& prompt) { return PromptResult(prompt).isValid(); }

    // Shows the keyring's prompt and waits for it to complete, within the prompt
    // limit. Its result, or an invalid variant with `why` set when it was
    // cancelled, timed out, answered nonsense or the keyring went away.
    QVariant PromptResult(const QDBusObjectPath& prompt)
    {
        // "/" means the service needs no prompt. The value true stands for a completed prompt that
        // returned no result.
        if (prompt.path() == kNoPath)
            return QVariant(true);
        // Cleared first, so that the check after Prompt can tell whether Completed arrived during
        // the Prompt call's own wait. Clearing it also keeps an earlier prompt's answer from being
        // taken as this one's.
        promptAnswer_ = QDBusMessage();
        // The subscription is made before Prompt is called, because Completed can arrive while
        // Call is still waiting for Prompt's reply; Call's nested loop then delivers it.
        bus_.connect(kSecrets, prompt.path(), kPromptIface, QStringLiteral("Completed"), this,
                     SLOT(PromptCompleted(QDBusMessage)));
        QEventLoop loop;
        connect(this, &TSecretSession::promptDone, &loop, &QEventLoop::quit);
        // Three events end the loop: Completed, the service name losing its owner, or the
        // single-shot timer.
        QDBusServiceWatcher gone(kSecrets, bus_, QDBusServiceWatcher::WatchForUnregistration);
        connect(&gone, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The timer starts before Prompt is called, so the prompt limit also covers the Prompt
        // call's own wait.
        limit.start(limits_.prompt);
        // The window id is unknown to the keyring's prompter; it places the prompt itself.
        if (Call(prompt.path(), kPromptIface, QStringLiteral("Prompt"), {QString()}, "")
            && promptAnswer_.type() == QDBusMessage::InvalidMessage)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        // Unsubscribed on every path. Otherwise a late Completed from this prompt would emit
        // promptDone and end a later wait.
        bus_.disconnect(kSecrets, prompt.path(), kPromptIface, QStringLiteral("Completed"), this,
                        SLOT(PromptCompleted(QDBusMessage)));
        return Completion(prompt);
    }

    QVariant Completion(const QDBusObjectPath& prompt)
    {
        // No answer means a timeout, the service leaving, or a failed Prompt call. A reason that
        // Call already set is kept, and Dismiss is sent without waiting so the service can close
        // the prompt.
        if (promptAnswer_.type() == QDBusMessage::InvalidMessage) {
            if (why.isEmpty())
                why = QStringLiteral("the keyring's prompt got no answer in time");
            bus_.send(Message(prompt.path(), kPromptIface, QStringLiteral("Dismiss"), {}));
            return {};
        }
        // Completed must carry a dismissed flag and a result variant. A true flag means the user
        // cancelled.
        if (promptAnswer_.signature() != QLatin1String("bv")) {
            why = QStringLiteral("the keyring's prompt answered \"%1\"").arg(promptAnswer_.signature());
            return {};
        }
        if (promptAnswer_.arguments().at(0).toBool()) {
            why = QStringLiteral("the keyring's prompt was cancelled");
            return {};
        }
        const QVariant result = promptAnswer_.arguments().at(1).value<QDBusVariant>().variant();
        // An empty result becomes true, so every success is a valid variant and every failure is
        // an invalid one.
        return result.isValid() ? result : QVariant(true);
    }

    QDBusConnection bus_;
    TKeyringLimits limits_;
    QDBusObjectPath session_;
    QDBusMessage promptAnswer_;
};

// Callers may pass null for `why` when they do not want the reason.
void Tell(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

}  // namespace

TPasswordKeyring::TPasswordKeyring(const QDBusConnection& bus, TKeyringLimits limits) : bus_(bus), limits_(limits) {}

// Uses a named connection that is never connected. Read and Store therefore fail with "no session
// bus", and Remove succeeds as absent, all without using the bus.
TPasswordKeyring TPasswordKeyring::None()
{
    return TPasswordKeyring(QDBusConnection(QStringLiteral("hoopline-no-keyring")));
}

std::optional<std::string> TPasswordKeyring::Read(const std::string& login, QString* why) const
{
    // Cleared up front, so that when nothing is stored the caller sees nullopt with an empty
    // reason. Only the first found item is read.
    Tell(why, {});
    TSecretSession s(bus_, limits_);
    std::optional<TPaths> items;
    if (s.Open())
        items = s.Find(Attributes(login));
    std::optional<std::string> password;
    if (items && !items->isEmpty())
        password = s.Secret(items->front());
    if (!s.why.isEmpty())
        Tell(why, s.why);
    return password;
}

bool TPasswordKeyring::Store(const std::string& login, const std::string& password, QString* why) const
{
    TSecretSession s(bus_, limits_);
    std::optional<QDBusObjectPath> collection;
    if (s.Open())
        collection = s.DefaultCollection();
    // A missing or locked default collection has already set a reason, and Create is then skipped.
    const bool stored = collection && s.Create(*collection, login, password);
    Tell(why, s.why);
    return stored;
}

bool TPasswordKeyring::Remove(const std::string& login, QString* why) const
{
    TSecretSession s(bus_, limits_);
    std::optional<TPaths> items;
    if (s.Open())
        items = s.Find(Attributes(login));
    // Starts as true only when the search worked. Delete is evaluated before `&& removed`, so
    // every item is still deleted after one fails. For example, with two items where the first
    // delete fails, the second is still deleted and the result is false.
    bool removed = items.has_value();
    for (const QDBusObjectPath& item : items.value_or(TPaths()))
        removed = s.Delete(item) && removed;
    Tell(why, s.why);
    // A failed search still counts as success when no service owns the name or there is no bus.
    return removed || s.absent;
}

#include "PasswordKeyring.moc"
