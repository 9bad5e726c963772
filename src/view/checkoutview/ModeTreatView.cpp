/*
 * Steers a treat payment between the reason list and the treat form, keeping the payment fields
 * itself. Setting the amount opens a page and copies all fields to it, so the other fields must be
 * set before. doOk goes to whichever page m_current names.
 */
#include "view/checkoutview/ModeTreatView.h"

#include "shell/UserManager.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/ModeTreatViewOne.h"
#include "view/checkoutview/ModeTreatViewTwo.h"

namespace views {

void ModeTreatView::setAmount(const QString& amount)
{
    m_amount = amount;
    if (StaticVar::roleDiscounts == QLatin1String("T")) {
        if (auto* form = showForm())
            form->setReason(UserManager::getUserCode(), QString());
        return;
    }
    showReasons();
}

void ModeTreatView::handTo(ModeTreatPage& page)
{
    page.navigator = this;
    page.setAccnt(m_accnt);
    page.setAccnts(m_accnts);
    page.setAmount(m_amount);
    page.setTableNo(m_tableNo);
    page.setPm(m_pm);
    page.setTa(m_ta);
}

ModeTreatViewOne* ModeTreatView::showReasons()
{
    auto* page = show<ModeTreatViewOne>();
    // A failed show leaves m_current null; the cast in doOk then gives null and nothing happens.
    m_current = page;
    if (page)
        handTo(*page);
    return page;
}

ModeTreatViewTwo* ModeTreatView::showForm()
{
    auto* page = show<ModeTreatViewTwo>();
    m_current = page;
    if (page)
        handTo(*page);
    return page;
}

void ModeTreatView::doOk()
{
    if (auto* page = dynamic_cast<IModeView*>(m_current))
        page->doOk();
}

} // namespace views
