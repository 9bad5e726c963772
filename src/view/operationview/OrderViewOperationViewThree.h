#pragma once
// The return form (退菜): reasons of "pos_return_reason"; answers
// "detailOpraEventThree" (DetailOpraEventThree with info and number).

#include "view/operationview/ReasonQuantityForm.h"

namespace views {

class OrderViewOperationViewThree : public ReasonQuantityForm {
public:
    OrderViewOperationViewThree();

protected:
    std::shared_ptr<rt::Event> answer(const QString& info, const QString& number) override;
};

} // namespace views
