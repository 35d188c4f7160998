#include "coverflow/coverflowrenderer.h"

#include <QBrush>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace
{

// fixedDiv with a 64-bit numerator and denominator: the projection's numerators are products
// that leave 32 bits for large frames or slides, and the true value keeps the geometry right
// there. Within 32-bit range the result equals fixedDiv's.
inline qint64 fixedDiv64(qint64 n, qint64 d)
{
    return (n * (qint64(1) << 20)) / d >> 10;
}

inline QRgb opaque(QRgb c)
{
    return c | 0xff000000u;
}

// One smoothing line over the red, green and blue bytes of count pixels, step pixels apart.
// Each accumulator keeps 4 fraction bits and moves half way towards the next pixel.
inline void smoothLine(QRgb *p, int count, qsizetype step)
{
    int ar = qRed(*p) << 4;
    int ag = qGreen(*p) << 4;
    int ab = qBlue(*p) << 4;
    for (int i = 1; i < count; ++i) {
        p += step;
        const QRgb v = *p;
        ar += ((qRed(v) << 4) - ar) >> 1;
        ag += ((qGreen(v) << 4) - ag) >> 1;
        ab += ((qBlue(v) << 4) - ab) >> 1;
        *p = (v & 0xff000000u) | (QRgb(ar >> 4) << 16) | (QRgb(ag >> 4) << 8) | QRgb(ab >> 4);
    }
}

// The sweeps across rows run for every position at once, row by row, with one accumulator set
// per position: the same result as one position at a time, without striding through memory.
void smoothAcrossRows(QImage &img, int c1, int c2, int firstRow, int lastRow)
{
    const int n = c2 - c1 + 1;
    std::vector<int> acc(size_t(n) * 3);
    const int step = firstRow <= lastRow ? 1 : -1;
    const QRgb *first = reinterpret_cast<const QRgb *>(img.constScanLine(firstRow)) + c1;
    for (int i = 0; i < n; ++i) {
        acc[size_t(3 * i)] = qRed(first[i]) << 4;
        acc[size_t(3 * i + 1)] = qGreen(first[i]) << 4;
        acc[size_t(3 * i + 2)] = qBlue(first[i]) << 4;
    }
    for (int r = firstRow + step; r != lastRow + step; r += step) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(r)) + c1;
        for (int i = 0; i < n; ++i) {
            int *a = &acc[size_t(3 * i)];
            const QRgb v = line[i];
            a[0] += ((qRed(v) << 4) - a[0]) >> 1;
            a[1] += ((qGreen(v) << 4) - a[1]) >> 1;
            a[2] += ((qBlue(v) << 4) - a[2]) >> 1;
            line[i] = (v & 0xff000000u) | (QRgb(a[0] >> 4) << 16) | (QRgb(a[1] >> 4) << 8) |
                      QRgb(a[2] >> 4);
        }
    }
}

void writeTransposed(QImage &surface, const QImage &img, int hofs)
{
    const int w = img.width();
    const int h = img.height();
    for (int x = 0; x < w; ++x) {
        QRgb *dst = reinterpret_cast<QRgb *>(surface.scanLine(x)) + hofs;
        for (int y = 0; y < h; ++y)
            dst[y] = opaque(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]);
    }
}

} // namespace

CoverFlowAbstractRenderer::~CoverFlowAbstractRenderer() = default;

CoverFlowSoftwareRenderer::CoverFlowSoftwareRenderer() : titleFont(QStringLiteral("Arial"), 14)
{
    titleLayout.setTextFormat(Qt::PlainText);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    titleLayout.setTextOption(option);
}

CoverFlowSoftwareRenderer::~CoverFlowSoftwareRenderer()
{
    preparedSurfaces.clear();
}

void CoverFlowSoftwareRenderer::initialize()
{
    if (!widget)
        return;
    preparedSurfaces.clear();
    placeholder.reset();

    bufferSize = widget->size();
    const int W = std::max(bufferSize.width(), 0);
    const int H = std::max(bufferSize.height(), 0);
    frameImage = W > 0 && H > 0 ? QImage(W, H, QImage::Format_RGB32) : QImage();
    frameImage.fill(opaque(cachedBackground));
    frameStale = true;

    // Horizontal slope of each column's viewing ray, for a viewer one frame height in front of
    // the projection plane. A frame without height has no rays worth the name and is never
    // drawn into, so it gets zeros rather than a division by zero.
    const int halfW = (W + 1) / 2;
    const int halfH = (H + 1) / 2;
    rays.assign(size_t(2 * halfW), 0);
    if (halfH > 0) {
        for (int i = 0; i < halfW; ++i) {
            const Fixed10 g = Fixed10((512 + qint64(1024) * i) / (2 * halfH));
            rays[size_t(halfW - 1 - i)] = -g;
            rays[size_t(halfW + i)] = g;
        }
    }
    needsCompose = true;
}

const QImage &CoverFlowSoftwareRenderer::updateFrame()
{
    if (!widget)
        return frameImage;
    if (widget->size() != bufferSize)
        initialize();
    if (scene) {
        if (scene->backgroundRgb != cachedBackground) {
            cachedBackground = scene->backgroundRgb;
            preparedSurfaces.clear();
            frameStale = true;
        }
        if (int(scene->reflection) != cachedReflection) {
            cachedReflection = int(scene->reflection);
            preparedSurfaces.clear();
        }
        // Surfaces carry the slide size in their dimensions; after a slide size change the
        // old ones would keep drawing slides at the old size.
        const QSize slideSize(scene->slideWidth, scene->slideHeight);
        if (slideSize != cachedSlideSize) {
            cachedSlideSize = slideSize;
            preparedSurfaces.clear();
            placeholder.reset();
        }
    }
    if (needsCompose) {
        composeSlides();
        needsCompose = false;
        ++composeCount;
    }
    return frameImage;
}

QRect CoverFlowSoftwareRenderer::takeChangedRect()
{
    const QRect result = changed;
    changed = QRect();
    return result;
}

QRect CoverFlowSoftwareRenderer::composeFrame()
{
    updateFrame();
    return takeChangedRect();
}

void CoverFlowSoftwareRenderer::paintFrame(const QRect &area)
{
    if (!widget)
        return;
    updateFrame();
    // What a composition made here changed beyond this paint's area still has to be shown;
    // within it, it is shown now and need not be repainted again.
    const QRect pending = takeChangedRect();
    if (!pending.isEmpty() && !area.contains(pending))
        widget->update(pending);
    const QRect part = area & frameImage.rect();
    if (part.isEmpty())
        return;
    QPainter painter(widget);
    painter.drawImage(part.topLeft(), frameImage, part);
}

void CoverFlowSoftwareRenderer::fillBackground(const QRect &rect)
{
    const QRect area = rect & frameImage.rect();
    const QRgb bg = opaque(cachedBackground);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(frameImage.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, bg);
    }
}

QImage CoverFlowSoftwareRenderer::placeholderPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    QLinearGradient gradient(w * 4 / 10, 0, w * 6 / 10, h);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    painter.setBrush(gradient);
    painter.fillRect(0, 0, w, h, painter.brush());
    painter.setPen(
        QPen(QBrush(QColor(64, 64, 64)), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush());
    painter.drawRect(2, 2, w - 3, h - 3);
    painter.end();
    return picture;
}

QImage *CoverFlowSoftwareRenderer::slideSurface(int index)
{
    if (!scene || index < 0 || index >= scene->slideCount())
        return nullptr;
    const int sw = scene->slideWidth;
    const int sh = scene->slideHeight;
    if (sw <= 0 || sh <= 0)
        return nullptr;

    const QImage *img = scene->images[size_t(index)].get();
    if (!img || img->isNull()) {
        if (!placeholder)
            placeholder = buildSurface(placeholderPicture(sw, sh), sw, sh, cachedBackground,
                                       scene->reflection);
        return placeholder.get();
    }

    const qint64 key = img->cacheKey();
    if (QImage *surface = preparedSurfaces.object(key))
        return surface;

    std::unique_ptr<QImage> built = buildSurface(*img, sw, sh, cachedBackground, scene->reflection);
    QImage *surface = built.get();
    if (!preparedSurfaces.insert(key, built.release(), 1))
        return nullptr; // the cache refused and deleted it
    return surface;
}

bool CoverFlowSoftwareRenderer::hasCachedSurface(int index) const
{
    if (!scene || index < 0 || index >= scene->slideCount())
        return false;
    const QImage *img = scene->images[size_t(index)].get();
    return img && !img->isNull() && preparedSurfaces.contains(img->cacheKey());
}

std::unique_ptr<QImage> CoverFlowSoftwareRenderer::buildSurface(const QImage &picture, int w, int h,
                                                                QRgb background,
                                                                ReflectionStyle style)
{
    if (w <= 0 || h <= 0)
        return std::make_unique<QImage>();
    const int hs = 2 * h;
    const int hofs = h / 3;
    const QRgb bg = opaque(background);
    auto result = std::make_unique<QImage>(hs, w, QImage::Format_RGB32);
    if (result->isNull())
        return result;
    result->fill(bg);

    // Straight (not premultiplied) ARGB so that each pixel reads as QImage::pixel() gives it.
    const QImage img = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
    if (img.width() != w || img.height() != h)
        return result;

    writeTransposed(*result, img, hofs);

    if (style != ReflectionStyle::None) {
        const int ht = hs - h - hofs;
        for (int x = 0; x < w && ht > 0; ++x) {
            QRgb *dst = reinterpret_cast<QRgb *>(result->scanLine(x)) + h + hofs;
            for (int y = 0; y < ht; ++y) {
                const QRgb src = reinterpret_cast<const QRgb *>(img.constScanLine(h - 1 - y))[x];
                dst[y] = mixRgb(src, bg, (128 * (ht - y)) / ht);
            }
        }
    }

    if (style == ReflectionStyle::Blurred) {
        const QRect region = QRect(hs / 2, 0, hs / 2, w) & result->rect();
        if (!region.isEmpty()) {
            const int c1 = region.left();
            const int c2 = region.right();
            const int r1 = region.top();
            const int r2 = region.bottom();
            for (int pass = 0; pass < 2; ++pass) {
                smoothAcrossRows(*result, c1, c2, r1, r2);
                for (int r = r1; r <= r2; ++r)
                    smoothLine(reinterpret_cast<QRgb *>(result->scanLine(r)) + c1, c2 - c1 + 1, 1);
                smoothAcrossRows(*result, c1, c2, r2, r1);
                for (int r = r1; r <= r2; ++r)
                    smoothLine(reinterpret_cast<QRgb *>(result->scanLine(r)) + c2, c2 - c1 + 1, -1);
            }
        }
        // Only the reflection keeps the blur; its upper edge has been smoothed against the
        // picture's lower rows.
        writeTransposed(*result, img, hofs);
    }
    return result;
}

int CoverFlowSoftwareRenderer::fillColumn(QRgb *frameColumn, qsizetype stride, int height,
                                          const QRgb *row, int rowLength, Fixed10 dy, int opacity,
                                          QRgb background)
{
    int y1 = height / 2;
    const int y2 = y1 + 1;
    const qint64 mid = qint64(rowLength / 2) * 1024;
    const qint64 p1 = mid - dy / 2;
    const qint64 p2 = mid + dy / 2;
    // p2 >> 10 must stay below rowLength as well: when p1 reaches exactly 0, p2 would read one
    // past the end of the row.
    const qint64 end = qint64(rowLength) * 1024;

    qint64 count = std::min(qint64(y1) + 1, qint64(height) - y2);
    if (p1 < 0 || p2 >= end)
        count = 0;
    else if (dy > 0)
        count = std::min({count, p1 / dy + 1, (end - 1 - p2) / dy + 1});
    if (count <= 0)
        return 0;

    QRgb *up = frameColumn + qsizetype(y1) * stride;
    QRgb *down = frameColumn + qsizetype(y2) * stride;
    qint64 q1 = p1;
    qint64 q2 = p2;
    if (opacity == 256) {
        for (qint64 i = 0; i < count; ++i) {
            *up = row[q1 >> 10];
            *down = row[q2 >> 10];
            q1 -= dy;
            q2 += dy;
            up -= stride;
            down += stride;
        }
    } else {
        for (qint64 i = 0; i < count; ++i) {
            *up = mixRgb(row[q1 >> 10], background, opacity);
            *down = mixRgb(row[q2 >> 10], background, opacity);
            q1 -= dy;
            q2 += dy;
            up -= stride;
            down += stride;
        }
    }
    return int(count);
}

QRect CoverFlowSoftwareRenderer::projectSlide(const SlidePlacement &placement, int col1, int col2)
{
    const QRect empty(QPoint(0, 0), QPoint(-1, -1));
    if (!scene || placement.opacity <= 0)
        return empty;
    const int W = frameImage.width();
    const int H = frameImage.height();
    if (W <= 0 || H <= 0 || int(rays.size()) < W)
        return empty;
    const QImage *surface = slideSurface(placement.index);
    if (!surface || surface->isNull())
        return empty;
    const int sw = surface->height();
    const int sh = surface->width();

    if (col1 > col2)
        std::swap(col1, col2);
    col1 = std::max(col1, 0);
    if (col2 < 0)
        col2 = W - 1;
    col1 = std::min(col1, W - 1);
    col2 = std::min(col2, W - 1);

    const int distance = H; // one frame height in front of the plane, zoom 100 %
    const Fixed10 sdx = fixedCos(placement.angle);
    const Fixed10 sdy = fixedSin(placement.angle); // never 0
    const qint64 x = placement.x;
    const qint64 depth = placement.depth;
    const qint64 xs = x - (qint64(scene->slideWidth) * sdx) / 2;
    const qint64 ys = depth - (qint64(scene->slideWidth) * sdy) / 2;
    const qint64 dist = qint64(distance) * 1024;
    if (dist + ys == 0)
        return empty; // the slide's edge lies in the viewer's plane

    qint64 xi = (qint64(W) * 1024 / 2 + fixedDiv64(xs * H, dist + ys)) >> 10;
    if (xi < 0)
        xi = 0;
    if (xi >= W)
        return empty;

    const qint64 cotangent = fixedDiv64(sdx, sdy);
    const qint64 depthTerm = (depth * sdx) / sdy;
    QRgb *bits = reinterpret_cast<QRgb *>(frameImage.bits());
    const qsizetype stride = frameImage.bytesPerLine() / qsizetype(sizeof(QRgb));

    int left = int(xi);
    int right = -1;
    bool drawn = false;
    for (int c = std::max(int(xi), col1); c <= col2; ++c) {
        const qint64 ray = rays[size_t(c)];
        const qint64 fk = ray - cotangent;
        if (fk == 0)
            continue; // the column's ray runs parallel to the slide and never meets it
        const qint64 hity = -fixedDiv64(ray * distance - x + depthTerm, fk);
        const qint64 d = dist + hity;
        if (d < 0)
            continue;
        const qint64 hitx = (d * ray) >> 10;
        const qint64 hitdist = fixedDiv64(hitx - x, sdx);
        const qint64 s = sw / 2 + (hitdist >> 10);
        if (s >= sw)
            break;
        if (s < 0)
            continue;

        right = c;
        if (!drawn)
            left = c;
        drawn = true;

        const qint64 dy = std::min<qint64>(d / H, std::numeric_limits<Fixed10>::max());
        const int n = fillColumn(bits + c, stride, H,
                                 reinterpret_cast<const QRgb *>(surface->constScanLine(int(s))), sh,
                                 Fixed10(dy), placement.opacity, cachedBackground);
        // Without a record of the last frame (none composed yet) the next composition fills
        // the whole frame anyway.
        if (size_t(c) < drawnRows.size())
            drawnRows[size_t(c)] = std::max(drawnRows[size_t(c)], n);
    }
    return QRect(QPoint(left, 0), QPoint(right, H - 1));
}

void CoverFlowSoftwareRenderer::composeSlides()
{
    if (frameImage.isNull())
        return;
    const int W = frameImage.width();
    const int H = frameImage.height();
    if (frameStale || int(drawnRows.size()) != W) {
        frameImage.fill(opaque(cachedBackground));
        drawnRows.assign(size_t(W), 0);
        titleArea = QRect();
        frameStale = false;
        changed = frameImage.rect();
    }
    // The last title goes first; the slides drawn now may cover part of its rectangle.
    if (!titleArea.isEmpty()) {
        fillBackground(titleArea);
        changed |= titleArea;
        titleArea = QRect();
    }
    std::vector<int> previous(size_t(W), 0);
    previous.swap(drawnRows);

    QRect r(QPoint(0, 0), QPoint(-1, -1));
    if (scene) {
        r = projectSlide(scene->centerPlacement, -1, -1);
        int c1 = r.left();
        int c2 = r.right();
        if (r.isEmpty()) {
            // No centre slide (its index names no slide): it covers nothing, so the side
            // slides are not limited by it.
            c1 = W;
            c2 = -1;
        }

        // Nearest first, each only into the columns beyond those already covered, so no
        // slide is drawn over a nearer one. When nothing is left free on a side, that side
        // draws nothing.
        for (const SlidePlacement &p : scene->leftPlacements) {
            if (c1 <= 0)
                break;
            const QRect rs = projectSlide(p, 0, c1 - 1);
            if (!rs.isEmpty())
                c1 = rs.left();
        }
        for (const SlidePlacement &p : scene->rightPlacements) {
            if (c2 >= W - 1)
                break;
            const QRect rs = projectSlide(p, c2 + 1, W);
            if (!rs.isEmpty())
                c2 = rs.right();
        }
    }

    // Every column covers its span anew; what the last frame drew beyond it goes back to the
    // background.
    const int y1 = H / 2;
    const int y2 = y1 + 1;
    const QRgb bg = opaque(cachedBackground);
    QRgb *bits = reinterpret_cast<QRgb *>(frameImage.bits());
    const qsizetype stride = frameImage.bytesPerLine() / qsizetype(sizeof(QRgb));
    int first = W;
    int last = -1;
    int reach = 0;
    for (int c = 0; c < W; ++c) {
        const int was = previous[size_t(c)];
        const int now = drawnRows[size_t(c)];
        if (was == 0 && now == 0)
            continue;
        first = std::min(first, c);
        last = c;
        reach = std::max({reach, was, now});
        for (int k = now; k < was; ++k) {
            bits[qsizetype(y1 - k) * stride + c] = bg;
            bits[qsizetype(y2 + k) * stride + c] = bg;
        }
    }
    if (last >= 0)
        changed |= QRect(first, y1 - reach + 1, last - first + 1, 2 * reach) & frameImage.rect();

    if (scene)
        drawTitle(r);
}

void CoverFlowSoftwareRenderer::drawTitle(const QRect &centre)
{
    const int ci = scene->centerPlacement.index;
    if (!scene->captionShown || scene->titles.empty() || ci < 0 || ci >= int(scene->titles.size()))
        return;
    const QString &title = scene->titles[size_t(ci)];
    if (title.isEmpty())
        return;
    const int W = frameImage.width();
    const int H = frameImage.height();
    // Letters that follow the strip's height, in a band of their own at its foot.
    const int pixels = scene->captionPixels;
    if (pixels > 0 ? titleFont.pixelSize() != pixels : titleFont.pointSize() != 14) {
        if (pixels > 0)
            titleFont.setPixelSize(pixels);
        else
            titleFont.setPointSize(14);
        titleWidth = -1;
    }
    const QRect textRect =
        pixels > 0
            ? QRect(QPoint(10, H - scene->captionBand()), QPoint(W - 10, H - 1))
            : QRect(QPoint(10, (centre.height() / 100) * 90), QPoint(W - 10, centre.bottom()));
    const QRect area = textRect & frameImage.rect();
    if (area.isEmpty())
        return;
    // Laid out once per title and width; each frame only draws the glyphs.
    if (title != titleText || textRect.width() != titleWidth) {
        titleText = title;
        titleWidth = textRect.width();
        titleLayout.setText(title);
        titleLayout.setTextWidth(textRect.width());
        titleLayout.prepare(QTransform(), titleFont);
    }
    QPainter painter(&frameImage);
    painter.setPen(QColor(QRgb(0xffffffffu)));
    painter.setFont(titleFont);
    painter.setClipRect(area);
    painter.drawStaticText(textRect.topLeft(), titleLayout);
    titleArea = area;
    changed |= area;
}
