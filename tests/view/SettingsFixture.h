#pragma once
// The settings module ("更多") in the real main class against the test POS
// server: the home frame after a login, the rail entry tapped as the operator
// taps it, the module's entries chosen from its list, message boxes read and
// answered on the stage.

#include "HomeFixture.h"

#include "component/AppPageList.h"
#include "component/CalculateView.h"
#include "component/CalculatorRenderer.h"
#include "component/CusTextInput.h"
#include "component/YesButton.h"
#include "renderer/OperationListRenderer.h"
#include "renderer/OrderViewButtonBarButton.h"
#include "ruvo/component/List.h"
#include "view/settingview/PrinterColumnsRenderer.h"
#include "view/settingview/SettingView.h"
#include "view/settingview/SettingViewOne.h"
#include "view/settingview/SettingViewOnePanel.h"

class SettingsFixture : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        if (HasFatalFailure())
            return;
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        settle();
    }
    void TearDown() override
    {
        frame = nullptr;
        HomeFixture::TearDown();
    }

    // The rail entry of that label, tapped.
    void tapRail(const QString& label)
    {
        for (const auto& c : ui->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                press(c.get());
                return;
            }
        FAIL() << "no rail cell " << label.toStdString();
    }
    // "更多" tapped: the module shown on its first page.
    views::SettingView* openMore()
    {
        tapRail(QStringLiteral("更多"));
        return module();
    }
    views::SettingView* module() const { return ui->find<views::SettingView>().get(); }
    // The module's entry of that caption, clicked.
    void choose(const QString& caption)
    {
        auto* m = module();
        ASSERT_TRUE(m);
        for (const auto& c : ui->findAll<widgets::OrderViewButtonBarButton>(m->pageList()))
            if (c->visible() && c->text() == caption) {
                press(c.get());
                // some pages load once on their own, shortly after they are made
                ui->advance(300);
                settle();
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }
    template <class Page> Page* page() const
    {
        auto* m = module();
        return m ? dynamic_cast<Page*>(m->currentPage()) : nullptr;
    }
    // Opens "更多" and chooses the entry; the page shown, of that class.
    template <class Page> Page* openPage(const QString& caption)
    {
        openMore();
        choose(caption);
        return page<Page>();
    }

    // Types a text into an input as the operator does (a click, then the keys).
    void typeText(widgets::CusTextInput* input, const QString& text)
    {
        ASSERT_TRUE(input);
        input->setText(QString());
        ASSERT_TRUE(ui->click(input)) << text.toStdString();
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
        ASSERT_EQ(input->text(), text);
    }
    // The button pressed and the work it starts finished. The operator's
    // presses are apart by more than a double click (the themed buttons take
    // two presses within 500 ms as one double click).
    void pressButton(const rt::DisplayObject* b)
    {
        ASSERT_TRUE(b);
        ui->advance(600);
        press(b);
    }
    // The one box shown, its button pressed.
    void close(const QString& label = QStringLiteral("确定"))
    {
        ASSERT_TRUE(ui->answer(label)) << label.toStdString() << ": " << boxesText();
        settle();
    }

    // The texts of each row of a list of columns (stations, workstations, outlets).
    std::vector<QStringList> columnRows(ruvo::PageList* list)
    {
        std::vector<QStringList> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::PrinterColumnsRenderer*>(c.get()))
                out.push_back(r->texts());
        return out;
    }
    // The row of such a list whose first column reads `first`, pressed.
    void clickColumnRow(ruvo::PageList* list, const QString& first)
    {
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::PrinterColumnsRenderer*>(c.get()); r && r->texts().value(0) == first) {
                pressButton(c.get());
                return;
            }
        FAIL() << "no row " << first.toStdString();
    }
    // The sold-out page's action of that label ("沽清", "取消沽清"), pressed.
    void clickAction(views::SettingViewOne* p, const QString& label)
    {
        for (const auto& c : ui->findAll<ruvo::UIComponent>(p->actions()))
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get()); r && r->data().get("label").toString() == label) {
                pressButton(c.get());
                return;
            }
        FAIL() << "no action " << label.toStdString();
    }
    // A key of the sold-out quantity pop-up's keypad, clicked.
    void soldOutKey(views::SettingViewOne* p, const QString& label)
    {
        ASSERT_TRUE(p->panel());
        for (const auto& c : p->panel()->keypad()->cells())
            if (auto* k = dynamic_cast<widgets::CalculatorRenderer*>(c.get()); k && k->label() == label) {
                ui->advance(600);
                ASSERT_TRUE(ui->click(c)) << label.toStdString();
                ui->stepFrames(1);
                settle();
                return;
            }
        FAIL() << "no key " << label.toStdString();
    }

    // Logged in as another user, or to another hotel code (hotel 11 of group 1).
    void userIs(const QString& code, const QString& hotelCode = QStringLiteral("H001"))
    {
        testsupport::loginAs(code);
        auto h = std::make_shared<model::Hotel>();
        h->setId("11");
        h->setCode(hotelCode);
        UserManager::setHotel(h);
    }
    // The address rows the server keeps, "code serverIp" by id.
    QStringList addressRows()
    {
        QStringList out;
        for (const auto& r : db("SELECT code, server_ip FROM pos_ip ORDER BY id"))
            out << r.join(' ');
        return out;
    }

    LoginView* frame = nullptr;
};
