/*
 * Shows one bill through two loading paths: initPageForCo fetches the bill record and the invoice
 * bundle, while initPage and the tab presses send an SQL statement whose positional rows
 * tabAnswered turns into named fields for a list. Both paths read accnt at the moment they are
 * called, so it has to be set first. m_tab decides which list is visible and paged, m_billSortFlag
 * makes print ask before printing, and m_dto holds back the invoice until its bundle is there.
 * Answers that touch the view first test a weak reference to m_alive, because they can arrive
 * after the view is destroyed.
 */
#include "view/historyview/OrderHistoryView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "renderer/PosAccountListRenderer.h"
#include "renderer/PosDetailListRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/IHomeView.h"
#include "shell/IOpenerFields.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"
#include "util/config/LoadConfig.h"
#include "view/dialogs/AuthorizationWnd.h"
#include "view/historyview/OrderHistoryViewButtonBarButton.h"
#include "view/historyview/OrderHistoryViewTableCountView.h"
#include "view/historyview/OrderHistoryViewTableHeader.h"
#include "view/historyview/OrderHistoryViewTableInfoView.h"
#include "view/orderview/BillListPrint.h"

#include <stdexcept>

namespace views {

namespace {
constexpr double kTop = 10, kTileH = 170, kRowH = 44, kHeadH = 36, kBarH = 56;
const QString kPrintRight = QStringLiteral("pos!posCashier!bill");
const QString kInvoiceRight = QStringLiteral("pos!posCashier!addInvoice");

// Reads one column as text; a missing row, a row that is too short and a null value all give an
// empty string, so callers need no checks of their own.
QString cell(const std::shared_ptr<rt::Array>& row, std::size_t i)
{
    if (!row || i >= row->length()) return QString();
    const rt::Value v = row->at(i);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// A quantity or amount that reads as zero (0, "0.00").
bool isZero(const QString& t)
{
    // Text that parses to NaN is not counted as zero, so an unreadable quantity does not trigger
    // the print question.
    const rt::Decimal d = rt::Decimal::parse(t);
    return !d.isNaN() && d.isZero();
}

void setField(rt::DisplayObject* o, const QString& name, const rt::Value& v)
{
    // An object that does not implement IOpenerFields, or a null one, is skipped silently because
    // the cast yields null.
    if (auto* f = dynamic_cast<IOpenerFields*>(o)) f->setOpenerField(name, v);
}
} // namespace

OrderHistoryView::OrderHistoryView() = default;
OrderHistoryView::~OrderHistoryView() = default;

// The column order is a contract with tabAnswered, which maps columns to field names by position;
// a column added or moved here must be moved in its key table too. The ninth column is the line
// total without tax: amount 100, srv 10 and dsc 5 give 105. The tax column becomes 0 as soon as
// either of its two parts is NULL.
QString OrderHistoryView::linesSql(const QString& group, const QString& hotel, const QString& accnt)
{
    return QStringLiteral("SELECT '',a.tableno,a.descript,a.price,a.amount,a.dsc,a.srv,IFNULL(a.tax+a.tax0,0),"
                          "a.amount+a.srv-a.dsc,a.number,a.cook,a.info,a.create_user,a.create_datetime FROM "
                          "pos_detail_history a WHERE a.hotel_group_id = ") +
           SqlText::number(group) + QStringLiteral(" AND a.hotel_id = ") + SqlText::number(hotel) +
           QStringLiteral(" AND a.sta = 'I' AND a.type = '1' AND a.accnt = ") + SqlText::literal(accnt) +
           QStringLiteral(" ORDER BY a.tnumber");
}

// Its eight columns are matched by position to the payment keys in tabAnswered. Rows come with the
// highest id first, unlike the dish lines, which follow tnumber upwards.
QString OrderHistoryView::paymentsSql(const QString& group, const QString& hotel, const QString& accnt)
{
    return QStringLiteral("SELECT a.accnt,a.paycode,a.descript,a.credit,a.sta,a.info2,a.create_user,a.create_datetime "
                          "FROM pos_account_history a WHERE a.hotel_group_id = ") +
           SqlText::number(group) + QStringLiteral(" AND a.hotel_id = ") + SqlText::number(hotel) +
           QStringLiteral(" AND a.number=2 AND a.accnt = ") + SqlText::literal(accnt) + QStringLiteral(" order by a.id DESC");
}

void OrderHistoryView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_tile = rt::make<OrderHistoryViewTableHeader>();
    addChild(m_tile);
    m_grid = rt::make<OrderHistoryViewTableInfoView>();
    addChild(m_grid);
    m_totals = rt::make<OrderHistoryViewTableCountView>();
    addChild(m_totals);

    // The key is captured by value because the click handler lives on long after this call has
    // returned.
    auto tab = [this](const QString& label, const QString& key) {
        auto b = rt::make<OrderHistoryViewButtonBarButton>();
        b->setData(rt::Value(label));
        b->addEventListener(rt::MouseEvent::CLICK, [this, key](rt::Event&) { tabPressed(key); });
        addChild(b);
        return b;
    };
    m_linesTab = tab(QStringLiteral("点菜明细"), kLines);
    m_paymentsTab = tab(QStringLiteral("付款方式"), kPayments);

    auto list = [this](const ruvo::ComponentClass* cls) {
        auto l = rt::make<widgets::AppPageList>();
        l->setItemRendererClass(cls);
        l->setColumns(1);
        l->setRows(kRows);
        l->setDisplayItemRendererFull(true);
        l->setDataProvider(rt::Array::make());
        addChild(l);
        return l;
    };
    m_linesHead = rt::make<widgets::PosDetailListHeaderRenderer>();
    addChild(m_linesHead);
    m_lines = list(ruvo::ComponentClass::of<widgets::PosDetailListRenderer>());
    m_paymentsHead = rt::make<widgets::PosAccountListHeaderRenderer>();
    addChild(m_paymentsHead);
    m_payments = list(ruvo::ComponentClass::of<widgets::PosAccountListRenderer>());
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_lines);
    m_pager->setWidth(130);
    m_pager->setHeight(40);
    addChild(m_pager);

    auto button = [this](const QString& label) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(110);
        b->setHeight(44);
        addChild(b);
        return b;
    };
    m_invoiceButton = button(QStringLiteral("一键开票"));
    m_print = button(QStringLiteral("打印"));
    m_tables = button(QStringLiteral("餐位图"));
    m_back = button(QStringLiteral("返回"));
    m_invoiceButton->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { invoice(); });
    const std::pair<ruvo::Button*, QString> bar[] = {
        {m_print.get(), QStringLiteral("打印")}, {m_tables.get(), QStringLiteral("餐位图")}, {m_back.get(), QStringLiteral("返回")}};
    for (const auto& [b, label] : bar) {
        // The handler needs its own copy of the label: the array is local to this function, and a
        // structured binding cannot be captured by a lambda in C++17.
        const QString l = label;
        b->addEventListener(rt::MouseEvent::CLICK, [this, l](rt::Event&) { barPressed(l); });
    }
    // Has to come after the tabs, heads, lists and pager are built, since showTab dereferences
    // them all without a check.
    showTab(kLines);
}

ruvo::Button* OrderHistoryView::button(const QString& label) const
{
    // Before createChildren has run the pointers are null and the result is nullptr. The returned
    // pointer stays owned by the view.
    for (const auto& b : {m_invoiceButton, m_print, m_tables, m_back})
        if (b && b->label() == label) return b.get();
    return nullptr;
}

void OrderHistoryView::initPageForCo()
{
    // The children must exist before an answer arrives, because recordArrived writes straight into
    // the tile, grid and totals.
    if (!initialized()) initialize();
    // the bundle belongs to the bill shown
    m_dto.reset();
    // Numbers each load so that only the latest one counts. If bill A is loaded as 1 and bill B as
    // 2, a late answer for A compares 1 with 2 and is dropped.
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    // The lifetime test stands first on purpose: m_loadSeq may be read only while the view still
    // exists.
    auto fresh = [this, alive, seq] { return !alive.expired() && seq == m_loadSeq; };
    PosMasterFacade::getPosMasterHistoryData(accnt, [this, fresh](rt::ResultEvent& e) {
        if (fresh()) recordArrived(e.result());
    });
    // Independent of the record request, so either may answer first; until this one does, m_dto is
    // null and openInvoice does nothing.
    PosMasterFacade::getPosMasterDto(accnt, [this, fresh](rt::ResultEvent& e) {
        if (fresh()) m_dto = e.result().as<model::PosMasterDto>();
    });
}

void OrderHistoryView::recordArrived(const rt::Value& answer)
{
    const auto record = answer.as<model::PosMasterHistory>();
    if (!record) {
        // no such bill: nothing of an earlier bill stays behind
        m_tile->clear();
        m_grid->setPosMasterHistory(nullptr);
        m_totals->clear();
        return;
    }
    m_tile->setPosMaster(record);
    m_tile->setTableNo(record->tableno());
    m_grid->setPosMasterHistory(record);
    m_totals->setPosMasterHistory(record);
}

void OrderHistoryView::initPage()
{
    if (!initialized()) initialize();
    // The flag goes back to true only here; tabAnswered can only lower it, so it must be reset
    // before the lines are requested.
    m_billSortFlag = true;
    m_barSelected.clear();
    showTab(kLines);
    getTheData(kLines);
}

// Each press queries the server again, even for the tab already shown. Clearing the bar choice
// lets the next press on a bottom button act instead of merely undoing the earlier choice.
void OrderHistoryView::tabPressed(const QString& tab)
{
    m_barSelected.clear();
    showTab(tab);
    getTheData(tab);
}

// A key other than kLines is treated as the payments tab. The pager is shared by both lists, so it
// has to be pointed at the one made visible.
void OrderHistoryView::showTab(const QString& tab)
{
    m_tab = tab;
    const bool lines = tab == kLines;
    m_linesTab->setSelected(lines);
    m_paymentsTab->setSelected(!lines);
    m_linesHead->setVisible(lines);
    m_lines->setVisible(lines);
    m_paymentsHead->setVisible(!lines);
    m_payments->setVisible(!lines);
    m_pager->setPageList(lines ? m_lines : m_payments);
}

void OrderHistoryView::getTheData(const QString& tab)
{
    const bool lines = tab == kLines;
    QString sql;
    try {
        sql = lines ? linesSql(UserManager::getHotelGroupId(), UserManager::getHotelId(), accnt)
                    : paymentsSql(UserManager::getHotelGroupId(), UserManager::getHotelId(), accnt);
    } catch (const std::invalid_argument&) {
        // ids that are not numbers or a bill number that cannot be written: nothing is sent
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    // The tab key travels with the request, so the answer reaches its own list even if the user
    // has switched tabs meanwhile.
    PosSystemFacade::getDataBySql(sql, [this, alive, tab](rt::ResultEvent& e) {
        if (!alive.expired()) tabAnswered(tab, e.result());
    });
}

// An answer that is not an array leaves rows empty, which clears the list instead of keeping the
// old content.
void OrderHistoryView::tabAnswered(const QString& tab, const rt::Value& answer)
{
    if (!initialized()) initialize();
    const bool lines = tab == kLines;
    auto rows = rt::Array::make();
    int n = 0;
    if (const auto got = answer.asArray()) {
        rows->items().reserve(got->length());
        for (const rt::Value& r : got->items()) {
            const auto c = r.asArray();
            auto o = rt::Object::make();
            if (lines) {
                // Slot 0 is never used: the loop below starts at 1, and the line number is counted
                // here as 1, 2, 3 instead of being taken from the statement.
                static const QString keys[] = {QString(), QStringLiteral("tableno"), QStringLiteral("descript"),
                                               QStringLiteral("price"), QStringLiteral("amount"), QStringLiteral("dsc"),
                                               QStringLiteral("srv"), QStringLiteral("tax"), QStringLiteral("amount0"),
                                               QStringLiteral("number"), QStringLiteral("cook"), QStringLiteral("info"),
                                               QStringLiteral("createUser"), QStringLiteral("createDatetime")};
                o->set(QStringLiteral("tnumber"), rt::Value(QString::number(++n)));
                // Columns missing from a short row are still set, as empty values, so each row
                // object carries the same keys.
                for (std::size_t i = 1; i < std::size(keys); ++i) o->set(keys[i], c && i < c->length() ? c->at(i) : rt::Value());
                // Columns 9 and 4 are number and amount; one line with amount "0.00" is enough to
                // make print ask for confirmation.
                if (isZero(cell(c, 9)) || isZero(cell(c, 4))) m_billSortFlag = false;
            } else {
                static const QString keys[] = {QStringLiteral("accnt"), QStringLiteral("paycode"), QStringLiteral("descript"),
                                               QStringLiteral("credit"), QStringLiteral("sta"), QStringLiteral("info2"),
                                               QStringLiteral("createUser"), QStringLiteral("createDatetime")};
                for (std::size_t i = 0; i < std::size(keys); ++i) o->set(keys[i], c && i < c->length() ? c->at(i) : rt::Value());
            }
            rows->push(rt::Value(o));
        }
    }
    // the list of the tab answered, whichever tab is shown now
    auto& list = lines ? m_lines : m_payments;
    list->setDataProvider(rows);
    // print takes the table number from the selected line, so a choice made among the old rows
    // must not carry over to the new ones.
    list->setSelectedIndex(-1);
    // Without this test a late answer for the hidden tab would take the pager away from the
    // visible list.
    if (m_tab == tab) m_pager->setPageList(list);
}

void OrderHistoryView::barPressed(const QString& label)
{
    // a press on the chosen button only clears the choice
    if (m_barSelected == label) {
        m_barSelected.clear();
        return;
    }
    // Stored before the action runs, so pressing the same button three times acts, clears the
    // choice, then acts again.
    m_barSelected = label;
    if (label == QStringLiteral("打印")) print();
    else if (label == QStringLiteral("餐位图")) backToTables();
    else back();
}

void OrderHistoryView::print()
{
    const QString msg = UserPosAuthUtil::checkUserPosAuthByCode(kPrintRight);
    // "1" is the pass result; other text is the message shown to the user.
    if (msg != QLatin1String("1")) {
        widgets::CusAlert::show(msg, UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    const rt::Value line = m_lines->selectedItem();
    // With a dish line selected its own table number is printed, otherwise the one handed over by
    // the opener.
    const QString table = line.isNullOrUndefined() ? tableNo : line.get(QStringLiteral("tableno")).toString();
    const QString bill = accnt;
    // Captures copies of the bill and table and nothing of the view, so the printout still
    // completes if the screen is closed while the request is out.
    auto send = [bill, table] {
        service::PosPluFacade::getPosBillDtoByAccnt(bill, table, [](rt::ResultEvent& e) {
            printBillList(e.result().asObject());
        });
    };
    if (m_billSortFlag) {
        send();
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("有零价格或零数量的菜，确定打印？"), QStringLiteral("提示"), 4 | 8, nullptr,
                            [alive, send](ruvo::UIEvent& close) {
                                // Closing the question with an answer other than OK prints
                                // nothing, and so does an answer given after the view is gone.
                                if (!alive.expired() && close.detail == ruvo::UIEvent::OK) send();
                            });
}

// Three outcomes: the right is granted and the invoice opens, the check's authFlag starts with '1'
// and an authorization window can still unlock it, or the refusal message is shown.
void OrderHistoryView::invoice()
{
    const UserPosAuthCheck check = UserPosAuthUtil::checkUserPosAuthByCode2(kInvoiceRight);
    if (check.msg == QLatin1String("1")) {
        openInvoice();
        return;
    }
    if (check.posAuth && check.posAuth->authFlag().startsWith(QLatin1Char('1'))) {
        auto wnd = rt::make<AuthorizationWnd>();
        wnd->authCode = kInvoiceRight;
        std::weak_ptr<int> alive = m_alive;
        wnd->addEventListener(AuthorizationWnd::AUTHORIZATION_SUCCESS, [this, alive](rt::Event&) {
            if (!alive.expired()) openInvoice();
        });
        ruvo::PopUpManager::addPopUp(wnd, this, false, true);
        wnd->init();
        ruvo::PopUpManager::centerPopUp(wnd.get());
        return;
    }
    widgets::CusAlert::show(check.msg, UserPosAuthUtil::ALERT_TITLE);
}

void OrderHistoryView::openInvoice()
{
    // only with the bundle of the bill shown
    if (!m_dto || !m_dto->posMaster()) return;
    // The pop-up is created once and reused, which is why its fields are set again on each
    // opening. If creation fails the pointer stays null and the next press tries again.
    if (!m_invoice) {
        m_invoice = ScreenRegistry::makePopUp(QStringLiteral("FerrowView"));
        if (!m_invoice) return;
    }
    setField(m_invoice.get(), QStringLiteral("posMaster"), rt::Value(m_dto->posMaster()));
    setField(m_invoice.get(), QStringLiteral("accnts"), rt::Value(m_dto->accnts()));
    setField(m_invoice.get(), QStringLiteral("source"), rt::Value(QStringLiteral("his")));
    // Runs after the three fields are set, so the operation finds this bill's values and not those
    // of the previous opening.
    if (auto* f = dynamic_cast<IOpenerFields*>(m_invoice.get())) f->runOpenerOperation(QStringLiteral("initData"));
    // A pop-up that is still open is only refilled and centred, not added a second time.
    if (!m_invoice->isPopUp()) ruvo::PopUpManager::addPopUp(m_invoice, this, false, true);
    ruvo::PopUpManager::centerPopUp(m_invoice.get());
}

void OrderHistoryView::backToTables()
{
    // The view is switched first, then the home view picks its first module, and the module chosen
    // by the isHotel setting is shown last. Without a home view the selected object is still
    // deleted.
    LoginView::show(QStringLiteral("TableSelectView"));
    IHomeView* home = LoginView::homeView();
    if (home) home->selectFirstModule();
    PosSystemFacade::deletePosSelectedObject();
    if (home)
        home->showModule(LoadConfig::isHotel == QLatin1String("T") ? QStringLiteral("TableSelectViewTableView")
                                                                   : QStringLiteral("TableSelectViewBillView"));
}

// Only switches the view; unlike backToTables it neither picks a module nor deletes the selected
// object.
void OrderHistoryView::back() { LoginView::show(QStringLiteral("TableSelectView")); }

void OrderHistoryView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    const double tileW = 330;
    m_tile->setX(10);
    m_tile->setY(kTop);
    m_tile->setWidth(tileW);
    m_tile->setHeight(kTileH);
    m_grid->setX(10 + tileW + 10);
    m_grid->setY(kTop);
    // The 30 covers the left margin, the gap and the right margin: at width 1024 the grid starts
    // at 350 and is 664 wide, ending at 1014. Below 360 the width is held at 0 instead of going
    // negative.
    m_grid->setWidth(std::max(0.0, w - tileW - 30));
    m_grid->setHeight(kTileH);
    const double tabY = kTop + kTileH + 10;
    m_linesTab->setX(10);
    m_linesTab->setY(tabY);
    m_paymentsTab->setX(10 + 124);
    m_paymentsTab->setY(tabY);
    m_totals->setX(10 + 124 * 2 + 10);
    m_totals->setY(tabY + 3);
    m_totals->setWidth(std::max(0.0, w - 10 - m_totals->x()));
    const double headY = tabY + 36 + 8, listY = headY + kHeadH;
    // Both heads, and both lists below, get the same place; they do not overlap on screen because
    // showTab keeps just one pair visible.
    for (const auto& head : {m_linesHead, m_paymentsHead}) {
        head->setX(10);
        head->setY(headY);
        head->setWidth(w - 20);
        head->setHeight(kHeadH);
    }
    for (const auto& l : {m_lines, m_payments}) {
        l->setX(10);
        l->setY(listY);
        l->setWidth(w - 20);
        l->setHeight(kRows * kRowH);
    }
    // The bar sits at the bottom edge but never rises over the list. The list ends at 270 + 6 * 44
    // = 534, so a height of 768 puts the bar at 712, while a height of 500 leaves it at 534.
    const double barY = std::max(listY + kRows * kRowH, h - kBarH);
    m_pager->setX(10);
    m_pager->setY(barY + 8);
    m_invoiceButton->setX(150);
    m_invoiceButton->setY(barY + 6);
    // Placed from the right edge leftwards: at width 1024 the 110-wide buttons land at 904, 784
    // and 664.
    double x = w - 10;
    for (const auto& b : {m_back, m_tables, m_print}) {
        x -= b->width();
        b->setX(x);
        b->setY(barY + 6);
        x -= 10;
    }
}

} // namespace views
