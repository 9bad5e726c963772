#include "component/SoftKeyBoardItem.h"

#include "component/SoftKeyBoardController.h"
#include "event/SoftKeyBoardEvent.h"

namespace widgets {

using model::SoftKeyBoardEvent;

SoftKeyBoardItem::SoftKeyBoardItem()
{
    setWidth(71);
    setHeight(61);
    setFontSize(15);
    setMouseChildren(false);
    // A key never takes the focus away from the input it types into.
    setMouseFocusEnabled(false);
    SoftKeyBoardController::getInstance()->addEventListener(
        SoftKeyBoardEvent::CAPS_LOCK, [this](rt::Event&) { relabel(); }, false, 0, this);
}

void SoftKeyBoardItem::setCodeString(const QString& v)
{
    m_codeString = v;
    relabel();
}

void SoftKeyBoardItem::relabel()
{
    setLabel(SoftKeyBoardController::getInstance()->capsLock() ? m_codeString.toUpper() : m_codeString.toLower());
}

} // namespace widgets
