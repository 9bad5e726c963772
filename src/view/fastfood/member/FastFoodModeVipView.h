#pragma once
// The counter's member-card navigator: the card search first, then the
// stored-value or the points payment. The counter sets accnts, accnt,
// tableNo, pm, ta and, last, the amount due, which shows the search and
// starts it; "确定" of the counter reaches the page shown through doOk. The
// payment pages raise "KCcheckOutEvent" on this navigator with the posting's
// answer.

#include "view/checkoutview/member/ModeNavigatorBase.h"

#include "runtime/value/Value.h"

namespace views {

class FastFoodModeVipView : public ModeNavigatorBase {
public:
    static inline const QString KC_CHECK_OUT_EVENT = QStringLiteral("KCcheckOutEvent");
    // A posting of a page got no answer (a fault, a time-out).
    static inline const QString KC_CHECK_OUT_FAULT = QStringLiteral("KCcheckOutFault");
    // The search computed the bill again for a card's discount mode (a
    // CommonEvent whose relatedObject is the answer, a PosMasterDto).
    static inline const QString KC_AMOUNT_EVENT = QStringLiteral("KCamountEvent");

    FastFoodModeVipView() : ModeNavigatorBase(QStringLiteral("FastFoodModeVipViewOne")) {}

    // "KCcheckOutEvent" with the posting's answer.
    void checkedOut(const QString& billNo);
    // "KCcheckOutFault".
    void postingFailed();
    // "KCamountEvent" with the recomputed bill.
    void amountRecomputed(const rt::Value& answer);
};

} // namespace views
