#pragma once
// The discount form of the batch panel: the reasons of "pos_dsc_reason"
// (required unless fast food, whose reason is "KC") and one row "折扣", the
// payable rate, typed on the keypad. The opener sets isFastFood, amount (the
// first chosen line's), flagForOne and then dec, which fills the row: the
// first line's rate when one line is chosen, empty for several, "1" for a
// line of "0" without discount. OK answers "detailOpraEventSix" with reason
// and amount5 (the rate as typed); CE answers "detailOpraEventcancle".

#include "view/operationview/OperationForm.h"

namespace views {

class OrderViewOperationViewSixForBatch : public OperationForm {
public:
    OrderViewOperationViewSixForBatch();
    void setIsFastFood(bool v) { m_isFastFood = v; }
    void setAmount(const QString& v) { m_amount = v; }
    void setFlagForOne(bool v) { m_flagForOne = v; }
    void setDec(const QString& v);
    void setSelCode(const QString& v) { m_selCode = v; }
    bool flagForOne() const { return m_flagForOne; }

    ruvo::ButtonGroup* reasonList() const { return m_reasons.get(); }
    widgets::ModeTitleTextInput* rateRow() const { return m_rate.get(); }

protected:
    void createChildren() override;

private:
    void submit();

    bool m_isFastFood = false;
    bool m_flagForOne = false;
    QString m_amount, m_dec, m_selCode;
    std::shared_ptr<ruvo::ButtonGroup> m_reasons;
    std::shared_ptr<widgets::ModeTitleTextInput> m_rate;
};

} // namespace views
