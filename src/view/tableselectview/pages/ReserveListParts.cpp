/*
 * Supplies the building blocks from which a reservation list screen is put together: rows, footer,
 * detail panel, group-query dialog, delayed loading and the detail request. Callbacks that may run
 * later hold a weak_ptr named alive, and do nothing once it has expired, because the screen they
 * would act on may be gone. The functions keep no state of their own; buttons, dialog and chosen
 * id stay with the caller and are passed in by reference. Drawing and button placement are handed
 * on to railpage.
 */
#include "view/tableselectview/pages/ReserveListParts.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosRes.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "service/PosSystemFacade.h"
#include "ruvo/component/Group.h"
#include "ruvo/manager/PopUpManager.h"
#include "theme/Theme.h"
#include "view/tableselectview/pages/GroupQueryView.h"
#include "view/tableselectview/pages/RailPageParts.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

#include <algorithm>

namespace views::reservelist {

std::shared_ptr<widgets::AppPageList> makeRowList(int rows)
{
    return railpage::makeList(ruvo::ComponentClass::of<ReserveListRenderer>(), rows, {});
}

std::shared_ptr<widgets::YesButton> footerButton(const QString& label, std::function<void()> pressed)
{
    return railpage::makeButton(label, 90, std::move(pressed));
}

std::shared_ptr<ruvo::Group> addFooterBar(ruvo::UIComponent& owner,
                                          std::vector<std::shared_ptr<widgets::YesButton>>& buttons,
                                          const FooterPresses& presses)
{
    // The bar joins the owner before it is filled, and it is returned without a position; the
    // buttons get theirs from layOutFooter.
    auto bar = rt::make<ruvo::Group>();
    owner.addChild(bar);
    for (const auto& [label, pressed] : presses) {
        auto b = footerButton(label, pressed);
        // Buttons are appended and the vector is not cleared, so a second call with the same
        // vector would keep the earlier ones in the layout too.
        buttons.push_back(b);
        bar->addChild(b);
    }
    return bar;
}

void loadAfter(int ms, const std::weak_ptr<int>& alive, std::function<void()> load)
{
    // The timer holds only a weak reference and so does not prolong the screen's life; the test is
    // made when the time is up, not when the timer is set.
    rt::setTimeout([alive, load = std::move(load)] {
        if (!alive.expired())
            load();
    }, ms);
}

std::shared_ptr<TableSelectViewReserveInfoView> embedDetailPanel(ruvo::UIComponent& owner,
                                                                 const std::weak_ptr<int>& alive,
                                                                 std::function<void()> closed)
{
    // The panel is hidden before it is added, so it does not show until the caller asks for it.
    auto panel = rt::make<TableSelectViewReserveInfoView>();
    panel->setVisible(false);
    panel->addEventListener(TableSelectViewReserveInfoView::RES_INFO_EVENT,
                            [alive, closed = std::move(closed)](rt::Event&) {
                                // An empty closed function is allowed and skipped, since calling
                                // an empty std::function throws.
                                if (!alive.expired() && closed)
                                    closed();
                            });
    owner.addChild(panel);
    return panel;
}

void openGroupQuery(ruvo::UIComponent& owner, std::shared_ptr<GroupQueryView>& group, const std::weak_ptr<int>& alive,
                    std::function<void(const QString& pccode, const QString& shift)> narrowed)
{
    if (!group)
        group = rt::make<GroupQueryView>();
    // The callback is stored in the dialog itself. A shared_ptr captured there would make the
    // dialog own itself, and it would never be freed.
    std::weak_ptr<GroupQueryView> dialog = group;
    // Set anew at each opening, so the kept dialog answers to the narrowed function of the present
    // call and not to that of an earlier one.
    group->callBackFunction = [alive, dialog, narrowed = std::move(narrowed)] {
        const auto g = dialog.lock();
        if (alive.expired() || !g)
            return;
        // The codes are copied before they are cleared, and cleared before narrowed runs, so a
        // reopening from within narrowed starts without old choices.
        const QString pccode = g->pccode, shift = g->shift;
        g->pccode = QStringLiteral("");
        g->shift = QStringLiteral("");
        narrowed(pccode, shift);
    };
    ruvo::PopUpManager::addPopUp(group, &owner, false, true);
    // The dialog is prepared after it has been added, and centred last.
    group->initPage();
    ruvo::PopUpManager::centerPopUp(group.get());
}

void askDetail(const rt::Value& row, const std::weak_ptr<int>& alive,
               std::function<void(const std::shared_ptr<model::PosRes>&)> found)
{
    // The key carries nothing but the id.
    auto key = std::make_shared<model::PosRes>();
    key->setId(text(row, QStringLiteral("id")));
    PosSystemFacade::getCodeDetail(key, [alive, found = std::move(found)](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // no such reservation: nothing to show
        if (auto res = std::dynamic_pointer_cast<model::PosRes>(e.result().asObject()))
            found(res);
    });
}

void showFollowing(widgets::AppPageList& list, const std::vector<rt::Value>& rows, QString& chosenId)
{
    // the selection follows the reservation, not the position
    railpage::bindKeepingChoice(list, rows, chosenId, [](const rt::Value& r) { return text(r, QStringLiteral("id")); });
}

void paintGround(rt::Graphics& g, double w, double h, double barH) { railpage::drawBackground(g, w, h, barH); }

void layOutFooter(widgets::PageBar& pager, const std::vector<std::shared_ptr<widgets::YesButton>>& buttons,
                  ruvo::UIComponent& panel, double w, double h, double barH)
{
    // The pager is centred in the strip: with barH 56 its 30 pixels start 13 below barY.
    const double barY = h - barH;
    pager.setX(15);
    pager.setY(barY + (barH - 30) / 2);
    pager.setWidth(130);
    pager.setHeight(30);
    railpage::layOutButtons(buttons, w, barY, barH);
    // In a list 1000 wide a panel of 600 starts at 200. A panel wider than the list would give a
    // negative value; the clamp puts it at 0, so its left and top edges stay within the list.
    panel.setX(std::max(0.0, (w - panel.width()) / 2));
    panel.setY(std::max(0.0, (h - panel.height()) / 2));
}

widgets::YesButton* buttonOf(const std::vector<std::shared_ptr<widgets::YesButton>>& buttons, const QString& label)
{
    // The null pointer says that there is no button outside the vector to look through.
    return railpage::buttonLabelled(buttons, nullptr, label);
}

} // namespace views::reservelist
