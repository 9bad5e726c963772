/*
 * Implements the bill header rules and builds the headers used to open a bill. A table is opened
 * in steps: openingRequest makes the request, accntFromOpeningAnswer takes the account number from
 * the reply, and openingNeedsUpdate tells whether applyOpeningChoices must complete the stored
 * header. Status changes are driven by one rule table, which also decides the number that
 * identifies the bill. Amounts and rates are kept as text and parsed for each calculation.
 */
#include "entity/PosMaster.h"

#include "entity/BillRules.h"

namespace model {

QString PosMasterBase::payableRate() const
{
    // dsc is the fraction taken off, so "0.12" is shown as "0.88".
    const rt::Decimal d = rt::Decimal::parse(dsc());
    if (d.isNaN())
        return QStringLiteral("1.00");
    return (rt::Decimal(1) - d).toFixed(2);
}

bool PosMasterBase::setPayableRate(const QString& rate)
{
    const rt::Decimal r = rt::Decimal::parse(rate);
    // Both bounds are allowed: 0 stores "1.00" and 1 stores "0.00". Negative rates are refused
    // too, and dsc is untouched on refusal.
    if (r.isNaN() || r > rt::Decimal(1) || r < rt::Decimal(0))
        return false;
    setDsc((rt::Decimal(1) - r).toFixed(2));
    return true;
}

QString PosMasterBase::amountDue() const
{
    return bill::amountDue(amount(), srvamount(), dscamount(), credit());
}

QString PosMasterBase::guestCountShown() const
{
    return (bill::dec(gsts()) + bill::dec(children())).toString();
}

bool PosMasterBase::chefArranges() const
{
    return bill::flagAt(extra(), 1) == QLatin1Char('1');
}

void PosMasterBase::setChefArranges(bool arranges)
{
    setExtra(bill::withFlag(extra(), 1, arranges ? QLatin1Char('1') : QLatin1Char('0'), 10));
}

QStringList PosMasterBase::waiterCodes() const
{
    // Each code ends with a comma, so "01,02," would yield a third, empty entry without
    // SkipEmptyParts.
    return empid().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString PosMasterBase::splitRefusal() const
{
    // Links are checked before auxiliary tables, so a bill with both reports the link first.
    if (!pcrec().isEmpty())
        return QStringLiteral("该单存在联单,不能分单,请先撤联！");
    if (!exttableno().isEmpty())
        return QStringLiteral("该桌号存在辅桌") + exttableno() + QStringLiteral(",请先删除辅桌,再进行分单操作");
    return {};
}

std::shared_ptr<PosMaster> PosMasterBase::keyHeader(bool withTableAndOutlet) const
{
    auto k = std::make_shared<PosMaster>();
    k->setAccnt(accnt());
    k->setHotelGroupId(hotelGroupId());
    k->setHotelId(hotelId());
    if (withTableAndOutlet) {
        k->setTableno(tableno());
        k->setPccode(pccode());
    }
    return k;
}

QString PosMasterBase::revokeRight(const QString& operatorCode) const
{
    // revokeQuestion makes the same modifyUser comparison; keep the two alike so the right and the
    // wording agree.
    return modifyUser() == operatorCode ? QStringLiteral("pos!posCashier!checkRe")
                                        : QStringLiteral("pos!posCashier!checkReOth");
}

QString PosMasterBase::revokeQuestion(const QString& operatorCode) const
{
    if (modifyUser() == operatorCode)
        return QStringLiteral("确定要撤销结账?");
    return QStringLiteral("该主单是由") + modifyUser() + QStringLiteral("结账的,\n确定要撤销结账?");
}

PosMasterBase::StatusChangeRule PosMasterBase::statusChangeRule(StatusChange change)
{
    switch (change) {
    case StatusChange::RevokeCheckout:
        return {QStringLiteral("C"), true, QStringLiteral("1"), QStringLiteral("撤销失败"),
                QStringLiteral("撤销结账成功, 是否重新结账?")};
    case StatusChange::ReRegister:
        return {QStringLiteral("I"), true, QStringLiteral("2"), QStringLiteral("重新登记失败"),
                QStringLiteral("重新登记成功, 是否重新结账?")};
    // The flag is not the resulting status letter: hanging sends "T" although a hung bill has "S",
    // and Recover is the change that sends "S".
    case StatusChange::Hang:
        return {QStringLiteral("T"), false, QStringLiteral("2"), QStringLiteral("挂S账失败"), QString()};
    case StatusChange::Recover:
        return {QStringLiteral("S"), false, QStringLiteral("2"), QStringLiteral("追回失败"),
                QStringLiteral("账单追回成功, 是否重新结账?")};
    }
    return {};
}

QString PosMasterBase::statusChangeBillno(StatusChange change) const
{
    return statusChangeRule(change).bySettlementNumber ? billno() : accnt();
}

// Turns a null string into an empty, non-null one; == treats the two as equal, but isNull() does
// not.
static QString orEmpty(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

std::shared_ptr<PosMaster> PosMaster::openingRequest(const OpenTableForm& f)
{
    auto m = std::make_shared<PosMaster>();
    m->setHotelGroupId(f.hotelGroupId);
    m->setHotelId(f.hotelId);
    m->setBizDate(f.bizDate);
    m->setShift(f.shift);
    m->setPccode(f.pccode);
    m->setTableno(f.tableno);
    m->setExttableno(f.exttableno);
    m->setGsts(f.gsts);
    m->setInfo(f.info);
    m->setCreateUser(f.createUser);
    m->setEmpid(f.empid);
    m->setExtra(f.chefArranges ? QStringLiteral("1000000000") : QStringLiteral("0000000000"));
    // In the opening request alone type2 carries the menu type and type3 the copy marker.
    m->setType2(orEmpty(f.menuType));
    // Opening by copying table A05 gives "CP-A05".
    m->setType3(f.copiedTable.isEmpty() ? QStringLiteral("") : QStringLiteral("CP-") + f.copiedTable);
    m->setSaleid(orEmpty(f.saleid));
    m->setSaleinfo(orEmpty(f.saleinfo));
    m->setMarket(orEmpty(f.market));
    m->setSource(orEmpty(f.source));
    return m;
}

bool PosMaster::openingNeedsUpdate(const OpenTableForm& f)
{
    // statisticsCode counts here because openingRequest does not carry it, leaving the later
    // update to store it.
    return !f.menuType.isEmpty() || !f.saleid.isEmpty() || !f.saleinfo.isEmpty() || f.chefArranges ||
           !f.copiedTable.isEmpty() || !f.market.isEmpty() || !f.source.isEmpty() || !f.statisticsCode.isEmpty();
}

void PosMaster::applyOpeningChoices(PosMaster& stored, const OpenTableForm& f)
{
    // An empty menu type, market or source keeps the stored value. The other fields are
    // overwritten even when the form left them empty.
    if (!f.menuType.isEmpty())
        stored.setType1(f.menuType);
    // The copy marker moves to type2 here, whereas the opening request had it in type3.
    stored.setType2(f.copiedTable.isEmpty() ? QStringLiteral("") : QStringLiteral("CP-") + f.copiedTable);
    stored.setType3(orEmpty(f.statisticsCode));
    stored.setSaleid(orEmpty(f.saleid));
    stored.setSaleinfo(orEmpty(f.saleinfo));
    stored.setExtra(f.chefArranges ? QStringLiteral("1000000000") : QStringLiteral("0000000000"));
    if (!f.market.isEmpty())
        stored.setMarket(f.market);
    if (!f.source.isEmpty())
        stored.setSource(f.source);
}

std::shared_ptr<PosMaster> PosMaster::fastFoodRequest(const QString& hotelGroupId, const QString& hotelId,
                                                      const QDateTime& bizDate, const QString& shift,
                                                      const QString& pccode, const QString& userCode, bool mall)
{
    auto m = std::make_shared<PosMaster>();
    m->setHotelGroupId(hotelGroupId);
    m->setHotelId(hotelId);
    m->setBizDate(bizDate);
    m->setShift(shift);
    m->setPccode(pccode);
    m->setEmpid(userCode);
    m->setType1(mall ? QStringLiteral("WM") : QStringLiteral("KC"));
    m->setGsts(QStringLiteral("1"));
    m->setInfo(mall ? QStringLiteral("TakeAway") : QStringLiteral("FastFood"));
    // Only the mall header gets an explicit empty exttableno; the fast-food one leaves it unset.
    if (mall)
        m->setExttableno(QStringLiteral(""));
    m->setCreateUser(userCode);
    return m;
}

QString PosMaster::accntFromOpeningAnswer(const QString& answer)
{
    const QString first = answer.section(QLatin1Char(','), 0, 0);
    // "A1001,ok" gives "A1001", while "-1,failed" gives an empty string because "-1" has just two
    // characters.
    return first.length() > 2 ? first : QString();
}

} // namespace model
