/*
 * Turns wishlist text into entries and back, and finds the first entry that a station title
 * fulfils. Wishes and station titles both go through words(), so they are compared as lists of
 * folded words and not as raw text. parse() and line() are counterparts, and line() runs parse()
 * on its own output to see whether the short form reads back correctly. A Matcher cuts its wishes
 * into words once, when it is made, and match() reuses them for each title.
 */
#include "directory/wishlist.h"

#include "recording/songtags.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace Wishlist
{

namespace
{

const QString anyone = QStringLiteral("*");
const QString againMark = QStringLiteral("+again");
// The spaces belong to the separator, so the hyphen in "Jay-Z" does not split a line.
const QString separator = QStringLiteral(" - ");

QString tr(const char *text)
{
    return QCoreApplication::translate("Wishlist", text);
}

// An apostrophe joins the word it stands in ("Don't" is "dont"), as people type it either way.
bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool isWordCharacter(QChar::Category category)
{
    switch (category) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// Whether needle stands in haystack as a run of whole words.
bool containsRun(const QStringList &haystack, const QStringList &needle)
{
    // An empty needle counts as not found, so callers test for an empty artist or title themselves
    // before asking.
    if (needle.isEmpty() || needle.size() > haystack.size())
        return false;
    // Each start is tried afresh: for love, me in love, love, me the run fails at 0 and is found
    // at 1.
    for (qsizetype at = 0; at + needle.size() <= haystack.size(); ++at) {
        qsizetype i = 0;
        while (i < needle.size() && haystack[at + i] == needle[i])
            ++i;
        if (i == needle.size())
            return true;
    }
    return false;
}

// The last word of text split off at white space; empty when text has none left.
QString takeLastToken(QString *text)
{
    // "Song !live" gives the token "!live" and leaves "Song " with its space, which the next call
    // trims.
    const QString trimmed = text->trimmed();
    qsizetype at = trimmed.size();
    while (at > 0 && !trimmed[at - 1].isSpace())
        --at;
    const QString token = trimmed.mid(at);
    *text = trimmed.left(at);
    return token;
}

} // namespace

QStringList words(const QString &text)
{
    QStringList found;
    QString word;
    // Decomposition turns "é" into "e" and a separate accent, which the loop below can then skip.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    const auto flush = [&] {
        if (!word.isEmpty())
            found << word.toCaseFolded();
        word.clear();
    };
    // Goes by whole code points, so a letter stored as a surrogate pair is classified as one
    // character.
    for (const char32_t c : decomposed.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Skipped without ending the word: "Don't" stays one word, while the hyphen of "Jay-Z"
        // reaches flush() and makes two.
        if (isMark(category) || isApostrophe(c))
            continue;
        if (isWordCharacter(category))
            word += QString::fromUcs4(&c, 1);
        else
            flush();
    }
    // The last word has no separator after it to end it.
    flush();
    return found;
}

QString songKey(const QString &artist, const QString &title)
{
    // The control character between the halves cannot occur in a word, so artist "a b" with title
    // "c" and artist "a" with title "b c" get different keys.
    return words(artist).join(QLatin1Char(' ')) + QLatin1Char('\x1f') +
           words(title).join(QLatin1Char(' '));
}

Parsed parse(const QByteArray &text)
{
    Parsed parsed;
    QByteArray bytes = text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int number = int(n + 1);
        QByteArray raw = lines[n];
        // Lines that end in CR LF are read like those that end in LF.
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new decoder for each line keeps a bad byte from affecting the lines after it.
        QStringDecoder decode(QStringDecoder::Utf8);
        QString rest = decode(raw);
        if (decode.hasError()) {
            parsed.errors << LineError{number, tr("The line is not UTF-8 text.")};
            continue;
        }
        // A byte order mark inside the text is no part of any name.
        rest.remove(QChar(0xFEFF));
        rest = rest.trimmed();
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('#')))
            continue;

        WishEntry entry;
        QString error;
        // Exclusions and "+again" close the line, in any order.
        for (;;) {
            // The token is taken from a copy, so the one that ends the loop stays in rest. "Abba -
            // Waterloo !live +again" gives up "+again", then "!live", and stops at "Waterloo".
            QString before = rest;
            const QString token = takeLastToken(&before);
            if (token == againMark) {
                entry.again = true;
            } else if (token.startsWith(QLatin1Char('!'))) {
                const QString excluded = token.mid(1);
                // The error is only noted here and the loop goes on; the whole line is reported
                // and left out further down. "!" and "!?" both end up here.
                if (words(excluded).isEmpty())
                    error = tr("\"%1\" excludes no word.").arg(token);
                else
                    entry.exclusions.prepend(excluded);
            } else {
                // An empty token stops here too: a line of just "+again" leaves nothing in rest
                // and is then reported as naming no artist or title.
                break;
            }
            rest = before;
        }
        rest = rest.trimmed();
        // The first separator counts: "A - B - C" is artist "A" and title "B - C".
        const qsizetype at = rest.indexOf(separator);
        QString artist = at < 0 ? rest : rest.left(at).trimmed();
        QString title = at < 0 ? QString() : rest.mid(at + separator.size()).trimmed();
        if (artist == anyone)
            artist.clear();
        // "* - *" clears both fields and so is refused below as a line that names nothing.
        if (title == anyone)
            title.clear();
        if (error.isEmpty()) {
            if (artist.isEmpty() && title.isEmpty())
                error = tr("The line names no artist or title to look for.");
            else if (!artist.isEmpty() && words(artist).isEmpty())
                error = tr("The artist \"%1\" holds no word to look for.").arg(artist);
            else if (!title.isEmpty() && words(title).isEmpty())
                error = tr("The title \"%1\" holds no word to look for.").arg(title);
        }
        if (!error.isEmpty()) {
            parsed.errors << LineError{number, error};
            continue;
        }
        entry.artist = artist;
        entry.title = title;
        parsed.entries << entry;
    }
    return parsed;
}

QString line(const WishEntry &entry)
{
    // Exclusions keep their order, since operator== compares them as a list.
    QString suffix;
    for (const QString &excluded : entry.exclusions)
        suffix += QStringLiteral(" !") + excluded;
    if (entry.again)
        suffix += QLatin1Char(' ') + againMark;
    if (entry.artist.isEmpty())
        return anyone + separator + entry.title + suffix;
    if (!entry.title.isEmpty())
        return entry.artist + separator + entry.title + suffix;
    // An artist whose last word would read as an exclusion (or "+again") is written as
    // "Artist - *", which reads back as the artist alone.
    const QString alone = entry.artist + suffix;
    // For the artist "Wham !" the short form fails to parse, because "!" reads as an exclusion
    // without a word, so "Wham ! - *" is written. The comparison leaves out id, which parse() does
    // not set.
    const Parsed read = parse(alone.toUtf8());
    if (read.errors.isEmpty() && read.entries.size() == 1 && read.entries.first() == entry)
        return alone;
    return entry.artist + separator + anyone + suffix;
}

QByteArray toText(const QList<WishEntry> &entries)
{
    // Begins with '#', so parse() skips it as a comment.
    QString text = QStringLiteral("# Tunecatch wishlist: Artist - Title, Artist, or * - Title; "
                                  "!word excludes, +again keeps repeats\n");
    for (const WishEntry &entry : entries)
        text += line(entry) + QLatin1Char('\n');
    return text.toUtf8();
}

Matcher::Matcher(const QList<WishEntry> &entries)
{
    for (const WishEntry &entry : entries) {
        Wish wish{entry, words(entry.artist), words(entry.title), {}};
        // match() skips the test for an empty field, so a wish with neither artist nor title words
        // would match every title.
        if (wish.artist.isEmpty() && wish.title.isEmpty())
            continue;
        for (const QString &excluded : entry.exclusions) {
            const QStringList excludedWords = words(excluded);
            if (!excludedWords.isEmpty())
                wish.exclusions << excludedWords;
        }
        wishes << wish;
    }
}

// The pointer leads into this matcher's own list and is valid only as long as that list is.
const WishEntry *Matcher::match(const QString &streamTitle) const
{
    // Exclusions are looked for in the words of the whole title, whichever side of the split they
    // stand on.
    const QStringList all = words(streamTitle);
    if (all.isEmpty() || wishes.isEmpty())
        return nullptr;
    const SongTags::ArtistTitle split = SongTags::splitTitle(streamTitle);
    const QStringList artist = words(split.artist);
    const QStringList title = words(split.title);
    // Wishes are tried in list order. One that is excluded does not end the search: "Abba -
    // Waterloo (Live)" passes over "Abba !live" and can still match a later "* - Waterloo".
    for (const Wish &wish : wishes) {
        if (!wish.artist.isEmpty() && !containsRun(artist, wish.artist))
            continue;
        if (!wish.title.isEmpty() && !containsRun(title, wish.title))
            continue;
        bool excluded = false;
        for (const QStringList &words : wish.exclusions)
            excluded = excluded || containsRun(all, words);
        if (!excluded)
            return &wish.entry;
    }
    return nullptr;
}

} // namespace Wishlist
