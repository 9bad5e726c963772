/*
 * Checks a typed discount against the operator's role limits before it is answered. submit first
 * has the rate accepted or refused, then works out the discount amount and lets needsSupervisor
 * decide: either the form raises the answer itself, or askSupervisor opens a second popup whose
 * success raises another event. That popup is made once and kept in m_check, so its fields are
 * filled afresh at each opening.
 */
#include "view/operationview/OrderViewOperationViewSix2.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/PosMaster.h"
#include "entity/PosRoleDiscounts.h"
#include "event/DetailOpraEventSix.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/config/StaticVar.h"
#include "view/operationview/LineOperationRules.h"

namespace views {

OrderViewOperationViewSix2::OrderViewOperationViewSix2()
{
    field(QStringLiteral("id"), [this](const QString& v) { setId(v); });
}

void OrderViewOperationViewSix2::createChildren()
{
    DiscountFormBase::createChildren();
    addRateRows();
}

// The role's flag selects what the limit is compared with. With "1" it is the lowest rate allowed:
// at a limit of 0.8, a rate of 0.75 needs the supervisor and 0.8 does not. With "0" it is the
// largest discount amount allowed: at a limit of 10, 10 passes and 10.5 does not. With another
// flag nothing is limited here.
bool OrderViewOperationViewSix2::needsSupervisor(const rt::Decimal& rate, const rt::Decimal& discount) const
{
    const auto& role = StaticVar::posRoleDiscounts;
    if (!role)
        return true;
    const rt::Value r(std::static_pointer_cast<rt::Object>(role));
    const QString flag = valueText(r.get(QStringLiteral("flag")));
    const rt::Decimal limit = model::bill::dec(valueText(r.get(QStringLiteral("singleDsc"))));
    if (flag == QLatin1String("1"))
        return limit > rate;
    if (flag == QLatin1String("0"))
        return discount > limit;
    return false;
}

void OrderViewOperationViewSix2::submit()
{
    const QString rateText = m_rate->text();
    const QString refusal = model::DetailOpraEventSix::checkRate(rateText.trimmed());
    if (!refusal.isEmpty()) {
        widgets::CusAlert::show(refusal, model::DetailOpraEventSix::checkTitle());
        return;
    }
    const QString discount = discountAmount();
    const rt::Decimal rate = rt::Decimal::parse(rateText);
    if (needsSupervisor(rate, model::bill::dec(discount))) {
        askSupervisor(rateText.trimmed(), discount);
        return;
    }
    auto e = std::make_shared<model::DetailOpraEventSix>(QStringLiteral("detailOpraEventSix"));
    e->reason = UserManager::getUserCode();
    e->amount5 = rateText;
    e->dec = discount;
    raise(e);
}

void OrderViewOperationViewSix2::askSupervisor(const QString& rate, const QString& discount)
{
    if (!m_check) {
        m_check = ScreenRegistry::makePopUp(SUPERVISOR);
        // Without a popup no answer is raised; the next OK tries to make it again.
        if (!m_check)
            return;
        // Registered only when the popup is made; adding it at each opening would raise the answer
        // several times for one success.
        m_check->addEventListener(QStringLiteral("roleSuccess"), [this](rt::Event&) {
            raise(std::make_shared<rt::Event>(QStringLiteral("detailOpraEventSix2")));
        });
    }
    auto* fields = dynamic_cast<IOpenerFields*>(m_check.get());
    if (!fields)
        return;
    // The fields are set before init runs below, also when the popup is already showing, so a
    // repeated OK passes on the current rate and discount.
    fields->setOpenerField(QStringLiteral("checkFlag"), rt::Value(QStringLiteral("2")));
    fields->setOpenerField(QStringLiteral("posMaster"), rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<model::PosMaster>())));
    fields->setOpenerField(QStringLiteral("id"), rt::Value(m_id));
    fields->setOpenerField(QStringLiteral("dsc"), rt::Value(discount));
    fields->setOpenerField(QStringLiteral("amount5"), rt::Value(rate));
    if (!m_check->isPopUp())
        ruvo::PopUpManager::addPopUp(m_check, nullptr, false, true);
    fields->runOpenerOperation(QStringLiteral("init"));
    ruvo::PopUpManager::centerPopUp(m_check);
}

} // namespace views
