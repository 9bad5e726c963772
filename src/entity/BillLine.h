#pragma once
// Rules the screens apply to bill lines (PosDetail placed, PosOrder unplaced).

#include "entity/BillRules.h"
#include "entity/PosDetail.h"
#include "entity/PosOrder.h"

#include <algorithm>
#include <vector>

namespace model::bill {

// flag1 positions (1-based) of a line's own state.
enum LineFlag1 : int {
    F1_DISCOUNT = 1,   // "1" a line discount is applied
    F1_TIMING = 3,     // "0" not started, "1" running, "9" ended
    F1_FREE = 5,       // "1" complimentary
    F1_OWN_SRV = 6,    // "1" the line's own service-charge setting is in force
    F1_NO_TICKET = 7,  // "1" no kitchen ticket
    F1_COMPONENT = 10, // "1" component dish of a set menu
};
// flag positions read from the line's copy of the menu item's flags.
enum LineFlag : int {
    F_SET_MAIN = 1,
    F_QUANTITY_OP = 2,
    F_OPEN_DISH = 3,
    F_TIMED = 5,
    F_SET_COMPONENT = 10,
    F_FOLLOWS_GUESTS = 12,
    F_SALESMAN_OP = 14,
};

inline const QString kNewFlag1 = QStringLiteral("0000000000");

// A line whose inumber is "" or "0" is a top-level line; any other value
// makes it a set-menu component.
inline bool isComponent(const QString& inumber) { return !(inumber.isEmpty() || inumber == QLatin1String("0")); }
// Set-menu group: flag position 1 or 10 is "1".
inline bool isSetMenuLine(const QString& flag) { return flagOn(flag, F_SET_MAIN) || flagOn(flag, F_SET_COMPONENT); }
// A timed dish (flag position 5) whose timing has not ended blocks checkout.
inline bool blocksCheckout(const QString& flag, const QString& flag1)
{
    return flagOn(flag, F_TIMED) && flagAt(flag1, F1_TIMING) != QLatin1Char('9');
}
inline bool noTicket(const QString& flag1) { return flagOn(flag1, F1_NO_TICKET); }
// flag1 with position 7 set or cleared; the other nine positions unchanged.
inline QString withNoTicket(const QString& flag1, bool on)
{
    return withFlag(flag1, F1_NO_TICKET, on ? QLatin1Char('1') : QLatin1Char('0'), 10);
}
// The badge of a line: "赠" (free) wins over "折" (discount) and the service
// badges "加服" / "免服"; "计" (timed dish) has the lowest priority.
QString badge(const QString& flag, const QString& flag1, const QString& srv0);

// Order-screen line order: plain lines by tnumber then id, then the set-menu
// group by inumber then tnumber; all numerically.
template <class L>
void sortForOrderScreen(std::vector<std::shared_ptr<L>>& lines)
{
    auto key = [](const QString& s) { return dec(s); };
    std::stable_sort(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
        const bool sa = isSetMenuLine(a->flag()), sb = isSetMenuLine(b->flag());
        if (sa != sb)
            return !sa;
        if (!sa) {
            if (key(a->tnumber()) != key(b->tnumber()))
                return key(a->tnumber()) < key(b->tnumber());
            return key(a->id()) < key(b->id());
        }
        if (key(a->inumber()) != key(b->inumber()))
            return key(a->inumber()) < key(b->inumber());
        return key(a->tnumber()) < key(b->tnumber());
    });
}

// The category-ordered view: sortCode (as text, ascending or descending),
// then tnumber, then anumber (numerically).
template <class L>
void sortByCategory(std::vector<std::shared_ptr<L>>& lines, bool descending = false)
{
    std::stable_sort(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
        const int c = QString::compare(a->sortCode(), b->sortCode());
        if (c != 0)
            return descending ? c > 0 : c < 0;
        if (dec(a->tnumber()) != dec(b->tnumber()))
            return dec(a->tnumber()) < dec(b->tnumber());
        return dec(a->anumber()) < dec(b->anumber());
    });
}

// Sums shown below the order screen's list, two decimals each: quantities,
// and amounts (placed lines count amount + srv − dsc, unplaced lines amount).
struct LineSums {
    QString quantity;
    QString amount;
};
LineSums sumLines(const std::vector<std::shared_ptr<PosDetail>>& placed,
                  const std::vector<std::shared_ptr<PosOrder>>& unplaced);

// Checkout is refused while a placed timed line has not ended its timing.
bool anyBlocksCheckout(const std::vector<std::shared_ptr<PosDetail>>& placed);
inline QString timingBlocksCheckoutMessage() { return QStringLiteral("存在未结束计时的计时菜，不能结账！"); }

} // namespace model::bill
