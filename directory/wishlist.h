#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One wish: an artist, a title, or both (an empty field matches anyone or anything), with
// words that rule a station title out ("live", "remix").
struct WishEntry {
    qint64 id = 0; // the row's number in the store; 0 before it is kept
    QString artist;
    QString title;
    QStringList exclusions;
    // A song already kept is kept again.
    bool again = false;

    bool operator==(const WishEntry &o) const
    {
        return artist == o.artist && title == o.title && exclusions == o.exclusions &&
               again == o.again;
    }
    bool operator!=(const WishEntry &o) const { return !(*this == o); }
};

namespace Wishlist
{

// The words of a text as they are compared: accents taken off (by compatibility
// decomposition, so "ﬁ" is "fi" too), case folded, cut at every character that is not a letter,
// a digit or a mark. "Beyoncé & Jay-Z" gives beyonce, jay, z.
QStringList words(const QString &text);

// The artist and title of a song as the wishlist compares them: words() of each. The key of a
// song kept already (the same artist and title, whatever their case, accents and punctuation).
QString songKey(const QString &artist, const QString &title);

// A line of the text form that could not be read.
struct LineError {
    int line = 0; // from 1
    QString message;
};

struct Parsed {
    QList<WishEntry> entries;
    QList<LineError> errors;
};

// The text form, UTF-8, one entry a line: "Artist - Title", "Artist" alone (every song by the
// artist) or "* - Title" (the title by anyone), each optionally followed by exclusions
// (" !live !remix") and "+again" (keep it also when it was kept before). A line whose first
// character other than a space is '#' is a comment; empty lines are skipped. A line that is
// not UTF-8, holds no word to match, or whose exclusion has no word, is reported by its number
// and left out; the others are read.
Parsed parse(const QByteArray &text);
// One entry as a line of the text form (no line break); parse() reads it back as it was.
QString line(const WishEntry &entry);
// Every entry, one line each, as UTF-8 with a heading comment.
QByteArray toText(const QList<WishEntry> &entries);

// Finds the entries a station title matches. The title is split into artist and title as
// the song's tags are (SongTags::splitTitle); an entry's artist words must stand as a run of
// whole words in the artist, its title words likewise in the title, and none of its exclusions
// anywhere in the station title. A title without " - " has no artist: only title entries can
// match it. A title without words matches nothing.
class Matcher final
{
public:
    Matcher() = default;
    explicit Matcher(const QList<WishEntry> &entries);

    bool isEmpty() const { return wishes.isEmpty(); }
    // The first entry the station title matches, or null.
    const WishEntry *match(const QString &streamTitle) const;

private:
    struct Wish {
        WishEntry entry;
        QStringList artist;
        QStringList title;
        QList<QStringList> exclusions;
    };
    QList<Wish> wishes;
};

} // namespace Wishlist
