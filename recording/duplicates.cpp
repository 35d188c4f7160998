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
    return SongFile::isPartialName(fileName) || withoutSuffix(fileName).endsWith(incompleteMark);
}

QString cleanedTitle(const QString &fileName)
{
    static const QRegularExpression counter(QStringLiteral(" \\(\\d+\\)$"));
    static const QRegularExpression stamp(
        QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d$"));
    QString stem = withoutSuffix(fileName);
    if (stem.endsWith(incompleteMark))
        stem.chop(incompleteMark.size());
    stem.remove(counter);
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
