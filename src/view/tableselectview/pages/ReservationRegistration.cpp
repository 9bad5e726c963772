/*
 * Turns a reservation into an open bill. The local rules are checked first, then one request
 * carries the changed reservation and the new bill to the service, and the answer decides between
 * an offer to go to the order screen and a plain message. The steps after sending run in nested
 * callbacks, so they work on captured copies and not on the caller's reservation.
 */
#include "view/tableselectview/pages/ReservationRegistration.h"

#include "component/CusAlert.h"
#include "entity/ReservationRules.h"
#include "runtime/remoting/RemotingEvents.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "shell/LoginView.h"
#include "shell/UserManager.h"
#include "view/ScreenHandover.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/pages/ReserveListData.h"

namespace views {

// False means refused here, with the reason shown and nothing sent; neither callback runs then.
// True means only that the request went out: success or failure is known later, in the answer.
bool registerReservation(const model::PosRes& res, RegistrationCallbacks callbacks)
{
    // both business dates compare as the hotel's days
    const QString refusal = model::registrationRefusal(res, reservelist::businessDayAsLocal(UserManager::bizDate()),
                                                       UserManager::getCashier());
    if (!refusal.isEmpty()) {
        widgets::CusAlert::show(refusal, QStringLiteral("提示"));
        return false;
    }
    const auto request = model::registrationRequest(res, UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                    UserManager::bizDate(), UserManager::getCashier(),
                                                    UserManager::getUserCode());
    // Built now because `res` is only a reference and may be gone when the answer comes. The bill
    // number stays empty until the service gives it.
    const BillHandover bill{QString(), res.tableno(), model::listCodeOf(res.pccode()), false};
    PosMasterFacade::updateResNewMaster(
        request.res, request.master, UserManager::getWorkStationId(),
        [callbacks = std::move(callbacks), bill](rt::ResultEvent& e) {
            const rt::Value& result = e.result();
            // A missing result is read as an empty text, so the parser gets a string in either
            // case.
            const auto answer = model::readRegistrationAnswer(result.isNullOrUndefined() ? QString() : result.toString());
            if (answer.opened) {
                // the reserved table is in use now
                TableSelectViewTableView::tablesChanged();
                // The captured bill is const inside this lambda, so the number goes into a copy.
                BillHandover opened = bill;
                opened.accnt = answer.accnt;
                // Copied out because the box is answered later, when this handler and its captures
                // may no longer exist.
                const auto declined = callbacks.declined;
                auto box = widgets::CusAlert::show(
                    answer.message, answer.title, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                    [opened, declined](ruvo::UIEvent& close) {
                        // The bill is already open by now; the choice only decides whether the
                        // order screen follows or the caller's declined step runs.
                        if (close.detail == ruvo::UIEvent::OK) {
                            const QString name = QStringLiteral("OrderView");
                            ScreenHandover::handBill(name, LoginView::show(name), opened);
                        } else if (declined) {
                            declined();
                        }
                    });
                // The labels are changed only if a box was returned.
                if (box) {
                    box->setOkLabel(QStringLiteral("是"));
                    box->setCancelLabel(QStringLiteral("否"));
                }
            } else {
                widgets::CusAlert::show(answer.message, answer.title);
            }
            // Runs after either outcome and does not wait for the user's choice in the box, so it
            // can come before declined.
            if (callbacks.answered)
                callbacks.answered();
        });
    return true;
}

} // namespace views
