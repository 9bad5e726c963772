/*
 * Opens message boxes of this class through the shared showBox helper and ties their automatic
 * closing to one class-wide slot.
 */
#include "component/CusAlert.h"

#include "component/AlertBox.h"

namespace widgets {

CusAlert::CusAlert()
{
    setFootHeight(50);
}

AutoCloseSlot& CusAlert::slot()
{
    // Built on the first call and shared by all boxes of this class, so show, startClose and reset
    // work on the same target and timer.
    static AutoCloseSlot s;
    return s;
}

std::shared_ptr<ruvo::Alert> CusAlert::show(const QString& text, const QString& title, unsigned flags,
                                            rt::DisplayObject* parent, CloseHandler closeHandler,
                                            bool closeWhenMouseDownOutSide, int autoCloseTime)
{
    return showBox<CusAlert>(slot(), text, title, flags, parent, closeHandler, closeWhenMouseDownOutSide,
                             autoCloseTime);
}

void CusAlert::startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime)
{
    slot().startClose(closeTarget, closeTime);
}

} // namespace widgets
