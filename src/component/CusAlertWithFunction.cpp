/*
 * Opens message boxes of this class through showBox, with the same flow as CusAlert but without
 * the header dragging of its base.
 */
#include "component/CusAlertWithFunction.h"

#include "component/AlertBox.h"

namespace widgets {

CusAlertWithFunction::CusAlertWithFunction()
{
    setFootHeight(50);
}

AutoCloseSlot& CusAlertWithFunction::slot()
{
    // A static of this function alone: automatic closing here does not share a target or timer
    // with CusAlert. It lives until the program ends.
    static AutoCloseSlot s;
    return s;
}

std::shared_ptr<ruvo::Alert> CusAlertWithFunction::show(const QString& text, const QString& title, unsigned flags,
                                                        rt::DisplayObject* parent, CloseHandler closeHandler,
                                                        bool closeWhenMouseDownOutSide, int autoCloseTime)
{
    return showBox<CusAlertWithFunction>(slot(), text, title, flags, parent, closeHandler,
                                         closeWhenMouseDownOutSide, autoCloseTime);
}

void CusAlertWithFunction::startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime)
{
    slot().startClose(closeTarget, closeTime);
}

} // namespace widgets
