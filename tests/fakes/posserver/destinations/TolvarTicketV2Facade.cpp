// tolvarTicketV2Facade: a member's tickets by kind (tolvar_ticket) and the
// reversal of ticket payments (tolvar_ticket_log).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// The rows of a kind for a card, as untyped records read by field name.
rt::Value tickets(PosServer& s, const PosServer::Call& c, const QString& kind)
{
    // The first two arguments filter by server type and card number; the kind comes from the
    // operation name, not from the client. Ordering by id keeps the list stable from call to call.
    const auto r = s.db().query(QStringLiteral("SELECT * FROM tolvar_ticket WHERE server_type = ? AND card_no = ? "
                                               "AND kind = ? ORDER BY id"),
                                {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1))), rt::Value(kind)});
    std::vector<rt::Value> out;
    for (const auto& row : r.rows) {
        auto o = rt::Object::make();
        for (qsizetype i = 0; i < r.columns.size(); ++i) {
            const QString column = r.columns.at(i);
            // Because of SELECT *, a column added to the table reaches the client without a change
            // here. Three columns are held back, and a NULL column is left off the record
            // altogether, so a ticket with no sta yields a record without that field rather than
            // one holding null.
            if (column != QLatin1String("id") && column != QLatin1String("server_type") &&
                column != QLatin1String("kind") && !row[std::size_t(i)].isNull())
                o->set(column, row[std::size_t(i)]);
        }
        out.emplace_back(o);
    }
    return rt::Value::array(std::move(out));
}

// Writes the trail of the three operations below, with action "use", "strike" or "unfreeze". A use
// names its ticket in ticketsn; the other two pass an empty QString there and are identified by
// accId alone. The time is stored in UTC.
void log(PosServer& s, const QString& action, const rt::Value& accId, const QString& ticketsn, const QString& user)
{
    s.db().insertRow(QStringLiteral("tolvar_ticket_log"),
                     {{QStringLiteral("action"), rt::Value(action)},
                      {QStringLiteral("acc_id"), accId},
                      {QStringLiteral("ticketsn"), rt::Value(ticketsn)},
                      {QStringLiteral("user_code"), rt::Value(user)},
                      {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
}

} // namespace

void installTolvarTicketV2Facade(PosServer& s)
{
    const QString tolvar = QStringLiteral("tolvarTicketV2Facade");
    for (const auto& [operation, kind] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("getTickets_PQ1"), QStringLiteral("PQ1")},
             {QStringLiteral("getTickets_PQ2"), QStringLiteral("PQ2")},
             {QStringLiteral("getTickets_DKQ"), QStringLiteral("DKQ")},
             {QStringLiteral("getTickets_JF"), QStringLiteral("JF")},
             {QStringLiteral("getTickets_FP"), QStringLiteral("FP")},
             {QStringLiteral("getTickets_freeze"), QStringLiteral("FREEZE")}}) {
        // The kind is copied to a plain local because a structured binding cannot be captured in a
        // lambda before C++20. Capturing by value matters too, as the table of pairs is gone once
        // the loop ends, while the handler runs later.
        const QString k = kind;
        s.setHandler(tolvar, operation, [&s, k](const PosServer::Call& c) { return tickets(s, c, k); });
    }
    // (account, ticketsn): the ticket is taken for that payment.
    s.setHandler(tolvar, QStringLiteral("useTickets"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString sn = text(c.arg(1));
        // Check and change are one statement, and the count of changed rows is the verdict.
        // COALESCE lets a ticket with NULL sta count as unused, since NULL <> 'U' would not match.
        // A first use of such a ticket changes 1 row; a second use of the same number changes 0
        // and fails, just as an unknown number does.
        if (s.db().exec(QStringLiteral("UPDATE tolvar_ticket SET sta = 'U' WHERE ticketsn = ? AND "
                                       "COALESCE(sta, '') <> 'U'"),
                        {rt::Value(sn)}) == 0)
            fail(QStringLiteral("券号") + sn + QStringLiteral("不存在或已使用"));
        // The payment may arrive as an account object, whose id is logged; for an argument of
        // another type the log row gets a null acc_id and the use still succeeds.
        log(s, QStringLiteral("use"), c.arg(0).isObject() ? c.arg(0).get(QStringLiteral("id")) : rt::Value::null(),
            sn, caller(s, c).userCode);
        return rt::Value(QStringLiteral("1"));
    });
    // (payment line id as a 32-bit integer, user code): the ticket payment
    // of that line is reversed at the ticket service.
    s.setHandler(tolvar, QStringLiteral("strickTickets"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value id = c.arg(0);
        // Strict on purpose of type: a string or a floating-point number is refused even when its
        // value is whole, so a client that sends the id in another form gets an error here.
        if (!id.isInt())
            fail(QStringLiteral("strickTickets: the payment line id must be an integer"));
        // The payment line only has to exist. Neither pos_account nor tolvar_ticket is changed by
        // this operation; its one effect is the "strike" row in the log.
        if (s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pos_account WHERE id = ?"), {id}).toInt() == 0)
            fail(QStringLiteral("未找到付款记录"));
        log(s, QStringLiteral("strike"), id, QString(), text(c.arg(1)));
        return rt::Value(QStringLiteral("1"));
    });
    // ("", payment line id, user code)
    s.setHandler(tolvar, QStringLiteral("unfreeze"), [&s](const PosServer::Call& c) -> rt::Value {
        // The first argument is not read. Here the id is converted with toNumber() instead of
        // being required to be an integer, and it is not looked up in pos_account.
        log(s, QStringLiteral("unfreeze"), rt::Value(qint64(c.arg(1).toNumber())), QString(), text(c.arg(2)));
        return rt::Value(QStringLiteral("1"));
    });
}

} // namespace fake::destinations
