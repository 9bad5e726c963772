/*
 * Views pass their pop-ups and screens through setOpenerField() and runOpener(), which reach a
 * target by field and operation name instead of by its class. Bill lines are read with field(), on
 * which unsentLine() builds its test. The flag reader on() decides what counts as set, for
 * touchOrdering() too. Nothing here keeps state beyond the constant texts and measures.
 */
#pragma once
// What the order screen's files share: the texts of its bar and alerts, the
// left column's measures and the small readers of a bill line's fields.

#include "component/CusAlert.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/value/Value.h"
#include "shell/IOpenerFields.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QString>
#include <QStringList>

namespace views::order_view {


inline const QString kMenu = QStringLiteral("OrderViewSelectView");
inline const QString kPanel = QStringLiteral("OrderOperationView");
inline const QString kCheckOut = QStringLiteral("OrderViewCheckOutView");
inline const QString kEditor = QStringLiteral("OrderViewTableInfoView");
inline const QString kOrderRight = QStringLiteral("pos!posOrder!order");
inline const QString kTitle = QStringLiteral("提示");
inline const QString kNotValid = QStringLiteral("非有效状态，不能入账！");
inline const QString kChooseTable = QStringLiteral("请选择桌号！");

inline const QString kPrint = QStringLiteral("打印");
inline const QString kCheck = QStringLiteral("结账");
inline const QString kGuests = QStringLiteral("客人清单");
inline const QString kConfirm = QStringLiteral("确认下单");
inline const QString kCancel = QStringLiteral("取消");
inline const QString kBatch = QStringLiteral("批量处理");
inline const QString kOrder = QStringLiteral("点菜");
inline const QString kHang = QStringLiteral("挂S");
inline const QString kRecover = QStringLiteral("追回");
inline const QString kInvoice = QStringLiteral("一键开票");
inline const QString kZeroQuestion = QStringLiteral("有菜项金额为0，是否继续结账?");
inline const QString kHangFailed = QStringLiteral("挂S账失败");
inline const QString kStillUnsent = QStringLiteral("还有未下单菜项，不能结账！");

// The button bar of check-out mode, with the hang-or-recover button third.
inline QStringList checkOutButtons(const QString& hang)
{
    // An empty text leaves the third place out: the bar is then print, order, guests, invoice,
    // four buttons instead of five.
    QStringList out{kPrint, kOrder};
    if (!hang.isEmpty())
        out << hang;
    out << kGuests << kInvoice;
    return out;
}

inline void setOpenerField(rt::DisplayObject* o, const QString& name, const rt::Value& v)
{
    // A null pointer or a target without IOpenerFields is passed over silently, so the caller gets
    // no sign that the value was not taken.
    if (auto* f = dynamic_cast<IOpenerFields*>(o))
        f->setOpenerField(name, v);
}

inline void runOpener(rt::DisplayObject* o, const QString& operation)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(o))
        f->runOpenerOperation(operation);
}

constexpr double kHeaderH = 100;
constexpr double kRowH = 50;
constexpr double kSumH = 36;
constexpr double kBarH = 60;

inline QString field(const rt::Value& v, const QString& name)
{
    // A missing field and a null one both read as empty text. unsentLine() relies on this: a line
    // without an order number is not counted as unsent, only one whose number reads "0".
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

inline bool unsentLine(const rt::Value& line) { return field(line, QStringLiteral("orderno")) == QLatin1String("0"); }

// Exactly a capital T is on; empty text, "t" or "1" are off.
inline bool on(const QString& flag) { return flag == QLatin1String("T"); }

inline void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }

inline bool touchOrdering() { return on(EncryptedLocalStoreUtil::getItem(QStringLiteral("IS_TOUCH_ORDER"))); }

} // namespace views::order_view
