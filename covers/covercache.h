#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A folder of scaled covers, one JPEG per title key, bounded in bytes. Covers are kept
// scaled rather than as downloaded so that a repeat costs no request at all (the key is the
// title, not an image address) and the folder stays small; the oldest used files go first.
class CoverCache
{
public:
    // An empty folder or a bound of 0 or less switches the cache off.
    void setLocation(const QString &folder, qint64 maxBytes);
    bool isEnabled() const { return !folder.isEmpty() && maxBytes > 0; }

    // The file of a cached cover, marked as just used; empty when there is none.
    QString find(const QString &key) const;
    // Saves the cover and evicts the least recently used files past the bound. The saved
    // file, or empty when it could not be saved or is alone larger than the bound.
    QString store(const QString &key, const QImage &cover);
    // The same for a cover made JPEG by encode().
    QString store(const QString &key, const QByteArray &jpeg);
    void remove(const QString &key);

    // The cover as the cache keeps it: JPEG, transparent parts flattened onto white. Empty
    // for a null image.
    static QByteArray encode(const QImage &cover);

private:
    QString pathFor(const QString &key) const;
    void evict(const QString &newest);

    QString folder;
    qint64 maxBytes = 0;
};
