/*
 * Runs the bill list page: tabs choose a status code, the code chooses the query and the action
 * buttons, and the answer fills the list with a totals row added. A press goes through runAction
 * to an action that checks the user's right or the chosen bill, asks where needed, and calls the
 * server. Loads are numbered so that only the latest answer is shown. Three row sets are kept: the
 * loaded bills, the same with totals, and what is now on screen. Late callbacks test a weak copy
 * of m_alive before they touch the page.
 */
#include "view/tableselectview/pages/TableSelectViewBillView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/TitleDateInput.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "event/BillListSortEvent.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/CalendarDate.h"
#include "util/DateUtils.h"
#include "view/ScreenHandover.h"
#include "view/tableopenview/PosReceiptListView.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/pages/BillListColumns.h"
#include "view/tableselectview/pages/GroupQueryBillView.h"
#include "view/tableselectview/pages/RailPageParts.h"

namespace views {

using namespace billlist;
using Change = model::PosMasterBase::StatusChange;

namespace {

// From the top: tabs at 0, header at 50, rows from 84. The footer strip is measured up from the
// bottom edge instead.
constexpr double kTabH = 50, kHeaderH = 34, kRowH = 38, kBarH = 56;

// One tab: its label, its status code by address, and the labels of its action buttons. The code
// is read through the pointer, so the named constant must outlive the table.
struct Tab {
    const char* label;
    const QString* code;
    QStringList buttons;
};
// A row's place here is its tab index, which chooseTab and tabPressed rely on. The settled row
// must stay first, because initPage selects index 0 together with kSettled. A button label needs
// an entry in runAction's table, or its press does nothing.
const std::vector<Tab>& tabTable()
{
    static const std::vector<Tab> t = {
        {"已结", &kSettled, {QStringLiteral("详情"), QStringLiteral("打印"), QStringLiteral("撤销")}},
        {"未结", &kOpen,
         {QStringLiteral("详情"), QStringLiteral("结账"), QStringLiteral("挂S"), QStringLiteral("发票"),
          QStringLiteral("打印")}},
        {"撤销", &kRevoked, {QStringLiteral("详情"), QStringLiteral("结账"), QStringLiteral("重登"), QStringLiteral("打印")}},
        {"消单", &kVoided, {QStringLiteral("详情")}},
        {"挂S", &kHung, {QStringLiteral("详情"), QStringLiteral("结账"), QStringLiteral("追回"), QStringLiteral("打印")}},
        {"所有", &kAll, {QStringLiteral("详情"), QStringLiteral("打印")}},
        {"历史", &kHistory, {QStringLiteral("查询"), QStringLiteral("详情"), QStringLiteral("打印")}},
    };
    return t;
}

const QString kAsk = QStringLiteral("提示");
const QString kRefused = QStringLiteral("提示信息:");

void say(const QString& text, const QString& title) { widgets::CusAlert::show(text, title); }

void ask(const QString& text, std::function<void(bool ok)> then)
{
    // Any close other than OK reaches `then` as false, so callers must treat false as "do nothing
    // further" or handle it themselves.
    widgets::CusAlert::show(text, kAsk, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                            [then = std::move(then)](ruvo::UIEvent& close) { then(close.detail == ruvo::UIEvent::OK); });
}

std::vector<rt::Value> rowsOf(const rt::Value& answer)
{
    std::vector<rt::Value> out;
    // An answer that is no array gives an empty list, which the page shows like a query without
    // hits.
    if (const auto a = answer.asArray())
        for (std::size_t i = 0; i < a->length(); ++i)
            out.push_back(a->at(i));
    return out;
}

std::optional<double> singleNumber(const rt::Value& answer)
{
    // Reads a one-row answer in either shape: [[3]] and [3] both give 3. No row, several rows or
    // an empty row give nullopt, which is distinct from a count of 0.
    const auto rows = answer.asArray();
    if (!rows || rows->length() != 1)
        return std::nullopt;
    rt::Value row = rows->at(0);
    if (const auto cells = row.asArray()) {
        if (cells->length() < 1)
            return std::nullopt;
        row = cells->at(0);
    }
    return row.toNumber();
}

} // namespace

TableSelectViewBillView::TableSelectViewBillView() = default;

TableSelectViewBillView::~TableSelectViewBillView()
{
    // The popup manager still shows the dialog if the page goes while it is open, so it is taken
    // down here; a dialog without a parent is not on screen.
    if (m_group && m_group->parent())
        ruvo::PopUpManager::removePopUp(m_group.get());
}

void TableSelectViewBillView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_tabData = rt::Array::make();
    // The tab data is filled in table order, which ties the selected index to the table row.
    for (const Tab& t : tabTable()) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(t.label)));
        o->set(QStringLiteral("code"), rt::Value(*t.code));
        m_tabData->push(rt::Value(o));
    }
    m_tabs = railpage::makeTabs(m_tabData, kTabH);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabPressed(); });
    addChild(m_tabs);

    m_header = rt::make<BillListHeaderRenderer>();
    m_header->setY(kTabH);
    m_header->setHeight(kHeaderH);
    // The listener gets the base event type, so the sort field can be read only after the cast;
    // another event type is ignored.
    m_header->addEventListener(BillListHeaderRenderer::SORT_EVENT, [this](rt::Event& e) {
        if (auto* s = dynamic_cast<model::BillListSortEvent*>(&e))
            sortBy(s->sortItem);
    });
    // every click on the header turns the direction of the next sort
    m_header->addEventListener(widgets::TextColumnsHeader::HEADER_CLICK, [this](rt::Event&) { m_descending = !m_descending; });
    addChild(m_header);

    m_list = railpage::makeList(ruvo::ComponentClass::of<BillListRenderer>(), kRows, [this] { listTapped(); });
    m_list->setY(kTabH + kHeaderH);
    // The height is a whole number of rows, so no row is cut at the lower edge.
    m_list->setHeight(kRows * kRowH);
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    // The pager is given the list it pages, so the list has to exist first.
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_groupButton = railpage::makeButton(QStringLiteral("组合查询"), 90, [this] { groupQueryAction(); });
    addChild(m_groupButton);

    m_date = rt::make<widgets::TitleDateInput>();
    m_date->setLabel(QStringLiteral("营业日期"));
    m_date->setWidth(220);
    m_date->setHeight(36);
    m_date->setUseSoftKeyBoard(false);
    // Hidden at the start because it belongs to the history tab only; showCode switches it.
    m_date->setVisible(false);
    addChild(m_date);

    m_bar = rt::make<ruvo::Group>();
    addChild(m_bar);
    // The first tab's buttons stand from the beginning, before a code has been shown.
    setButtons(tabTable().front().buttons);

    // a page shown without initPage is not empty
    std::weak_ptr<int> alive = m_alive;
    // m_loads counts the queries sent, so a page that has already sent one is not loaded a second
    // time. alive is tested first, since m_loads belongs to the page.
    rt::setTimeout([this, alive] {
        if (!alive.expired() && m_loads == 0)
            getTheData(m_code);
    }, kSelfLoadMs);
}

void TableSelectViewBillView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    railpage::drawBackground(graphics(), w, h, kBarH);
    m_tabs->setWidth(w);
    m_header->setWidth(w);
    m_list->setWidth(w);
    const double barY = h - kBarH;
    m_pager->setX(15);
    m_pager->setY(barY + (kBarH - 30) / 2);
    m_pager->setWidth(130);
    m_pager->setHeight(30);
    // The group-query button and the date field share x 160; showCode makes just one of them
    // visible at a time. With a strip of 56 they start 9 and 10 below its top.
    m_groupButton->setX(160);
    m_groupButton->setY(barY + (kBarH - 38) / 2);
    m_date->setX(160);
    m_date->setY(barY + (kBarH - 36) / 2);
    // the action buttons stand at the right, in their order
    railpage::layOutButtons(m_buttons, w, barY, kBarH);
}

void TableSelectViewBillView::setButtons(const QStringList& labels)
{
    m_buttonLabels = labels;
    // The group's children and m_buttons must change together: the group draws the buttons, while
    // layout and lookup go through the vector.
    m_bar->removeAllChild();
    m_buttons.clear();
    for (const QString& label : labels) {
        // The label is captured by value, because the callback outlives this loop and the list
        // passed in.
        auto b = railpage::makeButton(label, 80, [this, label] { runAction(label); });
        m_buttons.push_back(b);
        m_bar->addChild(b);
    }
    // New buttons have no place yet; the next updateDisplayList lays them out.
    invalidateDisplayList();
}

widgets::YesButton* TableSelectViewBillView::button(const QString& label) const
{
    return railpage::buttonLabelled(m_buttons, m_groupButton.get(), label);
}

// ---- tabs and loads

void TableSelectViewBillView::initPage()
{
    // Before createChildren there are no tabs to select; the delayed load set up there then fills
    // the page.
    if (!m_tabs)
        return;
    m_tabs->setSelectedIndex(0);
    showCode(kSettled);
    getTheData(kSettled);
}

void TableSelectViewBillView::chooseTab(const QString& code)
{
    for (std::size_t i = 0; i < tabTable().size(); ++i)
        if (*tabTable()[i].code == code) {
            // tabPressed is called directly here, so the load follows from this line and is not
            // left to a change event. An unknown code matches no row and changes nothing.
            m_tabs->setSelectedIndex(int(i));
            tabPressed();
            return;
        }
}

void TableSelectViewBillView::tabPressed()
{
    const int at = m_tabs->selectedIndex();
    // A tab bar without a selection gives a negative index, which must not reach the table.
    if (at < 0 || at >= int(tabTable().size()))
        return;
    const QString code = *tabTable()[std::size_t(at)].code;
    showCode(code);
    if (code == kHistory) {
        // The date goes in before getTheData reads it for the history query, so the first look at
        // history lists the current business day.
        m_date->setText(DateUtils::formatDate(UserManager::bizDate()));
        // The bills of the previous tab are removed at once, and the loaded sets with them, so a
        // search made before the answer comes cannot bring them back.
        show({});
        m_loaded.clear();
        m_loadedList.clear();
    }
    getTheData(code);
}

void TableSelectViewBillView::showCode(const QString& code)
{
    // m_code is the state that later steps go by: detail, printing and the group query behave
    // differently on history.
    m_code = code;
    const bool history = code == kHistory;
    m_date->setVisible(history);
    m_groupButton->setVisible(!history);
    for (const Tab& t : tabTable())
        if (*t.code == code)
            setButtons(t.buttons);
}

void TableSelectViewBillView::getTheData(const QString& code)
{
    // The session is read anew for each query, so a change of business date takes effect at the
    // next load. An empty code, as before any tab has been shown, counts as settled.
    const Session s = currentSession();
    send(code == kHistory ? historySql(s, m_date ? m_date->text().trimmed() : QString())
                          : listSql(s, code.isEmpty() ? kSettled : code));
}

void TableSelectViewBillView::getTheData2(const Conditions& conditions)
{
    // Conditions from the dialog narrow only the status lists; on history they are dropped without
    // a query.
    if (m_code == kHistory)
        return;
    send(listSql(currentSession(), m_code.isEmpty() ? kSettled : m_code, &conditions));
}

void TableSelectViewBillView::send(const QString& sql)
{
    // a value that cannot be written into the text: nothing is sent
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("bill list: the list query cannot be written; nothing is sent"));
        return;
    }
    // The number is fixed in the callback. If load 3 is still out when load 4 is sent, m_loads is
    // 4 and the answer to 3 no longer matches.
    const int load = ++m_loads;
    std::weak_ptr<int> alive = m_alive;
    PosResFacade::getMasterList(sql, [this, alive, load](rt::ResultEvent& e) {
        if (!alive.expired())
            getBillListResult(rowsOf(e.result()), load);
    });
}

void TableSelectViewBillView::getBillListResult(const std::vector<rt::Value>& rows, int load)
{
    // an answer overtaken by a later load is dropped
    if (load != m_loads)
        return;
    // m_loaded stays without totals, because a search must work out new totals from the matching
    // bills alone.
    m_loaded = rows;
    m_loadedList = withTotals(m_loaded);
    show(m_loadedList);
}

void TableSelectViewBillView::show(std::vector<rt::Value> rows)
{
    // What is shown is kept as well, since sortBy works on it: sorting after a search orders the
    // matches, not the full list.
    m_shown = std::move(rows);
    // the totals row is never the chosen bill
    railpage::bindKeepingChoice(*m_list, m_shown, m_chosenAccnt,
                                [](const rt::Value& r) { return isTotals(r) ? QString() : text(r, QStringLiteral("accnt")); });
}

void TableSelectViewBillView::listTapped()
{
    const auto bill = chosen();
    // Remembers the account number, not the position, so that show can find the bill again after a
    // reload or a sort. A tap on the totals row clears it.
    m_chosenAccnt = bill ? text(rt::Value(bill), QStringLiteral("accnt")) : QString();
}

void TableSelectViewBillView::doSearch(const QString& key)
{
    if (key.isEmpty()) {
        // An emptied search field brings back the full list from memory, without asking the
        // server.
        show(m_loadedList);
        return;
    }
    if (m_loaded.empty())
        return;
    // The search starts from all loaded bills and not from those shown, so going from "12" to "13"
    // finds bills that the first key had hidden.
    show(withTotals(matching(m_loaded, key)));
}

void TableSelectViewBillView::sortBy(const QString& field)
{
    if (m_shown.empty())
        return;
    // m_descending is toggled by the header's click event, not here.
    show(sorted(m_shown, field, m_descending));
}

// ---- actions

std::shared_ptr<rt::Object> TableSelectViewBillView::chosen() const
{
    if (!m_list)
        return nullptr;
    const rt::Value item = m_list->selectedItem();
    // The totals row counts as no choice, so actions that start from chosen() cannot run on it.
    if (item.isNullOrUndefined() || isTotals(item))
        return nullptr;
    return item.asObject();
}

bool TableSelectViewBillView::allowed(const QString& right) const
{
    // The check answers "1" for granted; any other answer is itself the text shown to the user.
    // Callers therefore just return on false and add no message.
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    say(answer, kRefused);
    return false;
}

TableSelectViewBillView::Pending TableSelectViewBillView::pendingOf(const std::shared_ptr<rt::Object>& bill)
{
    // Plain texts are taken out, so the bill can still be opened after the list has been reloaded
    // and the row is gone.
    const rt::Value v(bill);
    return {text(v, QStringLiteral("accnt")), text(v, QStringLiteral("tableno")), text(v, QStringLiteral("pccode"))};
}

void TableSelectViewBillView::openOrder(const Pending& bill)
{
    const QString name = QStringLiteral("OrderView");
    // The screen is shown first, because handBill needs the object that show returns.
    auto* screen = LoginView::show(name);
    ScreenHandover::handBill(name, screen, {bill.accnt, bill.tableno, bill.pccode, true});
}

void TableSelectViewBillView::runAction(const QString& label)
{
    using Action = void (TableSelectViewBillView::*)();
    // Buttons are matched by their label, so a renamed button must be renamed here and in the tab
    // table alike.
    static const std::pair<const char*, Action> actions[] = {
        {"详情", &TableSelectViewBillView::detailAction},       {"结账", &TableSelectViewBillView::checkOutAction},
        {"撤销", &TableSelectViewBillView::revokeAction},       {"挂S", &TableSelectViewBillView::hangAction},
        {"重登", &TableSelectViewBillView::reRegisterAction},   {"追回", &TableSelectViewBillView::recoverAction},
        {"打印", &TableSelectViewBillView::printAction},        {"发票", &TableSelectViewBillView::invoiceAction},
        {"查询", &TableSelectViewBillView::queryAction},
    };
    for (const auto& [name, action] : actions)
        if (label == QString::fromUtf8(name)) {
            (this->*action)();
            return;
        }
}

void TableSelectViewBillView::detailAction()
{
    const auto bill = chosen();
    if (!bill)
        return;
    const Pending p = pendingOf(bill);
    // Bills outside history open in the normal order screen; the rest of the method is for history
    // bills.
    if (m_code != kHistory) {
        openOrder(p);
        return;
    }
    const QString name = QStringLiteral("OrderHistoryView");
    // Tested before show is called, so that a missing screen leaves the user on this page.
    if (!ScreenRegistry::has(name)) {
        rt::trace(QStringLiteral("screen %1 is not registered: nothing opens").arg(name));
        return;
    }
    auto* screen = LoginView::show(name);
    // The screen is entered only when the bill was handed over.
    if (ScreenHandover::handBill(name, screen, {p.accnt, p.tableno, p.pccode, true}))
        ScreenHandover::enter(name, screen);
}

void TableSelectViewBillView::checkOutAction()
{
    // The right comes before the choice, so a user without it sees the refusal even when no bill
    // is chosen.
    if (!allowed(QStringLiteral("pos!posCashier!checkOut")))
        return;
    if (const auto bill = chosen())
        openOrder(pendingOf(bill));
}

void TableSelectViewBillView::revokeAction()
{
    const auto bill = std::dynamic_pointer_cast<model::PosMasterBase>(chosen());
    const QString me = UserManager::getUserCode();
    // The right needed depends on the bill and on the user; without a bill, "checkReOth" is
    // checked. The refusal is thus still shown, and a granted right without a bill ends quietly.
    const QString right = bill ? bill->revokeRight(me) : QStringLiteral("pos!posCashier!checkReOth");
    if (!allowed(right) || !bill)
        return;
    std::weak_ptr<int> alive = m_alive;
    ask(bill->revokeQuestion(me), [this, alive, bill](bool ok) {
        // The bill is captured as a shared_ptr, so it lives on until the question is answered,
        // even if the list is reloaded meanwhile.
        if (ok && !alive.expired())
            statusChange(int(Change::RevokeCheckout), bill);
    });
}

void TableSelectViewBillView::hangAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!checkS")))
        return;
    // A row that is no PosMasterBase gives null here and ends the action like a missing choice, as
    // does a bill that is already hung.
    const auto bill = std::dynamic_pointer_cast<model::PosMasterBase>(chosen());
    if (!bill || bill->isHung())
        return;
    const QString sql = unsentLinesSql(currentSession(), bill->accnt());
    // When the query cannot be written, the bill is not hung, since its unsent lines could not be
    // checked.
    if (sql.isEmpty())
        return;
    m_pending = pendingOf(bill);
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(
        sql,
        [this, alive, bill](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            const auto rows = e.result().asArray();
            // One row is enough to ask; the rows' contents do not matter. An empty answer, or one
            // that is no array, goes straight on to the hanging.
            if (rows && rows->length() > 0) {
                ask(model::PosMasterBase::hangWithUnplacedQuestion(), [this, alive, bill](bool ok) {
                    if (ok && !alive.expired())
                        statusChange(int(Change::Hang), bill);
                });
                return;
            }
            statusChange(int(Change::Hang), bill);
        });
}

void TableSelectViewBillView::reRegisterAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!checkReC")))
        return;
    const auto bill = std::dynamic_pointer_cast<model::PosMasterBase>(chosen());
    if (!bill)
        return;
    // Tested before the call, so a refused bill costs no request and gets its own message.
    if (!bill->canReRegister()) {
        say(model::PosMasterBase::reRegisterRefusal(), QStringLiteral("重登提醒"));
        return;
    }
    statusChange(int(Change::ReRegister), bill);
}

void TableSelectViewBillView::recoverAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!checkReC")))
        return;
    const auto bill = std::dynamic_pointer_cast<model::PosMasterBase>(chosen());
    if (!bill)
        return;
    if (!bill->canRecover()) {
        say(model::PosMasterBase::recoverRefusal(), QStringLiteral("追回提醒"));
        return;
    }
    statusChange(int(Change::Recover), bill);
}

void TableSelectViewBillView::statusChange(int changeCode, const std::shared_ptr<model::PosMasterBase>& bill)
{
    if (!bill)
        return;
    const Change change = Change(changeCode);
    // The rule holds the flag to send, the answer that means success and the texts for both
    // outcomes, which lets the four changes share this one path. It is copied into the callback
    // for use when the answer comes.
    const auto rule = model::PosMasterBase::statusChangeRule(change);
    m_pending = pendingOf(bill);
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateCheckoutRevoke(
        DateUtils::formatDate(UserManager::bizDate()), bill->statusChangeBillno(change), UserManager::getCashier(),
        rule.flag, UserManager::getUserCode(),
        [this, alive, change, rule](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // A null answer becomes an empty text, so it is compared with okAnswer like any other
            // answer.
            const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            if (answer != rule.okAnswer) {
                // On failure the list is not reloaded, and the choice stays for another try.
                say(model::PosMasterBase::statusChangeFailureText(answer), rule.failureTitle);
                return;
            }
            // A hung bill raises no question about opening it; the page moves to the open bills,
            // which also reloads.
            if (change == Change::Hang) {
                chooseTab(kOpen);
                return;
            }
            // Copied when the question is put, so a later change to m_pending cannot alter which
            // bill "OK" opens.
            const Pending pending = m_pending;
            ask(rule.successQuestion, [this, alive, change, pending](bool ok) {
                if (alive.expired())
                    return;
                if (ok)
                    openOrder(pending);
                // The reload happens for either button, because the bill's status has already
                // changed on the server and the list is out of date.
                if (change == Change::RevokeCheckout)
                    chooseTab(kSettled);
                else
                    initPage();
            });
        });
}

void TableSelectViewBillView::printAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!bill")))
        return;
    const auto bill = chosen();
    if (!bill)
        return;
    const Pending p = pendingOf(bill);
    // History bills are printed at once; the check for zero lines is made only for the other tabs.
    if (m_code == kHistory) {
        TableSelectViewTableView::printBillOf(p.accnt, p.tableno);
        return;
    }
    const QString sql = zeroLinesSql(currentSession(), p.accnt, text(rt::Value(bill), QStringLiteral("pcrec")));
    // An empty query text ends the action: nothing is printed unchecked.
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [alive, p](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const auto count = singleNumber(e.result());
        // A count of 2 asks first; 0 prints straight away, and so does an answer from which no
        // single number can be read.
        if (count && *count > 0) {
            ask(QStringLiteral("有零价格或零数量的菜，确定打印？"), [alive, p](bool ok) {
                if (ok && !alive.expired())
                    TableSelectViewTableView::printBillOf(p.accnt, p.tableno);
            });
            return;
        }
        TableSelectViewTableView::printBillOf(p.accnt, p.tableno);
    });
}

void TableSelectViewBillView::invoiceAction()
{
    const auto bill = chosen();
    if (!bill)
        return;
    const rt::Value v(bill);
    auto pop = rt::make<PosReceiptListView>();
    // The account, pcrec and table are set before initData is called, which comes after adding and
    // centring.
    pop->maccnt = text(v, QStringLiteral("accnt"));
    pop->mpcrec = text(v, QStringLiteral("pcrec"));
    pop->mtableno = text(v, QStringLiteral("tableno"));
    ruvo::PopUpManager::addPopUp(pop, this, true, false);
    ruvo::PopUpManager::centerPopUp(pop.get());
    pop->initData();
}

void TableSelectViewBillView::queryAction()
{
    // a text that names no day lists nothing: it is refused before it is sent
    if (m_date && !calendar::isCalendarDate(m_date->text().trimmed())) {
        widgets::CusAlert::show(calendar::kBadDate, QStringLiteral("提示"));
        return;
    }
    getTheData(kHistory);
}

void TableSelectViewBillView::groupQueryAction()
{
    // The dialog is made once and reused, so its fields would carry over from one use to the next
    // if the callback did not clear them.
    if (!m_group)
        m_group = rt::make<GroupQueryBillView>();
    std::weak_ptr<int> alive = m_alive;
    m_group->callBackFunction = [this, alive] {
        if (alive.expired() || !m_group)
            return;
        // The choices are copied into the conditions before the fields are cleared; in the other
        // order the query would go out without any narrowing.
        const Conditions c{m_group->pccode, m_group->shift, m_group->users(), m_group->payWay()};
        m_group->setUsers(QStringLiteral(""));
        m_group->setPayWay(QStringLiteral(""));
        m_group->pccode = QStringLiteral("");
        m_group->shift = QStringLiteral("");
        getTheData2(c);
    };
    ruvo::PopUpManager::addPopUp(m_group, this, false, true);
    m_group->initPage();
    ruvo::PopUpManager::centerPopUp(m_group.get());
}

} // namespace views
