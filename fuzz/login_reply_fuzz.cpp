// Feeds arbitrary text to the reader of the login centre's reply. A reply
// without ";" is a success; any other is a fault whose fault code, string
// and detail are the values the reply last gave them ("" when it gave none),
// marked as coming from the login centre.

#include "FuzzCheck.h"

#include "runtime/amf/Amf3.h"
#include "service/LoginCenterReply.h"

#include <QStringList>

#include <cstdint>

namespace {

// The value of the last "name=value" piece for `name`; "" when none.
QString lastValue(const QString& reply, const QString& name)
{
    QString out;
    for (const QString& piece : reply.split(QLatin1Char(';'))) {
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        if (eq < 0 || piece.left(eq) != name)
            continue;
        const qsizetype next = piece.indexOf(QLatin1Char('='), eq + 1);
        out = piece.mid(eq + 1, next < 0 ? -1 : next - eq - 1);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::shared_ptr<rt::ErrorMessage> error;
    const bool ok = LoginCenterReply::parse(reply, &error);
    fuzz::check(ok == !reply.contains(QLatin1Char(';')), "login_reply_fuzz", "success read wrongly");
    if (ok) {
        fuzz::check(!error, "login_reply_fuzz", "a success carries an error");
        return 0;
    }
    fuzz::check(error != nullptr, "login_reply_fuzz", "a fault carries no error");
    fuzz::check(error->faultCode == lastValue(reply, QStringLiteral("faultCode")), "login_reply_fuzz",
                "faultCode read wrongly");
    fuzz::check(error->faultString == lastValue(reply, QStringLiteral("faultString")), "login_reply_fuzz",
                "faultString read wrongly");
    fuzz::check(error->faultDetail == lastValue(reply, QStringLiteral("faultDetail")), "login_reply_fuzz",
                "faultDetail read wrongly");
    fuzz::check(error->extended(QStringLiteral("from")) == QLatin1String("ZV"), "login_reply_fuzz",
                "a fault is not marked as the login centre's");
    // The fault goes on to the handlers like any remote fault: it must
    // survive the codec.
    rt::Value copy;
    fuzz::check(rt::amf3TryDecode(rt::amf3Encode(rt::Value(std::static_pointer_cast<rt::Object>(error))), &copy),
                "login_reply_fuzz", "the fault does not encode");
    rt::releaseGraph(copy);
    return 0;
}
