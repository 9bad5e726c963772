#pragma once
// The complimentary form (赠送): reasons of "pos_dsc_reason"; answers
// "detailOpraEventTwo" (DetailOpraEventTwo with info and number).

#include "view/operationview/ReasonQuantityForm.h"

namespace views {

class OrderViewOperationViewTwo : public ReasonQuantityForm {
public:
    OrderViewOperationViewTwo();

protected:
    std::shared_ptr<rt::Event> answer(const QString& info, const QString& number) override;
};

} // namespace views
