// The hotel accounts a bill is transferred to: the other hotels of the group
// that take transfers, the in-house folios of the property-management data
// (searched by key, by the lock number or the serial number of a room key
// card), the city-ledger (AR) accounts with their related persons, and the
// server rows by code (posMasterFacade, posCodeFacade).
#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace fake::destinations {

using namespace kit;

namespace {

const QString kFolioColumns = QStringLiteral(
    "accnt, rmno, name, amount, sta, posting_flag, remark, co_msg, credit, market, src, specials, specials_descript, arr, dep");
const QString kArColumns = QStringLiteral(
    "accnt, name, name2, amount, sta, posting_flag, is_permanent, arr, dep, remark, limit_type, credit, link_man");
const QString kGuestColumns =
    QStringLiteral("slave_id, host_name, tag1, tag2, tag3, tag4, is_halt, pic_photo, pic_sign");

// The hotel of the caller's identity (the seed's hotel without one).
rt::Value callerHotel(const PosServer::Call& c)
{
    const rt::Value header = c.headers ? c.headers->get(QStringLiteral("userDto")) : rt::Value();
    const QJsonObject dto = QJsonDocument::fromJson(text(header).toUtf8()).object();
    const QJsonValue id = dto.value(QStringLiteral("hotel")).toObject().value(QStringLiteral("id"));
    const QString hotel = id.isString() ? id.toString() : id.isDouble() ? QString::number(id.toInteger()) : QString();
    return rt::Value(hotel.isEmpty() ? QStringLiteral("11") : hotel);
}

// The hotel a transfer target names; a target this hotel does not list is refused.
rt::Value targetHotel(PosServer& s, const PosServer::Call& c, const rt::Value& target)
{
    const QString id = text(target.get(QStringLiteral("transferHotelId")));
    const rt::Value listed = s.db().scalar(
        QStringLiteral("SELECT COUNT(*) FROM pos_hotel_transfer WHERE hotel_id = ? AND transfer_hotel_id = ?"),
        {callerHotel(c), rt::Value(id)});
    if (id.isEmpty() || listed.toInt() == 0) fail(QStringLiteral("转账目标酒店不存在"));
    return rt::Value(id);
}

// The account classes of a filter "('F','G')"; anything else in it is refused.
std::vector<rt::Value> classes(const QString& filter)
{
    static const QRegularExpression whole(QStringLiteral("^\\(\\s*'[A-Z]'(\\s*,\\s*'[A-Z]')*\\s*\\)$"));
    if (!whole.match(filter).hasMatch()) fail(QStringLiteral("账户类别不合法"));
    std::vector<rt::Value> out;
    static const QRegularExpression one(QStringLiteral("'([A-Z])'"));
    for (auto it = one.globalMatch(filter); it.hasNext();) out.emplace_back(it.next().captured(1));
    return out;
}

// In-house folios of a hotel whose account, room or guest name holds the key.
rt::Value folios(PosServer& s, const rt::Value& hotel, const QString& key, const QString& filter)
{
    std::vector<rt::Value> values{hotel, rt::Value(key), rt::Value(key), rt::Value(key)};
    const std::vector<rt::Value> cls = classes(filter);
    QStringList marks;
    for (const auto& c : cls) {
        values.push_back(c);
        marks << QStringLiteral("?");
    }
    return list(s.db().records(QString(),
                               QStringLiteral("SELECT %1 FROM pms_folio WHERE hotel_id = ? AND sta = 'I' AND "
                                              "(INSTR(accnt, ?) > 0 OR INSTR(rmno, ?) > 0 OR INSTR(name, ?) > 0) "
                                              "AND rsv_class IN (%2) ORDER BY rmno, id")
                                   .arg(kFolioColumns, marks.join(QLatin1Char(','))),
                               values));
}

rt::Value arAccounts(PosServer& s, const rt::Value& hotel, const QString& key)
{
    return list(s.db().records(QString(),
                               QStringLiteral("SELECT %1 FROM pms_ar WHERE hotel_id = ? AND (INSTR(accnt, ?) > 0 OR "
                                              "INSTR(name, ?) > 0 OR INSTR(IFNULL(name2, ''), ?) > 0) ORDER BY id")
                                   .arg(kArColumns),
                               {hotel, rt::Value(key), rt::Value(key), rt::Value(key)}));
}

} // namespace

void installHotelHandlers(PosServer& s)
{
    const QString master = QStringLiteral("posMasterFacade");

    // (): the hotels of the group this hotel transfers to
    s.setHandler(master, QStringLiteral("getPosHotelTransfer"), [&s](const PosServer::Call& c) {
        return list(s.db().records(kEntity + QStringLiteral("PosHotelTransfer"),
                                   QStringLiteral("SELECT * FROM pos_hotel_transfer WHERE hotel_id = ? ORDER BY id"),
                                   {callerHotel(c)}));
    });
    // (key, account classes)
    s.setHandler(master, QStringLiteral("getFoFkList"), [&s](const PosServer::Call& c) {
        return folios(s, callerHotel(c), text(c.arg(0)), text(c.arg(1)));
    });
    // (target, key, account classes): the folios of the target hotel
    s.setHandler(master, QStringLiteral("getFoListHotelTransferFk"), [&s](const PosServer::Call& c) {
        return folios(s, targetHotel(s, c, c.arg(0)), text(c.arg(1)), text(c.arg(2)));
    });
    // (lock number): the in-house room of that lock, or nothing
    s.setHandler(master, QStringLiteral("getDataByLockNumber"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString lock = text(c.arg(0));
        if (lock.isEmpty()) return rt::Value::null();
        auto r = s.db().record(QString(),
                               QStringLiteral("SELECT rmno, accnt, lock_no FROM pms_folio WHERE hotel_id = ? AND "
                                              "lock_no = ? AND sta = 'I' ORDER BY id LIMIT 1"),
                               {callerHotel(c), rt::Value(lock)});
        return r ? rt::Value(r) : rt::Value::null();
    });
    // (card serial number): the rooms of that card, or nothing
    s.setHandler(master, QStringLiteral("getDataBySerialNumber"), [&s](const PosServer::Call& c) -> rt::Value {
        const QString serial = text(c.arg(0));
        if (serial.isEmpty()) return rt::Value::null();
        auto rows = s.db().records(QString(),
                                   QStringLiteral("SELECT rmno, accnt, serial_no FROM pms_folio WHERE hotel_id = ? AND "
                                                  "serial_no = ? AND sta = 'I' ORDER BY id"),
                                   {callerHotel(c), rt::Value(serial)});
        return rows.empty() ? rt::Value::null() : list(rows);
    });
    // (key)
    s.setHandler(master, QStringLiteral("getArFkList"), [&s](const PosServer::Call& c) {
        return arAccounts(s, callerHotel(c), text(c.arg(0)));
    });
    // (target, key)
    s.setHandler(master, QStringLiteral("getArListHotelTransferFk"), [&s](const PosServer::Call& c) {
        return arAccounts(s, targetHotel(s, c, c.arg(0)), text(c.arg(1)));
    });
    // (AR account, relation code): the persons related to the account
    s.setHandler(master, QStringLiteral("getArGuestList"), [&s](const PosServer::Call& c) {
        return list(s.db().records(QString(),
                                   QStringLiteral("SELECT %1 FROM pms_ar_guest WHERE hotel_id = ? AND ar_accnt = ? AND "
                                                  "relation_code = ? ORDER BY id")
                                       .arg(kGuestColumns),
                                   {callerHotel(c), c.arg(0), c.arg(1)}));
    });
    // (code): this hotel's server rows of that code
    s.setHandler(QStringLiteral("posCodeFacade"), QStringLiteral("getPosIpByCode"), [&s](const PosServer::Call& c) {
        return list(s.db().records(kEntity + QStringLiteral("PosIp"),
                                   QStringLiteral("SELECT * FROM pos_ip WHERE hotel_id = ? AND code = ? ORDER BY id"),
                                   {callerHotel(c), c.arg(0)}));
    });
}

} // namespace fake::destinations
