#pragma once
// Where the main window opens: the logged-out window at its designed size in
// the middle of the screen, the logged-in window where the user left it at
// the end of the last logged-in session. Either way it lies wholly on a screen.
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

class QSettings;
class QWidget;
class TskSkinForm;

// `wanted` moved (and shrunk only where it is larger) to lie wholly inside
// one of `areas`: the one it already lies in, else the one it overlaps most,
// else the nearest. `wanted` itself when there is no area.
QRect FitOnScreens(const QRect& wanted, const QList<QRect>& areas);

// The screens' available areas, the primary screen's first.
QList<QRect> AvailableScreenAreas();

// Centres the logged-out window on the primary screen, shrunk to the screen where it is larger.
void PlaceLoggedOutWindow(QWidget& window);

// The logged-in window's normal (not maximized) rectangle and whether it was
// maximized, kept apart in the settings file `settingsFile`.
struct TWindowPlacement {
    QRect normal;
    bool maximized = false;
};
void SaveWindowPlacement(const QString& settingsFile, const TskSkinForm& frame);
// What SaveWindowPlacement left; none when nothing was saved or what is there
// is damaged (no rectangle, an absurd one, a state that is neither true nor false).
std::optional<TWindowPlacement> ReadWindowPlacement(const QSettings& settings);
// Gives the frame's window the saved normal rectangle, pulled onto a screen
// (only its size where the compositor places windows), then maximizes it when
// it was; false when there was nothing usable, and the window stays as it is.
bool RestoreWindowPlacement(const QString& settingsFile, TskSkinForm& frame);
