#pragma once
// What the checkout screen's sources share: its button labels and the few
// helpers with which it reads answers, tests rights and drives its forms.

#include "component/CusAlert.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/value/Value.h"
#include "shell/IOpenerFields.h"
#include "shell/UserPosAuthUtil.h"

#include <QString>

namespace views::checkoutparts {

inline const QString kDiscount = QStringLiteral("折扣");
inline const QString kBill = QStringLiteral("账单");
inline const QString kPost = QStringLiteral("入账");
inline const QString kRevoke = QStringLiteral("撤销");
inline const QString kRefusalTitle = QStringLiteral("提醒");
inline const QString kCheckOutEvent = QStringLiteral("checkOutEvent");

inline QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// The session's right, or its refusal under the rights title.
inline bool hasRight(const QString& code)
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(code);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, UserPosAuthUtil::ALERT_TITLE);
    return false;
}

inline IOpenerFields* fieldsOf(rt::DisplayObject* o) { return dynamic_cast<IOpenerFields*>(o); }

inline void setField(rt::DisplayObject* o, const QString& name, const rt::Value& v)
{
    if (auto* f = fieldsOf(o))
        f->setOpenerField(name, v);
}

inline void run(rt::DisplayObject* o, const QString& operation)
{
    if (auto* f = fieldsOf(o))
        f->runOpenerOperation(operation);
}

} // namespace views::checkoutparts
