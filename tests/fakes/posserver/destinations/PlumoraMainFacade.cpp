// plumoraMainFacadeService: QR-code login (a code to scan, its status polls).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/value/ByteArray.h"

namespace fake::destinations {

using namespace kit;

void installPlumoraMainFacade(PosServer& s)
{
    const QString plumora = QStringLiteral("plumoraMainFacadeService");
    s.setHandler(plumora, QStringLiteral("generateQRCode"), [&s](const PosServer::Call& c) -> rt::Value {
        if (text(c.arg(0)).isEmpty()) return rt::Value();
        auto& session = s.session();
        session.qrId = QStringLiteral("QR%1").arg(++session.seq);
        session.qrPolls = 0;
        // a 1x1 PNG
        static const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
        auto r = rt::Object::make(kDto + QStringLiteral("QRCodeRSDto"));
        r->set("qrcodeId", rt::Value(session.qrId));
        r->set("qrCodeByte", rt::Value(rt::ByteArray::make(png)));
        return rt::Value(r);
    });
    s.setHandler(plumora, QStringLiteral("getLoginStatus"), [&s](const PosServer::Call& c) -> rt::Value {
        auto& session = s.session();
        const auto& qr = s.qrScript();
        const QString id = text(c.arg(1));
        auto r = rt::Object::make(kDto + QStringLiteral("QRCodeRSDto"));
        r->set("qrcodeId", rt::Value(id));
        if (id != session.qrId || id.isEmpty()) {
            r->set("status", rt::Value(QStringLiteral("error")));
            return rt::Value(r);
        }
        const int n = ++session.qrPolls;
        QString st = qr.pendingStatus;
        if (qr.confirmAfter > 0 && n >= qr.confirmAfter) st = qr.finalStatus;
        else if (qr.scanAfter > 0 && n >= qr.scanAfter) st = QStringLiteral("scan");
        r->set("status", rt::Value(st));
        if (st == QLatin1String("success")) {
            const QString once = QStringLiteral("QC%1").arg(++session.seq);
            session.qrConfirmed[qr.userCode.toUpper()] = once;
            r->set("userCode", rt::Value(qr.userCode));
            r->set("code", rt::Value(once));
            r->set("hotelCode", rt::Value(text(c.arg(0))));
            r->set("hotelId", rt::Value(QStringLiteral("1")));
        }
        return rt::Value(r);
    });
    s.setHandler(plumora, QStringLiteral("sendLoginSuccess"), [](const PosServer::Call&) { return rt::Value(); });
}

} // namespace fake::destinations
