/*
 * Asks for a dish quantity in one shared panel and reports the outcome by events. The host sets
 * pluDec, pluPrice and num and then calls setFocus(), which has the labels refreshed and offers
 * num in the input. ok() and cancel() each raise their event first and then put "1" back for the
 * next use.
 */
#include "view/orderview/FoodNumberSelectPanel.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/TitleTextInput.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/KeyboardEvent.h"

#include <QRegularExpression>

namespace views {

FoodNumberSelectPanel::FoodNumberSelectPanel()
{
    setTitle(QStringLiteral("请输入数量"));
}

FoodNumberSelectPanel* FoodNumberSelectPanel::getInstance()
{
    if (!s_instance)
        s_instance = rt::make<FoodNumberSelectPanel>();
    return s_instance.get();
}

std::shared_ptr<FoodNumberSelectPanel> FoodNumberSelectPanel::shared()
{
    getInstance();
    return s_instance;
}

// Drops only the class's own reference: a holder of shared() keeps its panel, a bare pointer from
// getInstance() may dangle, and the next getInstance() makes a new panel.
void FoodNumberSelectPanel::reset() { s_instance.reset(); }

bool FoodNumberSelectPanel::acceptable(const QString& text)
{
    // The whole text must match: "2" and "0.5" pass, while ".5", "2.", "-1" and " 2" are refused.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)?")));
    return text.isEmpty() || plain.match(text).hasMatch();
}

void FoodNumberSelectPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    m_name = rt::make<ruvo::Label>();
    m_price = rt::make<ruvo::Label>();
    for (auto* l : {m_name.get(), m_price.get()}) {
        l->setFontSize(15);
        l->setBold(true);
        l->setY(12);
        l->setHeight(24);
        l->setWidth(180);
    }
    m_name->setX(15);
    m_price->setX(205);
    m_price->setTextAlign(QStringLiteral("right"));
    addChild(m_name);
    addChild(m_price);

    addNumberInput(QStringLiteral("数量:"), 50);
    numInput->setText(QStringLiteral("1"));
    // Esc cancels, as the refusal message tells
    numInput->textinput->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == 27)
            cancel();
    }, false, 0, this);

    addButtons();
}

void FoodNumberSelectPanel::commitProperties()
{
    widgets::CusPanel::commitProperties();
    if (m_name)
        m_name->setText(QStringLiteral("菜名：") + pluDec);
    if (m_price)
        m_price->setText(QStringLiteral("价格：") + pluPrice);
}

void FoodNumberSelectPanel::setFocus()
{
    // pluDec and pluPrice are plain fields, so assigning them refreshes nothing; this call leads
    // to commitProperties(), which rewrites the labels.
    invalidateProperties();
    offer(num);
}

void FoodNumberSelectPanel::ok()
{
    if (!acceptable(numInput->text())) {
        widgets::CusAlert::show(QStringLiteral("数量输入不正确,请修改或ESC键取消"), QStringLiteral("提示"));
        return;
    }
    // The event must go out before the input is reset, because the host reads the typed quantity
    // while handling it and would otherwise find "1".
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
    numInput->setText(QStringLiteral("1"));
}

void FoodNumberSelectPanel::cancel()
{
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
    numInput->setText(QStringLiteral("1"));
}

} // namespace views
