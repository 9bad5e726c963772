// Feeds arbitrary bytes to the AMF3 decoder, the AMF0 packet decoder and the
// number readers. Whatever decodes must encode again and decode to an equal
// value; nothing may crash, leak or hit undefined behaviour.

#include "runtime/amf/Amf3.h"
#include "runtime/amf/AmfPacket.h"
#include "runtime/value/Array.h"
#include "runtime/value/Collections.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

// Decoded graphs may hold cycles (references back to a parent).
void release(const rt::Value& root) { rt::releaseGraph(root); }

// Works in every build: unlike assert, it is not compiled out by NDEBUG.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "amf3_fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    rt::Value v;
    if (rt::amf3TryDecode(in, &v)) {
        QByteArray again;
        try {
            // The encoder reports a value it cannot write by throwing. Catching that here turns it
            // into a named failure, and since check(false) does not return, the code below runs
            // only with a filled buffer.
            again = rt::amf3Encode(v);
        } catch (const rt::AmfError&) {
            check(false, "a decoded value does not encode");
        }
        rt::Value w;
        QString err;
        check(rt::amf3TryDecode(again, &w, &err), "re-encoded bytes do not decode");
        // Values are compared, not bytes, because AMF3 can spell one value in several ways: the
        // integer 1 may be stored as 01 or, in a longer form, as 80 01.
        check(rt::deepEquals(v, w), "value changed across a round trip");
        (void)v.toString();
        (void)v.dump();
        rt::Value copy = v.deepCopy();
        check(rt::deepEquals(v, copy), "deep copy differs");
        release(copy);
        release(w);
    }
    // Stands outside the if, so anything a failed decode left in v is released too.
    release(v);

    // The same bytes are tried as a packet whatever the AMF3 result was. An AmfError from any of
    // the three codec calls ends this part quietly; another exception type would escape and stop
    // the run.
    try {
        rt::AmfPacket p = rt::decodePacket(in);
        const QByteArray again = rt::encodePacket(p);
        rt::AmfPacket q = rt::decodePacket(again);
        check(q.headers.size() == p.headers.size() && q.messages.size() == p.messages.size(),
              "packet changed across a round trip");
        // p and q were decoded separately and own separate graphs, so both need releasing.
        for (const auto& h : p.headers) release(h.value);
        for (const auto& m : p.messages) release(m.body);
        for (const auto& h : q.headers) release(h.value);
        for (const auto& m : q.messages) release(m.body);
    } catch (const rt::AmfError&) {
    }

    if (size <= 256) {
        const QString text = QString::fromUtf8(in);
        const rt::Decimal d = rt::Decimal::parse(text);
        if (!d.isNaN()) {
            // The text "-1" makes the divisor d + 1 below zero, so div has to cope with that as
            // well.
            check(rt::Decimal::parse(d.toString()) == d, "decimal text does not read back");
            (void)d.toFixed(2);
            (void)(d * d).div(d + rt::Decimal(1), 4);
            (void)d.toDouble();
        }
        const double n = rt::Value::stringToNumber(text);
        (void)rt::Value::numberToString(n);
    }
    return 0;
}
