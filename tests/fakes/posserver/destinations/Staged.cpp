// posPluFacade, the menu facade's side: open-dish name history, timed
// dishes (rules, start and end notes, the charge of a span) and staged
// orders handed to a table in use.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

namespace fake::destinations {

using namespace kit;

namespace {

// Type names given to the records read from pos_open_food_history, pos_plu_time_rule and
// pos_timing_plu_note.
const QString kHistory = kEntity + QStringLiteral("PosOpenFoodHistory");
const QString kRule = kEntity + QStringLiteral("PosPluTimeRule");
const QString kNote = kEntity + QStringLiteral("PosTimingPluNote");

// An open bill ("I" or "S"); faults for any other.
std::shared_ptr<rt::Object> openBill(PosDatabase& db, const QString& accnt)
{
    // A bill that isn't found leaves sta empty and so faults through the same test as a bill in
    // another state. Callers can therefore use the returned pointer without checking it for null.
    auto m = bills::master(db, accnt);
    const QString sta = m ? text(m->get(QStringLiteral("sta"))) : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("S")) fail(QStringLiteral("非有效状态，不能入账！"));
    return m;
}

// The creation and change stamps written by the handlers below come from here, so they share one
// text format. The begin and end of a timed dish do not: those are the caller's own dates.
QString now() { return PosDatabase::wallTime(QDateTime::currentDateTimeUtc()); }

// The rule of an item code, or none.
std::shared_ptr<rt::Object> ruleOf(PosDatabase& db, const QString& code)
{
    // An item code may have several rules; ordering by id keeps the choice steady, so the start,
    // the quoted amount and the final charge work from the same one.
    return db.record(kRule, QStringLiteral("SELECT * FROM pos_plu_time_rule WHERE code = ? ORDER BY id"),
                     {rt::Value(code)});
}

// The charge of one unit over [begin, end): the starting period's amount,
// then one interval amount for each interval begun after it.
rt::Decimal spanAmount(const rt::Object& rule, const QDateTime& begin, const QDateTime& end)
{
    // Whole minutes only: the division drops the rest, so 90 minutes and 59 seconds count as 90.
    const qint64 minutes = begin.msecsTo(end) / 60000;
    const qint64 initial = text(rule.get(QStringLiteral("initialTime"))).toLongLong();
    const qint64 interval = text(rule.get(QStringLiteral("intervalTime"))).toLongLong();
    rt::Decimal amount = dec(rule.get(QStringLiteral("initialAmount")));
    // A starting amount that is no number is replaced here, as NaN would otherwise carry through
    // the addition below.
    if (amount.isNaN()) amount = rt::Decimal();
    // A span of exactly the starting period still costs the starting amount alone. The interval
    // test also guards the division: an interval text that is empty or no number converts to 0,
    // and then nothing is added however long the span.
    if (minutes > initial && interval > 0) {
        // Integer division rounded up. With a starting period of 60 minutes and an interval of 30,
        // 90 minutes give (30 + 29) / 30 = 1 step and 91 give (31 + 29) / 30 = 2. At 20 for the
        // start and 5 an interval, 91 minutes cost 30.
        const qint64 steps = (minutes - initial + interval - 1) / interval;
        amount = amount + dec(rule.get(QStringLiteral("intervalAmount"))) * rt::Decimal::parse(QString::number(steps));
    }
    return amount;
}

// Positions count from 1. The flag is first padded with '0' to ten characters, so positions 1 to
// 10 exist even for a short or empty flag: "001" with '9' at 3 becomes "0090000000". The flag is
// passed by value, so the caller's string stays unchanged.
QString setAt(QString flag, int position, QChar c)
{
    while (flag.size() < 10) flag += QLatin1Char('0');
    flag[position - 1] = c;
    return flag;
}

} // namespace

// The timed-dish handlers depend on each other through the database: the start writes a line whose
// flag1 has '1' in third place and a note of type "0", and the end needs both to find the running
// line and its begin. Changing either mark means changing it on both sides.
void installStagedHandlers(PosServer& s)
{
    const QString plu = QStringLiteral("posPluFacade");

    // ---- open-dish names
    s.setHandler(plu, QStringLiteral("getOpenFoodList"), [&s](const PosServer::Call& c) {
        // Latest change first, so an edited name moves to the top; the id settles entries with the
        // same stamp.
        return list(s.db().records(kHistory,
                                   QStringLiteral("SELECT * FROM pos_open_food_history WHERE code = ? "
                                                  "ORDER BY modify_datetime DESC, id DESC"),
                                   {rt::Value(text(c.arg(0)))}));
    });
    s.setHandler(plu, QStringLiteral("saveOpenFoodHistory"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value e = c.arg(0);
        if (text(e.get(QStringLiteral("code"))).isEmpty() || text(e.get(QStringLiteral("descript"))).isEmpty())
            fail(QStringLiteral("菜名不能为空"));
        // Taken once, so a new entry has identical creation and change stamps and sorts correctly
        // among edited ones in getOpenFoodList.
        const QString t = now();
        // the server makes the help code of a new name
        s.db().insertRecord(QStringLiteral("pos_open_food_history"), e,
                            {{QStringLiteral("id"), rt::Value()},
                             {QStringLiteral("helpcode"), rt::Value(text(e.get(QStringLiteral("descript"))).toUpper())},
                             {QStringLiteral("create_user"), rt::Value(caller(s, c).userCode)},
                             {QStringLiteral("create_datetime"), rt::Value(t)},
                             {QStringLiteral("modify_datetime"), rt::Value(t)}});
        return rt::Value();
    });
    s.setHandler(plu, QStringLiteral("updateOpenFoodHistory"), [&s](const PosServer::Call& c) -> rt::Value {
        const rt::Value e = c.arg(0);
        // The number of rows changed doubles as the existence check: 0 means no entry has this id.
        // The item code is not among the updated columns, so an entry stays with its dish.
        if (s.db().exec(QStringLiteral("UPDATE pos_open_food_history SET descript = ?, unit = ?, number = ?, "
                                       "modify_user = ?, modify_datetime = ? WHERE id = ?"),
                        {rt::Value(text(e.get(QStringLiteral("descript")))), rt::Value(text(e.get(QStringLiteral("unit")))),
                         rt::Value(text(e.get(QStringLiteral("number")))), rt::Value(caller(s, c).userCode),
                         rt::Value(now()), rt::Value(text(e.get(QStringLiteral("id"))))}) == 0)
            fail(QStringLiteral("记录不存在"));
        return rt::Value();
    });
    s.setHandler(plu, QStringLiteral("deleteOpenFoodHistory"), [&s](const PosServer::Call& c) -> rt::Value {
        // The row count is ignored here, unlike in the update, so deleting an id that is already
        // gone succeeds quietly.
        s.db().exec(QStringLiteral("DELETE FROM pos_open_food_history WHERE id = ?"),
                    {rt::Value(text(c.arg(0).get(QStringLiteral("id"))))});
        return rt::Value();
    });

    // ---- timed dishes
    s.setHandler(plu, QStringLiteral("getTimingRuleByCode"), [&s](const PosServer::Call& c) {
        return list(s.db().records(kRule, QStringLiteral("SELECT * FROM pos_plu_time_rule WHERE code = ? ORDER BY id"),
                                   {rt::Value(text(c.arg(0)))}));
    });
    // (bill, table, begin, quantity, item): a new placed line, running
    s.setHandler(plu, QStringLiteral("updatePosDetailForTiming"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString accnt = text(c.arg(0));
        // Comes before any write, so a bill that can't take charges gets neither a line nor a
        // note.
        const auto m = openBill(db, accnt);
        const rt::Value item = c.arg(4);
        const QString code = text(item.get(QStringLiteral("code")));
        const auto rule = ruleOf(db, code);
        if (!rule) fail(QStringLiteral("该计时菜的计时规则不完善"));
        const rt::Decimal number = dec(c.arg(3));
        // The begin must be a real date because it becomes the logdate of the start note, from
        // which the end handler later measures the span.
        if (number.isNaN() || !c.arg(2).isDate()) fail(QStringLiteral("数量或开始时间不正确"));
        // A provisional price, the starting amount of the rule. Two units at 30 stand on the bill
        // as 60.00 until the end handler replaces price and amount with those of the real span.
        const rt::Decimal price = dec(rule->get(QStringLiteral("initialAmount")));
        const QString table = text(c.arg(1)).isEmpty() ? text(m->get(QStringLiteral("tableno"))) : text(c.arg(1));
        // The line goes in first because its new id links the start note to it. The '1' in third
        // place of flag1 marks the line as running.
        const qint64 id = db.insertRow(
            QStringLiteral("pos_detail"),
            {{QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
             {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
             {QStringLiteral("accnt"), rt::Value(accnt)},
             {QStringLiteral("inumber"), rt::Value(QStringLiteral("0"))},
             {QStringLiteral("type"), rt::Value(QStringLiteral("0"))},
             {QStringLiteral("orderno"), rt::Value(QStringLiteral("1"))},
             {QStringLiteral("sta"), rt::Value(QStringLiteral("I"))},
             {QStringLiteral("sort_code"), rt::Value(text(item.get(QStringLiteral("sortCode"))))},
             {QStringLiteral("code"), rt::Value(code)},
             {QStringLiteral("descript"), rt::Value(text(item.get(QStringLiteral("descript"))))},
             {QStringLiteral("unit"), rt::Value(text(item.get(QStringLiteral("unit"))))},
             {QStringLiteral("number"), rt::Value(number.toFixed(2))},
             {QStringLiteral("price"), rt::Value(price.toFixed(2))},
             {QStringLiteral("amount"), rt::Value((number * price).toFixed(2))},
             {QStringLiteral("flag"), rt::Value(text(item.get(QStringLiteral("flag"))))},
             {QStringLiteral("flag1"), rt::Value(QStringLiteral("0010000000"))},
             {QStringLiteral("tableno"), rt::Value(table)},
             {QStringLiteral("empid"), rt::Value(caller(s, c).userCode)},
             {QStringLiteral("create_user"), rt::Value(caller(s, c).userCode)},
             {QStringLiteral("create_datetime"), rt::Value(now())}});
        // Type "0" marks the start note; the end handler selects on it to learn when the dish
        // began.
        db.insertRow(QStringLiteral("pos_timing_plu_note"),
                     {{QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
                      {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
                      {QStringLiteral("accnt"), rt::Value(accnt)},
                      {QStringLiteral("detail_id"), rt::Value(QString::number(id))},
                      {QStringLiteral("code"), rt::Value(code)},
                      {QStringLiteral("type"), rt::Value(QStringLiteral("0"))},
                      {QStringLiteral("logdate"), c.arg(2)}});
        return rt::Value(QStringLiteral("1"));
    });
    // (bill, line id, "0" the start | "ALL")
    s.setHandler(plu, QStringLiteral("getPosDetailForTimingNot"), [&s](const PosServer::Call& c) {
        // The type condition and its value must be left out together: "ALL" makes a query with two
        // placeholders and two values, any other argument one with three of each.
        const bool all = text(c.arg(2)) == QLatin1String("ALL");
        return list(s.db().records(
            kNote,
            QStringLiteral("SELECT * FROM pos_timing_plu_note WHERE accnt = ? AND detail_id = ? %1 ORDER BY id")
                .arg(all ? QString() : QStringLiteral("AND type = ?")),
            all ? std::vector<rt::Value>{rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))}
                : std::vector<rt::Value>{rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(2)))}));
    });
    // (bill, "0", table, code, begin, end): one row [computed flag, amount of one unit]
    s.setHandler(plu, QStringLiteral("getTimeingAmountForDetail"), [&s](const PosServer::Call& c) {
        const auto rule = ruleOf(s.db(), text(c.arg(3)));
        // A missing rule or date is answered with a row of "0", "0" instead of a fault; the first
        // figure tells the caller whether the second was computed.
        if (!rule || !c.arg(4).isDate() || !c.arg(5).isDate())
            return rt::Value::array({rt::Value::array({str(QStringLiteral("0")), str(QStringLiteral("0"))})});
        // The same calculation as the final charge, so the quote agrees with it for equal times
        // and an unchanged rule. It is for one unit: the quantity is not applied.
        const rt::Decimal a = spanAmount(*rule, c.arg(4).asDate(), c.arg(5).asDate());
        return rt::Value::array({rt::Value::array({str(QStringLiteral("1")), str(a.toFixed(2))})});
    });
    // (bill, "9", end, minutes, line): the end note; the line is charged for its span
    s.setHandler(plu, QStringLiteral("updatePosDetailForTimingNotByType"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString accnt = text(c.arg(0));
        // Called only for its fault on a bill that isn't open; the record itself isn't needed, as
        // the hotel ids come from the line.
        openBill(db, accnt);
        const QString id = text(c.arg(4).get(QStringLiteral("id")));
        // Matched on bill and id together, so a line id belonging to another bill is not found.
        const auto line = db.record(kEntity + QStringLiteral("PosDetail"),
                                    QStringLiteral("SELECT * FROM pos_detail WHERE accnt = ? AND id = ?"),
                                    {rt::Value(accnt), rt::Value(id)});
        if (!line) fail(QStringLiteral("明细不存在"));
        const QString flag1 = text(line->get(QStringLiteral("flag1")));
        // The length is tested first because at(2) needs three characters. Ending a dish turns
        // this '1' into '9', so a second end for the same line faults here and cannot charge or
        // log it again.
        if (flag1.size() < 3 || flag1.at(2) != QLatin1Char('1')) fail(QStringLiteral("该菜未在计时中"));
        const rt::Value start = db.scalar(QStringLiteral("SELECT logdate FROM pos_timing_plu_note WHERE accnt = ? AND "
                                                         "detail_id = ? AND type = '0' ORDER BY id LIMIT 1"),
                                          {rt::Value(accnt), rt::Value(id)});
        // The stored logdate may come back as a date or as wall-time text, and both are accepted.
        // The validity test that follows runs before the end note is written.
        const QDateTime begin = start.isDate() ? start.asDate() : PosDatabase::fromWallTime(text(start));
        if (!c.arg(2).isDate() || !begin.isValid()) fail(QStringLiteral("结束时间不正确"));
        // The minutes sent by the caller are only recorded in times. The charge below is worked
        // out from the two dates, so a differing minute count does not alter it.
        db.insertRow(QStringLiteral("pos_timing_plu_note"),
                     {{QStringLiteral("hotel_group_id"), line->get(QStringLiteral("hotelGroupId"))},
                      {QStringLiteral("hotel_id"), line->get(QStringLiteral("hotelId"))},
                      {QStringLiteral("accnt"), rt::Value(accnt)},
                      {QStringLiteral("detail_id"), rt::Value(id)},
                      {QStringLiteral("code"), line->get(QStringLiteral("code"))},
                      {QStringLiteral("type"), rt::Value(text(c.arg(1)))},
                      {QStringLiteral("logdate"), c.arg(2)},
                      {QStringLiteral("times"), rt::Value(text(c.arg(3)))}});
        const auto rule = ruleOf(db, text(line->get(QStringLiteral("code"))));
        // If the rule has been removed since the start, the line keeps its present price and the
        // amount is simply computed from it again.
        const rt::Decimal unit = rule ? spanAmount(*rule, begin, c.arg(2).asDate()) : dec(line->get(QStringLiteral("price")));
        const rt::Decimal number = dec(line->get(QStringLiteral("number")));
        // For a quantity of 2 and a span amount of 30, the line gets price 30.00 and amount 60.00,
        // and "0010000000" becomes "0090000000", which ends the running state.
        db.exec(QStringLiteral("UPDATE pos_detail SET flag1 = ?, price = ?, amount = ? WHERE id = ?"),
                {rt::Value(setAt(flag1, 3, QLatin1Char('9'))), rt::Value(unit.toFixed(2)),
                 rt::Value((number * unit).toFixed(2)), rt::Value(id)});
        return rt::Value(QStringLiteral("1"));
    });

    // ---- staged orders: (bill, table, lines) recorded as unsent lines of the bill
    s.setHandler(plu, QStringLiteral("saveCachePosOrder"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        const QString accnt = text(c.arg(0));
        const auto m = openBill(db, accnt);
        const QString table = text(c.arg(1)).isEmpty() ? text(m->get(QStringLiteral("tableno"))) : text(c.arg(1));
        const auto lines = c.arg(2).asArray();
        // Numbering continues over the whole bill, not per call or table. The cast makes the
        // maximum numeric, since as text "9" would rank above "10"; a bill without orders starts
        // from 0.
        int tnumber = db.scalar(QStringLiteral("SELECT IFNULL(MAX(CAST(tnumber AS INTEGER)), 0) FROM pos_order WHERE accnt = ?"),
                                {rt::Value(accnt)})
                          .toInt();
        // An argument that is no array leaves lines empty, so nothing is recorded and the answer
        // is still "1".
        for (std::size_t i = 0; lines && i < lines->length(); ++i) {
            const rt::Value l = lines->at(i);
            if (dec(l.get(QStringLiteral("number"))).isNaN() || dec(l.get(QStringLiteral("price"))).isNaN())
                fail(QStringLiteral("数量或价格不正确"));
            // Hotel ids, bill and table come from the checked bill and the call, not from the
            // staged line. The number is raised before use: with 4 as the highest so far, two
            // lines get 5 and 6.
            db.insertRecord(QStringLiteral("pos_order"), l,
                            {{QStringLiteral("id"), rt::Value()},
                             {QStringLiteral("hotel_group_id"), m->get(QStringLiteral("hotelGroupId"))},
                             {QStringLiteral("hotel_id"), m->get(QStringLiteral("hotelId"))},
                             {QStringLiteral("accnt"), rt::Value(accnt)},
                             {QStringLiteral("tableno"), rt::Value(table)},
                             {QStringLiteral("tnumber"), rt::Value(QString::number(++tnumber))},
                             {QStringLiteral("create_user"), rt::Value(caller(s, c).userCode)},
                             {QStringLiteral("create_datetime"), rt::Value(now())}});
        }
        return rt::Value(QStringLiteral("1"));
    });
}

} // namespace fake::destinations
