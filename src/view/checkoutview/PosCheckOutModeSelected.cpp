/*
 * Offers three buttons for a terminal payment and reports the choice through callBackFunction,
 * which the opener sets beforehand. The normal entry goes straight to answer; the supplementary
 * one first opens a trace-number pop-up whose callback leads to the same answer. Cancel removes
 * the panel without calling back.
 */
#include "view/checkoutview/PosCheckOutModeSelected.h"

#include "component/NoButton.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/checkoutview/OrderCheckOutVytTraceNoInPut.h"

namespace views {

namespace {

constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;

} // namespace

PosCheckOutModeSelected::PosCheckOutModeSelected()
{
    setWidth(400);
    setHeight(110);
    setTitle(QStringLiteral("请选择操作请求"));
}

PosCheckOutModeSelected::~PosCheckOutModeSelected() = default;

void PosCheckOutModeSelected::createChildren()
{
    widgets::CusPanel::createChildren();
    const auto button = [this](std::shared_ptr<ruvo::Button> b, const QString& label, std::function<void()> act) {
        b->setLabel(label);
        b->setWidth(kButtonWidth);
        b->setHeight(kButtonHeight);
        b->addEventListener(rt::MouseEvent::CLICK, [act = std::move(act)](rt::Event&) { act(); });
        addChild(b);
        return b;
    };
    m_normal = button(rt::make<widgets::YesButton>(), QStringLiteral("正常入账"),
                      [this] { answer(NORMAL_TYPE, QString()); });
    m_supplement = button(rt::make<widgets::YesButton>(), QStringLiteral("补登"), [this] { askTraceNo(); });
    m_cancel = button(rt::make<widgets::NoButton>(), QStringLiteral("取消"),
                      [this] { ruvo::PopUpManager::removePopUp(this); });
}

void PosCheckOutModeSelected::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // Three buttons leave four equal gaps. With a content width of 400 the gap is (400 - 300) / 4
    // = 25, which puts the buttons at 25, 150 and 275.
    const double gap = (contentWidth() - 3 * kButtonWidth) / 4;
    const double y = (contentHeight() - kButtonHeight) / 2;
    double x = gap;
    for (const auto& b : {m_normal, m_supplement, m_cancel}) {
        b->setX(x);
        b->setY(y);
        x += kButtonWidth + gap;
    }
}

void PosCheckOutModeSelected::answer(const QString& type, const QString& traceNo)
{
    // closed first: the callback may open the next pop-up or box
    const auto keep = shared_from_this();
    // Copied out of the member, so the call below does not depend on what closing does to the
    // panel.
    auto callback = callBackFunction;
    // On the supplementary route the trace-number pop-up still lies above this panel and has to go
    // with it.
    if (m_traceNo)
        ruvo::PopUpManager::removePopUp(m_traceNo.get());
    ruvo::PopUpManager::removePopUp(this);
    if (callback)
        callback(type, traceNo);
}

void PosCheckOutModeSelected::askTraceNo()
{
    m_traceNo = rt::make<OrderCheckOutVytTraceNoInPut>();
    // Captures a plain this: the panel owns the pop-up, and a shared pointer back would keep both
    // alive in a cycle.
    m_traceNo->callBackFunction = [this](const QString& traceNo) { answer(SUPPLEMENT_TYPE, traceNo); };
    ruvo::PopUpManager::addPopUp(m_traceNo, this, true, false);
    ruvo::PopUpManager::centerPopUp(m_traceNo);
    m_traceNo->initPage();
}

} // namespace views
