/*
 * Works as a chain of callbacks: run() puts a question to the server, the answer picks the alert,
 * OK leads to askReason(), and the reason event leads to send(). Nothing is stored between the
 * steps; accnt, alive and voided are copied from one callback to the next. Since the caller may
 * disappear at any pause, each callback tests alive before it acts.
 */
#include "view/tableselectview/BillRevoke.h"

#include "component/CusAlert.h"
#include "event/DetailOpraEventThree.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Value.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"

namespace views::billrevoke {

namespace {

const QString kTitle = QStringLiteral("提示");

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// The step that really voids, marked by `true` as the first argument; run() calls the same service
// with `false` just to ask.
void send(const QString& accnt, const QString& reason, const std::weak_ptr<int>& alive,
          const std::function<void()>& voided)
{
    PosMasterFacade::updateMasterRevoke(true, accnt, UserManager::getCashier(), UserManager::getUserCode(),
                                        UserManager::getWorkStationId(), reason, [alive, voided](rt::ResultEvent& e) {
                                            if (alive.expired())
                                                return;
                                            // Only the answer "1" counts as voided. Any other
                                            // shows the failure alert and leaves `voided`
                                            // uncalled, so the caller does not reload.
                                            if (text(e.result()) == QLatin1String("1")) {
                                                widgets::CusAlert::show(QStringLiteral("消单成功!"), kTitle);
                                                if (voided)
                                                    voided();
                                            } else {
                                                widgets::CusAlert::show(QStringLiteral("消单失败!"), kTitle);
                                            }
                                        });
}

// The reason pop-up; its answer voids the bill.
void askReason(const QString& accnt, const std::weak_ptr<int>& alive, const std::function<void()>& voided)
{
    // The pop-up is made by its registered name; when none can be made the void ends here and the
    // bill stays as it is.
    auto p = ScreenRegistry::makePopUp(QStringLiteral("OrderViewTableInfoReasonView"));
    if (!p)
        return;
    p->addEventListener(QStringLiteral("masterRevokeEvent"), [alive, accnt, voided](rt::Event& e) {
        // The listener receives the general event type, so the cast checks that it carries a
        // reason; another type is ignored.
        auto* reason = dynamic_cast<model::DetailOpraEventThree*>(&e);
        if (!alive.expired() && reason)
            send(accnt, reason->info, alive, voided);
    });
    ruvo::PopUpManager::addPopUp(p, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(p.get());
}

} // namespace

void run(const QString& accnt, const std::weak_ptr<int>& alive, std::function<void()> voided)
{
    PosMasterFacade::updateMasterRevoke(
        false, accnt, UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(),
        QStringLiteral("消单"), [alive, accnt, voided = std::move(voided)](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // The answer is read as a number: "2" brings the warning about dishes already sent,
            // "0" the plain question.
            const bool sent = rt::Value(text(e.result())).toNumber() > 0;
            // One handler serves both alerts. Any way of closing other than OK ends the void with
            // nothing changed on the server.
            auto onClose = [alive, accnt, voided](ruvo::UIEvent& close) {
                if (!alive.expired() && close.detail == ruvo::UIEvent::OK)
                    askReason(accnt, alive, voided);
            };
            if (sent)
                widgets::CusAlert::show(QStringLiteral("主单有已经下单的菜品,是否确认消单!"), QStringLiteral("警告!"),
                                        ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, onClose);
            else
                widgets::CusAlert::show(QStringLiteral("是否确认消单!"), kTitle,
                                        ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, onClose);
        });
}

} // namespace views::billrevoke
