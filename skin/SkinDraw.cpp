/*
 * Draws pieces of skin pictures by copying, tiling and stretching them, as three-part strips and
 * as nine-piece frames. Each drawing path first clips its piece to the picture with InPicture and
 * ends in Blit, which snaps the device-space edges to whole pixels when the painter has a
 * fractional scale. A frame is drawn by LayoutSkinFrame turning a TskNinePiece into four TskStrips
 * and their destinations, which DrawSkinStrip then paints. DrawSkinNinePiece fills the client area
 * first and draws the frame over it. TskKeptPicture keeps one rendered image and reuses it while
 * its size, ratio and key stay the same.
 */
#include "skin/SkinDraw.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The comparison is exact: 2.0 counts as whole, 1.5 does not.
bool Whole(qreal v) { return v == std::round(v); }

// Copies `source` of `picture` onto `target` with every edge on a whole device
// pixel. At a fractional scale each piece would otherwise round its own edges,
// leaving a gap or an overlap of one device pixel where two pieces meet.
void Blit(QPainter& p, const QRect& target, const QImage& picture, const QRect& source)
{
    const QTransform t = p.deviceTransform();
    // The direct path is taken by any transform that is not a pure scale (identity, translation
    // only, rotation, shear) and by a scale whose factors and offsets are all whole; only a
    // fractional scale is snapped.
    if (t.type() != QTransform::TxScale ||
        (Whole(t.m11()) && Whole(t.m22()) && Whole(t.dx()) && Whole(t.dy()))) {
        p.drawImage(target, picture, source);
        return;
    }
    // At scale 1.25, a piece at x 3 with width 3 maps to 3.75..7.5, which rounds to 4..8. Its
    // neighbour at x 6 starts at 7.5, which also rounds to 8, so the two pieces share the edge
    // exactly.
    const QRectF d = t.mapRect(QRectF(target));
    const QRectF snapped(QPointF(std::round(d.left()), std::round(d.top())),
                         QPointF(std::round(d.right()), std::round(d.bottom())));
    // A target that rounds to nothing, for example one narrower than a device pixel, draws
    // nothing.
    if (snapped.isEmpty())
        return;
    p.save();
    // Prepending the inverse of the device transform cancels the whole mapping, so `snapped` is
    // read as device pixels; save and restore put the old transform back.
    p.setWorldTransform(t.inverted() * p.worldTransform());  // draw in device pixels
    p.drawImage(snapped, picture, QRectF(source));
    p.restore();
}

// A piece rect that lies partly or wholly outside the picture shrinks to the overlap; when there
// is no overlap the result is empty and every caller returns without drawing.
QRect InPicture(const QImage& picture, const QRect& piece)
{
    return piece.intersected(picture.rect());
}

// Largest multiple of `step` not above `value` (step > 0, any sign of value).
int FloorToStep(int value, int step)
{
    const int q = value / step;
    // Integer division truncates toward zero, so a negative value that is not a multiple needs one
    // step less. With step 4: -5 gives q -1 and a remainder, so the result is -8; 5 gives 4; -8
    // stays -8.
    return (value % step != 0 && value < 0) ? (q - 1) * step : q * step;
}

// One strip, seen as a line: positions along it, thickness across it.
struct StripAxis {
    // Chooses whether positions along the strip are read from x and width or from y and height.
    Qt::Orientation o;
    // The strip's piece in picture coordinates, already clipped to the picture.
    QRect piece;
    QRect dest;
    int PieceStart() const { return o == Qt::Horizontal ? piece.x() : piece.y(); }
    int PieceLength() const { return o == Qt::Horizontal ? piece.width() : piece.height(); }
    int DestStart() const { return o == Qt::Horizontal ? dest.x() : dest.y(); }
    int DestLength() const { return o == Qt::Horizontal ? dest.width() : dest.height(); }
    // A slice of the piece along the axis with the piece's full thickness.
    QRect Source(int from, int length) const
    {
        return o == Qt::Horizontal ? QRect(from, piece.y(), length, piece.height())
                                   : QRect(piece.x(), from, piece.width(), length);
    }
    // A slice of the destination with the destination's full thickness; the difference between the
    // two thicknesses is what stretches the strip across.
    QRect Target(int from, int length) const
    {
        return o == Qt::Horizontal ? QRect(from, dest.y(), length, dest.height())
                                   : QRect(dest.x(), from, dest.width(), length);
    }

    // Source columns [src, src + length) placed at `at`, clipped to [lo, hi);
    // across the strip the piece is stretched to the destination's thickness.
    void Place(QPainter& p, const QImage& picture, int src, int length, int at, int lo,
               int hi) const
    {
        const int from = std::max(at, lo);
        const int to = std::min(at + length, hi);
        if (to <= from)
            return;
        // With a length of 10 placed at 85 and clipped to [90, 100), `from` is 90 and `to` is 95,
        // so source columns src+5..src+10 land at 90..95.
        Blit(p, Target(from, to - from), picture, Source(src + from - at, to - from));
    }
};

}  // namespace

// The source is the piece clipped to the picture, so a bad rect only shrinks what is copied.
void DrawSkinPiece(QPainter& p, const QImage& picture, const QRect& piece, const QRect& dest)
{
    const QRect source = InPicture(picture, piece);
    if (source.isEmpty() || dest.isEmpty())
        return;
    Blit(p, dest, picture, source);
}

void TileSkinPiece(QPainter& p, const QImage& picture, const QRect& piece, const QRect& dest,
                   QPoint origin)
{
    const QRect source = InPicture(picture, piece);
    if (source.isEmpty() || dest.isEmpty())
        return;
    const int w = source.width();
    const int h = source.height();
    // The first copy lies at or before the destination's edge, on the origin's grid. With origin
    // 0, width 16 and dest.left 40 the first copy is at 32; with origin 50 it is at 50 - 16 = 34.
    const int firstX = origin.x() + FloorToStep(dest.left() - origin.x(), w);
    const int firstY = origin.y() + FloorToStep(dest.top() - origin.y(), h);
    // right() and bottom() are inclusive in QRect, which is why the loops use <=.
    for (int y = firstY; y <= dest.bottom(); y += h) {
        for (int x = firstX; x <= dest.right(); x += w) {
            const QRect target = QRect(x, y, w, h).intersected(dest);
            // Moving the clipped target back by the copy's offset gives exactly the source pixels
            // that fall inside it.
            Blit(p, target, picture, target.translated(source.x() - x, source.y() - y));
        }
    }
}

void FillSkinPiece(QPainter& p, const QImage& picture, const QRect& piece, const QRect& dest,
                   bool stretch)
{
    if (stretch)
        DrawSkinPiece(p, picture, piece, dest);
    else
        TileSkinPiece(p, picture, piece, dest, dest.topLeft());
}

void DrawSkinStrip(QPainter& p, const QImage& picture, const TskStrip& strip, const QRect& dest,
                   Qt::Orientation orientation)
{
    const StripAxis axis{orientation, InPicture(picture, strip.piece), dest};
    if (axis.piece.isEmpty() || dest.isEmpty())
        return;
    const int length = axis.PieceLength();
    const int head = std::clamp(strip.head, 0, length);
    // Head is capped at the length and tail at what is left, so middle is never negative. With
    // length 30, head 10 and tail 25, tail becomes 20 and middle 0.
    const int tail = std::clamp(strip.tail, 0, length - head);
    const int middle = length - head - tail;
    const int start = axis.DestStart();
    const int end = start + axis.DestLength();
    const int middleFrom = start + head;
    const int middleTo = end - tail;

    // A destination shorter than head plus tail leaves middleTo at or before middleFrom, and then
    // no middle is drawn.
    if (middle > 0 && middleTo > middleFrom) {
        const int source = axis.PieceStart() + head;
        if (strip.stretch) {
            Blit(p, axis.Target(middleFrom, middleTo - middleFrom), picture,
                 axis.Source(source, middle));
        } else {
            // With tileFromStart at start 0, head 10 and middle 20, the first tile sits at 0 and
            // is clipped at 10, so the middle area begins with the tile's columns 10 to 19.
            const int origin = strip.tileFromStart ? start : middleFrom;
            for (int at = origin + FloorToStep(middleFrom - origin, middle); at < middleTo;
                 at += middle)
                axis.Place(p, picture, source, middle, at, middleFrom, middleTo);
        }
    }
    // Head and tail go last and are clipped only to the whole destination. The tail is drawn after
    // the head, so where the two overlap the tail covers it.
    axis.Place(p, picture, axis.PieceStart(), head, start, start, end);
    axis.Place(p, picture, axis.PieceStart() + length - tail, tail, end - tail, start, end);
}

TskFrameLayout LayoutSkinFrame(const TskNinePiece& cut, QSize size)
{
    const int pw = cut.rect.width();
    const int ph = cut.rect.height();
    // The client rect's distance to each edge of the piece becomes that edge's thickness. For a
    // 100x80 piece with client (10, 20, 80, 50), top is 20, bottom 10, left 10, right 10 and the
    // side strips are 50 long.
    const int topH = std::clamp(cut.client.top(), 0, ph);
    const int bottomH = std::clamp(ph - cut.client.top() - cut.client.height(), 0, ph - topH);
    const int leftW = std::clamp(cut.client.left(), 0, pw);
    const int rightW = std::clamp(pw - cut.client.left() - cut.client.width(), 0, pw - leftW);
    const int sideH = ph - topH - bottomH;
    const int W = size.width();
    const int H = size.height();
    // For a 300x200 destination with that cut, the client is (10, 20, 280, 170) and the bottom
    // strip starts at y 190. A height below top plus bottom gives the sides zero length.
    const int middleH = std::max(0, H - topH - bottomH);
    const int x = cut.rect.x();
    const int y = cut.rect.y();

    TskFrameLayout f;
    // Head and tail come from the corner points. For the side strips they are measured from topH,
    // because those strips start below the top strip; any negative result is clamped in
    // DrawSkinStrip.
    f.top = {QRect(x, y, pw, topH), cut.leftTop.x(), pw - cut.rightTop.x(), cut.topStretch,
             cut.tileFromStart};
    f.bottom = {QRect(x, y + ph - bottomH, pw, bottomH), cut.leftBottom.x(),
                pw - cut.rightBottom.x(), cut.bottomStretch, cut.tileFromStart};
    f.left = {QRect(x, y + topH, leftW, sideH), cut.leftTop.y() - topH,
              ph - bottomH - cut.leftBottom.y(), cut.leftStretch, cut.tileFromStart};
    f.right = {QRect(x + pw - rightW, y + topH, rightW, sideH), cut.rightTop.y() - topH,
               ph - bottomH - cut.rightBottom.y(), cut.rightStretch, cut.tileFromStart};
    f.topDest = QRect(0, 0, W, topH);
    f.bottomDest = QRect(0, H - bottomH, W, bottomH);
    f.leftDest = QRect(0, topH, leftW, middleH);
    f.rightDest = QRect(W - rightW, topH, rightW, middleH);
    f.client = QRect(leftW, topH, std::max(0, W - leftW - rightW), middleH);
    return f;
}

void DrawSkinFrame(QPainter& p, const QImage& picture, const TskNinePiece& cut, const QRect& dest)
{
    if (dest.isEmpty())
        return;
    const TskFrameLayout f = LayoutSkinFrame(cut, dest.size());
    const QPoint at = dest.topLeft();
    // Below the frame's own size the strips overlap and stick out: cut them off.
    const bool clip = dest.width() < f.leftDest.width() + f.rightDest.width() ||
                      dest.height() < f.topDest.height() + f.bottomDest.height();
    if (clip) {
        p.save();
        // IntersectClip keeps any clip the caller already set, such as the paint event's region.
        p.setClipRect(dest, Qt::IntersectClip);
    }
    // Sides first, then top and bottom; where strips overlap in a small destination, the right
    // lies over the left and the bottom over the top.
    DrawSkinStrip(p, picture, f.left, f.leftDest.translated(at), Qt::Vertical);
    DrawSkinStrip(p, picture, f.right, f.rightDest.translated(at), Qt::Vertical);
    DrawSkinStrip(p, picture, f.top, f.topDest.translated(at), Qt::Horizontal);
    DrawSkinStrip(p, picture, f.bottom, f.bottomDest.translated(at), Qt::Horizontal);
    if (clip)
        p.restore();
}

void DrawSkinNinePiece(QPainter& p, const QImage& picture, const TskNinePiece& cut,
                       const QRect& dest)
{
    const QRect client = LayoutSkinFrame(cut, dest.size()).client.translated(dest.topLeft());
    // The cut's client rect is relative to cut.rect, so it is moved into picture coordinates. It
    // is filled before the frame so that the frame lies over it.
    FillSkinPiece(p, picture, cut.client.translated(cut.rect.topLeft()), client, cut.clientStretch);
    DrawSkinFrame(p, picture, cut, dest);
}

QImage SkinPieceWithTransparentColor(const QImage& picture, const QRect& piece, QRgb transparent)
{
    const QRect source = InPicture(picture, piece);
    if (source.isEmpty())
        return {};
    // The copy is non-premultiplied ARGB32, so writing 0 to a pixel makes it fully clear.
    QImage out = picture.copy(source).convertToFormat(QImage::Format_ARGB32);
    // Only the colour channels are compared; the alpha of the key and of each pixel is ignored.
    const QRgb key = transparent & RGB_MASK;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return out;
}

const QImage& TskKeptPicture::Get(QSize size, qreal dpr, quintptr key,
                                  const std::function<void(QPainter&)>& draw)
{
    // The cached image is reused only when it exists and the size, ratio and key all match.
    if (!image_.isNull() && size == size_ && dpr == dpr_ && key == key_)
        return image_;
    // Allocated in device pixels; the device pixel ratio lets `draw` work in logical coordinates.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // Anything `draw` leaves unpainted stays transparent, and then the result counts as not
    // opaque.
    image.fill(Qt::transparent);
    {
        // The painter must end, at the close of this block, before the pixels are inspected.
        QPainter p(&image);
        draw(p);
    }
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    // In premultiplied format an alpha of 255 means the pixel is fully opaque; a single pixel with
    // less keeps the whole image in alpha format.
    opaque_ = std::all_of(first, first + image.sizeInBytes() / 4, [](QRgb c) { return qAlpha(c) == 255; });
    image_ = opaque_ ? image.convertToFormat(QImage::Format_RGB32) : image;
    size_ = size;
    dpr_ = dpr;
    key_ = key;
    return image_;
}
