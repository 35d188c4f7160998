#!/usr/bin/env python3
"""Writes resources/genres.xml, the two-level genre tree compiled into the program, and
app/genrenames.h, the same names for the translators (lupdate reads them there; the genre
tree shows each name translated in context "Genre").

The names follow the outside station directory's genre scheme, which the station
catalogue uses to tag its stations, so they must stay exactly as written here. The file
keeps its historical form: UTF-8, CRLF line ends, tab indents, every sub-genre an empty
start/end tag pair.
"""
import os
import sys
from xml.sax.saxutils import quoteattr

GENRES = [
    ("Alternative", ["Adult Alternative", "Britpop", "Classic Alternative", "College", "Dancepunk",
                     "Dream Pop", "Emo", "Goth", "Grunge", "Hardcore", "Indie Pop", "Indie Rock",
                     "Industrial", "Lo-Fi", "Modern Rock", "New Wave", "Noise Pop", "Post-Punk",
                     "Power Pop", "Punk", "Ska", "Xtreme"]),
    ("Blues", ["Acoustic Blues", "Cajun/Zydeco", "Chicago Blues", "Contemporary Blues",
               "Country Blues", "Delta Blues", "Electric Blues"]),
    ("Classical", ["Baroque", "Chamber", "Choral", "Classical Period", "Early Classical",
                   "Impressionist", "Modern", "Opera", "Piano", "Romantic", "Symphony"]),
    ("Country", ["Alt-Country", "Americana", "Bluegrass", "Classic Country",
                 "Contemporary Bluegrass", "Contemporary Country", "Honky Tonk",
                 "Hot Country Hits", "Western"]),
    ("Decades", ["30s", "40s", "50s", "60s", "70s", "80s", "90s"]),
    ("Easy Listening", ["Exotica", "Light Rock", "Lounge", "Orchestral Pop", "Polka",
                        "Space Age Pop"]),
    ("Electronic", ["Acid House", "Ambient", "Big Beat", "Breakbeat", "Dance", "Demo", "Disco",
                    "Downtempo", "Drum and Bass", "Electro", "Garage", "Hard House", "House",
                    "IDM", "Jungle", "Progressive", "Techno", "Trance", "Tribal", "Trip Hop"]),
    ("Folk", ["Alternative Folk", "Contemporary Folk", "Folk Rock", "New Acoustic",
              "Traditional Folk", "World Folk"]),
    ("Inspirational", ["Christian", "Christian Metal", "Christian Rap", "Christian Rock",
                       "Classic Christian", "Contemporary Gospel", "Gospel", "Praise/Worship",
                       "Sermons/Services", "Southern Gospel", "Traditional Gospel"]),
    ("International", ["African", "Arabic", "Asian", "Bollywood", "Brazilian", "Caribbean",
                       "Celtic", "Chinese", "European", "Filipino", "French", "Greek",
                       "Hawaiian/Pacific", "Hindi", "Indian", "Japanese", "Jewish", "Klezmer",
                       "Korean", "Mediterranean", "Middle Eastern", "North American", "Russian",
                       "Soca", "South American", "Tamil", "Worldbeat", "Zouk"]),
    ("Jazz", ["Acid Jazz", "Avant Garde", "Big Band", "Bop", "Classic Jazz", "Cool Jazz",
              "Fusion", "Hard Bop", "Latin Jazz", "Smooth Jazz", "Swing", "Vocal Jazz",
              "World Fusion"]),
    ("Latin", ["Bachata", "Banda", "Bossa Nova", "Cumbia", "Latin Dance", "Latin Pop",
               "Latin Rap/Hip-Hop", "Latin Rock", "Mariachi", "Merengue", "Ranchera",
               "Reggaeton", "Regional Mexican", "Salsa", "Tango", "Tejano", "Tropicalia"]),
    ("Metal", ["Black Metal", "Classic Metal", "Extreme Metal", "Grindcore", "Hair Metal",
               "Heavy Metal", "Metalcore", "Power Metal", "Progressive Metal", "Rap Metal"]),
    ("Misc", []),
    ("New Age", ["Environmental", "Ethnic Fusion", "Healing", "Meditation", "Spiritual"]),
    ("Pop", ["Adult Contemporary", "Barbershop", "Bubblegum Pop", "Dance Pop", "Idols", "JPOP",
             "Oldies", "Soft Rock", "Teen Pop", "Top 40", "World Pop"]),
    ("Public Radio", ["College", "News", "Sports", "Talk"]),
    ("R&B/Urban", ["Classic R&B", "Contemporary R&B", "Doo Wop", "Funk", "Motown", "Neo-Soul",
                   "Quiet Storm", "Soul", "Urban Contemporary"]),
    ("Rap", ["Alternative Rap", "Dirty South", "East Coast Rap", "Freestyle", "Gangsta Rap",
             "Hip Hop", "Mixtapes", "Old School", "Turntablism", "Underground Hip-Hop",
             "West Coast Rap"]),
    ("Reggae", ["Contemporary Reggae", "Dancehall", "Dub", "Pop-Reggae", "Ragga",
                "Reggae Roots", "Rock Steady"]),
    ("Rock", ["Adult Album Alternative", "British Invasion", "Classic Rock", "Garage Rock",
              "Glam", "Hard Rock", "Jam Bands", "Piano Rock", "Prog Rock", "Psychedelic",
              "Rock & Roll", "Rockabilly", "Singer/Songwriter", "Surf"]),
    ("Seasonal/Holiday", ["Anniversary", "Birthday", "Christmas", "Halloween", "Hanukkah",
                          "Honeymoon", "Kwanzaa", "Valentine", "Wedding", "Winter"]),
    ("Soundtracks", ["Anime", "Kids", "Original Score", "Showtunes", "Video Game Music"]),
    ("Talk", ["BlogTalk", "Comedy", "Community", "Educational", "Government", "News",
              "Old Time Radio", "Other Talk", "Political", "Scanner", "Spoken Word", "Sports",
              "Technology"]),
    ("Themes", ["Adult", "Best Of", "Chill", "Eclectic", "Experimental", "Female", "Heartache",
                "Instrumental", "LGBT", "Love/Romance", "Party Mix", "Patriotic",
                "Rainy Day Mix", "Reality", "Sexy", "Shuffle", "Travel Mix", "Tribute", "Trippy",
                "Work Mix"]),
]


def render():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>', "<genres>"]
    for name, subs in GENRES:
        lines.append("\t<genre name=%s>" % quoteattr(name))
        for sub in subs:
            lines.append("\t\t<genre name=%s></genre>" % quoteattr(sub))
        lines.append("\t</genre>")
    lines.append("</genres>")
    return "".join(line + "\r\n" for line in lines)


def render_names():
    lines = [
        "// Written by scripts/make-genres.py from its genre table: edit the table and run it.",
        "#pragma once",
        "",
        "#include <QtGlobal>",
        "",
        "// Every genre name of resources/genres.xml, for the translators (context \"Genre\").",
        "inline constexpr const char *genreNames[] = {",
    ]
    for name, subs in GENRES:
        for genre in [name] + subs:
            lines.append('    QT_TRANSLATE_NOOP("Genre", "%s"),' % genre.replace("\\", "\\\\").replace('"', '\\"'))
    lines.append("};")
    return "".join(line + "\n" for line in lines)


def main():
    top = len(GENRES)
    subs = sum(len(s) for _, s in GENRES)
    if (top, subs) != (25, 276):
        sys.exit("genre table has %d top-level and %d sub-genres, expected 25 and 276" % (top, subs))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "genres.xml")
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write(render())
    names = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "genrenames.h")
    with open(names, "w", encoding="utf-8", newline="") as f:
        f.write(render_names())


if __name__ == "__main__":
    main()
