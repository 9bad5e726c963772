// The frame reader of the local interface client: cutting the same bytes in
// one read and in reads of any sizes gives the same frames and the same
// verdict, every frame cut re-frames to exactly the bytes it came from, and
// nothing is held once the reader has refused the stream.

#include "FuzzCheck.h"
#include "posInterface/IntFrameReader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the read sizes; the rest is the stream.
    const unsigned step = data[0] % 7 + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    IntFrameReader whole;
    const QStringList bodies = whole.feed(stream);

    IntFrameReader pieces;
    QStringList cut;
    for (qsizetype at = 0; at < stream.size(); at += step)
        cut += pieces.feed(stream.mid(at, step));

    fuzz::check(cut == bodies, "int_frame", "reads of other sizes cut other frames");
    fuzz::check(pieces.failed() == whole.failed(), "int_frame", "reads of other sizes give another verdict");

    // Reads of mixed sizes, mostly single bytes, so that one-byte reads
    // and longer ones take over from each other anywhere in a frame.
    IntFrameReader mixed;
    QStringList mixedCut;
    std::uint32_t seed = data[0] * 2654435761u + 1;
    for (qsizetype at = 0; at < stream.size();) {
        seed = seed * 1103515245u + 12345u;
        const qsizetype n = (seed >> 16) % 4 == 0 ? (seed >> 20) % 9 + 2 : 1;
        mixedCut += mixed.feed(stream.mid(at, n));
        at += n;
    }
    fuzz::check(mixedCut == bodies, "int_frame", "reads of mixed sizes cut other frames");
    fuzz::check(mixed.failed() == whole.failed(), "int_frame", "reads of mixed sizes give another verdict");
    if (whole.failed())
        fuzz::check(whole.pending() == 0, "int_frame", "bytes held after a refusal");

    qsizetype consumed = 0;
    for (const QString& body : bodies) {
        fuzz::check(body.size() <= IntFrameReader::kMaxBodyUnits, "int_frame", "a body over the limit");
        const QByteArray again = IntFrameReader::frame(body, stream.at(consumed));
        fuzz::check(stream.mid(consumed, again.size()) == again, "int_frame", "a frame that does not re-frame");
        consumed += again.size();
    }
    if (!whole.failed())
        fuzz::check(consumed + whole.pending() == stream.size(), "int_frame", "bytes lost");
    return 0;
}
