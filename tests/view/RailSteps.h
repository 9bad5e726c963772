#pragma once
// Steps of the screen tests that start where a login leaves the cashier
// (the local cache downloaded by AppFixture::syncCache): an entry of the home
// frame's rail pressed (home first by the frame's home icon when another
// screen is shown), the buttons and rows of the rail's list pages pressed
// and read top to bottom. Mixed into a fixture of the real main window.

#include "component/LoadingView.h"
#include "renderer/OperationListRenderer.h"
#include "ruvo/component/PageList.h"
#include "service/Service.h"
#include "shell/LoginView.h"
#include "shell/LoginViewHomeIcon.h"
#include "support/UiDriver.h"
#include "util/cache/SyncDBUtil.h"
#include "view/tableselectview/TableSelectView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

template <class Fixture>
class RailSteps : public Fixture {
protected:
    // The rail's entry of that label pressed; from another screen of the
    // frame (a bill, a counter) the home screen first, by the home icon.
    bool pressRail(const QString& label)
    {
        auto* home = this->ui->template find<views::TableSelectView>().get();
        if (!home || !testsupport::UiDriver::isShown(home)) {
            auto* frame = this->ui->template find<LoginView>().get();
            EXPECT_TRUE(frame && this->ui->click(frame->homeIcon()));
            this->settle();
            EXPECT_TRUE(this->until([] {
                auto* mask = widgets::LoadingView::getInstance();
                return Service::num == 0 && (!mask || !mask->isShown());
            }));
        }
        for (const auto& c : this->ui->template findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                EXPECT_TRUE(this->ui->click(c.get()));
                this->settle();
                this->ui->stepFrames(2);
                this->settle();
                return true;
            }
        ADD_FAILURE() << "no rail cell " << label.toStdString();
        return false;
    }

    // The button of that label of a rail page (its footer or action bar) pressed.
    template <class Page>
    void pressPageButton(Page* page, const QString& label)
    {
        ASSERT_TRUE(page) << "no page for " << label.toStdString();
        auto* b = page->button(label);
        if constexpr (requires { page->buttonLabels(); })
            ASSERT_TRUE(b) << label.toStdString() << " among " << page->buttonLabels().join(",").toStdString();
        else
            ASSERT_TRUE(b) << label.toStdString();
        this->press(b);
        this->ui->stepFrames(2);
        this->settle();
    }

    // The row cells of a list page on its current page, top to bottom.
    template <class Cell>
    std::vector<std::shared_ptr<Cell>> rowsTopDown(ruvo::PageList* list)
    {
        auto out = this->template tiles<Cell>(list);
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a->localToGlobal({0, 0}).y() < b->localToGlobal({0, 0}).y(); });
        return out;
    }
};
