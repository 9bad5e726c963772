/*
 * Shows the opener's remark in a text area, and confirm sends the edited text back in an event
 * before the pop-up is removed. The text is prepared once in createChildren; later changes to the
 * public fields do not reach the area.
 */
#include "view/tableopenview/RemarkTextView.h"

#include "component/CusTextArea.h"
#include "component/YesButton.h"
#include "event/QueryViewEvent.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/manager/PopUpManager.h"

namespace views {

RemarkTextView::RemarkTextView()
{
    setWidth(300);
    setHeight(300);
}

void RemarkTextView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_area = rt::make<widgets::CusTextArea>();
    m_area->setFontSize(15);
    m_area->setUseSoftKeyBoard(false);
    // a longer remark is cut to the limit, and typing stops there
    QString text = remark;
    if (maxchars > 0) {
        // Works on a copy, so `remark` itself keeps its full length.
        text = text.left(maxchars);
        m_area->setMaxChars(maxchars);
    }
    m_area->setText(text);
    addChild(m_area);
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setWidth(100);
    m_ok->setHeight(40);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
}

void RemarkTextView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    if (m_area) {
        m_area->setX(10);
        m_area->setY(10);
        m_area->setWidth(w - 20);
        // Keeps 70 free at the bottom for the button, which is 40 high and starts 50 above the
        // edge.
        m_area->setHeight(h - 70);
    }
    if (m_ok) {
        m_ok->setX((w - 100) / 2);
        m_ok->setY(h - 50);
    }
}

void RemarkTextView::setFocus()
{
    // The focus may be requested before the children exist.
    if (!m_area)
        return;
    m_area->setFocus();
    // An empty selection at the end is just a caret: for "abc" both ends are 3.
    const int end = m_area->text().size();
    m_area->setSelection(end, end);
}

void RemarkTextView::confirm()
{
    auto e = std::make_shared<model::QueryViewEvent>(REMARK_CHANGE);
    // Without an area nothing was edited, so the given remark goes back unchanged.
    e->remark = m_area ? m_area->text() : remark;
    dispatchEvent(e);
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
