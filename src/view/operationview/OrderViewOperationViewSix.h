#pragma once
// The line discount form without role limits: the reasons of
// "pos_dsc_reason" (required unless fast food, whose reason is "KC") over the
// rate rows. OK answers "detailOpraEventSix" with reason, amount5 (the rate
// as typed) and dec (the discount amount); CE answers "detailOpraEventcancle".
// The reason list keeps its last choice between openings.

#include "view/operationview/DiscountFormBase.h"

namespace views {

class OrderViewOperationViewSix : public DiscountFormBase {
public:
    OrderViewOperationViewSix() = default;
    ruvo::ButtonGroup* reasonList() const { return m_reasons.get(); }

protected:
    void createChildren() override;
    void submit() override;

private:
    std::shared_ptr<ruvo::ButtonGroup> m_reasons;
};

} // namespace views
