#include "recording/duplicates.h"

#include "recording/songfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Duplicates
{

namespace
{
const QString incompleteMark = QStringLiteral(".incomplete");

QString withoutSuffix(const QString &fileName)
{
    QString stem = fileName;
    stem.chop(SongFile::songSuffixOf(fileName).size());
    return stem;
}

// " (N)" that SongFile::uniquePath puts before the suffix.
const QRegularExpression &counter()
{
    static const QRegularExpression pattern(QStringLiteral(" \\(\\d+\\)$"));
    return pattern;
}

QStringList songPatterns()
{
    QStringList patterns;
    for (const QString &suffix : SongFile::songSuffixes())
        patterns.append(u'*' + suffix);
    return patterns;
}
} // namespace

bool isIncomplete(const QString &fileName)
{
    // "NAME.incomplete (2).mp3" when the incomplete name was taken.
    return SongFile::isPartialName(fileName) ||
           withoutSuffix(fileName).remove(counter()).endsWith(incompleteMark);
}

QString cleanedTitle(const QString &fileName)
{
    static const QRegularExpression stamp(
        QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d$"));
    QString stem = withoutSuffix(fileName);
    stem.remove(counter());
    if (stem.endsWith(incompleteMark))
        stem.chop(incompleteMark.size());
    stem.remove(counter());
    stem.remove(stamp);
    return stem;
}

bool isDuplicate(const QString &folder, const QString &title, const QString &ownPath)
{
    if (title.isEmpty())
        return false;
    // Compared through the file system, so that another spelling of the own path (a
    // symbolic link, "./", a doubled slash) still counts as the own file.
    const QFileInfo own(ownPath);
    // Name filters match regardless of case unless QDir::CaseSensitive is given.
    const QFileInfoList files =
        QDir(folder).entryInfoList(songPatterns(), QDir::Files | QDir::Readable);
    for (const QFileInfo &file : files) {
        if (own.exists() ? file.canonicalFilePath() == own.canonicalFilePath()
                         : file.absoluteFilePath() == own.absoluteFilePath())
            continue;
        if (isIncomplete(file.fileName()))
            continue;
        if (cleanedTitle(file.fileName()) == title)
            return true;
    }
    return false;
}

} // namespace Duplicates
