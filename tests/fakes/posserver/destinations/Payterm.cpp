// posPluFacade.createQrCode: the payment QR code of a bill as the payment
// gateway's picture, a PNG answered as its bytes in decimal, signed as the
// server's byte arrays print them ("-119,80,78,71,..."). "-1" (the gateway
// not reached) and "0" (no such bill) are scripted by the tests.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>

namespace fake::destinations {

using namespace kit;

QByteArray paymentQrPicture(const QString& accnt, const QString& money, const QString& channel)
{
    // 25 x 25 modules, 4 px each, from a hash of what the code pays
    constexpr int kModules = 25, kPx = 4;
    QByteArray bits;
    for (int round = 0; bits.size() * 8 < kModules * kModules; ++round)
        bits += QCryptographicHash::hash((accnt + '|' + money + '|' + channel + '|' + QString::number(round)).toUtf8(),
                                         QCryptographicHash::Sha256);
    QImage image(kModules * kPx, kModules * kPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < kModules * kModules; ++i)
        if (bits.at(i / 8) & (1 << (i % 8)))
            p.fillRect((i % kModules) * kPx, (i / kModules) * kPx, kPx, kPx, Qt::black);
    p.end();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return png;
}

void installPaytermHandlers(PosServer& s)
{
    // (posMaster, money, scanChannel, type)
    s.setHandler(QStringLiteral("posPluFacade"), QStringLiteral("createQrCode"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString accnt = text(c.arg(0).get(QStringLiteral("accnt")));
        if (!bills::master(s.db(), accnt))
            return str(QStringLiteral("0"));
        const QByteArray png = paymentQrPicture(accnt, text(c.arg(1)), text(c.arg(2)));
        QStringList numbers;
        numbers.reserve(png.size());
        for (const char b : png)
            numbers << QString::number(int(static_cast<signed char>(b)));
        return str(numbers.join(QLatin1Char(',')));
    });
}

} // namespace fake::destinations
