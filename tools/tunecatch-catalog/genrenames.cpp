/*
 * Holds a fixed two-level genre table and answers three questions from it: the full list in tree
 * order, the distinct names, and the tree's spelling of a name typed in another case. Data flows
 * one way, from the table to the flat list, then to the list without repeats, then to a hash keyed
 * by case-folded name. The table and the hash are function-local statics, built on first use and
 * unchanged afterwards, so there is no setup call to make. The two lists are built anew on each
 * call.
 */
#include "genrenames.h"

#include <QHash>
#include <vector>

namespace
{

// One top-level genre with its sub-genres. The pointers refer to string literals, which live as
// long as the program, so nothing here owns or frees text.
struct GenreGroup {
    const char *name;
    // May be empty, as for Misc, which then adds just its own name to the flat list.
    std::vector<const char *> children;
};

// The order of groups and children is part of the result, because the flat list follows it. A name
// may stand in more than one place: College is under Alternative and Public Radio, and Talk is
// both a child of Public Radio and a group of its own.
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

// Maps each case-folded name to the tree's spelling, for example "hip hop" to "Hip Hop". The first
// call fills the hash through uniqueGenreNames(), so that function must not call back into this
// one while the static is being initialised.
const QHash<QString, QString> &foldedNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> h;
        // Two names that differed only in case would both get here, since removeDuplicates()
        // compares exactly, and the later one would replace the earlier under the shared key.
        for (const QString &name : uniqueGenreNames())
            h.insert(name.toCaseFolded(), name);
        return h;
    }();
    return names;
}

} // namespace

// Flattens the table by putting each group's name before its children, so Blues is followed by
// Acoustic Blues. Repeated names are kept.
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
    // Keeps the first occurrence of each name. Talk therefore holds its place as a child of Public
    // Radio, and the later top-level Talk is dropped.
    names.removeDuplicates();
    return names;
}

// Blanks are trimmed at the ends only, and punctuation counts: " hip hop " gives "Hip Hop", while
// "hip-hop" matches nothing and gives an empty string.
QString canonicalGenre(const QString &name)
{
    return foldedNames().value(name.trimmed().toCaseFolded());
}
