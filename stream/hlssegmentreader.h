#pragma once

#include <QByteArray>
#include <QByteArrayView>

extern "C" {
#include <libavformat/avio.h>
}

// Stands between the HLS demuxer and every connection it opens but the first to the
// station's address. A playlist is read whole first and handed on as the owner's
// readPlaylist returns it. A segment the playlists listed is left out (it reads as empty)
// when the owner knows it as handed on already; a segment's ID3 tag (packed audio) is read on
// its way through and given to the owner, since the demuxer itself reports only the first
// segment's tag once the tags carry timestamps. The tag reaches the owner inside the read
// that opens the segment, so before its first frame. Options (the address a redirect
// reached, cookies) are asked of the connection inside.
class HlsSegmentReader final
{
public:
    // What the reader asks of the demuxer that opened the connection (on its thread).
    class Owner
    {
    public:
        // The playlist to hand on for what address (reached, after redirects, when known)
        // answered; false refuses the station.
        virtual bool readPlaylist(const QByteArray &address, const QByteArray &reached,
                                  QByteArray *body) = 0;
        // Whether a segment the lists named, with these first bytes, was handed on already.
        virtual bool deliveredBefore(QByteArrayView address, const QByteArray &head) = 0;
        // The ID3 tag a segment starts with.
        virtual void tagRead(QByteArrayView tag) = 0;

    protected:
        ~Owner() = default;
    };

    static constexpr int BufferSize = 32768;
    // Playlists longer than this are handed on as they come, unread.
    static constexpr qsizetype MaxPlaylistBytes = 4 * 1024 * 1024;
    // The first bytes by which a segment is known again.
    static constexpr int FingerprintBytes = 8192;

    // Whether an address may name a segment (not a playlist), whose tag is read.
    static bool mayStartWithTag(const char *address);
    // Puts a reader in front of *pb; false when out of memory (*pb is left as it was).
    static bool wrap(Owner *owner, AVIOContext **pb, const char *address, bool playlist);
    // The connection a reader stands in front of, after freeing the reader; pb itself when it
    // is no reader's.
    static AVIOContext *unwrap(AVIOContext *pb);

private:
    HlsSegmentReader() = default;
    Q_DISABLE_COPY(HlsSegmentReader)

    static HlsSegmentReader *of(AVIOContext *pb);
    static void *innerContext(void *obj, void *prev);
    static const AVClass *readerClass();
    static int read(void *opaque, uint8_t *buf, int size);
    bool readAhead(qsizetype limit);
    int start();
    void watch(const uint8_t *bytes, int n);
    void finish();

    Owner *owner = nullptr;
    AVIOContext *inner = nullptr;
    QByteArray address;
    bool playlist = false;
    bool started = false;
    bool empty = false;
    // Bytes read ahead of the demuxer, handed on from served.
    QByteArray ahead;
    qsizetype served = 0;
    QByteArray head;
    bool done = false;
};
