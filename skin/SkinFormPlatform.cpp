/*
 * Tells the skinned frame what the desktop does for it, and rescales frame pictures for fractional
 * screens. PlatformKeepsWindowState rules out Qt's offscreen and minimal platforms first. On an
 * X11 connection it then runs the EWMH supporting-WM check through two property reads, and
 * anywhere else it assumes a window manager exists. CompositorPlacesWindows goes only by a
 * platform name that starts with "wayland". ScaledToDevicePixels samples each output pixel from
 * the source pixel under its centre, working out the source column of every output column once and
 * reusing it for all rows.
 */
#include "skin/SkinFormPlatform.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)
// The window a window manager names in `property` of `window`; 0 when none.
xcb_window_t WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    // Asks for one 32-bit item of type WINDOW. The reply is allocated by xcb and is released by
    // the free below on every path; free(nullptr) does nothing.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t found = 0;
    // The length check skips a property that exists but holds fewer bytes than one window id.
    if (reply && xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        found = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return found;
}

// The EWMH check: the root names a window that names itself.
bool X11WindowManagerRuns(xcb_connection_t* c)
{
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // only_if_exists is 1, so a name the server has never seen comes back as XCB_ATOM_NONE instead
    // of being created, and the function answers false.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t check = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(atom);
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t child = WindowProperty(c, root, check);
    // A window manager is taken to run only when the child named on the root names itself in the
    // same property.
    return child != 0 && WindowProperty(c, child, check) == child;
}
#endif

}  // namespace

bool PlatformKeepsWindowState()
{
    // Qt's headless platforms have no window manager either; theirs forgets the normal size.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection())
        return X11WindowManagerRuns(x11->connection());
#endif
    return true;
}

bool CompositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QImage ScaledToDevicePixels(const QImage& image, qreal ratio)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The tiny epsilon keeps a product that should be whole from rounding up through floating
    // error. For example, 10 pixels at ratio 1.5 give 15 columns, not 16.
    const int w = int(std::ceil(src.width() * ratio - 1e-9)), h = int(std::ceil(src.height() * ratio - 1e-9));
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    std::vector<int> column(w);
    for (int x = 0; x < w; ++x)
        column[x] = std::min(src.width() - 1, int((x + 0.5) / ratio));
    for (int y = 0; y < h; ++y) {
        const int row = std::min(src.height() - 1, int((y + 0.5) / ratio));
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(row));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = in[column[x]];
    }
    out.setDevicePixelRatio(ratio);
    return out;
}
