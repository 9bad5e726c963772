/*
 * Decides whether a reservation may become a bill, prepares the records for that call and turns
 * the textual answer into dialog text. registrationRefusal is the test to pass first,
 * registrationRequest then builds what is sent, and readRegistrationAnswer interprets the reply.
 * Nothing is remembered between calls, and markTicketCancelled is the one function that changes an
 * object passed in.
 */
#include "entity/ReservationRules.h"

namespace model {

QString listCodeOf(const QString& cell)
{
    // A cell without a dash is returned whole, so "1" and "1-早班" both give "1"; a leading dash
    // gives an empty code.
    const int dash = cell.indexOf(QLatin1Char('-'));
    return dash < 0 ? cell : cell.left(dash);
}

QString standardAmountUnit(const QString& type)
{
    if (type == QLatin1String("A"))
        return QStringLiteral("/桌");
    if (type == QLatin1String("B"))
        return QStringLiteral("/人");
    if (type == QLatin1String("C"))
        return QStringLiteral("/场");
    if (type == QLatin1String("D"))
        return QStringLiteral("/天");
    return QStringLiteral("");
}

namespace {
QString dayText(const QDateTime& d)
{
    // Converting to local time first can move the day: 20:00 UTC on 1 May is 2 May at UTC+8.
    return d.isValid() ? d.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
} // namespace

QString registrationRefusal(const PosRes& res, const QDateTime& sessionBizDate, const QString& sessionShift)
{
    if (isRegisteredReservation(res))
        return QStringLiteral("该订单已经登记!");
    const QString day = dayText(res.bizDate());
    // The empty test is needed because two invalid dates both give empty text and would otherwise
    // compare as equal.
    if (day.isEmpty() || day != dayText(sessionBizDate))
        return QStringLiteral("登记未成功,当前营业日期与预订日期不符!");
    if (res.tableno().trimmed().isEmpty())
        return QStringLiteral("登记未成功,当前登记单没有选择桌号!");
    // Both sides are cut to their code, so a session shift of "1" matches a reservation shift of
    // "1-早班".
    if (listCodeOf(res.shift()) != listCodeOf(sessionShift))
        return QStringLiteral("登记未成功,当前班次与预订班次不相同!");
    return QString();
}

RegistrationAnswer readRegistrationAnswer(const QString& answer)
{
    RegistrationAnswer out;
    const QString first = answer.section(QLatin1Char(','), 0, 0);
    // Success is judged by length alone: "A123,x" opens bill A123, while a first part of one or
    // two characters counts as failure and the whole answer is shown.
    if (first.size() > 2) {
        out.opened = true;
        out.accnt = first;
        out.title = QStringLiteral("登记成功");
        out.message = QStringLiteral("订单号：") + first + QStringLiteral(" 是否开始点菜?");
    } else {
        out.title = QStringLiteral("登记失败");
        out.message = QStringLiteral("提示信息:") + answer;
    }
    return out;
}

RegistrationRequest registrationRequest(const PosRes& res, const QString& hotelGroupId, const QString& hotelId,
                                        const QDateTime& sessionBizDate, const QString& sessionShift,
                                        const QString& userCode)
{
    RegistrationRequest out;
    out.res = std::make_shared<PosRes>();
    out.res->setHotelGroupId(hotelGroupId);
    out.res->setHotelId(hotelId);
    out.res->setAccnt(res.accnt());
    out.master = std::make_shared<PosMaster>();
    out.master->setHotelGroupId(hotelGroupId);
    out.master->setHotelId(hotelId);
    out.master->setPccode(listCodeOf(res.pccode()));
    out.master->setTableno(res.tableno());
    // Date and shift come from the session, not the reservation; registrationRefusal has compared
    // the two beforehand.
    out.master->setBizDate(sessionBizDate);
    out.master->setShift(listCodeOf(sessionShift));
    out.master->setCreateUser(userCode);
    return out;
}

void markTicketCancelled(PosDishcard& line)
{
    // With "T" here the line no longer satisfies isWaitingTicket, which looks for "F".
    line.setIsprint(QStringLiteral("T"));
    line.setClass1(QStringLiteral("X"));
}

QString ticketKindName(const QString& changed)
{
    if (changed == QLatin1String("F"))
        return QStringLiteral("厨房小单");
    if (changed == QLatin1String("1"))
        return QStringLiteral("传菜总单");
    if (changed == QLatin1String("2"))
        return QStringLiteral("清单总单");
    if (changed == QLatin1String("3"))
        return QStringLiteral("厨师长总单");
    return QStringLiteral("");
}

} // namespace model
