#pragma once
// The counters' own children as the cashier uses them: a dish tapped in the
// real menu browser (found with the browser's search, a quantity other than
// one typed on its keypad), a line tapped under the bill and a button of the
// real line-operation panel pressed; and the steps every counter screen's
// fixture takes through them (CounterScreenSteps).

#include "support/UiDriver.h"

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/CalculateView.h"
#include "component/CalculatorRenderer.h"
#include "component/ModeTitleTextInput.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/PageList.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/operationview/OrderOperationView.h"
#include "view/orderview/OrderViewSelectView.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

class CounterChildren {
public:
    CounterChildren(UiDriver& ui, std::function<void()> settle) : m_ui(ui), m_settle(std::move(settle)) {}

    // Finds the dish with the browser's search and taps its cell; a quantity
    // other than one is typed on the touch keypad the tap opens.
    void tapDish(views::OrderViewSelectView* browser, const QString& code, const QString& quantity)
    {
        ASSERT_TRUE(browser) << "no menu browser";
        browser->doSearch(code);
        m_ui.stepFrames(2);
        const bool typed = quantity != QLatin1String("1");
        if (typed)
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_TOUCH_ORDER, "T");
        bool tapped = false;
        for (const auto& cell : *browser->foodList->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().isObject() && r->data().get("code").toString() == code) {
                tapped = m_ui.click(cell);
                break;
            }
        m_ui.stepFrames(2);
        if (typed) {
            EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_TOUCH_ORDER, "");
            if (tapped) {
                EXPECT_TRUE(browser->keypadShown());
                browser->keypadInput()->setText(quantity);
                key(browser, "OK");
            }
        }
        browser->doSearch("");
        m_ui.stepFrames(2);
        m_settle();
        ASSERT_TRUE(tapped) << "no dish " << code.toStdString();
    }

    // Taps the dish's cell `times` times before any answer came back; the
    // taps made (none when the browser offers no such dish).
    int tapDishTimes(views::OrderViewSelectView* browser, const QString& code, int times)
    {
        EXPECT_TRUE(browser) << "no menu browser";
        if (!browser)
            return 0;
        browser->doSearch(code);
        m_ui.stepFrames(2);
        int tapped = 0;
        for (const auto& cell : *browser->foodList->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().isObject() && r->data().get("code").toString() == code) {
                for (int i = 0; i < times; ++i)
                    tapped += m_ui.click(cell) ? 1 : 0;
                break;
            }
        browser->doSearch("");
        m_ui.stepFrames(2);
        m_settle();
        return tapped;
    }

    // Taps the line of that dish name under the bill (the first with it).
    void tapLine(ruvo::PageList* lines, const QString& descript)
    {
        ASSERT_TRUE(lines);
        for (const auto& cell : *lines->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get());
                r && r->data().isObject() && r->data().get("descript").toString() == descript) {
                ASSERT_TRUE(m_ui.click(cell));
                m_ui.stepFrames(2);
                m_settle();
                return;
            }
        FAIL() << "no line " << descript.toStdString();
    }

    // Presses the panel's button of that label.
    void pressPanel(views::OrderOperationView* panel, const QString& label)
    {
        ASSERT_TRUE(panel && UiDriver::isShown(panel)) << "no line panel";
        for (const auto& cell : *panel->buttonList()->helper().usedItemRenderers)
            if (UiDriver::isShown(cell.get()) && m_ui.visibleTexts(cell.get()).value(0) == label) {
                ASSERT_TRUE(m_ui.click(cell)) << label.toStdString();
                m_ui.stepFrames(2);
                m_settle();
                return;
            }
        QStringList shown;
        for (const auto& cell : *panel->buttonList()->helper().usedItemRenderers)
            if (UiDriver::isShown(cell.get()))
                shown << m_ui.visibleTexts(cell.get()).value(0);
        FAIL() << "no panel button " << label.toStdString() << " in " << shown.join(",").toStdString();
    }

private:
    void key(views::OrderViewSelectView* browser, const QString& label)
    {
        for (const auto& c : browser->keypad()->cells())
            if (auto* k = dynamic_cast<widgets::CalculatorRenderer*>(c.get()); k && k->label() == label) {
                ASSERT_TRUE(m_ui.click(c));
                m_ui.stepFrames(2);
                return;
            }
        FAIL() << "no key " << label.toStdString();
    }

    UiDriver& m_ui;
    std::function<void()> m_settle;
};

// The steps on a counter screen (the fast-food counter, the mall counter, the
// quick cashier) shared by their fixtures: its real menu browser on the
// right, its line panel, a dish tapped and a payment type tapped under the
// lines. `Base` is the fixture the steps extend; `counterScreen()` names the
// screen shown (nullptr before it is).
template <class Base, class Screen>
class CounterScreenSteps : public Base {
protected:
    virtual Screen* counterScreen() const = 0;
    views::OrderViewSelectView* browser() const
    {
        auto* s = counterScreen();
        return s ? dynamic_cast<views::OrderViewSelectView*>(s->rightNavigator()->currentView()) : nullptr;
    }
    views::OrderOperationView* linePanel() const
    {
        auto* s = counterScreen();
        return s ? dynamic_cast<views::OrderOperationView*>(s->operationPanel()) : nullptr;
    }
    CounterChildren children() { return CounterChildren(*this->ui, [this] { this->settle(); }); }
    // The menu browser shown (it reads the seed's menu from the local cache).
    void fillMenu() { ASSERT_TRUE(browser()); }
    void tapDish(const QString& code, const QString& quantity = QStringLiteral("1"))
    {
        children().tapDish(browser(), code, quantity);
    }
    // Taps the payment type of that name in the list under the lines.
    void tapType(const QString& descript)
    {
        for (const auto& cell : *counterScreen()->payTypeList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().get("descript").toString() == descript) {
                ASSERT_TRUE(this->ui->click(cell)) << descript.toStdString();
                this->ui->stepFrames(2);
                this->settle();
                return;
            }
        FAIL() << "no payment type " << descript.toStdString();
    }
};

} // namespace testsupport
