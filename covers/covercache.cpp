/*
 * Keeps encoded covers as files in one folder, with each file's modification time as the record of
 * its last use. A lookup refreshes that time, and a save deletes files from the oldest time on
 * until the sizes add up to no more than the bound. An image to be saved is first encoded, then
 * handed to the overload taking bytes, which writes, evicts and reports the path. The object holds
 * only the folder and the bound, so a copy of it works on the same files.
 */
#include "covers/covercache.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace
{
constexpr int JpegQuality = 90;
const QString Suffix = QStringLiteral(".jpg");
} // namespace

void CoverCache::setLocation(const QString &path, qint64 capBytes)
{
    folder = path;
    maxBytes = capBytes;
}

QString CoverCache::pathFor(const QString &key) const
{
    return folder + u'/' + key + Suffix;
}

QString CoverCache::find(const QString &key) const
{
    if (!isEnabled() || key.isEmpty())
        return QString();
    QFile file(pathFor(key));
    // Opened for append, which changes nothing in it, only to set its time; never created.
    if (!file.open(QIODevice::Append | QIODevice::ExistingOnly))
        return QString();
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return file.fileName();
}

QByteArray CoverCache::encode(const QImage &cover)
{
    if (cover.isNull())
        return QByteArray();
    // JPEG has no alpha: flatten onto white rather than let transparent parts turn black.
    QImage flat = cover;
    if (flat.hasAlphaChannel()) {
        flat = QImage(cover.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QImage source = cover.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < flat.height(); ++y) {
            auto *out = reinterpret_cast<QRgb *>(flat.scanLine(y));
            const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            for (int x = 0; x < flat.width(); ++x) {
                const int a = qAlpha(in[x]);
                // The source is premultiplied, so putting it on white only adds the uncovered
                // share 255 - a. Pure red at alpha 128 is held as (128, 0, 0) and comes out as
                // (255, 127, 127).
                out[x] =
                    qRgb(qRed(in[x]) + 255 - a, qGreen(in[x]) + 255 - a, qBlue(in[x]) + 255 - a);
            }
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "JPEG", JpegQuality))
        return QByteArray();
    return jpeg;
}

QString CoverCache::store(const QString &key, const QImage &cover)
{
    if (!isEnabled() || key.isEmpty())
        return QString();
    return store(key, encode(cover));
}

QString CoverCache::store(const QString &key, const QByteArray &jpeg)
{
    if (!isEnabled() || key.isEmpty() || jpeg.isEmpty() || !QDir().mkpath(folder))
        return QString();
    // QSaveFile writes beside the target and replaces it on commit, so a failed write leaves an
    // earlier cover of this key as it was.
    QSaveFile file(pathFor(key));
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit())
        return QString();
    const QString path = pathFor(key);
    evict(path);
    // A cover larger than the bound is deleted by the eviction it set off, so the path is reported
    // only if the file is still there.
    return QFileInfo::exists(path) ? path : QString();
}

void CoverCache::remove(const QString &key)
{
    if (isEnabled() && !key.isEmpty())
        QFile::remove(pathFor(key));
}

void CoverCache::evict(const QString &newest)
{
    QFileInfoList files = QDir(folder).entryInfoList({QLatin1Char('*') + Suffix}, QDir::Files);
    qint64 total = 0;
    for (const QFileInfo &info : files)
        total += info.size();
    // Oldest first; the file just written goes last whatever its time says.
    std::sort(files.begin(), files.end(), [&newest](const QFileInfo &a, const QFileInfo &b) {
        // This compares path text, so the folder listing and pathFor have to spell a path the same
        // way.
        const bool aNew = a.filePath() == newest;
        const bool bNew = b.filePath() == newest;
        if (aNew != bNew)
            return bNew;
        return a.lastModified() < b.lastModified();
    });
    for (const QFileInfo &info : std::as_const(files)) {
        if (total <= maxBytes)
            break;
        // A file that cannot be deleted still counts towards the total, and the loop makes room
        // with the next newer one instead.
        if (QFile::remove(info.filePath()))
            total -= info.size();
    }
}
