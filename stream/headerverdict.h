#pragma once

#include "stream/shoutcastheader.h"

#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

// What the stream knows beside the header when it judges an answer.
struct JudgeContext {
    // The address the answer came from; a relative redirect location is resolved against it.
    QUrl url;
    // "HTTP/1.0 200" and "HTTP/1.1 200" are judged like "ICY 200".
    bool acceptHttp = false;
    // Redirects followed so far in the life of the stream.
    int redirects = 0;
    // AAC (audio/aac, audio/aacp, audio/x-aac) is played as well as MP3.
    bool acceptAac = false;
};

// The judgement of one response header: play it, follow it elsewhere, or refuse it. The
// stream only carries it out.
struct HeaderVerdict {
    // Largest audio run between two metadata blocks that is buffered whole.
    static constexpr qint64 MaxMetaInt = 1024 * 1024;
    // Redirects followed in the life of one stream.
    static constexpr int MaxRedirects = 3;

    enum class Action {
        Accept,   // play the body with metaInt and chunked
        Redirect, // connect again to target
        Refuse,   // stop
    };
    // What the first bytes of an accepted body must show before anything is handed out.
    enum class BodyCheck {
        None,
        Adts,     // a generic or missing content type: AAC when the bytes are ADTS frames
        Playlist, // an HLS playlist type: the body must start with "#EXTM3U"
        Ogg,      // an Ogg type, or a generic one without the AAC option: the body's first
                  // page names the codec (oggCodecAtStart); Vorbis and Opus play with the Ogg
                  // option, anything else is refused by that name
    };
    enum class Reason {
        None,
        WrongContentType,
        MetaIntTooLarge,
        UnsupportedCoding,
        WebServerAnswer,
        UnusableRedirect,
        NotPlayable, // any other status, or one redirect too many
    };

    Action action = Action::Refuse;
    Reason reason = Reason::NotPlayable;
    // The answer is a stream the player takes up: Playing is reported before anything else,
    // also when a later check refuses it.
    bool playing = false;
    // Accept: the interval between metadata blocks (0: audio alone) and the transfer coding.
    qint64 metaInt = 0;
    bool chunked = false;
    // Accept: the audio is AAC in ADTS frames (else MP3).
    bool aac = false;
    // Accept: what the body's first bytes are checked for (judgeBodyStart) before it plays.
    BodyCheck check = BodyCheck::None;
    // Redirect: where to.
    QUrl target;
    // Redirects counted after this answer.
    int redirects = 0;
    // Refuse: the user is told that the web-server option would play this station.
    bool pointToHttpOption = false;
    // Refuse: the user is told that the AAC option would play this station.
    bool pointToAacOption = false;
    // Refuse: the station is an HLS playlist, which the same option would play.
    bool pointToHlsOption = false;
    // Refuse: the codec the station sends, named for the user, when it is one that is never
    // played (Ogg Vorbis, Ogg Opus); empty otherwise. With the Ogg check, the name the header
    // gives, used when the body's first page names none.
    QString refusedCodec;
    // The diagnostic line for the log (tunecatch.stream); empty when there is none.
    QString debugLine;
};

// Judges a complete response header. Pure: the same header and context give the same verdict.
HeaderVerdict judgeHeader(const ShoutCastHeader &header, const JudgeContext &context);

// Whether a content type is an HLS playlist's; parameters such as a charset do not count.
bool isHlsPlaylistType(const QString &type);

// The judgement of a body's first bytes for the check a header verdict asked for.
enum class BodyVerdict {
    Undecided, // more bytes are needed
    Yes,       // ADTS frames; a playlist
    No,
};
// Body bytes a check looks at, at most: by then it has decided.
constexpr qsizetype BodyCheckBytes = 4096;

// Judges the start of a body: the bytes so far, and whether the body ended with them. Pure.
// ADTS is three frames in a row whose headers agree; the body may start inside a frame. The
// Ogg check is Yes for a body that starts with an Ogg page.
BodyVerdict judgeBodyStart(HeaderVerdict::BodyCheck check, QByteArrayView start, bool complete);

// The codec of an Ogg stream from its body's first bytes, named for the user: "Ogg Opus"
// (OpusHead in the first page), "Ogg Vorbis", "Ogg FLAC", else "Ogg". Empty when the body does
// not start with an Ogg page; no value while more bytes are needed to tell. Pure.
std::optional<QString> oggCodecAtStart(QByteArrayView start, bool complete);

// Whether an Ogg body whose first page oggCodecAtStart named so is played (with the Ogg
// option): Vorbis and Opus are, Ogg FLAC and unknown streams never.
bool isPlayableOgg(const QString &oggCodecName);
