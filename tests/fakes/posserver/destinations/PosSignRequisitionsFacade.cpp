// posSignRequisitionsFacadeService: the vouchers of bank-card terminal
// transactions, kept in pos_sign_requisitions.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

const QString kAlias = kEntity + QStringLiteral("PosSignRequisitions");

// The fields of a voucher a filter may name, as columns.
const QStringList& filterFields()
{
    static const QStringList fields = {
        QStringLiteral("id"),         QStringLiteral("hotelGroupId"), QStringLiteral("hotelId"),
        QStringLiteral("accntType"),  QStringLiteral("accnt"),        QStringLiteral("merchantName"),
        QStringLiteral("merchantNo"), QStringLiteral("terminalNo"),   QStringLiteral("operator"),
        QStringLiteral("cardNo"),     QStringLiteral("transType"),    QStringLiteral("batchNo"),
        QStringLiteral("voucherNo"),  QStringLiteral("refNo"),        QStringLiteral("authNo"),
        QStringLiteral("amount"),     QStringLiteral("reference"),    QStringLiteral("isChecked"),
        QStringLiteral("taCode"),
    };
    return fields;
}

} // namespace

void installPosSignRequisitionsFacade(PosServer& s)
{
    const QString sign = QStringLiteral("posSignRequisitionsFacadeService");
    // (hotelGroupId, hotelId, terminalId, batchNo, traceNo, cardNo, referNo):
    // 2 when a voucher of the hotel has all five, 1 when one has the same
    // terminal, batch and trace number (a different card or reference), else 0.
    s.setHandler(sign, QStringLiteral("checkDuplicate"), [&s](const PosServer::Call& c) -> rt::Value {
        std::vector<rt::Value> key;
        for (std::size_t i = 0; i < 7; ++i)
            key.push_back(rt::Value(text(c.arg(i))));
        const QString same = QStringLiteral("SELECT COUNT(*) FROM pos_sign_requisitions WHERE hotel_group_id = ? "
                                            "AND hotel_id = ? AND terminal_no = ? AND batch_no = ? AND voucher_no = ?");
        if (s.db().scalar(same + QStringLiteral(" AND card_no = ? AND ref_no = ?"), key).toInt() > 0)
            return rt::Value(2);
        key.resize(5);
        return rt::Value(s.db().scalar(same, key).toInt() > 0 ? 1 : 0);
    });
    // Stores the voucher; answers it with its new id.
    s.setHandler(sign, QStringLiteral("save"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value v = c.arg(0);
        if (!v.isObject() || !v.asObject())
            fail(QStringLiteral("save: no voucher"));
        const Caller who = caller(s, c);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const qint64 id = s.db().insertRecord(QStringLiteral("pos_sign_requisitions"), v,
                                              {{QStringLiteral("id"), rt::Value::null()},
                                               {QStringLiteral("create_user"), rt::Value(who.userCode)},
                                               {QStringLiteral("create_datetime"), rt::Value(now)},
                                               {QStringLiteral("modify_user"), rt::Value(who.userCode)},
                                               {QStringLiteral("modify_datetime"), rt::Value(now)}});
        return rt::Value(s.db().record(kAlias, QStringLiteral("SELECT * FROM pos_sign_requisitions WHERE id = ?"),
                                       {rt::Value(id)}));
    });
    // The vouchers matching every filled field of the filter record.
    s.setHandler(sign, QStringLiteral("findPosSignRequisitions"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value v = c.arg(0);
        if (!v.isObject() || !v.asObject())
            return list({});
        QStringList where;
        std::vector<rt::Value> params;
        for (const QString& field : filterFields()) {
            const rt::Value f = v.asObject()->get(field);
            if (f.isNullOrUndefined() || text(f).isEmpty())
                continue;
            // the record's defaults are not a filter
            if ((field == QLatin1String("hotelGroupId") || field == QLatin1String("hotelId")) && text(f) == "0")
                continue;
            where << PosDatabase::columnOf(field) + QStringLiteral(" = ?");
            params.push_back(rt::Value(text(f)));
        }
        QString sql = QStringLiteral("SELECT * FROM pos_sign_requisitions");
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        return list(s.db().records(kAlias, sql + QStringLiteral(" ORDER BY id"), params));
    });
}

} // namespace fake::destinations
