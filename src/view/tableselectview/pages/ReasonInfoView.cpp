/*
 * Asks the user for a reason in a text area and passes it to the opener's callback. Both buttons
 * end in removePopUp, but only confirm checks the text and calls back. The layout hangs everything
 * on the bottom strip: the buttons are centred in it and the text area takes the space above.
 */
#include "view/tableselectview/pages/ReasonInfoView.h"

#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "theme/Theme.h"

namespace views {

namespace {
constexpr double kStripH = 60, kButtonW = 100, kButtonH = 40;
}

ReasonInfoView::ReasonInfoView()
{
    setWidth(400);
    setHeight(280);
}

void ReasonInfoView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_area = rt::make<widgets::CusTextArea>();
    m_area->setFontSize(15);
    m_area->setUseSoftKeyBoard(false);
    m_area->setText(QString());
    addChild(m_area);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setWidth(kButtonW);
    m_cancel->setHeight(kButtonH);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setWidth(kButtonW);
    m_ok->setHeight(kButtonH);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
    m_area->setFocus();
}

void ReasonInfoView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // The content size can still be 0; the panel's own size, less the title bar in height, stands
    // in for it.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    m_area->setX(10);
    m_area->setY(10);
    m_area->setWidth(w - 20);
    // Never negative, even when the dialog is lower than the strip and the margin together.
    m_area->setHeight(std::max(0.0, h - kStripH - 10));
    const double y = h - kStripH + (kStripH - kButtonH) / 2;
    // The pair is centred with 30 between the buttons: at a width of 400 they start at 85 and 215.
    m_cancel->setX(w / 2 - kButtonW - 15);
    m_cancel->setY(y);
    m_ok->setX(w / 2 + 15);
    m_ok->setY(y);
}

void ReasonInfoView::setFocus()
{
    // The focus may be asked for before createChildren has made the text area.
    if (!m_area)
        return;
    m_area->setFocus();
    const int end = int(m_area->text().size());
    m_area->setSelection(end, end);
}

void ReasonInfoView::confirm()
{
    const QString reason = m_area ? m_area->text() : QString();
    // Only a text without characters is refused; spaces count as a reason and are handed on as
    // typed.
    if (reason.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入核销理由!"), QStringLiteral("信息提醒"));
        return;
    }
    // the dialog goes first: the callback may open the next screen
    auto keep = sharedFromThis();
    // Removal may release the last other reference to the dialog; `keep` holds it until the end of
    // this method, because callBackFunction is a member and is still read below.
    ruvo::PopUpManager::removePopUp(this);
    if (callBackFunction)
        callBackFunction(reason);
}

void ReasonInfoView::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
