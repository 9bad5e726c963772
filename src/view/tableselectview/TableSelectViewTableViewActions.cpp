// The footer actions of the table map: the rights and checks of each, the
// hand-over events, the pop-ups opened through the screen registry, and the
// server calls of printing, cancelling a bill and cancelling a warning.

#include "view/tableselectview/TableSelectViewTableView.h"

#include "component/CusAlert.h"
#include "entity/PosRes.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/IPopUpPage.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/tableopenview/TableOpenView.h"
#include "view/tableselectview/BillRevoke.h"
#include "view/tableselectview/TableSelectViewChangeTableView.h"
#include "view/tableselectview/TableSelectViewLinkTableView.h"

#include <optional>
#include <stdexcept>

using model::TableMapRow;

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kChooseTable = QStringLiteral("请先选择桌号");
const QString kNotOpen = QStringLiteral("该桌未开台,请选择其它桌号!");

using Fields = TableSelectViewTableView::OpenerFields;

void say(const QString& text, const QString& title = kTitle)
{
    // With no title given, the box is headed by kTitle; allowed() passes its own title for refused
    // rights.
    widgets::CusAlert::show(text, title);
}

// Free or reserved, an empty state counting as free.
bool notOpen(const TableMapRow& row)
{
    return row.state().isEmpty() || row.isFree() || row.isReserved();
}

// Sets the opener's fields on a pop-up or screen reached by name; false
// (traced) when it does not take them.
// The link and change-table pop-ups of this module take their fields directly.
bool giveKnownFields(ruvo::UIComponent* target, const Fields& fields)
{
    // A name missing from the list gives a default-constructed value and no trace, so a misspelt
    // field goes unnoticed here. The names looked up below must match, letter for letter, those
    // that linkAction and changeTableAction write.
    auto value = [&](const char* field) {
        for (const auto& [name, v] : fields)
            if (name == QLatin1String(field))
                return v;
        return rt::Value();
    };
    auto text = [&](const char* field) {
        const rt::Value v = value(field);
        return v.isNullOrUndefined() ? QString() : v.toString();
    };
    if (auto* link = dynamic_cast<TableSelectViewLinkTableView*>(target)) {
        link->data = value("data");
        link->isLink = value("isLink").toBool();
        return true;
    }
    if (auto* change = dynamic_cast<TableSelectViewChangeTableView*>(target)) {
        change->currentPcocde = text("currentPcocde");
        change->oldTableNo = text("oldTableNo");
        change->accnt = text("accnt");
        return true;
    }
    return false;
}

// An empty list succeeds without looking at the target, so pop-ups without fields need no special
// interface. Otherwise the two known pop-up classes are tried first, then IOpenerFields.
bool giveFields(ruvo::UIComponent* target, const QString& name, const Fields& fields)
{
    if (fields.empty() || giveKnownFields(target, fields))
        return true;
    auto* f = dynamic_cast<IOpenerFields*>(target);
    if (!f) {
        rt::trace(QStringLiteral("%1 takes no opener fields: nothing opens").arg(name));
        return false;
    }
    // Fields are set one by one and the first refusal stops the loop. Those set before it stay
    // set, so the caller has to drop the target when this returns false.
    for (const auto& [field, value] : fields)
        if (!f->setOpenerField(field, value)) {
            rt::trace(QStringLiteral("%1 has no field %2: nothing opens").arg(name, field));
            return false;
        }
    return true;
}

// A new pop-up of that name with its fields set; nullptr (traced) when it is
// not registered or does not take them.
std::shared_ptr<ruvo::UIComponent> popUp(const QString& name, const Fields& fields = {})
{
    auto p = ScreenRegistry::makePopUp(name);
    if (!p || !giveFields(p.get(), name, fields))
        return nullptr;
    return p;
}

// Runs an operation by name on a target already holding its fields. The target's own IOpenerFields
// answer comes first; only "initPage" has a second way, through IPopUpPage. When neither takes the
// operation, it is traced and false is returned.
bool runOperation(ruvo::UIComponent* target, const QString& name, const QString& operation)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(target); f && f->runOpenerOperation(operation))
        return true;
    if (operation == QLatin1String("initPage"))
        if (auto* page = dynamic_cast<IPopUpPage*>(target)) {
            page->initPage();
            return true;
        }
    rt::trace(QStringLiteral("%1 has no operation %2").arg(name, operation));
    return false;
}

// The single value of a one-row, one-column answer (bare or wrapped);
// nullopt for any other shape.
std::optional<rt::Value> singleValue(const rt::Value& answer)
{
    // For example [[3]] and [3] both give 3, while an empty answer or one of two rows gives
    // nullopt.
    const auto rows = answer.asArray();
    if (!rows || rows->length() != 1)
        return std::nullopt;
    const rt::Value row = rows->at(0);
    // A wrapped row gives its first cell even if it has more cells; an empty one gives nullopt.
    if (const auto cells = row.asArray())
        return cells->length() >= 1 ? std::optional<rt::Value>(cells->at(0)) : std::nullopt;
    return row;
}

} // namespace

// The check answers "1" when the right is held. Any other answer is itself the text shown to the
// user, so callers just return on false and add no message of their own.
bool TableSelectViewTableView::allowed(const QString& right) const
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    say(answer, UserPosAuthUtil::ALERT_TITLE);
    return false;
}

void TableSelectViewTableView::hand(const QString& event)
{
    dispatchEvent(std::make_shared<rt::Event>(event));
}

// ---- handed to the home screen

void TableSelectViewTableView::openTableAction()
{
    // Only the right is checked here, not the selection: the event goes out with no table chosen
    // too, so its listener has to cope with a missing row. The same holds for orderAction and
    // splitAction.
    if (allowed(QStringLiteral("pos!posOrder!create")))
        hand(OPEN_TABLE);
}

void TableSelectViewTableView::orderAction()
{
    if (allowed(QStringLiteral("pos!posOrder!order")))
        hand(ORDER_EVENT);
}

void TableSelectViewTableView::splitAction()
{
    if (allowed(QStringLiteral("pos!posOrder!order")))
        hand(SPLIT_ORDER_EVENT);
}

void TableSelectViewTableView::checkOutAction()
{
    // The right is tested before the selection, so a user without it sees that refusal whatever
    // table is chosen.
    if (!allowed(QStringLiteral("pos!posCashier!checkOut")))
        return;
    const auto row = selectedOpenRow(kNotOpen);
    if (!row)
        return;
    // A row can pass selectedOpenRow without being in use, when its state is neither empty, free,
    // reserved nor in use. Such a row ends here without a message.
    if (row->isInUse())
        hand(CO_EVENT);
}

// ---- 打印

QString TableSelectViewTableView::zeroLinesSql(const TableMapRow& row)
{
    // SqlText throws std::invalid_argument for an id or key it cannot write. Building all parts
    // inside one try turns any such failure into "", which printAction takes as a reason to send
    // nothing.
    try {
        const QString group = SqlText::number(UserManager::getHotelGroupId());
        const QString hotel = SqlText::number(UserManager::getHotelId());
        // A linked row matches on pcrec and so counts the lines of each bill in its group; an
        // unlinked row matches its own accnt alone.
        const QString bills = row.isLinked() ? QStringLiteral("m.pcrec = ") + SqlText::literal(row.linkGroup())
                                             : QStringLiteral("m.accnt = ") + SqlText::literal(row.accnt());
        // COUNT(*) without GROUP BY gives one row of one column, the shape singleValue expects.
        // The three texts go in by a single arg call, which replaces the markers in one pass, so a
        // "%1" inside a bill key is not replaced again.
        return QStringLiteral("SELECT COUNT(*) FROM pos_detail d JOIN pos_master m ON m.hotel_group_id = "
                              "d.hotel_group_id AND m.hotel_id = d.hotel_id AND m.accnt = d.accnt WHERE "
                              "d.hotel_group_id = %1 AND d.hotel_id = %2 AND d.sta = 'I' AND d.type = '1' AND "
                              "(d.price = 0 OR d.number = 0) AND %3")
            .arg(group, hotel, bills);
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

// Works in two steps: a count of zero-price or zero-quantity lines, then the print itself, with a
// question in between when the count is above 0. No row chosen means a silent return.
void TableSelectViewTableView::printAction()
{
    const auto row = selectedRow();
    if (!row)
        return;
    const QString sql = zeroLinesSql(*row);
    if (sql.isEmpty())
        return;
    // The answer arrives later, when the view may be gone. The lambda holds a raw `this`, so it
    // keeps a weak copy of m_alive and tests it before touching any member.
    std::weak_ptr<int> alive = m_alive;
    // The row is copied at the press, so the bill that was counted is also the one printed, even
    // if the selection moves while the answer or the question is pending.
    const TableMapRow chosen = *row;
    PosSystemFacade::getDataBySql(sql, [this, alive, chosen](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const auto count = singleValue(e.result());
        // An answer of another shape gives no count and is treated like 0: the bill prints without
        // the question.
        if (count && count->toNumber() > 0) {
            widgets::CusAlert::show(QStringLiteral("有零价格或零数量的菜，确定打印？"), kTitle,
                                    ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                    [this, alive, chosen](ruvo::UIEvent& close) {
                                        // The question can stay open longer than the view, so the
                                        // token is tested again when it closes. Any button other
                                        // than OK prints nothing.
                                        if (!alive.expired() && close.detail == ruvo::UIEvent::OK)
                                            printFetched(chosen);
                                    });
            return;
        }
        printFetched(chosen);
    });
}

void TableSelectViewTableView::printFetched(const TableMapRow& row) { printBillOf(row.accnt(), row.tableCode()); }

void TableSelectViewTableView::printBillOf(const QString& accnt, const QString& tableNo)
{
    // Static, and its callback captures nothing, so no view has to stay alive for the print. An
    // answer that is no object ends it silently.
    service::PosPluFacade::getPosBillDtoByAccnt(accnt, tableNo, [](rt::ResultEvent& e) {
        const auto bill = e.result().asObject();
        if (!bill)
            return;
        auto params = rt::Object::make();
        // These fields are copied under the same names. "num" is set apart below because it is
        // forced to a number.
        for (const char* name : {"accnt", "tableNo", "tableDesc", "tableDescEn", "pccode", "pcDesc", "pcDescEn",
                                 "billNo", "couser", "cashier", "bizDate", "market", "marketDesc", "source",
                                 "sourceDesc"}) {
            const QString key = QString::fromUtf8(name);
            params->set(key, bill->get(key));
        }
        params->set(QStringLiteral("num"), rt::Value(bill->get(QStringLiteral("num")).toNumber()));
        // Printing goes on only when this option reads "F"; with any other value the function ends
        // here, after the bill was fetched.
        if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("list_print_select")) !=
            QLatin1String("F"))
            return;
        params->set(QStringLiteral("printMode"), rt::Value(QStringLiteral("N")));
        params->set(QStringLiteral("defineCode"), rt::Value(QStringLiteral("801")));
        params->set(QStringLiteral("language"), rt::Value(QStringLiteral("C")));
        bool ok = false;
        // The stored copy count is text. "3" prints 3 copies; "0", a negative number or text that
        // is no number falls back to 1.
        const int copies = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::POS_LIST_NUM).toInt(&ok);
        // Calling an empty std::function throws, so reset() runs first when no print function has
        // been put in place.
        if (!printBill)
            reset();
        printBill(ok && copies > 0 ? copies : 1, QStringLiteral("1"), QStringLiteral("801"), params,
                  QStringLiteral("C"));
    });
}

// ---- 联单 and 换桌

// The selected table when it has a bill (open or not yet cleared); nullopt,
// with the message of the refusal, when none is chosen or it is free.
std::optional<TableMapRow> TableSelectViewTableView::selectedOpenRow(const QString& notOpenText)
{
    // The two refusals have separate messages: no table chosen always uses the same text, while
    // the caller words the one for a table without an open bill.
    const auto row = selectedRow();
    if (!row) {
        say(kChooseTable);
        return std::nullopt;
    }
    if (notOpen(*row)) {
        say(notOpenText);
        return std::nullopt;
    }
    return row;
}

// The selected table for an action on its open bill: the right held, a
// table chosen and in use; nullopt (with the message of a refusal) otherwise.
std::optional<TableMapRow> TableSelectViewTableView::openBillRow(const QString& right, const QString& notOpenText)
{
    if (!allowed(right))
        return std::nullopt;
    const auto row = selectedOpenRow(notOpenText);
    // A row that is open but not in use gives nullopt without a message, so callers only need to
    // test the result.
    return row && row->isInUse() ? row : std::nullopt;
}

// A pop-up on the selected bill: owned by the map, not modal, closed by a
// click outside, centred; its result event reloads the map.
void TableSelectViewTableView::openForBill(const QString& name, const OpenerFields& fields, const QString& resultEvent)
{
    // popUp has set the fields by the time it returns, so the page holds its data before it is
    // shown. If it returns null, nothing is listened to or shown.
    auto p = popUp(name, fields);
    if (!p)
        return;
    std::weak_ptr<int> alive = m_alive;
    // The listener captures the view and its token but not the pop-up, so the pop-up does not keep
    // itself alive through its own listener.
    p->addEventListener(resultEvent, [this, alive](rt::Event&) {
        if (!alive.expired())
            load();
    });
    ruvo::PopUpManager::addPopUp(p, this, false, true);
    ruvo::PopUpManager::centerPopUp(p.get());
}

void TableSelectViewTableView::linkAction()
{
    // The condition covers right, selection and state in one call. The event name "linkTable" is
    // what triggers the reload after linking.
    if (const auto row = openBillRow(QStringLiteral("pos!posCashier!link"), QStringLiteral("该桌未开台, 请选择其它桌号!")))
        openForBill(QStringLiteral("TableSelectViewLinkTableView"),
                    {{QStringLiteral("data"), rt::Value(row->copy().cells())}, {QStringLiteral("isLink"), rt::Value(true)}},
                    QStringLiteral("linkTable"));
}

void TableSelectViewTableView::changeTableAction()
{
    // The key "currentPcocde" is spelled this way in giveKnownFields too; changing it on one side
    // only would leave the pop-up's field empty.
    if (const auto row = openBillRow(QStringLiteral("pos!posCashier!change"),
                                     QStringLiteral("该桌未开台,不允许换台, 请选择其它桌号!")))
        openForBill(QStringLiteral("TableSelectViewChangeTableView"),
                    {{QStringLiteral("currentPcocde"), rt::Value(row->pccode())},
                     {QStringLiteral("oldTableNo"), rt::Value(row->tableCode())},
                     {QStringLiteral("accnt"), rt::Value(row->accnt())}},
                    QStringLiteral("changeTableEvent"));
}

// ---- 消单: the bill number is taken at the press and both calls use it

void TableSelectViewTableView::revokeAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!revoke")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    // The reload callback captures `this`, so m_alive is handed over with it as the sign of
    // whether the view still exists.
    billrevoke::run(row->accnt(), m_alive, [this] { load(); });
}

// ---- 厨房消息, 复制台, 取消预警, 详情

void TableSelectViewTableView::kitchenMessageAction()
{
    const auto row = selectedOpenRow(kNotOpen);
    if (!row)
        return;
    const QString name = QStringLiteral("KitchenMessageChange");
    auto p = popUp(name, {{QStringLiteral("accnt"), rt::Value(row->accnt())},
                          {QStringLiteral("tableno"), rt::Value(row->tableCode())},
                          {QStringLiteral("detailId"), rt::Value(QStringLiteral("0"))}});
    // getCondDate runs after the fields are set and before the pop-up is shown. If it cannot be
    // run, the pop-up is dropped unseen.
    if (!p || !runOperation(p.get(), name, QStringLiteral("getCondDate")))
        return;
    // Unlike the pop-ups of openForBill, this one gets no parent, and no result event is listened
    // to, so closing it does not reload the map.
    ruvo::PopUpManager::addPopUp(p, nullptr, false, true);
    ruvo::PopUpManager::centerPopUp(p.get());
}

// Opens a second bill for the chosen table by passing the open-table form a copy of the row,
// altered to look like a free table. No right is checked in this method.
void TableSelectViewTableView::copyTableAction()
{
    const auto row = selectedRow();
    if (!row) {
        say(kChooseTable);
        return;
    }
    TableMapRow copy = row->copy();
    // Only tables whose server code equals this station's may be opened here; others are refused
    // with a message naming the station's code.
    if (copy.serverCode() != StaticVar::serverCode) {
        say(QStringLiteral("该营业点不归该服务代码[") + StaticVar::serverCode + QStringLiteral("]管辖,不允许开台"));
        return;
    }
    // For table "A12" the marker is "CP-A12" and the copy's code becomes "A12-1". The marker is
    // built from the original code, without the suffix.
    const QString marker = QStringLiteral("CP-") + row->tableCode();
    copy.set(TableMapRow::TableCode, row->tableCode() + QStringLiteral("-1"));
    // State, bill number, bill flags and link group are reset together, so the form does not take
    // the copy for a table that already has a bill or belongs to a link group.
    copy.set(TableMapRow::State, TableMapRow::kFree);
    copy.set(TableMapRow::StateName, QStringLiteral("空闲"));
    copy.set(TableMapRow::Accnt, QString());
    copy.set(TableMapRow::BillFlags, QString());
    copy.set(TableMapRow::LinkGroup, QString());
    const QString name = QStringLiteral("TableOpenView");
    // The name is looked up before LoginView::show, so an unregistered form returns without a
    // screen change being asked for.
    if (!ScreenRegistry::find(name))
        return;
    auto* form = LoginView::show(name);
    if (auto* open = dynamic_cast<TableOpenView*>(form)) {
        // The row and marker are set and the listener is attached before initPage, so the page
        // starts with its data and a success event raised during the start is not missed.
        open->setTableData(copy);
        open->copyTable = marker;
        open->addEventListener(TableOpenView::OPEN_SUCCESS, this, &TableSelectViewTableView::copyOpened);
        open->initPage();
        return;
    }
    // A form of another class gets the same two values by name. Its event is matched as text, so
    // "opensucess" has to stay spelled as the form dispatches it.
    if (!form || !giveFields(form, name, {{QStringLiteral("tableData"), rt::Value(copy.cells())},
                                          {QStringLiteral("copyTable"), rt::Value(marker)}}))
        return;
    form->addEventListener(QStringLiteral("opensucess"), this, &TableSelectViewTableView::copyOpened);
    runOperation(form, name, QStringLiteral("initPage"));
}

void TableSelectViewTableView::copyOpened(rt::Event&) { load(); }

void TableSelectViewTableView::cancelWarningAction()
{
    const auto row = selectedOpenRow(kNotOpen);
    if (!row)
        return;
    if (!row->isInUse())
        return;
    const QString warning = row->at(TableMapRow::Warning);
    // Empty and "0" both mean that no warning is active, so the server is not called and the user
    // is told so.
    if (warning.isEmpty() || warning == QLatin1String("0")) {
        say(QStringLiteral("该桌未到预警时间或者已经取消预警"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    // The map is reloaded only once the server has answered, so the tile shows the state after the
    // change.
    PosMasterFacade::updateMasterCancelWarning(row->accnt(), [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            load();
    });
}

// Shows the reservation of a reserved table in a panel that is created on first use, kept as a
// hidden child and filled anew for each request.
void TableSelectViewTableView::detailAction()
{
    const auto row = selectedRow();
    if (!row) {
        say(kChooseTable);
        return;
    }
    if (!row->isReserved())
        return;
    const QString name = QStringLiteral("TableSelectViewReserveInfoView");
    if (!m_reserveInfo) {
        auto panel = ScreenRegistry::makePopUp(name);
        if (!panel)
            return;
        // Tested before the panel is stored in m_reserveInfo, so a panel that cannot take its data
        // is never kept, and the next press tries again.
        if (!dynamic_cast<IOpenerFields*>(panel.get())) {
            rt::trace(QStringLiteral("%1 takes no opener fields: nothing opens").arg(name));
            return;
        }
        m_reserveInfo = panel;
        m_reserveInfo->setVisible(false);
        std::weak_ptr<int> alive = m_alive;
        m_reserveInfo->addEventListener(QStringLiteral("resInfoEvent"), [this, alive](rt::Event&) {
            if (alive.expired())
                return;
            m_reserveInfo->setVisible(false);
            load();
        });
        addChild(m_reserveInfo);
    }
    // Group, hotel and bill number of the row form the key by which the server finds the
    // reservation.
    auto key = std::make_shared<model::PosRes>();
    key->setHotelGroupId(row->hotelGroupId());
    key->setHotelId(row->hotelId());
    key->setAccnt(row->accnt());
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getCodeDetailHistory(QStringLiteral("PosRes"), key, [this, alive, name](rt::ResultEvent& e) {
        if (alive.expired() || !m_reserveInfo || !e.result().asObject())
            return;
        // The panel becomes visible only after it has taken the answer, so a failed or empty
        // answer does not bring it up.
        if (!giveFields(m_reserveInfo.get(), name, {{QStringLiteral("posRes"), e.result()}}))
            return;
        // Centres the panel, never left of or above the map's edge: a map 800 wide and a panel 600
        // wide give x = 100, while a map 500 wide would give -50 and is held at 0.
        m_reserveInfo->setX(std::max(0.0, (width() - m_reserveInfo->width()) / 2));
        m_reserveInfo->setY(std::max(0.0, (height() - m_reserveInfo->height()) / 2));
        m_reserveInfo->setVisible(true);
    });
}

} // namespace views
