#pragma once
// The counter's member-card search, first page of FastFoodModeVipView. The
// operator types a key (Enter or the find icon) or reads the card with
// "读卡"; the matches are listed five a page. A single match is taken at
// once, a tap on a row takes that card, "确定" takes the selected one.
//
// Taking a card gives the bill the card's discount mode when it has one
// (saved with updateCode, the bill then computed again, whose amount due the
// payment page takes and the counter is told of with "KCamountEvent"),
// asks for the card's password when the card needs one, and opens the
// points page for a points code, the stored-value page for every other. The
// bill is always paid in full from there.
//
// The charge text ("消费金额:…+服务费:…-VIP折扣:…") of the last computation
// starts the payment page's remark; every opening of the search empties it,
// so a card without a mode never shows the figures of an earlier bill.
// Card numbers and passwords never reach the trace.

#include "view/checkoutview/member/MemberSearchStep.h"

#include "runtime/value/Value.h"

#include <QString>

namespace views {

class FastFoodModeVipViewOne : public MemberSearchStep {
public:
    static inline const QString NO_VALID_CHOICE = QStringLiteral("请选择有效的转账记录！");
    static inline const QString RECOMPUTE_ERROR = QStringLiteral("主单会员价重算错误,请重试");

    FastFoodModeVipViewOne();
    ~FastFoodModeVipViewOne() override;

    // Focuses and empties the key, empties the list and the charge text.
    void initPage() override;
    // The counter's "确定" does nothing here.
    void doOk() override {}

    // A search with the key as given.
    void search(const QString& key) override;
    // "读卡": the card text is searched as it was read.
    void readCard() override;
    // "确定": takes the selected card.
    void confirm() override;

    QString chargeText() const { return m_chargeText; }

protected:
    void rows(const rt::Value& answer) override;
    void selectionChanged() override;

private:
    // Takes the card: its discount mode first, then the routing.
    void take(const rt::Value& card);
    void recomputed(const rt::Value& card, const rt::Value& answer);
    void route(const rt::Value& card);
    void open(const rt::Value& card, bool afterPassword);

    QString m_chargeText;
    // the bill's mode before a card of this form gave it one, and its account
    QString m_billMode, m_modeBill;
    // a card being taken: a second tap meanwhile takes nothing
    bool m_taking = false;
};

} // namespace views
