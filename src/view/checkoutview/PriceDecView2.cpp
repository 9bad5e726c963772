/*
 * Runs a press of OK as a chain: the rate test, the choice between the direct way and the
 * supervisor pop-up, the choice of the target, then done(). The answers come back later, when the
 * dialog may be gone, so their handlers test the guard from alive() before they touch it.
 */
#include "view/checkoutview/PriceDecView2.h"

#include "component/CalculateView.h"
#include "component/ModeTitleTextInput.h"
#include "entity/RoleDiscountRules.h"
#include "runtime/core/Make.h"
#include "runtime/remoting/RemotingEvents.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "shell/UserManager.h"
#include "util/config/StaticVar.h"
#include "view/dialogs/FunctionPasswordView.h"

namespace views {

PriceDecView2::PriceDecView2()
{
    setWidth(400);
    setHeight(510);
}

void PriceDecView2::updateDisplayList()
{
    PriceDecDialog::updateDisplayList();
    placeRate(20);
    // Falls back to the outer size while the content area has none; the header is then taken off
    // the height. With w = 400 the buttons span 90 to 180 and 220 to 310.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    m_ok->setX(w / 2 - 110);
    m_cancel->setX(w / 2 + 20);
    for (auto* b : {m_ok.get(), m_cancel.get()}) {
        b->setWidth(90);
        b->setHeight(40);
        b->setY(h - 55);
    }
}

void PriceDecView2::initPage()
{
    if (m_rate)
        fillRate();
}

void PriceDecView2::confirm()
{
    if (!m_rate)
        return;
    const QString typed = rate();
    if (refused(typed))
        return;
    const auto role = StaticVar::posRoleDiscounts;
    if (model::billDiscountNeedsSupervisor(role.get(), typed)) {
        chooseTarget([this, typed](const QString& target) { askSupervisor(typed, target); });
        return;
    }
    // Dereferences `role` untested: the branch above must have returned for a null pointer.
    const model::BillDiscountMarks marks = model::billDiscountMarks(*role, typed, UserManager::getUserCode());
    std::weak_ptr<int> guard = alive();
    chooseTarget([typed, marks, guard, this](const QString& target) {
        PosMasterFacade::updatePosDec(target, typed, marks.reason, marks.mode, [this, guard](rt::ResultEvent&) {
            if (!guard.expired())
                done();
        });
    });
}

void PriceDecView2::askSupervisor(const QString& rate, const QString& target)
{
    // Pop-up and listener are made once, since a second listener would run done() twice for one
    // success. The fields below are refilled on each call, before init().
    if (!m_check) {
        m_check = rt::make<FunctionPasswordView>();
        std::weak_ptr<int> guard = alive();
        m_check->addEventListener(FunctionPasswordView::ROLE_SUCCESS, [this, guard](rt::Event&) {
            if (!guard.expired())
                done();
        });
    }
    m_check->checkFlag = QStringLiteral("4");
    m_check->dsc = rate.trimmed();
    m_check->amount5 = target;
    ruvo::PopUpManager::addPopUp(m_check, nullptr, false, true);
    m_check->init();
    ruvo::PopUpManager::centerPopUp(m_check.get());
}

} // namespace views
