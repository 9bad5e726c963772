#pragma once
// The discount limits of the operator's role (PosRoleDiscounts): when a whole-
// bill discount, a line discount or a treat payment needs a supervisor.
// `role` is nullptr when no role record is held. Rates are payable fractions
// (0.85: the guest pays 85 %).

#include "entity/PosRoleDiscounts.h"

#include <QString>

namespace model {

// The discount dialog refuses a payable rate above 1: "" or the text.
QString billRateRefusal(const QString& rate);

// A whole-bill rate `rate` needs a supervisor when there is no role record or
// fullDsc is above it (a limit that is not a number also asks for one).
bool billDiscountNeedsSupervisor(const PosRoleDiscounts* role, const QString& rate);

// Applied directly below 1, the bill takes the operator as reason and the role's mode.
struct BillDiscountMarks {
    bool apply = false; // false: leave reason and mode as they are (rate 1 or more)
    QString reason;
    QString mode;
};
BillDiscountMarks billDiscountMarks(const PosRoleDiscounts& role, const QString& rate, const QString& userCode);

struct LineDiscountCheck {
    bool needsSupervisor = false;
    QString reason;   // when sent directly: "" at rate 1.00, else the operator's code
    QString discount; // line amount minus the amount after discount, two decimals
};
// A line of `lineAmount` discounted to `rate` (the amount after discount is
// lineAmount × rate rounded to two decimals).
LineDiscountCheck checkLineDiscount(const PosRoleDiscounts* role, const QString& rate, const QString& lineAmount,
                                    const QString& userCode);

// A treat payment of `amount` in `category` ("ENT" or "DSC") is posted directly
// when a role record exists and its quota minus the amount is at least the sum
// of the bill's earlier open payments of that category.
bool treatPostsDirectly(const PosRoleDiscounts* role, const QString& category, const QString& amount,
                        const QString& earlierSum);

// Batch discounts are refused while the role limits are in force.
inline QString batchDiscountRefusal() { return QStringLiteral("启用折扣优惠权限不能进行批量折扣操作！"); }

} // namespace model
