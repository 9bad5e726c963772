// The checkout screen's two action buttons (posting and revoke below,
// discount and the settled bill above) and the amounts' detail pop-up.
#include "view/checkoutview/OrderViewCheckOutView.h"

#include "component/CheckoutButton.h"
#include "component/CusAlert.h"
#include "dto/PosMasterDto.h"
#include "entity/PosAccount.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "event/ServiceErrorEvent.h"
#include "posInterface/BillUtil.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/CheckoutScreenParts.h"
#include "view/checkoutview/IModeView.h"
#include "view/checkoutview/TerminalPayment.h"

namespace views {

using namespace checkoutparts;

namespace {
// the bill the table map prints, here for the settled bill
const QString kSettledBillCode = QStringLiteral("801");
} // namespace

// ---- the lower button: posting and revoke ----

void OrderViewCheckOutView::lowerPress()
{
    // Counted from the last accepted press: after one at 5000 ms a press at 6000 is refused and
    // one at 6001 goes through. A refused press leaves m_lastPress alone, so repeated pressing
    // does not extend the wait; 0 means no press yet.
    const std::int64_t now = rt::Clock::nowMs();
    if (m_lastPress != 0 && now - m_lastPress <= PRESS_GUARD_MS) {
        widgets::CusAlert::show(QStringLiteral("请养成良好的操作习惯，入账时单击按钮即可！"), QStringLiteral("提示信息"));
        return;
    }
    // Stamped before the bill is checked, so a press without a loaded bill starts the guard period
    // too.
    m_lastPress = now;
    if (!m_master)
        return;
    // The label shown decides the action, so changing the label also changes what a press does.
    if (m_lower->label() == kRevoke)
        revoke();
    else
        post();
}

// Checks the rights and leaves the posting itself to the payment form navigator; the outcome comes
// back through checkOutAnswer() or the fault listener.
void OrderViewCheckOutView::post()
{
    // one posting at a time: while its call runs a press posts nothing (a
    // fault ends the call without an answer and frees the button)
    if (m_posting && Service::num > 0)
        return;
    if (!hasRight(QStringLiteral("pos!posCashier!checkOut")))
        return;
    // A bill in state "S" needs this second right on top of the general one above.
    if (m_master->sta() == QLatin1String("S") && !hasRight(QStringLiteral("pos!posCashier!checkOutS")))
        return;
    if (!m_faultWatch) {
        // a posting that faults (refused, timed out, failed on the server)
        // ends without an answer; the bill is read again so that the screen
        // shows what the server holds, also a payment it took before a time-out
        m_faultWatch = true;
        // m_alive goes away with the screen, so an expired pointer tells the callbacks that `this`
        // must no longer be touched.
        std::weak_ptr<int> alive = m_alive;
        Service::dispatcher().addEventListener(
            model::ServiceErrorEvent::SERVICE_ERROR_LOG,
            [this, alive](rt::Event&) {
                // The dispatcher is shared by the service calls, so faults that arrive while no
                // posting runs are ignored here.
                if (alive.expired() || !m_posting)
                    return;
                // Cleared before the reload is queued, so a second fault event does not queue
                // another one.
                m_posting = false;
                // The reload runs later than the event, which is why the screen's lifetime is
                // tested again inside.
                callLater([this, alive] {
                    if (!alive.expired())
                        load();
                });
            },
            false, 0, this);
    }
    // The call counter shows whether ok() started a call: from 0 to 1 means a posting is running,
    // while an unchanged 0 leaves the button free for the next press.
    const int before = Service::num;
    m_modeView->ok();
    m_posting = Service::num > before;
}

void OrderViewCheckOutView::checkOutAnswer(const QString& billNo)
{
    m_posting = false;
    m_billNo = billNo;
    m_postAnswer = billNo;
    // Keeps an empty answer distinct from no answer at all. The fields are set before load()
    // because the load that follows is checked against them.
    m_postAnswered = true;
    load();
}

void OrderViewCheckOutView::revoke()
{
    // Revoking one's own settlement and revoking a colleague's need different rights; in the
    // second case the question also names who settled the bill.
    const QString user = UserManager::getUserCode();
    const QString settledBy = text(m_master->get(QStringLiteral("modifyUser")));
    QString question = QStringLiteral("确定要撤销结账?");
    if (user == settledBy) {
        if (!hasRight(QStringLiteral("pos!posCashier!checkRe")))
            return;
    } else {
        if (!hasRight(QStringLiteral("pos!posCashier!checkReOth")))
            return;
        question = QStringLiteral("该主单是由") + settledBy + QStringLiteral("结账的,\n") + question;
    }
    // Copied now, so that the bill asked about is the one revoked, even if a reload replaces
    // m_master while the question is open.
    const QString billno = m_master->billno();
    std::weak_ptr<int> alive = m_alive;
    // 4 and 8 are the OK and Cancel flags; a detail other than 4 ends the matter without a call.
    auto box = widgets::CusAlert::show(question, QStringLiteral("提示"), 4 | 8, nullptr,
                                       [this, alive, billno, user](ruvo::UIEvent& e) {
                                           if (alive.expired() || e.detail != 4)
                                               return;
                                           PosMasterFacade::updateCheckoutRevoke(
                                               DateUtils::formatDate(UserManager::bizDate()), billno,
                                               UserManager::getCashier(), QStringLiteral("C"), user,
                                               [this, alive](rt::ResultEvent& r) {
                                                   if (alive.expired())
                                                       return;
                                                   // "1" stands for success and other text is shown as
                                                   // the refusal. The bill is loaded in both cases, so
                                                   // the screen follows the server's state.
                                                   const QString answer = text(r.result());
                                                   if (answer != QLatin1String("1"))
                                                       widgets::CusAlert::show(answer, kRefusalTitle);
                                                   load();
                                               });
                                       });
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
}

// ---- the upper button: discount and bill ----

void OrderViewCheckOutView::upperPress()
{
    if (!m_master)
        return;
    if (m_upper->label() == kBill) {
        // Without a bill number the press does nothing; it does not fall through to the discount.
        if (!m_billNo.isEmpty())
            fetchPrintData(true);
        return;
    }
    discount();
}

void OrderViewCheckOutView::discount()
{
    const bool byRole = StaticVar::roleDiscounts == QLatin1String("T");
    // A reference to the member, so the dialog made below is kept there and used again on the next
    // press.
    auto& dialog = byRole ? m_priceDec2 : m_priceDec;
    if (!dialog) {
        dialog = ScreenRegistry::makePopUp(byRole ? QStringLiteral("PriceDecView2") : QStringLiteral("PriceDecView"));
        if (!dialog)
            return;
        // Registered only when the dialog is made; doing it on each opening would load the bill
        // several times per result.
        std::weak_ptr<int> alive = m_alive;
        dialog->addEventListener(QStringLiteral("decResultEvent"), [this, alive](rt::Event&) {
            if (!alive.expired())
                load();
        });
    }
    // Set on every press, since the kept dialog may still hold the values of an earlier bill.
    setField(dialog.get(), QStringLiteral("accnts"), rt::Value(m_dto->accnts()));
    setField(dialog.get(), QStringLiteral("accnt"), rt::Value(m_master->accnt()));
    if (!byRole)
        setField(dialog.get(), QStringLiteral("mode"), rt::Value(m_master->mode()));
    setField(dialog.get(), QStringLiteral("dec"), rt::Value(m_master->dsc()));
    if (!dialog->isPopUp())
        ruvo::PopUpManager::addPopUp(dialog, this, true, true);
    ruvo::PopUpManager::centerPopUp(dialog);
    // Run last, when the fields are filled and the dialog is on display.
    run(dialog.get(), QStringLiteral("initPage"));
}

std::shared_ptr<rt::Object> OrderViewCheckOutView::billPrintData(const rt::Value& a)
{
    auto data = rt::Object::make();
    for (const char* f : {"accnt", "tableNo", "tableDesc", "tableDescEn", "pccode", "pcDesc", "pcDescEn", "billNo",
                          "couser", "cashier", "bizDate", "market", "marketDesc", "source", "sourceDesc"})
        data->set(QString::fromUtf8(f), a.get(QString::fromUtf8(f)));
    // Converted so that the print data holds a number here whatever type the answer carried.
    data->set(QStringLiteral("num"), rt::Value(a.get(QStringLiteral("num")).toNumber()));
    // A last print number of 2 gives "P" and 0 gives "N"; text that parses to NaN counts as not
    // printed.
    const rt::Decimal printed = rt::Decimal::parse(text(a.get(QStringLiteral("lastpnum"))));
    const bool reprint = !printed.isNaN() && printed > rt::Decimal::parse(QStringLiteral("0"));
    data->set(QStringLiteral("printMode"), rt::Value(reprint ? QStringLiteral("P") : QStringLiteral("N")));
    return data;
}

// The settled bill's print data; with `print` (the operator's "账单") the
// bill is then printed at the workstation's print service, in the copies of
// the workstation's bill-list setting.
void OrderViewCheckOutView::fetchPrintData(bool print)
{
    if (!m_master)
        return;
    std::weak_ptr<int> alive = m_alive;
    // Taken at the time of the request, because a load may change the member before the answer
    // arrives.
    const QString isReturn = m_isReturn;
    service::PosPluFacade::getPosBillDtoByAccnt(
        m_accnt, m_master->tableno(), [this, alive, isReturn, print](rt::ResultEvent& e) {
            const rt::Value a = e.result();
            if (alive.expired() || !a.isObject())
                return;
            auto data = billPrintData(a);
            data->set(QStringLiteral("isReturn"), rt::Value(isReturn));
            m_printData = data;
            if (!print)
                return;
            // A copy takes the fields that only the print needs, so m_printData stays without
            // them.
            auto params = data->clone();
            params->set(QStringLiteral("defineCode"), rt::Value(kSettledBillCode));
            params->set(QStringLiteral("language"), rt::Value(QStringLiteral("C")));
            bool ok = false;
            // A setting of "3" prints three copies; "0", a negative number or text such as "abc"
            // falls back to one.
            const int copies = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::POS_LIST_NUM).toInt(&ok);
            BillUtil::print(ok && copies > 0 ? copies : 1, QStringLiteral("1"), kSettledBillCode, QString(), QString(),
                            params, QStringLiteral("C"));
        });
}

// ---- the detail pop-up ----

void OrderViewCheckOutView::showDetail()
{
    if (!m_dto)
        return;
    if (!m_priceDetail) {
        m_priceDetail = ScreenRegistry::makePopUp(QStringLiteral("PriceDetailView"));
        if (!m_priceDetail)
            return;
        // however it closes (a press on this screen, or one elsewhere that the
        // pop-up manager takes as a press outside), the closing is handled once
        std::weak_ptr<int> alive = m_alive;
        m_priceDetail->addEventListener(rt::Event::REMOVED_FROM_STAGE, [this, alive](rt::Event& e) {
            if (!alive.expired() && e.target() == m_priceDetail.get())
                detailClosed();
        });
    }
    setField(m_priceDetail.get(), QStringLiteral("accnts"), rt::Value(m_dto->accnts()));
    // under the link, moved left as far as it takes to stay inside the
    // window; a pop-up stands where it is put in its parent's coordinates
    QPointF under = m_detailLink->localToGlobal(QPointF(0, m_detailLink->height()));
    // With a window 1280 wide and a pop-up of 400, a link at 1000 puts it at 880. A pop-up wider
    // than the window starts at 0.
    if (auto* app = ruvo::PopUpManager::application())
        under.setX(std::max(0.0, std::min(under.x(), app->width() - m_priceDetail->width())));
    // Converted only after the limit is applied, because the window's width is compared with
    // global coordinates.
    under = globalToLocal(under);
    m_priceDetail->setX(under.x());
    m_priceDetail->setY(under.y());
    if (!m_priceDetail->isPopUp())
        ruvo::PopUpManager::addPopUp(m_priceDetail, this, false, true);
    run(m_priceDetail.get(), QStringLiteral("initPage"));
    // Arms detailWatch() and detailClosed(), which both do nothing while this is false.
    m_watchingDetail = true;
}

void OrderViewCheckOutView::detailWatch(rt::Event& e)
{
    if (!m_watchingDetail || !m_priceDetail)
        return;
    // A press inside the pop-up leaves it open; a target that is no display object counts as
    // outside.
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (target && (target == m_priceDetail.get() || m_priceDetail->contains(target)))
        return;
    if (m_priceDetail->isPopUp())
        ruvo::PopUpManager::removePopUp(m_priceDetail.get());
    // If the removal above already raised the stage event, the flag is down and this call returns
    // at once; otherwise it handles the closing.
    detailClosed();
}

void OrderViewCheckOutView::detailClosed()
{
    if (!m_watchingDetail)
        return;
    m_watchingDetail = false;
    // The flag is shared and outlives the pop-up, so it is read and cleared together; left set, it
    // would cause a reload at the next closing as well.
    const bool cancelled = StaticVar::payCancel;
    StaticVar::payCancel = false;
    if (cancelled)
        load();
}

} // namespace views
