/*
 * Builds the SQL texts for the reservation lists and holds the date and search rules applied to
 * their rows. The two list queries grow from one common head, which takes the session's hotel, day
 * and station, then the outlet conditions, then the grouping, in that order. Values pass through
 * SqlText on their way into a text, and its std::invalid_argument is turned into an empty string
 * that tells the caller to send nothing. Dates are converted through one helper, so the session's
 * day and the day shown in a row agree.
 */
#include "view/tableselectview/pages/ReserveListData.h"

#include "runtime/value/Object.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/SQLHelper.h"
#include "view/PopUpParts.h"

#include <stdexcept>

namespace views::reservelist {

namespace {

// The text stops right after "a.hotel_group_id = ", so the group id must follow at once. The
// deposit's status tests stand in the join's ON part: in the WHERE part they would drop
// reservations that have no deposit, or only ones in "X" or "T".
const QString kSelect = QStringLiteral(
    "SELECT a.id,a.accnt,a.biz_date AS bizDate,IFNULL(a.res_name,'') AS resName,IFNULL(a.phone,'') AS phone,"
    "CONCAT(a.pccode,'-',b.descript) AS pccode,  CASE a.shift WHEN '1' THEN '1-早班' WHEN '2' THEN '2-中班' WHEN "
    "'3' THEN '3-晚班' ELSE '4-夜班' END  AS shift ,IFNULL(a.tableno,'') AS tableno,a.gsts,a.sta,a.type1,a.market,"
    "a.source,a.name,a.cusinfo,a.cardinfo,a.saleinfo,IFNULL(a.info,'') AS info , GROUP_CONCAT(IFNULL(d.foliono,'')) "
    "AS email,a.modify_user AS modifyUser,a.modify_datetime AS modifyDatetime  FROM pos_pccode b,pos_station "
    "c,pos_res a LEFT JOIN pos_pay d ON a.hotel_group_id = d.hotel_group_id AND a.hotel_id = d.hotel_id AND a.accnt "
    "= d.accnt AND d.sta <> 'X' AND d.sta <> 'T'  WHERE  a.hotel_group_id=b.hotel_group_id AND "
    "a.hotel_id=b.hotel_id AND a.pccode=b.code  AND a.hotel_group_id = ");
// Keeps a reservation only when its outlet code occurs in the station's pccodes.
const QString kOutlets = QStringLiteral(" AND INSTR(c.pccodes,a.pccode)>0 ");
// GROUP_CONCAT needs this grouping to give one row for each reservation, however many deposits are
// joined to it.
const QString kGroup = QStringLiteral("GROUP BY a.hotel_group_id,a.hotel_id,a.accnt ");

// The same without the deposits: no join of pos_pay, no `email`.
QString plainSelect()
{
    // The pieces are cut out by exact text, spaces included. After a change to kSelect that is not
    // repeated here, replace finds nothing and the deposits stay in the query without any error.
    QString s = kSelect;
    s.replace(QStringLiteral(" , GROUP_CONCAT(IFNULL(d.foliono,'')) AS email"), QStringLiteral(""));
    s.replace(QStringLiteral(" LEFT JOIN pos_pay d ON a.hotel_group_id = d.hotel_group_id AND a.hotel_id = d.hotel_id "
                             "AND a.accnt = d.accnt AND d.sta <> 'X' AND d.sta <> 'T' "),
              QStringLiteral(" "));
    return s;
}

// Pieces 1 to 9 of the list query, up to the station's code and its closing quote.
QString head(const Session& s, bool withDeposits)
{
    // Throws std::invalid_argument when a value cannot be written, so it must be called inside the
    // callers' try blocks.
    return (withDeposits ? kSelect : plainSelect()) + SqlText::number(s.hotelGroupId) + QStringLiteral(" AND a.hotel_id = ") +
           SqlText::number(s.hotelId) +
           QStringLiteral(" AND (a.sta = 'R' OR a.sta = 'G' OR a.sta = 'I') AND a.biz_date = ") +
           SqlText::literal(s.bizDate.toString(QStringLiteral("yyyy-MM-dd"))) +
           QStringLiteral(" AND c.hotel_group_id=b.hotel_group_id AND c.hotel_id=b.hotel_id ") +
           QStringLiteral(" AND c.code = ") + SqlText::literal(s.workStation);
}

} // namespace

Session currentSession()
{
    // the session's business date read as the hotel's day, as the server's dates are
    return {UserManager::getHotelGroupId(), UserManager::getHotelId(), UserManager::getWorkStationCode(),
            businessDayAsLocal(UserManager::bizDate()).date()};
}

QString defaultSql(const Session& s, bool withDeposits)
{
    // The catch covers the whole build, so a half-written query never leaves this function.
    try {
        return head(s, withDeposits) + kOutlets + kGroup;
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString narrowedSql(const Session& s, const QString& pccode, const QString& shift, bool withDeposits)
{
    try {
        QString sql = head(s, withDeposits) + kOutlets;
        // An empty code adds no condition: outlet "100" with shift "" narrows by outlet alone, and
        // two empty codes give the conditions of defaultSql.
        if (!pccode.isEmpty())
            sql += QStringLiteral(" and a.pccode = ") + SqlText::literal(pccode);
        if (!shift.isEmpty())
            sql += QStringLiteral(" and a.shift = ") + SqlText::literal(shift);
        // The grouping must come last, since SQL takes no further WHERE conditions after GROUP BY.
        return sql + QStringLiteral(" ") + kGroup;
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString assignTableSql(const QString& tableCode, const QString& id)
{
    try {
        // Spaces around the id are cut first, so " 42 " is written as 42.
        return QStringLiteral(" update pos_res set tableno =  ") + SqlText::literal(tableCode) +
               QStringLiteral(" where id = ") + SqlText::number(id.trimmed());
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString text(const rt::Value& row, const QString& field) { return fieldText(row, field); }

namespace {
// Going through UTC first makes the result independent of the workstation's zone: 16:30 UTC on the
// 1st becomes 00:30 on the 2nd, so the 2nd is the day.
QDate hotelDay(const QDateTime& d) { return d.toUTC().addSecs(8 * 3600).date(); }
} // namespace

QString businessDay(const rt::Value& date)
{
    // The type is tested before asDate is used; a date value can still be invalid, hence the
    // second test.
    if (!date.isDate() || !date.asDate().isValid())
        return QString();
    return hotelDay(date.asDate()).toString(QStringLiteral("yyyy-MM-dd"));
}

QDateTime businessDayAsLocal(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    // Only the day is carried over; the time of day in the input is lost on purpose, so that equal
    // hotel days compare equal.
    return QDateTime(hotelDay(date), QTime(0, 0), Qt::LocalTime);
}

std::vector<rt::Value> matching(const std::vector<rt::Value>& rows, const QString& key)
{
    // Rows loaded without deposits have no "email"; its text is then "" and only an empty key
    // occurs in it.
    static const QString fields[] = {QStringLiteral("tableno"), QStringLiteral("phone"), QStringLiteral("resName"),
                                     QStringLiteral("info"), QStringLiteral("email")};
    std::vector<rt::Value> out;
    // An empty key occurs in any text, so it returns all rows.
    for (const rt::Value& row : rows)
        for (const QString& f : fields)
            if (text(row, f).contains(key, Qt::CaseInsensitive)) {
                out.push_back(row);
                // Stops at the first matching field, so a row whose name and remark both hold the
                // key is listed once.
                break;
            }
    return out;
}

} // namespace views::reservelist
