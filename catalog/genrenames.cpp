/*
 * Holds the genre tree and maps free text onto its spelling. The tree is flattened, stripped of
 * duplicates and indexed by case-folded name, and canonicalGenre looks names up in that index.
 * Genre lists go through normaliseGenres, which keeps unknown names, while free-form tags go
 * through genresForTags, which tries the tree first, then a synonym table, and drops the rest. The
 * index and the table are built on first use and then stay unchanged.
 */
#include "catalog/genrenames.h"

#include "catalog/textinput.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <vector>

namespace
{

// A top-level genre and its sub-genres. The pointers refer to string literals, so nothing here
// owns or frees text.
struct GenreGroup {
    const char *name;
    std::vector<const char *> children;
};

// The order matters, because genreTreeNames() returns the names just as they stand here. A name
// may occur in more than one group: "College" is under both Alternative and Public Radio, and
// "Talk" is a group as well as a child of Public Radio.
const std::vector<GenreGroup> &genreTree()
{
    static const std::vector<GenreGroup> tree = {
        {"Alternative",
         {"Adult Alternative",
          "Britpop",
          "Classic Alternative",
          "College",
          "Dancepunk",
          "Dream Pop",
          "Emo",
          "Goth",
          "Grunge",
          "Hardcore",
          "Indie Pop",
          "Indie Rock",
          "Industrial",
          "Lo-Fi",
          "Modern Rock",
          "New Wave",
          "Noise Pop",
          "Post-Punk",
          "Power Pop",
          "Punk",
          "Ska",
          "Xtreme"}},
        {"Blues",
         {"Acoustic Blues", "Cajun/Zydeco", "Chicago Blues", "Contemporary Blues", "Country Blues",
          "Delta Blues", "Electric Blues"}},
        {"Classical",
         {"Baroque", "Chamber", "Choral", "Classical Period", "Early Classical", "Impressionist",
          "Modern", "Opera", "Piano", "Romantic", "Symphony"}},
        {"Country",
         {"Alt-Country", "Americana", "Bluegrass", "Classic Country", "Contemporary Bluegrass",
          "Contemporary Country", "Honky Tonk", "Hot Country Hits", "Western"}},
        {"Decades", {"30s", "40s", "50s", "60s", "70s", "80s", "90s"}},
        {"Easy Listening",
         {"Exotica", "Light Rock", "Lounge", "Orchestral Pop", "Polka", "Space Age Pop"}},
        {"Electronic",
         {"Acid House", "Ambient",       "Big Beat", "Breakbeat", "Dance",      "Demo",    "Disco",
          "Downtempo",  "Drum and Bass", "Electro",  "Garage",    "Hard House", "House",   "IDM",
          "Jungle",     "Progressive",   "Techno",   "Trance",    "Tribal",     "Trip Hop"}},
        {"Folk",
         {"Alternative Folk", "Contemporary Folk", "Folk Rock", "New Acoustic", "Traditional Folk",
          "World Folk"}},
        {"Inspirational",
         {"Christian", "Christian Metal", "Christian Rap", "Christian Rock", "Classic Christian",
          "Contemporary Gospel", "Gospel", "Praise/Worship", "Sermons/Services", "Southern Gospel",
          "Traditional Gospel"}},
        {"International", {"African",          "Arabic",         "Asian",     "Bollywood",
                           "Brazilian",        "Caribbean",      "Celtic",    "Chinese",
                           "European",         "Filipino",       "French",    "Greek",
                           "Hawaiian/Pacific", "Hindi",          "Indian",    "Japanese",
                           "Jewish",           "Klezmer",        "Korean",    "Mediterranean",
                           "Middle Eastern",   "North American", "Russian",   "Soca",
                           "South American",   "Tamil",          "Worldbeat", "Zouk"}},
        {"Jazz",
         {"Acid Jazz", "Avant Garde", "Big Band", "Bop", "Classic Jazz", "Cool Jazz", "Fusion",
          "Hard Bop", "Latin Jazz", "Smooth Jazz", "Swing", "Vocal Jazz", "World Fusion"}},
        {"Latin",
         {"Bachata", "Banda", "Bossa Nova", "Cumbia", "Latin Dance", "Latin Pop",
          "Latin Rap/Hip-Hop", "Latin Rock", "Mariachi", "Merengue", "Ranchera", "Reggaeton",
          "Regional Mexican", "Salsa", "Tango", "Tejano", "Tropicalia"}},
        {"Metal",
         {"Black Metal", "Classic Metal", "Extreme Metal", "Grindcore", "Hair Metal", "Heavy Metal",
          "Metalcore", "Power Metal", "Progressive Metal", "Rap Metal"}},
        {"Misc", {}},
        {"New Age", {"Environmental", "Ethnic Fusion", "Healing", "Meditation", "Spiritual"}},
        {"Pop",
         {"Adult Contemporary", "Barbershop", "Bubblegum Pop", "Dance Pop", "Idols", "JPOP",
          "Oldies", "Soft Rock", "Teen Pop", "Top 40", "World Pop"}},
        {"Public Radio", {"College", "News", "Sports", "Talk"}},
        {"R&B/Urban",
         {"Classic R&B", "Contemporary R&B", "Doo Wop", "Funk", "Motown", "Neo-Soul", "Quiet Storm",
          "Soul", "Urban Contemporary"}},
        {"Rap",
         {"Alternative Rap", "Dirty South", "East Coast Rap", "Freestyle", "Gangsta Rap", "Hip Hop",
          "Mixtapes", "Old School", "Turntablism", "Underground Hip-Hop", "West Coast Rap"}},
        {"Reggae",
         {"Contemporary Reggae", "Dancehall", "Dub", "Pop-Reggae", "Ragga", "Reggae Roots",
          "Rock Steady"}},
        {"Rock",
         {"Adult Album Alternative", "British Invasion", "Classic Rock", "Garage Rock", "Glam",
          "Hard Rock", "Jam Bands", "Piano Rock", "Prog Rock", "Psychedelic", "Rock & Roll",
          "Rockabilly", "Singer/Songwriter", "Surf"}},
        {"Seasonal/Holiday",
         {"Anniversary", "Birthday", "Christmas", "Halloween", "Hanukkah", "Honeymoon", "Kwanzaa",
          "Valentine", "Wedding", "Winter"}},
        {"Soundtracks", {"Anime", "Kids", "Original Score", "Showtunes", "Video Game Music"}},
        {"Talk",
         {"BlogTalk", "Comedy", "Community", "Educational", "Government", "News", "Old Time Radio",
          "Other Talk", "Political", "Scanner", "Spoken Word", "Sports", "Technology"}},
        {"Themes", {"Adult",     "Best Of",    "Chill",         "Eclectic", "Experimental",
                    "Female",    "Heartache",  "Instrumental",  "LGBT",     "Love/Romance",
                    "Party Mix", "Patriotic",  "Rainy Day Mix", "Reality",  "Sexy",
                    "Shuffle",   "Travel Mix", "Tribute",       "Trippy",   "Work Mix"}},
    };
    return tree;
}

// Case-folded name to the tree's spelling, built once. Two names that differed only in case would
// share a key, and the later one would replace the earlier.
const QHash<QString, QString> &foldedNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        for (const QString &name : uniqueGenreNames())
            h.insert(name.toCaseFolded(), name);
        return h;
    }();
    return names;
}

} // namespace

QStringList genreTreeNames()
{
    QStringList names;
    for (const GenreGroup &group : genreTree()) {
        names.append(QString::fromUtf8(group.name));
        for (const char *child : group.children)
            names.append(QString::fromUtf8(child));
    }
    return names;
}

QStringList uniqueGenreNames()
{
    QStringList names = genreTreeNames();
    // Keeps the first occurrence, so "College" stays at its place under Alternative and the later
    // one goes.
    names.removeDuplicates();
    return names;
}

QString canonicalGenre(const QString &name)
{
    // A missing key gives a null QString, which callers test with isEmpty(). Just the ends are
    // trimmed: " hip hop " finds "Hip Hop", but two spaces between the words find nothing unless
    // the caller has run the text through foldTag first.
    return foldedNames().value(name.trimmed().toCaseFolded());
}

namespace
{

// Tags are compared folded: case ignored, runs of spaces as one.
QString foldTag(const QString &tag)
{
    return tag.simplified().toCaseFolded();
}

// The parsed synonym file together with the complaints about it. Problems are stored rather than
// printed, so a faulty line does not disturb a lookup and genreSynonymProblems() can return them
// later.
struct SynonymTable {
    QHash<QString, QStringList> genres; // folded tag -> genres of the tree
    QStringList problems;
};

const SynonymTable &synonyms()
{
    // The lambda runs on the first call and its result is kept for the life of the program. If the
    // file cannot be opened the table has no synonyms, so tags then match by genre name alone.
    static const SynonymTable table = [] {
        SynonymTable t;
        QFile file(QStringLiteral(":/tunecatch-catalog/genre-synonyms.csv"));
        if (!file.open(QIODevice::ReadOnly)) {
            t.problems.append(QStringLiteral("the built-in synonym table is missing"));
            return t;
        }
        int number = 0;
        bool header = true;
        for (const QByteArray &bytes : file.readAll().split('\n')) {
            // Counted before blank and comment lines are skipped, so that the numbers in the
            // messages match the lines of the file.
            ++number;
            // Trimming also removes the carriage return that splitting at '\n' leaves on files
            // with CRLF line ends.
            const QString line = QString::fromUtf8(bytes).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList fields;
            QString why;
            if (!splitCsvLine(line, &fields, &why)) {
                t.problems.append(QStringLiteral("line %1: %2").arg(number).arg(why));
                continue;
            }
            // The first line that can be split is used up as the header even when its text is
            // wrong, so it never becomes a synonym.
            if (header) {
                header = false;
                if (fields != QStringList{QStringLiteral("tag"), QStringLiteral("genres")})
                    t.problems.append(
                        QStringLiteral("line %1: expected the header tag,genres").arg(number));
                continue;
            }
            if (fields.size() != 2 || fields.at(0).isEmpty()) {
                t.problems.append(QStringLiteral("line %1: expected a tag and genres").arg(number));
                continue;
            }
            const QString tag = foldTag(fields.at(0));
            // The row is reported but still processed. A repeated tag takes the genres of its last
            // valid row, because insert() replaces the value; a tag that is itself a genre has no
            // effect, since genresForTags looks in the tree first.
            if (t.genres.contains(tag) || !canonicalGenre(tag).isEmpty())
                t.problems.append(QStringLiteral("line %1: \"%2\" is already a genre or a synonym")
                                      .arg(number)
                                      .arg(fields.at(0)));
            QStringList genres;
            for (const QString &name : fields.at(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString genre = canonicalGenre(name);
                // An unknown name costs itself, not the row: "Rock;Nonsense" is reported and still
                // maps the tag to Rock. A row left with no genre at all is not entered.
                if (genre.isEmpty())
                    t.problems.append(QStringLiteral("line %1: \"%2\" is not a genre of the tree")
                                          .arg(number)
                                          .arg(name.trimmed()));
                else if (!genres.contains(genre))
                    genres.append(genre);
            }
            if (genres.isEmpty())
                t.problems.append(QStringLiteral("line %1: no genre").arg(number));
            else
                t.genres.insert(tag, genres);
        }
        return t;
    }();
    return table;
}

} // namespace

// The order of first appearance is kept. The names "rock", "", " Rock" and "Foo" give Rock and
// Foo, with one warning. Since warn is called without a test, it must hold a function.
QStringList normaliseGenres(const QStringList &names, const std::function<void(QString)> &warn)
{
    QStringList genres;
    for (const QString &raw : names) {
        const QString name = raw.trimmed();
        if (name.isEmpty())
            continue;
        QString canonical = canonicalGenre(name);
        if (canonical.isEmpty()) {
            warn(QStringLiteral("unknown genre \"%1\" (not in the genre tree); kept").arg(name));
            canonical = name;
        }
        // Comes after the mapping, so different spellings of a known genre merge. Unknown names
        // are compared as written: "Foo" and "foo" both stay, while "Foo" twice warns twice and is
        // kept once.
        if (!genres.contains(canonical))
            genres.append(canonical);
    }
    return genres;
}

QStringList genresForTags(const QString &tags)
{
    QStringList genres;
    const auto add = [&](const QString &genre) {
        if (!genres.contains(genre))
            genres.append(genre);
    };
    // Directories separate tags with commas; some stations use semicolons instead.
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (const QString &raw : tags.split(separators)) {
        // Folding here gives the same form as the keys of the synonym table, and it also closes up
        // inner spaces before the lookup in the tree.
        const QString tag = foldTag(raw);
        if (tag.isEmpty())
            continue;
        const QString genre = canonicalGenre(tag);
        // A genre's own name wins over a synonym. For "ROCK, jazz;;rock" the result is Rock and
        // Jazz: the empty part is skipped and the second Rock is not added again.
        if (!genre.isEmpty()) {
            add(genre);
            continue;
        }
        // An unknown tag gives an empty list here, so it is dropped without a message.
        for (const QString &synonym : synonyms().genres.value(tag))
            add(synonym);
    }
    return genres;
}

QStringList genreSynonymProblems()
{
    // Loads the table if no tag lookup has done so yet.
    return synonyms().problems;
}
