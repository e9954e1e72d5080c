/*
 * Runs the main window's login flow and lifecycle. The constructor wires the HTTP client and
 * callbacks to the request runner, and the LOGIN button passes the version gate and then sends the
 * login. A good answer builds and connects the pages, saves or forgets the credentials, loads both
 * match lists and shows the logged-in tabs. Credentials live in a file and, where it works, in the
 * keyring, and the file's second line stays empty when the password is in the keyring. Closing the
 * window aborts any waiting request and clears the session login and password.
 */
#include "app/Unit1.h"

#include "app/ColumnWidths.h"
#include "app/Credentials.h"
#include "app/ListCells.h"
#include "app/ServiceMessages.h"
#include "app/SoundCues.h"
#include "app/TaggedText.h"
#include "app/WindowPlacement.h"
#include "toolkit/CodePage.h"
#include "toolkit/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

TForm1::TForm1(const TServiceUrls& urls, const TUserFolders& folders, QWidget* parent, TFormBuild build)
    : TForm1Definition(parent, build),
      HttpClient1(new THttpClient(this)),
      Requests(new TRequestRunner(this, Page)),
      urls_(urls),
      folders_(folders)
{
    HttpClient1->setObjectName(QStringLiteral("HttpClient1"));
    HttpClient1->SetAbort(&Requests->AbortSwitch());
    // A held tick is queued with a zero timer, so it runs after the runner's idle callback has
    // returned rather than inside it.
    Requests->OnIdle = [this] {
        if (tickHeld_)
            QTimer::singleShot(0, this, [this] { RunHeldTick(); });
    };
    // Both are held in members rather than called directly, so each can be replaced by another
    // callable.
    PlaySound = PlayResourceSound;
    ProbeVersion = [this](const std::string& url, std::optional<EHttpError>* failure) {
        return ProbeVersionThroughRequests(url, failure);
    };

    // Shown without "http://" so that it fits between the label's place and the page's edge.
    const QString home = FromAnsi(urls_.SiteHome());
    // The caption is built from a copy because remove() changes its string in place; the full
    // address still goes to SetURL.
    skSkinLinkLabel1->SetCaption(QString(home).remove(QStringLiteral("http://")));
    skSkinLinkLabel1->SetURL(home);

    skSkinXFormButton1->OnClick = [this](QObject* s) { skSkinXFormButton1Click(s); };
    Timer1->OnTimer = [this](QObject* s) { Timer1Timer(s); };
    // Pages built with the form are connected now; otherwise EnsurePages builds and connects them
    // at login.
    if (PagesBuilt())
        ConnectPages();

    FormCreate();
}

void TForm1::EnsurePages()
{
    // Calling this again after the first login does nothing.
    if (PagesBuilt())
        return;
    BuildPages();
    ConnectPages();
}

void TForm1::ConnectPages()
{
    skSkinXFormButton2->OnClick = [this](QObject* s) { skSkinXFormButton2Click(s); };
    RX->OnCellDblClick = [this](QObject* s, int c, int r) { RXCellDblClick(s, c, r); };
    RG->OnCellDblClick = [this](QObject* s, int c, int r) { RGCellDblClick(s, c, r); };
    // LG and LGG share one double-click handler, which receives the grid it came from as the
    // sender.
    for (TDataGrid* grid : {LG, LGG})
        grid->OnCellDblClick = [this](QObject* s, int c, int r) { LGCellDblClick(s, c, r); };
    // The data grids exist only once the pages are built, so sorting and column widths are set up
    // here and not in the constructor.
    for (TDataGrid* grid : findChildren<TDataGrid*>())
        SortNaturally(*grid);
    RememberColumnWidths();
}

TForm1::~TForm1()
{
    // The session login and password are cleared here as well as in closeEvent.
    SessionLogin.clear();
    SessionPassword.clear();
}

void TForm1::RememberColumnWidths()
{
    const QString file = folders_.SettingsFile();
    if (file.isEmpty())
        return;  // no settings file: widths last for this run only
    QSettings settings(file, QSettings::IniFormat);
    for (TDataGrid* grid : findChildren<TDataGrid*>()) {
        ColumnWidths::Restore(*grid, settings);
        // The handler is assigned after Restore, so restored widths are never written back by it.
        // Each user resize opens the file anew and saves just that column.
        grid->OnColumnResizedByUser = [grid, file](QObject*, int col) {
            QSettings changed(file, QSettings::IniFormat);
            ColumnWidths::Save(*grid, col, changed);
        };
    }
}

void TForm1::FormCreate()
{
    // Before login only the About tab is visible, and the live countdown starts from a full
    // refresh period.
    for (int i : {pgStats, pgLive, pgRadar, pgReport})
        Page->Pages(i)->SetTabVisible(false);
    Page->Pages(pgAbout)->SetTabVisible(true);
    LoadSavedCredentials();
    Page->SetActivePageIndex(pgAbout);
    LiveCountdown = kRefreshSeconds;
}

void TForm1::LoadSavedCredentials()
{
    std::vector<std::string> lines;
    QString why;
    // A failed read with an empty reason counts as no saved login and stays silent; only a read
    // with a reason is reported.
    if (!ReadCredentialsFile(folders_.CredentialsFile(), &lines, &why)) {
        // A planted file must not log the user in as someone else; the fields stay empty.
        if (!why.isEmpty())
            ShowMessage(QStringLiteral("The remembered login was not used: %1.").arg(why), mkError);
        return;
    }
    // An existing file ticks the Remember box, even when the password lives in the keyring.
    zap->SetChecked(true);
    // A file cut short fills what it has.
    if (lines.size() > 0)
        loginedit->setText(FromAnsi(lines[0]));
    if (lines.size() > 1 && !lines[1].empty())
        passedit->SetText(FromAnsi(lines[1]));
    else if (lines.size() > 0 && !lines[0].empty())
        // An empty line 2: the password is in the keyring, asked once the window is up.
        QTimer::singleShot(0, this, [this, login = lines[0]] { FillPasswordFromKeyring(login); });
}

void TForm1::FillPasswordFromKeyring(const std::string& login)
{
    QString why;
    // The password is filled only if no login has happened meanwhile, the field is still empty,
    // and the login field still holds the login from the file. A user who typed another login
    // before the keyring answered keeps an empty password field.
    const std::optional<std::string> password = Keyring.Read(login, &why);
    if (!why.isEmpty())
        qCWarning(lcKeyring) << "the remembered password could not be read from the keyring:" << why;
    // What the user typed meanwhile stays.
    if (password && !loggedIn_ && passedit->Text().isEmpty() && ToAnsi(loginedit->text()) == login)
        passedit->SetText(FromAnsi(*password));
}

void TForm1::SaveCredentials()
{
    // The keyring entry of a different earlier login is removed before this login is stored.
    ForgetPreviousLogin();
    QString why;
    const bool inKeyring = Keyring.Store(SessionLogin, SessionPassword, &why);
    if (!inKeyring)
        qCInfo(lcKeyring) << "the password stays in the credentials file:" << why;
    // With the password in the keyring, line 2 stays empty; the file still ticks the box.
    if (!WriteCredentialsFile(folders_.CredentialsFile(), SessionLogin, inKeyring ? std::string() : SessionPassword,
                              &why)) {
        if (inKeyring)
            Keyring.Remove(SessionLogin, nullptr);  // nothing would find it without the file
        ShowMessage(QStringLiteral("The login could not be remembered in \"%1\": %2")
                        .arg(folders_.CredentialsFile(), why),
                    mkError);
    }
}

void TForm1::ForgetKeyringPassword(const std::string& login)
{
    QString why;
    if (!Keyring.Remove(login, &why))
        ShowMessage(QStringLiteral("The remembered password could not be deleted from the keyring: %1").arg(why),
                    mkError);
}

void TForm1::ForgetPreviousLogin()
{
    // Another login remembered before this one leaves nothing of its own in the keyring.
    std::vector<std::string> before;
    QString why;
    // Only a readable file whose first line names another login leads to a removal; the same login
    // is not removed here.
    if (ReadCredentialsFile(folders_.CredentialsFile(), &before, &why) && !before.empty()
        && before.front() != SessionLogin)
        ForgetKeyringPassword(before.front());
}

void TForm1::RememberOrForgetCredentials()
{
    // When the box is cleared, the earlier login's keyring entry, this login's keyring entry and
    // the file are all removed.
    if (zap->Checked()) {
        SaveCredentials();
        return;
    }
    ForgetPreviousLogin();
    ForgetKeyringPassword(SessionLogin);
    QString why;
    if (!DeleteCredentialsFile(folders_.CredentialsFile(), &why))
        ShowMessage(QStringLiteral("The remembered login could not be deleted from \"%1\": %2")
                        .arg(folders_.CredentialsFile(), why),
                    mkError);
}

void TForm1::ShowRequestFailure(const QString& action, const EHttpError& error)
{
    // After an abort the window is closing, so the failure is not shown.
    if (!Requests->Aborted())
        ShowMessage(RequestFailureMessage(action, urls_.ServiceHost(), error), mkError);
}

TMarkerState TForm1::ProbeVersionThroughRequests(const std::string& url, std::optional<EHttpError>* failure)
{
    TMarkerState state = TMarkerState::msFailed;
    try {
        // A probe failure arrives through `failure`. An EHttpError thrown out of Run also lands
        // there, and the state stays msFailed.
        Requests->Run(QStringLiteral("Checking the program version at %1\u2026").arg(FromAnsi(urls_.ServiceHost())),
                      [&] { state = ProbeVersionMarker(*HttpClient1, url, failure); });
    } catch (const EHttpError& e) {
        if (failure)
            failure->emplace(e);
    }
    return state;
}

bool TForm1::PassVersionGate()
{
    std::optional<EHttpError> failure;
    const TMarkerState state = ProbeVersion(urls_.VersionMarker(), &failure);
    // An abort means the window closed during the check, so the check stops without any message.
    if (Requests->Aborted())
        return false;
    switch (state) {
    case TMarkerState::msCurrent:
        return true;
    case TMarkerState::msFailed:
        // The fields stay as typed and LOGIN can be pressed again.
        ShowRequestFailure(QStringLiteral("The version check"), failure ? *failure : EHttpError("No answer"));
        return false;
    case TMarkerState::msOutdated:
        break;
    }
    // An outdated version shows the message, opens the download page through the shell and closes
    // the window. Returning false keeps the login from going on.
    ShowMessage(QStringLiteral("Update Programm from ") + FromAnsi(urls_.SiteHost()) + QStringLiteral("\r")
                + QStringLiteral("Обновите программу с сайта!"));
    ShellOpen(FromAnsi(urls_.DownloadPage()));
    close();
    return false;
}

void TForm1::skSkinXFormButton1Click(QObject*)
{
    // The chime sounds before the gate, so every press is heard.
    PlaySound("zvuk2");
    if (!PassVersionGate())
        return;
    // The fields are read only after the gate, as ANSI bytes; Login percent-encodes them into the
    // URL.
    SessionLogin = ToAnsi(loginedit->text());
    SessionPassword = ToAnsi(passedit->Text());

    std::string body;
    try {
        const std::string url = urls_.Login(SessionLogin, SessionPassword);
        // A thrown EHttpError ends the login before any answer text is examined.
        Requests->Run(QStringLiteral("Logging in to %1\u2026").arg(FromAnsi(urls_.ServiceHost())),
                      [&] { HttpClient1->GetText(url, body); });
    } catch (const EHttpError& e) {
        // A failed request is no login, whatever part of an answer came.
        ShowRequestFailure(QStringLiteral("The login"), e);
        return;
    }
    // Any answer that contains this substring is taken as a refused login, and nothing is built or
    // stored.
    if (body.find("utorization") != std::string::npos) {
        ShowMessage(QStringLiteral("Autorization Fail..."));
        return;
    }
    EnterLoggedInState(body);
}

void TForm1::EnterLoggedInState(std::string_view body)
{
    EnsurePages();
    // The window title carries the text of the answer's PODPISKA element.
    setWindowTitle(QStringLiteral("Hoopline (") + FromAnsi(ExtractElement(body, "PODPISKA")) + QStringLiteral(")"));
    RememberOrForgetCredentials();
    LoadLineMatches();
    LoadLiveMatches();
    if (Requests->Aborted())
        return;  // the window closed while the lists loaded
    Timer1->SetEnabled(true);
    skSkinForm1->SetSizeable(true);
    // The window placement is restored only when there is a settings file, just as closeEvent
    // saves it only then.
    if (!folders_.SettingsFile().isEmpty())
        RestoreWindowPlacement(folders_.SettingsFile(), *skSkinForm1);
    for (int i : {pgStats, pgLive, pgReport})
        Page->Pages(i)->SetTabVisible(true);
    Page->Pages(pgAbout)->SetTabVisible(false);
    Page->SetActivePageIndex(pgStats);
    // loggedIn_ is set last. Until then Enter in the fields still presses LOGIN, the keyring may
    // still fill the password, and a click on a notice only shows the window.
    loggedIn_ = true;
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // The placement is saved only after a login, so the small pre-login window never overwrites
    // it.
    if (loggedIn_ && !folders_.SettingsFile().isEmpty())
        SaveWindowPlacement(folders_.SettingsFile(), *skSkinForm1);
    // A request still waiting ends now; its caller stops without a word.
    Requests->Abort();
    // The session credentials are cleared after the abort.
    SessionLogin.clear();
    SessionPassword.clear();
    TForm1Definition::closeEvent(e);
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // Enter in the login fields is a press of LOGIN; the fields leave the key to the window.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QWidget* focus = focusWidget();
    // An auto-repeated Enter is skipped, so holding the key presses LOGIN once; this applies only
    // before login and only in the two fields.
    if (enter && !e->isAutoRepeat() && !loggedIn_ && (focus == loginedit || focus == passedit)) {
        skSkinXFormButton1->Click();
        return;
    }
    TForm1Definition::keyPressEvent(e);
}
