#pragma once
// The home frame against the test POS server with the views installed, and
// the printer pop-up opened from the status bar's printer icon.

#include "shell/FrameFixture.h"

#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/WidgetServices.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/ViewInstall.h"
#include "view/setting/PrinterRenderers.h"
#include "view/setting/SettingViewPosPrinter.h"

class PrinterFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        views::installViews();
    }
    void TearDown() override
    {
        LoginView::makePrinterPopUp = nullptr;
        widgets::WidgetServices::reset();
        frame = nullptr;
        FrameFixture::TearDown();
    }

    // Every remote call answered and handled.
    void settle()
    {
        ui->stepFrames(2);
        ASSERT_TRUE(until([] { return Service::num == 0; }));
        ui->stepFrames(3);
    }
    // A click on the status bar's printer icon, as the operator makes it.
    views::SettingViewPosPrinter* openByIcon()
    {
        const QPointF p = frame->status()->localToGlobal(QPointF(116, 14));
        ui->clickAt(p.x(), p.y());
        settle();
        return popUp();
    }
    views::SettingViewPosPrinter* popUp() const
    {
        return dynamic_cast<views::SettingViewPosPrinter*>(frame->printerPopUp());
    }
    bool popUpShown() const { return popUp() && popUp()->isPopUp() && testsupport::UiDriver::isShown(popUp()); }

    void clickTab(const QString& label)
    {
        for (const auto& b : ui->findAll<ruvo::ButtonGroupButton>(popUp()->tabBar()))
            if (b->label() == label) {
                ASSERT_TRUE(ui->click(b));
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }

    // The texts of the rows a list shows, top to bottom.
    static std::vector<QStringList> rows(ruvo::PageList* list)
    {
        std::vector<QStringList> out;
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::PrinterColumnsRenderer*>(cell.get()))
                out.push_back(r->texts());
        return out;
    }
    // Clicks the row at a slot of the current page.
    void clickRow(ruvo::PageList* list, int slot)
    {
        auto& used = *list->helper().usedItemRenderers;
        ASSERT_LT(std::size_t(slot), used.size());
        ASSERT_TRUE(ui->click(used[std::size_t(slot)]));
        settle();
    }

    // The row at a slot of the current page is filled with the theme blue.
    bool rowBlue(ruvo::PageList* list, int slot)
    {
        ui->stepFrames(2);
        auto& used = *list->helper().usedItemRenderers;
        if (std::size_t(slot) >= used.size())
            return false;
        const QPointF p = used[std::size_t(slot)]->localToGlobal(QPointF(4, 6));
        return (ui->pixel(int(p.x()), int(p.y())) & 0xFFFFFF) == widgets::Theme::THEME_COLOR_BLUE;
    }

    struct Box {
        QString title, text;
        std::shared_ptr<widgets::CusAlert> node;
    };
    std::vector<Box> boxesOnScreen() const
    {
        std::vector<Box> out;
        for (const auto& a : ui->findAll<widgets::CusAlert>())
            if (a->isPopUp())
                out.push_back({a->title(), a->text(), a});
        return out;
    }
    bool alertShown(const QString& text) const
    {
        for (const auto& b : boxesOnScreen())
            if (b.text == text)
                return true;
        return false;
    }
    // Presses the button of that label in the topmost message box.
    void answerAlert(const QString& label)
    {
        auto all = boxesOnScreen();
        ASSERT_FALSE(all.empty());
        auto box = all.back().node;
        for (const auto& b : ui->findAll<ruvo::Button>(box.get()))
            if (b->label() == label && testsupport::UiDriver::isShown(b.get())) {
                ASSERT_TRUE(ui->click(b));
                settle();
                return;
            }
        FAIL() << "no button " << label.toStdString();
    }

    void clickButton(ruvo::Button* b)
    {
        ASSERT_TRUE(ui->click(b));
        settle();
    }

    LoginView* frame = nullptr;
};
