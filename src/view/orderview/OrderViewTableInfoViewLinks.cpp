// The bill header's lookups and links: guests and companies, the member
// card, the remark, the receipts, the table and the reservation.
#include "view/orderview/OrderViewTableInfoView.h"

#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/DropDownData.h"
#include "component/DropDownListPanel2.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "entity/PosRes.h"
#include "entity/PosRoleDiscounts.h"
#include "event/DetailOpraEventThree.h"
#include "event/QueryViewEvent.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"
#include "view/PopUpParts.h"
#include "view/orderview/RightCheck.h"
#include "view/tableopenview/PosReceiptListView.h"
#include "view/tableopenview/QueryView.h"
#include "view/tableopenview/RemarkTextView.h"
#include "view/tableopenview/TableOpenBaseInfoView.h"

#include <stdexcept>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
// These strings are the keys under which the two reservation screens are looked up in
// ScreenRegistry, so they have to match the registered names exactly.
const QString kResInfo = QStringLiteral("TableSelectViewReserveInfoView");
const QString kResChoose = QStringLiteral("TableSelectViewReserveChooseView");

} // namespace

// ---- lookups and links ----

void OrderViewTableInfoView::getQueryData(const QString& searchType)
{
    if (!m_pm)
        return;
    // The lookup runs asynchronously: the popup gets the bill's keys here, and the user's choice
    // comes back later through the listener below. The listener writes into both the record and
    // the shown fields.
    auto q = rt::make<QueryView>();
    q->searchType = searchType;
    q->pmaccnt = m_pm->accnt();
    q->pccode = m_pm->pccode();
    q->type1 = m_pm->type1();
    // The listener captures a raw `this`, and the popup can outlive the editor. The weak copy
    // expires with m_alive, so it has to be tested before any member is touched.
    std::weak_ptr<int> alive = m_alive;
    // Kept for comparison with m_pm when the answer arrives: if the editor has been given another
    // bill meanwhile, the choice is dropped instead of landing on the wrong record.
    const auto pm = m_pm;
    // An answer without a salesman leaves the bill's present one alone. Record and picker are set
    // together so that they don't drift apart.
    auto sales = [this](const model::QueryViewEvent& e) {
        if (e.saldid.isEmpty())
            return;
        m_pm->setSaleid(e.saldid);
        choose(pickOf(m_sale.get()), {e.saldid});
    };
    // With replace set, a mode that comes with the answer overwrites the present one, and an empty
    // one changes nothing. Without it, a mode already shown wins. So on a bill showing mode A, a
    // company bringing B switches it to B, while a guest bringing B leaves A.
    auto modeFrom = [this](const model::QueryViewEvent& e, bool replace) {
        if (replace ? e.posMode.isEmpty() : !m_mode->text().isEmpty())
            return;
        m_pm->setMode(e.posMode);
        choose(pickOf(m_mode.get()), {e.posMode});
    };
    // Anything other than "1" or "2" is treated as a member lookup, here and in the listener's
    // last branch.
    const QString type = searchType == QLatin1String("1")   ? QueryView::GUEST_EVENT
                         : searchType == QLatin1String("2") ? QueryView::COMPANY_EVENT
                                                            : QueryView::CARD_EVENT;
    q->addEventListener(type, [this, alive, pm, searchType, sales, modeFrom](rt::Event& ev) {
        auto* e = dynamic_cast<model::QueryViewEvent*>(&ev);
        if (alive.expired() || !e || pm != m_pm)
            return;
        if (searchType == QLatin1String("1")) {
            m_pm->setHaccnt(e->accnt);
            m_pm->setName(e->descript);
            m_guest->setText(e->descript);
            // The guest's preference is appended straight after the text already there, with no
            // separator: "A" and "B" become "AB". This changes the field, not the record.
            m_info->setText(m_info->text().isEmpty() ? e->prefer : m_info->text() + e->prefer);
            sales(*e);
            modeFrom(*e, false);
        } else if (searchType == QLatin1String("2")) {
            m_pm->setCusno(e->accnt);
            m_pm->setCusinfo(e->descript);
            m_company->setText(e->descript);
            sales(*e);
            modeFrom(*e, true);
        } else {
            m_pm->setCardno(e->accnt);
            // The record and the field hold different forms. For objId 7, account 100 and
            // description Gold, the record gets "[*7*]Gold" and the field shows "100/Gold".
            m_pm->setCardinfo(QStringLiteral("[*") + e->objId + QStringLiteral("*]") + e->descript);
            m_member->setText(e->accnt + QLatin1Char('/') + e->descript);
            sales(*e);
            modeFrom(*e, true);
        }
    });
    ruvo::PopUpManager::addPopUp(q, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(q.get());
}

// The member lookup depends on the same ratesEditable() test that decides whether the "消单" button
// comes back in resTap().
void OrderViewTableInfoView::memberTap()
{
    if (m_pm && m_pm->ratesEditable())
        getQueryData(QStringLiteral("3"));
}

void OrderViewTableInfoView::remarkTap()
{
    m_info->setEditable(false);
    auto r = rt::make<RemarkTextView>();
    r->setTitle(QStringLiteral("备注信息"));
    r->remark = m_info->text();
    r->maxchars = 200;
    std::weak_ptr<int> alive = m_alive;
    r->addEventListener(RemarkTextView::REMARK_CHANGE, [this, alive](rt::Event& ev) {
        auto* e = dynamic_cast<model::QueryViewEvent*>(&ev);
        if (alive.expired() || !e)
            return;
        m_info->setText(e->remark);
        m_info->setEditable(true);
        m_info->setFocus();
        // An empty selection at the text's length puts the caret behind the last character, so
        // typing carries on from the end of the remark.
        m_info->setSelection(e->remark.size(), e->remark.size());
    });
    ruvo::PopUpManager::addPopUp(r, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(r.get());
    r->setFocus();
}

void OrderViewTableInfoView::receipts()
{
    if (!m_pm)
        return;
    auto list = rt::make<PosReceiptListView>();
    list->maccnt = m_pm->accnt();
    list->mpcrec = m_pm->pcrec();
    list->mtableno = m_pm->tableno();
    std::weak_ptr<int> alive = m_alive;
    // Set before initData() so that the callback is in place when the list starts loading. It
    // refreshes the two receipt fields and leaves the record as it is.
    list->callBackFunction = [this, alive](const QString& total, const QString& numbers) {
        if (alive.expired())
            return;
        m_receiptAmount->setText(total);
        m_receiptNo->setText(numbers);
    };
    ruvo::PopUpManager::addPopUp(list, nullptr, true, true);
    list->initData();
    ruvo::PopUpManager::centerPopUp(list.get());
}

// Lets the user drop extra tables from the bill: pick, confirm, send, then have the order screen
// reload. m_pm's own table list is not edited here; the new state comes from the server.
void OrderViewTableInfoView::tableTap()
{
    if (!m_pm || m_pm->exttableno().isEmpty())
        return;
    auto rows = rt::Array::make();
    // Empty parts are skipped, so "A1,,A2," gives two rows. Each code also serves as its own
    // label.
    for (const QString& code : m_pm->exttableno().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("code"), rt::Value(code));
        o->set(QStringLiteral("descript"), rt::Value(code));
        rows->push(rt::Value(o));
    }
    m_extPicker = rt::make<widgets::DropDownListPanel2>();
    m_extPicker->setTitle(QStringLiteral("请选择需要取消的辅桌号"));
    m_extPicker->setWidth(400);
    m_extPicker->setHeight(400);
    m_extPicker->setColumnsAndPaddings(2, 20, 20, 20, 20, 5);
    m_extPicker->setAllowMultipleSelection(true);
    m_extPicker->setLabelField(QStringLiteral("descript"));
    m_extPicker->setDataProvider(rows);
    std::weak_ptr<int> alive = m_alive;
    const auto pm = m_pm;
    // The picker reports indices, so the listener holds on to the same rows array it was filled
    // from; another array or order would map them to the wrong tables.
    m_extPicker->addEventListener(ruvo::UIEvent::CHANGE, [this, alive, pm, rows](rt::Event&) {
        if (alive.expired() || pm != m_pm || !m_extPicker)
            return;
        // Builds the list with a trailing comma: picking A1 and A2 sends "A1,A2,".
        QString codes;
        for (const auto& item : widgets::entriesAt(rows, m_extPicker->pickedIndices()))
            codes += fieldText(item, QStringLiteral("code")) + QLatin1Char(',');
        if (codes.isEmpty())
            return;
        widgets::CusAlert::show(QStringLiteral("是否确定要删除选择的辅桌?如果有已点菜品会自动转入主桌"), kTitle,
                                ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                [this, alive, pm, codes](ruvo::UIEvent& close) {
                                    // Checked again because the answer comes some time after the
                                    // question, and the editor or its bill may have changed in
                                    // between.
                                    if (alive.expired() || pm != m_pm || close.detail != ruvo::UIEvent::OK)
                                        return;
                                    if (m_extPicker)
                                        ruvo::PopUpManager::removePopUp(m_extPicker.get());
                                    // Dropping the picker is fine at this point because the
                                    // alert's handler has its own copies of the codes and the
                                    // bill.
                                    m_extPicker.reset();
                                    // The reload is announced from the result handler, so the
                                    // order screen reads the bill after the server has answered.
                                    PosMasterFacade::updateExtTableno(pm->accnt(), codes, [this, alive](rt::ResultEvent&) {
                                        if (!alive.expired())
                                            dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
                                    });
                                });
    });
    ruvo::PopUpManager::addPopUp(m_extPicker, nullptr, false, false);
    if (m_extPicker->searchInput)
        m_extPicker->searchInput->setVisible(false);
    ruvo::PopUpManager::centerPopUp(m_extPicker.get());
}

// Shows the linked reservation or lets the user choose one. A bill with R1 whose field still reads
// R1 opens the details; a bill with no reservation, or a field with a different text, opens the
// chooser.
void OrderViewTableInfoView::resTap()
{
    if (!m_pm)
        return;
    std::weak_ptr<int> alive = m_alive;
    const auto pm = m_pm;
    if (!pm->resno().isEmpty() && m_resno->text() == pm->resno()) {
        if (!ScreenRegistry::has(kResInfo)) {
            ScreenRegistry::find(kResInfo);
            return;
        }
        // The panel is built once and reused, which also keeps its listener from being added again
        // on each tap.
        if (!m_resPanel) {
            m_resPanel = ScreenRegistry::makePopUp(kResInfo);
            m_resPanel->addEventListener(QStringLiteral("resInfoEvent"), [this, alive](rt::Event&) {
                if (alive.expired())
                    return;
                // Brings back the buttons hidden when the panel opened. "消单" returns only if the
                // bill still allows it, so a plain setVisible(true) for all would be wrong.
                for (auto& b : m_buttons)
                    b->setVisible(b->label() != QStringLiteral("消单") || (m_pm && m_pm->ratesEditable()));
            });
        }
        // The reservation is looked up with the bill's own hotel ids, not those of the logged-in
        // user.
        auto key = std::make_shared<model::PosRes>();
        key->setHotelGroupId(pm->hotelGroupId());
        key->setHotelId(pm->hotelId());
        key->setAccnt(pm->resno());
        PosSystemFacade::getCodeDetailHistory(QStringLiteral("PosRes"), key, [this, alive](rt::ResultEvent& e) {
            // no such reservation on the server: nothing is shown (the panel
            // would still hold the reservation it showed before)
            if (alive.expired() || !m_resPanel || !e.result().asObject())
                return;
            // The reservation is handed over before the panel is put on screen, so it doesn't open
            // with the previous one.
            if (auto* f = dynamic_cast<IOpenerFields*>(m_resPanel.get()))
                f->setOpenerField(QStringLiteral("posRes"), e.result());
            // Hidden until the panel sends resInfoEvent, whose listener above restores them.
            for (auto& b : m_buttons)
                b->setVisible(false);
            ruvo::PopUpManager::addPopUp(m_resPanel, nullptr, false, false);
            ruvo::PopUpManager::centerPopUp(m_resPanel.get());
        });
        return;
    }
    auto chooser = ScreenRegistry::makePopUp(kResChoose);
    if (!chooser)
        return;
    chooser->setWidth(1024);
    chooser->setHeight(738);
    chooser->addEventListener(QStringLiteral("resChooseEvent"), [this, alive, pm](rt::Event& ev) {
        auto* e = dynamic_cast<model::QueryViewEvent*>(&ev);
        if (alive.expired() || !e || pm != m_pm)
            return;
        // The event reuses general fields: accnt carries the reservation number and prefer its
        // state. Both are copied because the alert is answered after this event has been handled.
        const QString resno = e->accnt, state = e->prefer;
        widgets::CusAlert::show(QStringLiteral("是否确认关联此订单?"), kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL,
                                nullptr, [this, alive, pm, resno, state](ruvo::UIEvent& close) {
                                    if (alive.expired() || pm != m_pm || close.detail != ruvo::UIEvent::OK)
                                        return;
                                    // Record and field get the same number, so the next tap finds
                                    // them equal and opens the details instead of the chooser.
                                    pm->setResno(resno);
                                    m_resno->setText(resno);
                                    auto res = std::make_shared<model::PosRes>();
                                    res->setAccnt(resno);
                                    res->setSta(state);
                                    res->setHotelGroupId(UserManager::getHotelGroupId());
                                    res->setHotelId(UserManager::getHotelId());
                                    // A fresh record holding just the bill's identity goes to the
                                    // server, so unsaved edits in m_pm are not sent along with the
                                    // link.
                                    auto key = std::make_shared<model::PosMaster>();
                                    key->setId(pm->id());
                                    key->setAccnt(pm->accnt());
                                    key->setHotelGroupId(pm->hotelGroupId());
                                    key->setHotelId(pm->hotelId());
                                    PosResFacade::updateMasterChooseRes(res, key);
                                });
    });
    ruvo::PopUpManager::addPopUp(chooser, nullptr, false, false);
    ruvo::PopUpManager::centerPopUp(chooser.get());
}

} // namespace views
