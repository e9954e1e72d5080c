/*
 * Keeps the main window on a screen and remembers where the logged-in window was. FitOnScreens
 * picks the available area the rectangle lies in, else the one it overlaps most, else the nearest,
 * then shrinks and moves the rectangle into it. AvailableScreenAreas lists the primary screen
 * first, so ties go to it. Two INI keys hold the state: SaveWindowPlacement writes them,
 * ReadWindowPlacement refuses damaged values, and RestoreWindowPlacement applies the normal
 * rectangle before maximizing.
 */
#include "app/WindowPlacement.h"

#include "skin/SkinForm.h"
#include "skin/SkinFormPlatform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");

// Beyond what any X11 or Wayland coordinate can hold: a damaged file, not a screen.
constexpr int kLargestCoordinate = 32767;

qint64 OverlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    // 64-bit product, so two large rectangles cannot overflow an int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Squared gap between two rectangles that do not meet.
qint64 Distance(const QRect& a, const QRect& b)
{
    // QRect::right() is left + width - 1. With a spanning x 0..99 and b starting at 150, dx is 51.
    // Squaring spares a square root when only comparing.
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

bool Plausible(const QRect& r)
{
    return r.isValid() && r.width() <= kLargestCoordinate && r.height() <= kLargestCoordinate &&
           std::abs(r.left()) <= kLargestCoordinate && std::abs(r.top()) <= kLargestCoordinate;
}

}  // namespace

QRect FitOnScreens(const QRect& wanted, const QList<QRect>& areas)
{
    if (areas.isEmpty())
        return wanted;
    for (const QRect& area : areas)
        if (area.contains(wanted))
            return wanted;
    // Only a strictly larger overlap, or a strictly smaller gap, replaces the current best, so on
    // a tie the earlier area (the primary screen) keeps it.
    const QRect* best = &areas.front();
    for (const QRect& area : areas) {
        const qint64 overlap = OverlapArea(wanted, area), bestOverlap = OverlapArea(wanted, *best);
        const bool nearer = overlap == 0 && bestOverlap == 0 && Distance(wanted, area) < Distance(wanted, *best);
        if (overlap > bestOverlap || nearer)
            best = &area;
    }
    // Bounding the size first keeps clamp's upper bound at or above its lower bound. For an area
    // 0..1919 and a width of 800, the left edge is held in 0..1120.
    QRect out(wanted.topLeft(), wanted.size().boundedTo(best->size()));
    out.moveLeft(std::clamp(out.left(), best->left(), best->right() - out.width() + 1));
    out.moveTop(std::clamp(out.top(), best->top(), best->bottom() - out.height() + 1));
    return out;
}

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen the list starts with the first screen reported.
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}

void PlaceLoggedOutWindow(QWidget& window)
{
    const QList<QRect> areas = AvailableScreenAreas();
    if (areas.isEmpty())
        return;
    QRect wanted(QPoint(), window.size());
    // Centred on the primary screen's available area, which AvailableScreenAreas lists first.
    wanted.moveCenter(areas.front().center());
    const QRect placed = FitOnScreens(wanted, areas);
    // The logged-out window has a fixed size; shrinking it means fixing the smaller one.
    if (placed.size() != window.size())
        window.setFixedSize(placed.size());
    window.move(placed.topLeft());
}

void SaveWindowPlacement(const QString& settingsFile, const TskSkinForm& frame)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    const bool maximized = frame.WindowState() == wsMaximized;
    // A maximized window stores its restore bounds, so the next run gets the normal rectangle, not
    // the screen's size.
    settings.setValue(kGeometryKey, maximized ? frame.RestoreBounds() : frame.Form()->geometry());
    settings.setValue(kMaximizedKey, maximized);
}

std::optional<TWindowPlacement> ReadWindowPlacement(const QSettings& settings)
{
    const QVariant geometry = settings.value(kGeometryKey);
    // A value that is not a rectangle, or one outside the plausible range, discards the whole
    // placement.
    if (geometry.typeId() != QMetaType::QRect || !Plausible(geometry.toRect()))
        return std::nullopt;
    // A missing key reads as "false"; any other text than "true" or "false" discards the
    // placement.
    const QString maximized = settings.value(kMaximizedKey, QStringLiteral("false")).toString();
    if (maximized != QLatin1String("true") && maximized != QLatin1String("false"))
        return std::nullopt;
    return TWindowPlacement{geometry.toRect(), maximized == QLatin1String("true")};
}

bool RestoreWindowPlacement(const QString& settingsFile, TskSkinForm& frame)
{
    const std::optional<TWindowPlacement> saved = ReadWindowPlacement(QSettings(settingsFile, QSettings::IniFormat));
    if (!saved)
        return false;
    QWidget& window = *frame.Form();
    // The frame is brought back to its normal state first, so the saved rectangle is applied to
    // the normal window.
    if (frame.WindowState() != wsNormal)
        frame.Restore();
    const QRect normal = FitOnScreens(saved->normal, AvailableScreenAreas());
    if (CompositorPlacesWindows())
        window.resize(normal.size());
    else
        window.setGeometry(normal);
    // Maximized only after the normal rectangle is set, so leaving the maximized state returns to
    // that rectangle.
    if (saved->maximized)
        frame.Maximize();
    return true;
}
