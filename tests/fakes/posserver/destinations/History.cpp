// The electronic-invoice gateway (ferrowInvoiceFacade) and the generic list
// service (superFCommonFacadeService); the closed-day bills, the split of a
// bill, the kitchen tickets and the invoices by item of a bill.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <array>
#include <iterator>

namespace fake::destinations {

using namespace kit;

namespace {

// Rows as objects keyed by column name (NULL cells as null).
rt::Value keyedRows(const PosDatabase::Result& r)
{
    std::vector<rt::Value> out;
    out.reserve(r.rows.size());
    // Cells are matched to names by position, so each row must be as wide as the column list.
    for (const auto& row : r.rows) {
        auto o = rt::Object::make();
        for (int i = 0; i < r.columns.size(); ++i) o->set(r.columns.at(i), row[std::size_t(i)]);
        out.emplace_back(o);
    }
    return rt::Value::array(std::move(out));
}

rt::Value titleRow(const PosDatabase::Row& r)
{
    // Reads the cells by position, so the SELECT in postInvoiceDataByCondition must keep this
    // column order: name, taxpayer id, address, phone, bank, bank account.
    return anon({{"customerName", r[0]},
                 {"customerTaxpayerId", r[1]},
                 {"customerAddress", r[2]},
                 {"customerPhone", r[3]},
                 {"customerBank", r[4]},
                 {"customerBankAccount", r[5]}});
}

// A money or quantity cell to the cent; an empty cell is 0.
rt::Decimal cents(const rt::Value& v)
{
    const QString t = text(v).trimmed();
    // Rounding each part by itself means the parts must add up in whole cents: 100.00 split as
    // three times 33.33 leaves 0.01 over and saveSplit refuses it, while 33.33, 33.33 and 33.34
    // pass.
    return t.isEmpty() ? rt::Decimal::parse(QStringLiteral("0")) : rt::Decimal::parse(t).round(2);
}

// A split table ("A02-2") on the map beside the table split: a copy of that
// table's row under the new code, when the hotel has no such table yet.
void tableFor(PosDatabase& db, const QString& split, const QString& table)
{
    // The first bill usually keeps the table being split, which needs no copy, and a repeated
    // split to the same code finds the row made the time before.
    if (table == split || db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_pccode_table WHERE code = ?"), {rt::Value(table)}).toInt() > 0)
        return;
    // The part of the new code after the old one is added to the description: splitting "A02",
    // described as "Window", to "A02-2" gives "Window-2". INSERT ... SELECT adds nothing when the
    // split table itself has no row to copy.
    db.exec(QStringLiteral("INSERT INTO pos_pccode_table (hotel_group_id, hotel_id, code, descript, pccode, type, gsts, list_order) "
                           "SELECT hotel_group_id, hotel_id, ?, IFNULL(descript, '') || ?, pccode, type, gsts, list_order "
                           "FROM pos_pccode_table WHERE code = ? ORDER BY id LIMIT 1"),
            {rt::Value(table), rt::Value(table.startsWith(split) ? table.mid(split.size()) : QString()), rt::Value(split)});
}

// (type, accnt, tableNo, bills): the bill split into the listed bills. The
// first keeps the bill number and its payments, the others are new bills on
// their own table (tableNo-2 ...); every bill's totals come from its own
// lines and payments. Refused in words: unknown bill, unsent lines, a link
// group, fewer than two bills, bills whose lines do not add up to the bill's
// lines in quantity and in every money field.
rt::Value saveSplit(PosServer& s, const PosServer::Call& c)
{
    // Works in two phases: everything up to the sums check only reads and may refuse, everything
    // after it writes. A new refusal belongs in the first phase, because the source lines are
    // deleted as the second one starts.
    PosDatabase& db = s.db();
    const QString accnt = text(c.arg(1));
    const auto m = bills::master(db, accnt);
    if (!m) return str(QStringLiteral("账单不存在"));
    const rt::Value a(accnt);
    // Unsent lines live in pos_order, which the split does not redistribute; they would all stay
    // under the old bill number.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_order WHERE accnt = ?"), {a}).toInt() > 0)
        return str(QStringLiteral("有未下单菜项，不能分单！"));
    if (!text(m->get(QStringLiteral("pcrec"))).isEmpty())
        return str(QStringLiteral("该单存在联单,不能分单,请先撤联！"));
    const auto list = c.arg(3).asArray();
    if (!list || list->length() < 2) return str(QStringLiteral("分单数量不正确"));

    // every source line's quantity and money over all bills, to the cent
    static const char* const kept[] = {"number", "amount", "dsc", "srv", "tax", "tax0"};
    constexpr std::size_t kKept = std::size(kept);
    // Keyed by the id of the source line. Each entry starts as the line's full values and is
    // counted down by the parts the new bills claim, so a complete split ends with zeros
    // everywhere.
    std::map<QString, std::array<rt::Decimal, kKept>> sums;
    // The columns after id stand in the same order as the names in kept, because the loop below
    // pairs r[f + 1] with kept[f]. A field added to one must be added to the other at the same
    // place.
    const auto source = db.query(QStringLiteral("SELECT id, number, amount, dsc, srv, tax, tax0 FROM pos_detail WHERE accnt = ? AND "
                                                "IFNULL(sta, 'I') <> 'X'"),
                                 {a});
    for (const auto& r : source.rows)
        for (std::size_t f = 0; f < kKept; ++f) sums[text(r[0])][f] = cents(r[f + 1]);
    for (const rt::Value& bill : list->items()) {
        const auto lines = bill.get(QStringLiteral("list1")).asArray();
        // A bill without a line list claims nothing; it is still created below, with no lines.
        if (!lines) continue;
        for (const rt::Value& l : lines->items()) {
            // Split parts carry the id of the line they came from, and one id may appear on
            // several bills. A line of quantity 3 and amount 90 sent as 1 / 30 and 2 / 60 goes
            // from 3 / 90 to 2 / 60 to 0 / 0. An id that is not among the bill's lines ends the
            // split at once.
            auto it = sums.find(text(l.get(QStringLiteral("id"))));
            if (it == sums.end()) return str(QStringLiteral("分单数据与原单不符,不能分单"));
            for (std::size_t f = 0; f < kKept; ++f) it->second[f] -= cents(l.get(QString::fromLatin1(kept[f])));
        }
    }
    // A rest above zero means part of a line was lost, one below zero that more was handed out
    // than the line had. Each field is tested by itself, so a surplus in tax cannot hide a
    // shortage in amount.
    for (const auto& [id, left] : sums)
        for (const auto& d : left)
            if (!d.isZero()) return str(QStringLiteral("分单数据与原单不符,不能分单"));

    QStringList made;
    const QString split = text(c.arg(2));
    // The old lines must go before the loop, since the first bill reuses the same number: deleting
    // later would take its new lines too, and not deleting would leave them there twice.
    db.exec(QStringLiteral("DELETE FROM pos_detail WHERE accnt = ?"), {a});
    int k = 0;
    for (const rt::Value& bill : list->items()) {
        ++k;
        const rt::Value h = bill.get(QStringLiteral("posMaster"));
        const QString table = text(h.get(QStringLiteral("tableno")));
        const QString gsts = text(h.get(QStringLiteral("gsts")));
        QString billNo = accnt;
        // The first bill is updated in place. Its row and number stay, so whatever else refers to
        // the number, such as its payments, needs no change.
        if (k == 1) {
            db.exec(QStringLiteral("UPDATE pos_master SET tableno = ?, gsts = ?, type2 = 'FD' WHERE accnt = ?"),
                    {rt::Value(table), rt::Value(gsts), a});
        } else {
            // The other bills start as copies of the old header m, read before any update, with
            // only the fields listed here replaced. The id is set to null so that the copy does
            // not carry the id of the existing row.
            billNo = bills::nextAccnt(s);
            db.insertRecord(QStringLiteral("pos_master"), rt::Value(m),
                            {{QStringLiteral("id"), rt::Value::null()},
                             {QStringLiteral("accnt"), rt::Value(billNo)},
                             {QStringLiteral("tableno"), rt::Value(table)},
                             {QStringLiteral("gsts"), rt::Value(gsts)},
                             {QStringLiteral("type2"), str(QStringLiteral("FD"))},
                             {QStringLiteral("sta"), str(QStringLiteral("I"))}});
        }
        // The lines are stored from what the client sent, not from the source rows. The id is
        // cleared because parts of one source line share it, and accnt is set to the bill that now
        // owns the part.
        if (const auto lines = bill.get(QStringLiteral("list1")).asArray())
            for (const rt::Value& l : lines->items())
                db.insertRecord(QStringLiteral("pos_detail"), l,
                                {{QStringLiteral("id"), rt::Value::null()}, {QStringLiteral("accnt"), rt::Value(billNo)}});
        // Has to follow the inserts above, as the totals are taken from the lines stored under
        // this number.
        bills::storeTotals(db, billNo);
        tableFor(db, split, table);
        made << billNo;
    }
    // The numbers come in the order of the bills sent, the old number first.
    return str(QStringLiteral("分单成功:") + made.join(QLatin1Char(',')));
}

// A bill of a closed day as the bill DTO: its header, placed and payment
// lines from the history tables; null when the day holds no such bill.
rt::Value historyDto(PosDatabase& db, const QString& accnt)
{
    const rt::Value a(accnt);
    const auto m = db.record(kEntity + QStringLiteral("PosMaster"),
                             QStringLiteral("SELECT * FROM pos_master_history WHERE accnt = ?"), {a});
    // Lets getPosMasterDto answer null for a number that is neither open nor in the history.
    if (!m) return rt::Value::null();
    auto dto = rt::Object::make(kDto + QStringLiteral("PosMasterDto"));
    dto->setDynamic(false);
    dto->setSealed(QStringLiteral("posMaster"), rt::Value(m));
    // Lines are taken whatever their sta, while the payments in list3 leave out those with sta
    // "X".
    dto->setSealed(QStringLiteral("list1"), list(db.records(kEntity + QStringLiteral("PosDetail"),
                                                            QStringLiteral("SELECT * FROM pos_detail_history WHERE "
                                                                           "accnt = ? ORDER BY id"),
                                                            {a})));
    // The history bundle has no unsent lines, but the list is still set, as an empty one.
    dto->setSealed(QStringLiteral("list2"), list({}));
    dto->setSealed(QStringLiteral("list3"), list(db.records(kEntity + QStringLiteral("PosAccount"),
                                                            QStringLiteral("SELECT * FROM pos_account_history WHERE "
                                                                           "accnt = ? AND IFNULL(sta, 'I') <> 'X' ORDER BY id"),
                                                            {a})));
    // the bills of its link group, itself when in none
    QStringList accnts{accnt};
    // The bill carries the group number itself, so the query returns it along with the others. The
    // list is cleared first to keep it from appearing twice, and the order is by number, not this
    // bill first.
    if (const QString group = text(m->get(QStringLiteral("pcrec"))); !group.isEmpty()) {
        accnts.clear();
        for (const auto& r : db.query(QStringLiteral("SELECT accnt FROM pos_master_history WHERE pcrec = ? ORDER BY accnt"),
                                      {rt::Value(group)})
                 .rows)
            accnts << text(r[0]);
    }
    dto->setSealed(QStringLiteral("accnts"), accnts.join(QLatin1Char(',')));
    dto->setSealed(QStringLiteral("tablenos"), text(m->get(QStringLiteral("tableno"))));
    dto->setSealed(QStringLiteral("amount"), text(m->get(QStringLiteral("charge"))));
    return rt::Value(dto);
}

// The invoice categories of the bills' lines (today's or a closed day's):
// each line falls under the category listing its dish category, the first
// category when none does. The amount of a category is what its lines cost
// (amount + service − discount); invoiced is what earlier invoices took.
rt::Value invoiceItems(PosDatabase& db, const QStringList& accnts, bool history)
{
    struct Category {
        QString code, descript, commission;
        QStringList sorts;
        // quantity copies charge, which works because members are initialised in the order they
        // are declared; charge has to stay in front.
        rt::Decimal charge = rt::Decimal::parse(QStringLiteral("0")), quantity = charge;
    };
    std::vector<Category> cats;
    for (const auto& r : db.query(QStringLiteral("SELECT code, descript, commission, IFNULL(sort_codes, '') FROM "
                                                 "ferrow_invoice_category ORDER BY id"))
             .rows)
        cats.push_back({text(r[0]), text(r[1]), text(r[2]), text(r[3]).split(QLatin1Char(','), Qt::SkipEmptyParts)});
    // Without this the cats.front() below would have nothing to refer to.
    if (cats.empty()) return rt::Value::array({});
    const QString table = history ? QStringLiteral("pos_detail_history") : QStringLiteral("pos_detail");
    for (const QString& accnt : accnts)
        for (const auto& r : db.query(QStringLiteral("SELECT IFNULL(sort_code, ''), amount, srv, dsc, number FROM %1 WHERE "
                                                     "accnt = ? AND IFNULL(sta, 'I') = 'I' AND IFNULL(type, '1') = '1'")
                                          .arg(table),
                                      {rt::Value(accnt)})
                 .rows) {
            // Starts from the fallback category. The search does not stop at a hit, so when two
            // categories list the same sort code the later one by id gets the line.
            Category* into = &cats.front();
            for (auto& c : cats)
                if (c.sorts.contains(text(r[0]))) into = &c;
            // Amount 100, service 10 and discount 20 add 90 to the category.
            into->charge += dec(r[1]) + dec(r[2]) - dec(r[3]);
            into->quantity += dec(r[4]);
        }
    std::vector<rt::Value> out;
    for (const auto& c : cats) {
        // A category whose lines come to zero is left out altogether, and saveInvoice then treats
        // its code as unknown.
        if (c.charge.isZero()) continue;
        rt::Decimal invoiced = rt::Decimal::parse(QStringLiteral("0"));
        // Earlier invoices are summed over all the bills passed in, so for a link group an invoice
        // made from one bill lowers what is left for the others.
        for (const QString& accnt : accnts)
            for (const auto& r : db.query(QStringLiteral("SELECT invoice_money FROM ferrow_invoice_item WHERE pos_accnt = ? "
                                                         "AND item_code = ?"),
                                          {rt::Value(accnt), rt::Value(c.code)})
                     .rows)
                invoiced += dec(r[0]);
        // An empty commission is a rate of 0, which makes the tax below 0 as well.
        const rt::Decimal rate = rt::Decimal::parse(c.commission.isEmpty() ? QStringLiteral("0") : c.commission);
        const rt::Decimal one = rt::Decimal::parse(QStringLiteral("1"));
        auto o = rt::Object::make(kDto + QStringLiteral("FerrowBusinessItemDto"));
        o->set(QStringLiteral("id"), rt::Value(c.code));
        o->set(QStringLiteral("itemCode"), rt::Value(c.code));
        o->set(QStringLiteral("itemDesc"), rt::Value(c.descript));
        o->set(QStringLiteral("catInv"), rt::Value(c.code));
        o->set(QStringLiteral("charge"), rt::Value(c.charge.toFixed(2)));
        o->set(QStringLiteral("hasInvoiceMoney"), rt::Value(invoiced.toFixed(2)));
        o->set(QStringLiteral("commission"), rt::Value(c.commission));
        // The charge already includes the tax, so the tax is taken out of it and not added: a
        // charge of 106 at a rate of 0.06 gives 6.36 / 1.06 = 6.00.
        o->set(QStringLiteral("chargeTax"), rt::Value((c.charge * rate).div(one + rate, 2).toFixed(2)));
        o->set(QStringLiteral("quantity"), rt::Value(c.quantity.toFixed(2)));
        out.emplace_back(o);
    }
    return rt::Value::array(std::move(out));
}

// (hotel group, hotel, invoice header, items): the invoice recorded with its
// items; more than an item has left, an unknown item or no items are
// refused in words. The answer is the invoice number and its page.
rt::Value saveInvoice(PosServer& s, const PosServer::Call& c)
{
    PosDatabase& db = s.db();
    const rt::Value info = c.arg(2);
    const QString accnt = text(info.get(QStringLiteral("posAccnt")));
    const auto items = c.arg(3).asArray();
    if (!items || items->length() == 0) return str(QStringLiteral("没有开票项目"));
    // A number with no row in pos_master is taken as a closed day's bill. The choice decides both
    // where the link group is looked up and which lines invoiceItems reads, so the two cannot
    // disagree.
    const bool history = db.scalar(QStringLiteral("SELECT COUNT(*) FROM pos_master WHERE accnt = ?"), {rt::Value(accnt)}).toInt() == 0;
    QStringList accnts{accnt};
    const QString masterTable = history ? QStringLiteral("pos_master_history") : QStringLiteral("pos_master");
    const QString group = text(db.scalar(QStringLiteral("SELECT IFNULL(pcrec, '') FROM %1 WHERE accnt = ?").arg(masterTable),
                                         {rt::Value(accnt)}));
    // A linked bill is invoiced against the whole group: what may still be invoiced is the sum
    // over all its bills, not over this one.
    if (!group.isEmpty()) {
        accnts.clear();
        for (const auto& r : db.query(QStringLiteral("SELECT accnt FROM %1 WHERE pcrec = ? ORDER BY accnt").arg(masterTable),
                                      {rt::Value(group)})
                 .rows)
            accnts << text(r[0]);
    }
    // What each category can still be invoiced for: a charge of 300 with 120 invoiced before
    // leaves 180.
    std::map<QString, rt::Decimal> left;
    if (const auto have = invoiceItems(db, accnts, history).asArray())
        for (const rt::Value& it : have->items())
            left[text(it.get(QStringLiteral("itemCode")))] =
                dec(it.get(QStringLiteral("charge"))) - dec(it.get(QStringLiteral("hasInvoiceMoney")));
    // All items are checked before the first insert, so a refused invoice leaves no rows behind.
    for (const rt::Value& it : items->items()) {
        const QString code = text(it.get(QStringLiteral("itemCode")));
        auto l = left.find(code);
        if (l == left.end()) return str(QStringLiteral("开票项目不存在:") + code);
        const rt::Decimal money = dec(it.get(QStringLiteral("invoiceMoney")));
        // A negative amount would raise what is left: with 100 left, items of -50 and 150 would
        // otherwise both pass.
        if (!(money > rt::Decimal::parse(QStringLiteral("0")))) return str(QStringLiteral("开票金额不正确"));
        // Counted down inside the loop so that a code listed twice is checked as a sum: with 100
        // left, two items of 60 give 40 and then -20, and the second is refused.
        l->second -= money;
        if (l->second < rt::Decimal::parse(QStringLiteral("0"))) return str(QStringLiteral("开票金额超过剩余可开金额"));
    }
    db.insertRow(QStringLiteral("ferrow_invoice"),
                 {{QStringLiteral("hotel_group_id"), rt::Value(text(c.arg(0)))},
                  {QStringLiteral("hotel_id"), rt::Value(text(c.arg(1)))},
                  {QStringLiteral("pos_accnt"), rt::Value(accnt)},
                  {QStringLiteral("is_ele"), rt::Value(text(info.get(QStringLiteral("isEle"))))},
                  {QStringLiteral("company"), rt::Value(text(info.get(QStringLiteral("company"))))},
                  {QStringLiteral("taxpayer_id"), rt::Value(text(info.get(QStringLiteral("taxpayerId"))))},
                  {QStringLiteral("address"), rt::Value(text(info.get(QStringLiteral("address"))))},
                  {QStringLiteral("bank"), rt::Value(text(info.get(QStringLiteral("bank"))))}});
    // The header row has to be in before this, because its id is read back as the highest one and
    // then ties the item rows to it.
    const QString id = text(db.scalar(QStringLiteral("SELECT MAX(id) FROM ferrow_invoice")));
    for (const rt::Value& it : items->items())
        db.insertRow(QStringLiteral("ferrow_invoice_item"),
                     {{QStringLiteral("invoice_id"), rt::Value(id)},
                      {QStringLiteral("pos_accnt"), rt::Value(accnt)},
                      {QStringLiteral("item_code"), rt::Value(text(it.get(QStringLiteral("itemCode"))))},
                      {QStringLiteral("item_desc"), rt::Value(text(it.get(QStringLiteral("itemDesc"))))},
                      {QStringLiteral("quantity"), rt::Value(text(it.get(QStringLiteral("quantity"))))},
                      {QStringLiteral("invoice_money"), rt::Value(dec(it.get(QStringLiteral("invoiceMoney"))).toFixed(2))}});
    // The id serves as the invoice number and as the end of the page's path, so invoice 7 gives
    // "7," followed by a page ending in /inv/7.
    return str(id + QStringLiteral(",http://127.0.0.1:%1/inv/").arg(s.port()) + id);
}

} // namespace

// Must run after the handlers for updateKitchenMsg and getPosMasterDto are installed, since it
// picks up both and wraps them. Run earlier, it would find nothing to wrap, and a later
// registration would replace the wrappers.
void installHistoryHandlers(PosServer& s)
{
    const QString ferrow = QStringLiteral("ferrowInvoiceFacade");
    const QString common = QStringLiteral("superFCommonFacadeService");

    // (type, condition): the invoice titles whose taxpayer id ("tax") or
    // company name ("companyName") contains the condition
    s.setHandler(ferrow, QStringLiteral("postInvoiceDataByCondition"), [&s](const PosServer::Call& c) {
        const QString type = text(c.arg(0));
        // A column name cannot be bound as a parameter, so it is put into the SQL text; it comes
        // from the two constants below, never from the request. The search key is bound.
        QString column;
        if (type == QLatin1String("tax")) column = QStringLiteral("customer_taxpayer_id");
        else if (type == QLatin1String("companyName")) column = QStringLiteral("customer_name");
        else fail(QStringLiteral("未知的查询类型 ") + type);
        const QString key = text(c.arg(1));
        std::vector<rt::Value> out;
        // INSTR finds an empty text at position 1, so an empty key would match every title instead
        // of none.
        if (key.isEmpty()) return rt::Value::array(std::move(out));
        for (const auto& r : s.db()
                                 .query(QStringLiteral("SELECT customer_name, customer_taxpayer_id, customer_address, "
                                                       "customer_phone, customer_bank, customer_bank_account FROM "
                                                       "ferrow_invoice_title WHERE INSTR(IFNULL(%1, ''), ?) > 0 ORDER BY id")
                                            .arg(column),
                                        {rt::Value(key)})
                                 .rows)
            out.push_back(titleRow(r));
        return rt::Value::array(std::move(out));
    });

    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("saveSplitPosMasterDto"),
                 [&s](const PosServer::Call& c) { return saveSplit(s, c); });

    // (accnt, flag): the kitchen tickets of the bill's dishes of that ticket flag
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("getPosDishcardMsg"), [&s](const PosServer::Call& c) {
        std::vector<rt::Value> out;
        // Tickets without a changed value count as "F". The object below reads the cells by
        // position, and time2 is selected before time1, so the two lists have to be changed
        // together.
        for (const auto& r : s.db()
                                 .query(QStringLiteral("SELECT detail_id, table_code, descript, IFNULL(isprint, 'F'), time0, "
                                                       "time2, time1, printer, p_sort FROM pos_dishcard WHERE accnt = ? "
                                                       "AND IFNULL(changed, 'F') = ? ORDER BY id"),
                                        {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1)))})
                                 .rows)
            out.push_back(anon({{"detailId", r[0]},
                                {"tableno", r[1]},
                                {"pluDescript", r[2]},
                                {"isPrint", r[3]},
                                {"time0", r[4]},
                                {"time2", r[5]},
                                {"time1", r[6]},
                                {"printers", r[7]},
                                {"sortCode", r[8]}}));
        return rt::Value::array(std::move(out));
    });
    // a hurry ("催菜") stamps the ticket's last-hurry time
    {
        const QString master = QStringLiteral("posMasterFacade");
        // Fetched before setHandler replaces it, and captured by value because this local is gone
        // when the calls come in.
        auto sendMessage = s.handler(master, QStringLiteral("updateKitchenMsg"));
        s.setHandler(master, QStringLiteral("updateKitchenMsg"), [&s, sendMessage](const PosServer::Call& c) {
            // The wrapped handler runs first and its answer is passed on unchanged; the stamp is
            // only a side effect. With no earlier handler the answer is an empty value.
            const rt::Value answer = sendMessage ? sendMessage(c) : rt::Value();
            if (text(c.arg(6)) == QStringLiteral("催菜"))
                s.db().exec(QStringLiteral("UPDATE pos_dishcard SET time2 = datetime('now') WHERE accnt = ? AND detail_id = ?"),
                            {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(3)))});
            return answer;
        });
    }
    // (accnt, tableno, ids, "2", ticket type, note): the tickets marked to
    // print again: the listed lines' ("id,id,"), or every ticket of the bill for "0"
    s.setHandler(QStringLiteral("posPluFacade"), QStringLiteral("updateInputDishcardReplay"), [&s](const PosServer::Call& c) {
        const QString accnt = text(c.arg(0)), ids = text(c.arg(2)), type = text(c.arg(4));
        if (ids.isEmpty()) return str(QStringLiteral("没有需要补打的菜项"));
        int marked = 0;
        // "0" stands for the whole bill here and is not looked up as a line id.
        if (ids == QLatin1String("0")) {
            marked = s.db().exec(QStringLiteral("UPDATE pos_dishcard SET replay = ? WHERE accnt = ?"), {rt::Value(type), rt::Value(accnt)});
        } else {
            // Skipping empty parts drops the piece after the closing comma: "12,15," gives 12 and
            // 15. The bill number stays in the condition, so an id from another bill marks
            // nothing.
            for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
                marked += s.db().exec(QStringLiteral("UPDATE pos_dishcard SET replay = ? WHERE accnt = ? AND detail_id = ?"),
                                      {rt::Value(type), rt::Value(accnt), rt::Value(id)});
        }
        // The count is of ticket rows updated, not of lines asked for: a line with two tickets
        // adds 2, an unknown id adds 0.
        return str(QStringLiteral("补打成功,共%1张").arg(marked));
    });

    // (sql): the rows of the statement, each an object keyed by column
    s.setHandler(common, QStringLiteral("listBySql"), [&s](const PosServer::Call& c) {
        return keyedRows(s.runClientSql(text(c.arg(0)), PosDatabase::Mode::Query));
    });
    // a closed day's bill: its header, and its bundle from the history tables
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("getPosMasterHistoryData"), [&s](const PosServer::Call& c) {
        const auto m = s.db().record(kEntity + QStringLiteral("PosMasterHistory"),
                                     QStringLiteral("SELECT * FROM pos_master_history WHERE accnt = ?"),
                                     {rt::Value(text(c.arg(0)))});
        return m ? rt::Value(m) : rt::Value::null();
    });
    {
        const QString master = QStringLiteral("posMasterFacade");
        // Taken before the registration below, otherwise the wrapper would find itself here and
        // call itself without end.
        auto today = s.handler(master, QStringLiteral("getPosMasterDto"));
        s.setHandler(master, QStringLiteral("getPosMasterDto"), [&s, today](const PosServer::Call& c) {
            const QString accnt = text(c.arg(0));
            // An open bill goes to the earlier handler, and any other number is looked up in the
            // history tables. The open bill comes first, so a number present in both places is
            // answered with today's data.
            if (today && bills::master(s.db(), accnt)) return today(c);
            return historyDto(s.db(), accnt);
        });
    }
    // (bill header, accnts, source): the bills' invoice items; "his" reads
    // the closed day's lines
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("getMakeInvoiceList"), [&s](const PosServer::Call& c) {
        QStringList accnts = text(c.arg(1)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // With no numbers listed, the bill in the header is the only one counted.
        if (accnts.isEmpty()) accnts << text(c.arg(0).get(QStringLiteral("accnt")));
        return invoiceItems(s.db(), accnts, text(c.arg(2)) == QLatin1String("his"));
    });
    // Refusals from saveInvoice come back as ordinary text answers, so a caller has to tell them
    // from the "id,page" form of a stored invoice.
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("savePosInvoceInterfaceWebByItem"),
                 [&s](const PosServer::Call& c) { return saveInvoice(s, c); });
}

} // namespace fake::destinations
