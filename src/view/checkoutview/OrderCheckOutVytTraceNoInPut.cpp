/*
 * Asks for a trace number in a small pop-up and hands the typed text to callBackFunction. confirm
 * refuses blank input and leaves the pop-up open; otherwise it closes the pop-up first and then
 * calls back.
 */
#include "view/checkoutview/OrderCheckOutVytTraceNoInPut.h"

#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/manager/PopUpManager.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("请输入交易流水号");

} // namespace

OrderCheckOutVytTraceNoInPut::OrderCheckOutVytTraceNoInPut()
{
    setWidth(300);
    setHeight(150);
    setTitle(kTitle);
}

OrderCheckOutVytTraceNoInPut::~OrderCheckOutVytTraceNoInPut() = default;

void OrderCheckOutVytTraceNoInPut::createChildren()
{
    widgets::CusPanel::createChildren();
    m_input = rt::make<ruvo::TextInput>();
    m_input->setHeight(30);
    addChild(m_input);
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ruvo::PopUpManager::removePopUp(this); });
    addChild(m_cancel);
}

void OrderCheckOutVytTraceNoInPut::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // The buttons sit 10 either side of the middle: with a content width of 300, "确定" spans 50 to
    // 140 and "取消" 160 to 250.
    const double cw = contentWidth();
    m_input->setX(20);
    m_input->setY(10);
    m_input->setWidth(cw - 40);
    for (const auto& b : {m_ok, m_cancel}) {
        b->setWidth(90);
        b->setHeight(35);
        b->setY(contentHeight() - 45);
    }
    m_ok->setX(cw / 2 - 100);
    m_cancel->setX(cw / 2 + 10);
}

void OrderCheckOutVytTraceNoInPut::initPage()
{
    // The input exists only after createChildren has run; an earlier call does nothing.
    if (m_input)
        m_input->setFocus();
}

void OrderCheckOutVytTraceNoInPut::confirm()
{
    const QString traceNo = m_input ? m_input->text() : QString();
    // The word "null" counts as no input. Trimming serves the check only, so " 123" is passed on
    // with its space.
    if (traceNo.trimmed().isEmpty() || traceNo == QLatin1String("null")) {
        widgets::CusAlert::show(kTitle, QStringLiteral("提示"));
        return;
    }
    // Removing the pop-up may drop its last owner, so it is kept alive and the callback copied
    // before the removal.
    const auto keep = shared_from_this();
    auto callback = callBackFunction;
    ruvo::PopUpManager::removePopUp(this);
    if (callback)
        callback(traceNo);
}

} // namespace views
