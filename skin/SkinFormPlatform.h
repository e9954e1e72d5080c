#pragma once
// What the desktop under the skinned window does for it: who keeps the
// window's maximized state and its place, and drawing the frame in whole
// device pixels at fractional scales.
#include <QImage>

// False on an X server with no window manager and on Qt's headless
// platforms: nobody answers a maximize request there, so the frame sizes the
// window itself.
bool PlatformKeepsWindowState();

// True where a program cannot place its own windows (Wayland): only sizes
// and states may be asked for.
bool CompositorPlacesWindows();

// `image` scaled by `ratio` so that each device pixel takes the whole colour
// of the logical pixel under its centre: every edge lands on a device pixel,
// nothing is blended across pieces. Its device pixel ratio is `ratio`.
QImage ScaledToDevicePixels(const QImage& image, qreal ratio);
