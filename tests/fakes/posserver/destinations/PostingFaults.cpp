// A switch of the server as a program (the demo): the posting of a charge
// the bank-card terminal approved faults once per voucher, either before it
// writes anything or after it wrote the payment line, as a server whose
// answer is lost or that fails late does; or it is kept and answered late,
// after the client's time-out. The client then has to post the held charge
// once, or find it on the bill, without a second purchase.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QSet>

#include <memory>

namespace fake::destinations {

using namespace kit;

bool installTerminalPostingFault(PosServer& s, const QString& mode)
{
    const bool afterWriting = mode == QLatin1String("after-writing");
    // "late-answer:N": the posting is kept and answered N seconds late
    int lateMs = 0;
    if (mode.startsWith(QLatin1String("late-answer:"))) {
        bool ok = false;
        const int seconds = mode.mid(12).toInt(&ok);
        if (!ok || seconds <= 0 || seconds > 3600) return false;
        lateMs = seconds * 1000;
    } else if (!afterWriting && mode != QLatin1String("before-writing")) {
        return false;
    }
    const QString plu = QStringLiteral("posPluFacade");
    auto posting = s.handler(plu, QStringLiteral("updateCheckOut"));
    auto faulted = std::make_shared<QSet<QString>>();
    s.setHandler(plu, QStringLiteral("updateCheckOut"), [&s, posting, faulted, afterWriting, lateMs, plu](const PosServer::Call& c) {
        // (coi, pm, tableNo, accnts, taCode, pay, reason, reasonDesc, ...):
        // a terminal posting carries its voucher number as reasonDesc
        const QString voucher = text(c.arg(7));
        const bool terminal =
            !voucher.isEmpty() &&
            s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pos_sign_requisitions WHERE voucher_no = ?"), {rt::Value(voucher)})
                    .toInt() > 0;
        if (!terminal || faulted->contains(voucher)) return posting(c);
        faulted->insert(voucher);
        if (lateMs > 0) {
            s.scriptDelay(QStringLiteral("updateCheckOut"), lateMs, plu);
            return posting(c);
        }
        if (afterWriting) posting(c);
        fail(QStringLiteral("数据库连接中断，入账未完成"));
    });
    return true;
}

} // namespace fake::destinations
