// Feeds arbitrary files to the wishlist's text form, and every entry read to the matcher.
#include "directory/wishlist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const Wishlist::Parsed parsed = Wishlist::parse(text);
    const int lines = int(text.count('\n')) + 1;
    for (const Wishlist::LineError &error : parsed.errors) {
        if (error.line < 1 || error.line > lines || error.message.isEmpty())
            std::abort();
    }
    if (parsed.entries.size() + parsed.errors.size() > lines)
        std::abort();
    // Every entry read is written back as a line that reads as the same entry: an export
    // imports as it was.
    for (const WishEntry &entry : parsed.entries) {
        if (entry.artist.isEmpty() && entry.title.isEmpty())
            std::abort();
        const Wishlist::Parsed again = Wishlist::parse(Wishlist::line(entry).toUtf8());
        if (!again.errors.isEmpty() || again.entries.size() != 1 || again.entries.first() != entry)
            std::abort();
    }
    const Wishlist::Matcher matcher(parsed.entries);
    const QString title = QString::fromUtf8(text);
    if (const WishEntry *found = matcher.match(title)) {
        if (!parsed.entries.contains(*found))
            std::abort();
    }
    return 0;
}
