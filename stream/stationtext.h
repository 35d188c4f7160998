#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Stations declare no character set for their titles and header texts. Text whose bytes are
// valid UTF-8 and hold a byte above 127 is read as UTF-8; anything else is read as Latin-1,
// which is what older servers send (accented Latin-1 text almost never forms valid UTF-8).
// A listener may name the encoding of a station instead; that choice then wins.

// One encoding a listener can choose for a station's titles: the name stored in the user's
// data and given to the converter, and the name shown in the menu.
struct TitleEncoding {
    QByteArray name;
    QString label;
};

// The encodings offered beside automatic reading, in menu order.
const QList<TitleEncoding> &titleEncodings();

// Whether the converter knows this encoding name (empty, for automatic, counts as known).
bool isKnownTitleEncoding(const QByteArray &name);

// The text of a station's bytes. encoding empty: the automatic rule above; "ISO-8859-1":
// Latin-1 exactly; any other name: that character set (an unknown name reads as automatic).
// cut: the bytes were cut off by the metadata block's end, so a UTF-8 character may have
// lost its tail; in automatic reading such a partial character is dropped when the rest is
// UTF-8. Bytes that are invalid in the chosen character set never vanish silently: in
// automatic reading they make the text Latin-1, elsewhere each becomes U+FFFD. The text
// comes out withoutControls.
QString decodeStationText(QByteArrayView bytes, const QByteArray &encoding = QByteArray(),
                          bool cut = false);

// Station text made fit to show, print, store and name files after: every run of C0 control
// characters (NUL, TAB, CR, LF and ESC among them) becomes one space, DEL and the C1 controls
// (U+0080 to U+009F) are removed. Everything else stays, the text after a NUL too.
QString withoutControls(const QString &text);

// The value of a metadata field (Name='value';) from a metadata block's bytes: the bytes
// between "Name='" and the next "';", or to the end of the block when no "';" follows (then
// *cut, when given, is set). No value when the block has no such field.
std::optional<QByteArray> metadataField(QByteArrayView block, QByteArrayView name,
                                        bool *cut = nullptr);

// A metadata block read: the title (decoded as above) and the artwork address the station
// announced with it (StreamUrl, only when it is an absolute http or https address).
struct MetadataTitle {
    QString title;
    QUrl artwork;
};
// No value when the block has no StreamTitle field.
std::optional<MetadataTitle> readMetadataTitle(QByteArrayView block,
                                               const QByteArray &encoding = QByteArray());
