#pragma once
// The home frame against the test POS server with the views installed, and
// the printer pop-up opened from the status bar's printer icon.

#include "support/AppFixture.h"

#include "component/WidgetServices.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/PageList.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/ViewInstall.h"
#include "view/settingview/PrinterColumnsRenderer.h"
#include "view/settingview/SettingViewPosPrinter.h"
#include "theme/Theme.h"
#include "shell/LoginStatus.h"
#include "shell/LoginViewHeaderBar.h"
#include "shell/LoginViewHomeIcon.h"

class PrinterFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        // the table map's first load, under the busy mask, and the home
        // screen's own question to the local server are answered before the
        // operator reaches for the printer icon
        ASSERT_TRUE(answered("getTableMap", 1));
        settle();
    }
    void TearDown() override
    {
        frame = nullptr;
        AppFixture::TearDown();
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

    // Presses the button of that label in the topmost message box.
    void press(const QString& label)
    {
        ASSERT_TRUE(ui->answer(label)) << label.toStdString() << ": " << boxesText();
        settle();
    }

    void clickButton(ruvo::Button* b)
    {
        ASSERT_TRUE(ui->click(b));
        settle();
    }

    LoginView* frame = nullptr;
};
