#include "view/operationview/LineOperationRules.h"

#include "event/DetailOpraEventOne.h"
#include "util/SQLHelper.h"

#include <QRegularExpression>

#include <stdexcept>

namespace views::lineops {

namespace {
const QString kAdd = QStringLiteral("+1"), kSub = QStringLiteral("-1"), kNum = QStringLiteral("数量"),
              kCook = QStringLiteral("做法"), kPrice = QStringLiteral("调价"), kRename = QStringLiteral("改名"),
              kDelete = QStringLiteral("删除"), kReorder = QStringLiteral("加菜"), kCopy = QStringLiteral("复制"),
              kSet = QStringLiteral("套餐"), kUp = QStringLiteral("上移"), kDown = QStringLiteral("下移"),
              kFastRefund = QStringLiteral("快餐退单"), kTiming = QStringLiteral("计时"),
              kRecover = QStringLiteral("恢复出单"), kHold = QStringLiteral("不出单"),
              kDiscount = QStringLiteral("折扣"), kSrv = QStringLiteral("收服务费"),
              kFreeSrv = QStringLiteral("免服务费"), kReturn = QStringLiteral("退菜"), kFree = QStringLiteral("赠送"),
              kTransfer = QStringLiteral("转菜"), kKitchenMsg = QStringLiteral("厨房消息"),
              kWriteOff = QStringLiteral("冲销菜品"), kReprint = QStringLiteral("厨房补打"),
              kSalesman = QStringLiteral("销售员");

bool priceIsZero(const LineFacts& l)
{
    if (!l.hasPrice)
        return false;
    const rt::Decimal d = rt::Decimal::parse(l.price);
    return !d.isNaN() && d.isZero();
}
} // namespace

QChar flagChar(const QString& flags, int pos)
{
    return pos >= 1 && pos <= flags.size() ? flags.at(pos - 1) : QLatin1Char('0');
}

QStringList buttonsFor(const LineFacts& l)
{
    QStringList out;
    const bool open = flagChar(l.flag, 3) == QLatin1Char('1');
    const bool zero = priceIsZero(l);
    if (l.unplaced) {
        if (l.hasFlag) {
            if (open)
                out = {kAdd, kSub, kNum, kCook, kPrice, kRename, kDelete, kReorder, kCopy};
            else if (zero)
                out = {kAdd, kSub, kNum, kCook, kPrice, kDelete, kReorder, kCopy};
            else
                out = {kAdd, kSub, kNum, kCook, kDelete, kReorder, kCopy};
            if (flagSet(l.flag, 1))
                out << kSet;
            if (flagSet(l.flag, 10))
                out << kUp << kDown;
            if (l.isFastFood)
                out << kFastRefund;
            if (flagSet(l.flag, 5))
                out = {kAdd, kSub, kNum, kDelete, kTiming};
        }
        if (l.hasFlag1)
            out << (flagSet(l.flag1, 7) ? kRecover : kHold);
        return out;
    }
    if (!l.hasFlag)
        return out;
    const QStringList sitDownTail{kSrv, kFreeSrv, kReturn, kFree, kTransfer, kKitchenMsg, kReorder, kWriteOff, kCopy};
    if (open)
        out = QStringList{kPrice, kSrv, kFreeSrv, kDiscount, kReturn, kFree, kTransfer, kKitchenMsg, kReorder,
                          kWriteOff, kCopy};
    else if (l.isFastFood)
        out = zero ? QStringList{kPrice, kDiscount, kReprint} : QStringList{kDiscount, kReprint};
    else
        out = (zero ? QStringList{kPrice, kDiscount} : QStringList{kDiscount}) + sitDownTail;
    if (flagSet(l.flag, 2))
        out << kNum;
    if (l.comboChangeNum && (flagSet(l.flag, 1) || flagSet(l.flag, 10)) && !out.contains(kNum))
        out << kNum;
    if (flagSet(l.flag, 1))
        out << kSet;
    if (flagSet(l.flag, 10))
        out << kUp << kDown;
    if (flagSet(l.flag, 5))
        out = {kDiscount, kSrv, kFreeSrv, kReturn, kFree, kWriteOff, kTiming};
    if (flagSet(l.flag, 14))
        out << kSalesman;
    return out;
}

rt::Decimal typed(const QString& text)
{
    if (text.trimmed().isEmpty())
        return rt::Decimal::nan();
    return rt::Decimal::parse(text);
}

QString quantityRefusal(const QString& num) { return model::DetailOpraEventOne::checkNum(num); }

QString priceRefusal(const QString& price)
{
    const rt::Decimal d = typed(price);
    if (d.isNaN() || d.isNegative())
        return QStringLiteral("请输入合法的金额！");
    return QString();
}

QString partQuantityRefusal(const QString& quantity, const QString& lineQuantity, const QString& tooMany)
{
    const rt::Decimal q = typed(quantity);
    if (quantity.trimmed().isEmpty() || (!q.isNaN() && q.sign() <= 0))
        return QStringLiteral("数量输入有误！");
    const rt::Decimal line = rt::Decimal::parse(lineQuantity);
    if (q.isNaN() || line.isNaN() || q > line)
        return tooMany;
    return QString();
}

QString ratio2(const rt::Decimal& a, const rt::Decimal& b, const QString& whenZero)
{
    if (a.isNaN() || b.isNaN() || b.isZero())
        return whenZero;
    return a.div(b, 2).toFixed(2);
}

bool digitsOnly(const QString& s)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    return re.match(s).hasMatch();
}

QString salesmanUpdateSql(const QString& detailId, const QString& salesmanCode)
{
    if (!digitsOnly(detailId))
        return QString();
    try {
        return QStringLiteral("UPDATE pos_detail SET empid1 = %1 WHERE id = %2")
            .arg(SqlText::literal(salesmanCode), detailId);
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString salesmenSql(const QString& hotelGroupId, const QString& hotelId)
{
    if (!digitsOnly(hotelGroupId) || !digitsOnly(hotelId))
        return QString();
    return QStringLiteral("SELECT b.sales_man, s.name FROM sales_man_business b, sales_man s WHERE "
                          "s.hotel_group_id = b.hotel_group_id AND s.code = b.sales_man AND b.hotel_group_id = %1 "
                          "AND b.hotel_id = %2 AND b.sta = 'I'")
        .arg(hotelGroupId, hotelId);
}

QString writeOffCheckSql(const QString& hotelGroupId, const QString& hotelId, const QString& code,
                         const QString& accnt)
{
    if (!digitsOnly(hotelGroupId) || !digitsOnly(hotelId))
        return QString();
    try {
        return QStringLiteral("SELECT code, descript, number FROM pos_detail WHERE hotel_group_id = %1 AND "
                              "hotel_id = %2 AND code = %3 AND accnt = %4")
            .arg(hotelGroupId, hotelId, SqlText::literal(code), SqlText::literal(accnt));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

} // namespace views::lineops
