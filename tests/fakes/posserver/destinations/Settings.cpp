// The settings module's operations: the local server's cloud properties and
// address rows, the new-hotel initialisation and the downloads from the hotel
// system, the password change, the scan-ordering address, the fan-service
// binding, sold-out limits, station rows and menu-book assignments.
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/value/ByteArray.h"

#include <QRegularExpression>

namespace fake::destinations {

using namespace kit;

namespace {

// The template hotel that a new installation carries until its initialisation.
const QString kTemplateHotel = QStringLiteral("ZVZV");

// A small PNG, the binding code's picture.
QByteArray linkPicture()
{
    // The same constant is decoded on every call, so the picture does not vary with the scene it
    // is sent for.
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
}

// Copies the upstream rows of `from` into `to` that `to` does not hold yet
// (by hotel and code).
int copyUpstream(PosDatabase& db, const QString& from, const QString& to, const QStringList& columns)
{
    // The target list and the select list both come from columns, so their positions always agree.
    const QString cols = columns.join(QStringLiteral(", "));
    // replaceInStrings changes the list it is called on, hence the copy of the const parameter.
    // The empty match at the start of each name puts the alias in front: "code", "name" becomes
    // "u.code, u.name".
    const QString upstream = QStringList(columns).replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                                   QStringLiteral("u."))
                                 .join(QStringLiteral(", "));
    // Rows the target already holds are left as they are, even when the upstream text differs. If
    // it holds A1 of a hotel and upstream has A1 and A2 of that hotel, only A2 is inserted and the
    // result is 1.
    return db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 u WHERE NOT EXISTS (SELECT 1 FROM %1 t "
                                  "WHERE t.code = u.code AND t.hotel_id = u.hotel_id)")
                       .arg(to, cols, upstream, from));
}

// Where the server stores a record of a code collection.
QString tableOfCode(const QString& alias)
{
    // The class name decides the table. An empty result means the type is not supported, and
    // saveCodeCollection refuses such a record; a new type needs a line here.
    if (alias == kEntity + QStringLiteral("PosPccodeNoteType")) return QStringLiteral("pos_pccode_note_type");
    if (alias == kEntity + QStringLiteral("PosStation")) return QStringLiteral("pos_station");
    if (alias == kEntity + QStringLiteral("CodeBase")) return QStringLiteral("code_base");
    return QString();
}

// Stores a new record; an id the client left empty is the table's to give.
void insertNew(PosDatabase& db, const QString& table, const rt::Value& record)
{
    // The id is changed on a deep copy, so the record that came with the call stays as the client
    // sent it.
    rt::Value copy = record.deepCopy();
    // A missing id and an empty one are treated alike: both become null before the insert. An id
    // with text in it is kept.
    if (auto o = copy.asObject(); o && text(o->get(QStringLiteral("id"))).isEmpty())
        o->set(QStringLiteral("id"), rt::Value::null());
    db.insertRecord(table, copy);
}

} // namespace

// Registers the handlers of the settings screens under several facades. They share no variables
// and meet in the tables: getPmsCode and the other downloads fill tables that are read elsewhere,
// updatePosWecheatUrl writes the address that wchatPluAllSync looks for, and generateLinkQRCode
// creates the scene that getLinkStatus later marks as bound. Refusals go through fail with a text
// for the user. Each handler refers to s, which must outlive it.
void installSettingsHandlers(PosServer& s)
{
    const QString sys = QStringLiteral("posSystemFacade");
    const QString code = QStringLiteral("posCodeFacade");
    const QString syc = QStringLiteral("posSycFacade");

    // ---- cloud-synchronisation properties: one text
    s.setHandler(sys, QStringLiteral("getSyncProperties"), [&s](const PosServer::Call&) {
        // The row with the lowest id counts, should the table hold several.
        const rt::Value v = s.db().scalar(QStringLiteral("SELECT properties FROM pos_sync_properties ORDER BY id LIMIT 1"));
        return rt::Value(text(v));
    });
    s.setHandler(sys, QStringLiteral("saveSyncProperties"), [&s](const PosServer::Call& c) {
        const rt::Value props(text(c.arg(0)));
        // The update has no condition, and SQLite counts matched rows even when the value stays
        // the same. Zero therefore means an empty table, and only then is a row inserted; saving
        // the same text twice does not add a second one.
        if (s.db().exec(QStringLiteral("UPDATE pos_sync_properties SET properties = ?"), {props}) == 0)
            s.db().exec(QStringLiteral("INSERT INTO pos_sync_properties (properties) VALUES (?)"), {props});
        return rt::Value(QStringLiteral("1"));
    });
    // ---- the public address of scan ordering, per server registration
    s.setHandler(sys, QStringLiteral("updatePosWecheatUrl"), [&s](const PosServer::Call& c) {
        // Delete and insert together replace the address of this server code, whether or not it
        // had one, and leave those of other codes alone.
        s.db().exec(QStringLiteral("DELETE FROM pos_wechat_url WHERE server_code = ?"), {rt::Value(text(c.arg(0)))});
        s.db().exec(QStringLiteral("INSERT INTO pos_wechat_url (server_code, server_ip, port) VALUES (?, ?, ?)"),
                    {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(2)))});
        return rt::Value();
    });

    // ---- server address rows
    s.setHandler(code, QStringLiteral("getPosIpAll"), [&s](const PosServer::Call&) {
        return list(s.db().records(kEntity + QStringLiteral("PosIp"), QStringLiteral("SELECT * FROM pos_ip ORDER BY id")));
    });
    s.setHandler(code, QStringLiteral("updatePosip"), [&s](const PosServer::Call& c) -> rt::Value {
        auto row = c.arg(0).asObject();
        if (!row) fail(QStringLiteral("没有要保存的地址"));
        // The row is found by its id alone, so code and address can both change in one call.
        const int changed = s.db().exec(QStringLiteral("UPDATE pos_ip SET code = ?, server_ip = ? WHERE id = ?"),
                                        {rt::Value(text(row->get(QStringLiteral("code")))),
                                         rt::Value(text(row->get(QStringLiteral("serverIp")))),
                                         rt::Value(text(row->get(QStringLiteral("id"))))});
        // SQLite also counts a row whose values were already the same, so zero means that no row
        // has this id.
        if (changed == 0) fail(QStringLiteral("地址记录不存在"));
        return rt::Value();
    });
    // (group id, hotel id, type): the template hotel's rows take the new ids
    s.setHandler(code, QStringLiteral("updateNewHotelInit"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        // The template's id is read once, before anything is changed, because every update below
        // selects its rows by it.
        const rt::Value templ = db.scalar(QStringLiteral("SELECT id FROM hotel WHERE code = ?"), {rt::Value(kTemplateHotel)});
        if (templ.isNullOrUndefined()) fail(QStringLiteral("没有待初始化的酒店"));
        const rt::Value group(text(c.arg(0))), hotel(text(c.arg(1)));
        // one procedure: every table moves to the new ids, or none does
        db.exec(QStringLiteral("SAVEPOINT new_hotel_init"));
        try {
            // The tables are looked up in the schema instead of being listed, so a new table with
            // both hotel columns is moved without a change here.
            for (const auto& r : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")).rows) {
                const QString table = text(r[0]);
                const QStringList cols = db.columns(table);
                // The hotel table is left out because its own key is the hotel id; it gets its own
                // update after the loop. Tables lacking either column have nothing to rewrite.
                if (table == QLatin1String("hotel") || !cols.contains(QStringLiteral("hotel_id")) ||
                    !cols.contains(QStringLiteral("hotel_group_id")))
                    continue;
                // Only the template's rows move. With template id 1, group 7 and hotel 42, a row
                // of hotel 1 becomes group 7, hotel 42, while a row of hotel 5 stays.
                db.exec(QStringLiteral("UPDATE %1 SET hotel_group_id = ?, hotel_id = ? WHERE hotel_id = ?").arg(table),
                        {group, hotel, templ});
            }
            // Here the key itself changes, so that the hotel row matches the hotel_id the other
            // tables have just been given.
            db.exec(QStringLiteral("UPDATE hotel SET id = ?, hotel_group_id = ? WHERE id = ?"), {hotel, group, templ});
        } catch (...) {
            // Rolling back to a savepoint undoes the changes but leaves the savepoint open; the
            // release then removes it. Without that, later statements would still run inside it.
            db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT new_hotel_init"));
            db.exec(QStringLiteral("RELEASE SAVEPOINT new_hotel_init"));
            // Passing the exception on lets the caller see the failure instead of the "1" below.
            throw;
        }
        db.exec(QStringLiteral("RELEASE SAVEPOINT new_hotel_init"));
        return rt::Value(QStringLiteral("1"));
    });
    // (records): each stored in its table
    s.setHandler(code, QStringLiteral("saveCodeCollection"), [&s](const PosServer::Call& c) -> rt::Value {
        const auto items = c.arg(0).asArray();
        if (!items) fail(QStringLiteral("没有要保存的代码"));
        for (const rt::Value& v : items->items()) {
            auto o = v.asObject();
            // A value that is no object gets an empty table name, so it is refused by the same
            // test as an unknown class.
            const QString table = o ? tableOfCode(o->className()) : QString();
            if (table.isEmpty()) fail(QStringLiteral("不支持的代码类型"));
            insertNew(s.db(), table, v);
        }
        return rt::Value();
    });

    // ---- downloads from the hotel system into this server's tables
    s.setHandler(syc, QStringLiteral("getPmsCode"), [&s](const PosServer::Call&) {
        // The answer is "1" however many rows were copied, none included, so the download can be
        // repeated.
        copyUpstream(s.db(), QStringLiteral("upstream_code_base"), QStringLiteral("code_base"),
                     {QStringLiteral("hotel_group_id"), QStringLiteral("hotel_id"), QStringLiteral("parent_code"),
                      QStringLiteral("code"), QStringLiteral("descript"), QStringLiteral("list_order")});
        return rt::Value(QStringLiteral("1"));
    });
    s.setHandler(syc, QStringLiteral("getPmsCodeByFlag"), [&s](const PosServer::Call& c) -> rt::Value {
        // Only the flag "User" copies anything; with another flag the call answers "1" and changes
        // nothing.
        if (text(c.arg(0)) != QLatin1String("User")) return rt::Value(QStringLiteral("1"));
        // Users already present are skipped, so a password changed through updateUserPassword is
        // not overwritten by a later download.
        copyUpstream(s.db(), QStringLiteral("upstream_user"), QStringLiteral("user"),
                     {QStringLiteral("hotel_group_id"), QStringLiteral("hotel_id"), QStringLiteral("code"),
                      QStringLiteral("name"), QStringLiteral("password")});
        return rt::Value(QStringLiteral("1"));
    });
    s.setHandler(syc, QStringLiteral("getCode"), [&s](const PosServer::Call&) {
        copyUpstream(s.db(), QStringLiteral("upstream_pos_pccode"), QStringLiteral("pos_pccode"),
                     {QStringLiteral("hotel_group_id"), QStringLiteral("hotel_id"), QStringLiteral("code"),
                      QStringLiteral("descript"), QStringLiteral("exp3")});
        return rt::Value(QStringLiteral("1"));
    });

    // ---- the user's own password: a wrong old one is refused
    s.setHandler(QStringLiteral("posMasterFacade"), QStringLiteral("updateUserPassword"),
                 [&s](const PosServer::Call& c) -> rt::Value {
                     // The arguments are user id, old password, new password. With the old
                     // password in the condition, check and change are one statement.
                     const int changed = s.db().exec(QStringLiteral("UPDATE user SET password = ? WHERE id = ? AND password = ?"),
                                                     {rt::Value(text(c.arg(2))), rt::Value(text(c.arg(0))),
                                                      rt::Value(text(c.arg(1)))});
                     // Zero rows means a wrong old password or an unknown id; both get this
                     // message. A new password equal to the old one still counts as a changed row.
                     if (changed == 0) fail(QStringLiteral("原密码错误"));
                     return rt::Value(QStringLiteral("1"));
                 });

    // ---- the fan service's account binding
    const QString plumora = QStringLiteral("plumoraMainFacadeService");
    s.setHandler(plumora, QStringLiteral("generateLinkQRCode"), [&s](const PosServer::Call& c) -> rt::Value {
        // Each request adds a link of its own, not yet bound. The 300 stored here is repeated in
        // the answer below, and the two have to stay equal.
        s.db().exec(QStringLiteral("INSERT INTO plumora_link (hotel_group_id, hotel_id, user_code, expire_seconds, bound) "
                                   "VALUES (?, ?, ?, 300, 'F')"),
                    {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(2)))});
        // The insert just above made the newest link, so the highest scene id is taken as its id.
        // This relies on scene ids growing with each insert.
        const rt::Value scene = s.db().scalar(QStringLiteral("SELECT MAX(scene_id) FROM plumora_link"));
        auto r = rt::Object::make(kDto + QStringLiteral("QRCodeRSDto"));
        r->set("sceneId", rt::Value(scene.toInt()));
        r->set("qrCodeByte", rt::Value(rt::ByteArray::make(linkPicture())));
        r->set("expireSeconds", rt::Value(300));
        return rt::Value(r);
    });
    // the lined-up status codes in order; "1305" (expired) once none is left
    s.setHandler(plumora, QStringLiteral("getLinkStatus"), [&s](const PosServer::Call& c) -> rt::Value {
        PosDatabase& db = s.db();
        // The table works as a queue: each poll takes the oldest entry and deletes it below. With
        // "1306" and then "0" lined up, three polls answer "1306", "0" and "1305".
        const auto next = db.query(QStringLiteral("SELECT id, result_code FROM plumora_link_status ORDER BY id LIMIT 1"));
        QString result = QStringLiteral("1305");
        if (!next.rows.empty()) {
            result = text(next.rows[0][1]);
            db.exec(QStringLiteral("DELETE FROM plumora_link_status WHERE id = ?"), {next.rows[0][0]});
        }
        // Either of these two codes marks the scene named by the client as bound; other codes, the
        // default included, leave the link as it was.
        if (result == QLatin1String("0") || result == QLatin1String("1306"))
            db.exec(QStringLiteral("UPDATE plumora_link SET bound = 'T' WHERE scene_id = ?"), {rt::Value(text(c.arg(2)))});
        auto r = rt::Object::make(kEntity + QStringLiteral("PlumoraPolling"));
        // The scene id is the client's own argument sent back as a number, not one read from the
        // table.
        r->set("sceneId", rt::Value(c.arg(2).toNumber()));
        r->set("resultCode", rt::Value(result));
        return rt::Value(r);
    });
    s.setHandler(plumora, QStringLiteral("updatePlumoraPopAfter"), [&s](const PosServer::Call& c) {
        // The link is chosen by hotel and user, not by scene, so all links of that user are
        // marked.
        s.db().exec(QStringLiteral("UPDATE plumora_link SET pop_after = 'T' WHERE hotel_group_id = ? AND hotel_id = ? "
                                   "AND user_code = ?"),
                    {rt::Value(text(c.arg(0))), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(2)))});
        return rt::Value();
    });

    // ---- the menu of a workstation's outlets; no list1 when it serves none
    s.setHandler(QStringLiteral("posTableFacade"), QStringLiteral("getPosPluAllBySort"), [&s](const PosServer::Call& c) {
        PosDatabase& db = s.db();
        auto dto = rt::Object::make(kDto + QStringLiteral("PosPluDto"));
        // The station's outlets are one comma-separated text, taken from the first row with this
        // code.
        const QString outlets =
            text(db.scalar(QStringLiteral("SELECT pccodes FROM pos_station WHERE code = ? ORDER BY id LIMIT 1"),
                           {rt::Value(text(c.arg(0)))}));
        // Skipping empty parts makes an empty text an empty list rather than one blank code, and
        // the test below depends on that. A trailing comma does no harm either.
        const QStringList codes = outlets.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (codes.isEmpty())
            return rt::Value(dto);
        std::vector<std::shared_ptr<rt::Object>> items;
        // The join drops items whose sort has no row for the same hotel. A null is_halt counts as
        // not halted, and the cast sorts list_order by number within each sort.
        const auto rows = db.query(QStringLiteral("SELECT p.id, s.pccodes FROM pos_plu_all p JOIN pos_sort_all s "
                                                  "ON s.code = p.sort_code AND s.hotel_id = p.hotel_id "
                                                  "WHERE IFNULL(p.is_halt, 'F') <> 'T' ORDER BY p.sort_code, "
                                                  "CAST(p.list_order AS INTEGER), p.code"));
        for (const auto& r : rows.rows) {
            const QStringList sortOutlets = text(r[1]).split(QLatin1Char(','), Qt::SkipEmptyParts);
            bool served = false;
            // One shared outlet is enough: a station with "01,02" is served a sort with "02,05"
            // but not one with "05". Whole codes are compared, so "1" does not match "11".
            for (const QString& o : sortOutlets) served = served || codes.contains(o);
            if (!served) continue;
            // The joined rows carry only id and outlets, so the full record is read by id here;
            // the order of the join is kept.
            items.push_back(db.record(kEntity + QStringLiteral("PosPluAll"),
                                      QStringLiteral("SELECT * FROM pos_plu_all WHERE id = ?"), {r[0]}));
        }
        // A station with outlets gets list1 even when no item passed the test, unlike the early
        // return above.
        dto->set("list1", list(items));
        return rt::Value(dto);
    });

    // ---- sold-out limits: [item code, remaining quantity] rows
    const QString res = QStringLiteral("posResFacade");
    s.setHandler(res, QStringLiteral("getAccessList"), [&s](const PosServer::Call&) {
        std::vector<rt::Value> out;
        // Rows come in the order they were saved by id, with the quantity sent as text.
        for (const auto& r : s.db().query(QStringLiteral("SELECT plu_code, number FROM pos_access ORDER BY id")).rows)
            out.push_back(rt::Value::array({r[0], rt::Value(text(r[1]))}));
        return rt::Value::array(std::move(out));
    });
    s.setHandler(res, QStringLiteral("saveAccess"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString number = text(c.arg(0));
        bool ok = false;
        // The conversion only checks the text; what gets stored is the text as typed. "1.5"
        // passes, while "1,5" and an empty text are refused.
        number.toDouble(&ok);
        if (!ok) fail(QStringLiteral("沽清数量不是数字"));
        // Group and hotel ids come from the hotel row with the lowest id. The placeholders take
        // business date, item code, unit and quantity, although the client sends the quantity
        // first.
        s.db().exec(QStringLiteral("INSERT INTO pos_access (hotel_group_id, hotel_id, biz_date, plu_code, plu_unit, number) "
                                   "SELECT hotel_group_id, id, ?, ?, ?, ? FROM hotel ORDER BY id LIMIT 1"),
                    {rt::Value(PosDatabase::wallTime(s.bizDate())), rt::Value(text(c.arg(1))), rt::Value(text(c.arg(2))),
                     rt::Value(number)});
        return rt::Value(QStringLiteral("1"));
    });
    s.setHandler(res, QStringLiteral("savePosStation"), [&s](const PosServer::Call& c) -> rt::Value {
        // insertNew itself accepts a value that is no object, so the refusal has to come before
        // it.
        if (!c.arg(0).asObject()) fail(QStringLiteral("没有站点记录"));
        insertNew(s.db(), QStringLiteral("pos_station"), c.arg(0));
        return rt::Value();
    });

    // ---- the scan-ordering menu cache: "2" while no public address is set
    s.setHandler(QStringLiteral("posPluFacade"), QStringLiteral("wchatPluAllSync"), [&s](const PosServer::Call&) {
        // A null and an empty server_ip both count as no address. The handler builds no cache; it
        // only reports whether updatePosWecheatUrl has stored an address for some server code.
        const int addresses = s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM pos_wechat_url WHERE IFNULL(server_ip, '') <> ''")).toInt();
        return rt::Value(addresses > 0 ? QStringLiteral("1") : QStringLiteral("2"));
    });
}

} // namespace fake::destinations
