#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"

#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "event/DetailOpraEventThree.h"
#include "event/TableFilterEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/TableListTakeAwayRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/Service.h"
#include "shell/IOpenerFields.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/orderview/RightCheck.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

#include <algorithm>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kRightTitle = QStringLiteral("提示信息:");
const QString kNew = QStringLiteral("开新单");
const QString kOrder = QStringLiteral("点菜");
const QString kCheck = QStringLiteral("结账");
const QString kRevoke = QStringLiteral("消单");
const QString kRefresh = QStringLiteral("刷新");
const QString kOrderScreen = QStringLiteral("TakeAwayView");

constexpr double kBand = 50;
constexpr double kBarH = 60;

QString cell(const rt::Value& row, std::size_t i)
{
    const auto a = row.asArray();
    if (!a || i >= a->length())
        return QString();
    const rt::Value v = a->at(i);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

bool listedState(const QString& s) { return s == QLatin1String("2") || s == QLatin1String("3"); }

void setOpener(ruvo::UIComponent* v, const QString& name, const rt::Value& value)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(v))
        f->setOpenerField(name, value);
}

} // namespace

TableSelectViewTakeAwayView::TableSelectViewTakeAwayView() : m_base(rt::Array::make()) {}

TableSelectViewTakeAwayView::~TableSelectViewTakeAwayView() = default;

void TableSelectViewTakeAwayView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_tabData = rt::Array::make();
    for (const auto& [label, status] : {std::pair{"所有", -1}, std::pair{"点菜下单", 2}, std::pair{"撤销未结", 3}}) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(label)));
        o->set(QStringLiteral("status"), rt::Value(status));
        o->set(QStringLiteral("tip"), rt::Value(0));
        m_tabData->push(rt::Value(o));
    }
    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<TableSelectViewButtonBarButton>());
    m_tabs->setRequestSelection(true);
    m_tabs->setDataProvider(m_tabData);
    m_tabs->setSelectedIndex(0);
    m_tabs->setHeight(kBand);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); });
    addChild(m_tabs);

    tableList = rt::make<ruvo::PageList>();
    tableList->setItemRendererClass(ruvo::ComponentClass::of<TableListTakeAwayRenderer>());
    tableList->setColumns(6);
    tableList->setRows(5);
    tableList->setGap(8);
    tableList->setPaddingLeft(10);
    tableList->setPaddingTop(6);
    tableList->setPaddingRight(10);
    tableList->setY(kBand);
    tableList->setDataProvider(rt::Array::make());
    tableList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { selectionChanged(); });
    addChild(tableList);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(tableList);
    addChild(m_pager);

    auto bar = rt::make<ruvo::Group>();
    auto layout = std::make_shared<widgets::MoreLayout2>();
    layout->setPaddingLeft(10);
    layout->setPaddingRight(20);
    layout->setGap(10);
    bar->setLayout(layout);
    m_bar = bar;
    addChild(m_bar);

    m_filter = rt::make<TableSelectViewFilterViewTakeAway>();
    m_filter->addEventListener(TableSelectViewFilterViewTakeAway::FILTER_EVENT, [this](rt::Event& e) {
        auto* f = dynamic_cast<model::TableFilterEvent*>(&e);
        if (!f)
            return;
        m_outlet = f->pccode;
        m_type = f->typecode;
        load();
    });
    addChild(m_filter);
    setButtons();

    // the first load, a moment after the list is made
    m_firstLoad = std::make_shared<rt::Timer>(300, 1);
    std::weak_ptr<int> alive = m_alive;
    m_firstLoad->addEventListener(QStringLiteral("timer"), [this, alive](rt::Event&) {
        if (!alive.expired())
            load();
    });
    m_firstLoad->start();
}

void TableSelectViewTakeAwayView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    m_tabs->setWidth(std::max(0.0, w - 380));
    m_filter->setX(std::max(0.0, w - 380));
    tableList->setWidth(w);
    tableList->setHeight(std::max(0.0, h - kBand - kBarH));
    m_pager->setX(10);
    m_pager->setY(h - kBarH + 12);
    m_pager->setWidth(130);
    m_pager->setHeight(36);
    m_bar->setX(150);
    m_bar->setY(h - kBarH);
    m_bar->setWidth(std::max(0.0, w - 150));
    m_bar->setHeight(kBarH);
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF2F2F2, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

// ---- loading ----

void TableSelectViewTakeAwayView::initData()
{
    ++reloads;
    load();
}

void TableSelectViewTakeAwayView::load()
{
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getTableMapTakeAway(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                         UserManager::bizDate().toString(QStringLiteral("yyyy-MM-dd")),
                                         UserManager::getCashier(), m_outlet, m_status, m_type, QStringLiteral("WM"),
                                         [this, alive, seq](rt::ResultEvent& e) {
                                             if (!alive.expired() && seq == m_loadSeq)
                                                 loaded(e.result());
                                         });
}

void TableSelectViewTakeAwayView::loaded(const rt::Value& answer)
{
    std::vector<int> counts{0, 0, 0};
    auto kept = rt::Array::make();
    const int tab = m_tabs ? m_tabs->selectedIndex() : 0;
    if (const auto rows = answer.asArray())
        for (const rt::Value& r : rows->items()) {
            if (!r.asArray())
                continue;
            const QString state = cell(r, 8);
            ++counts[0];
            if (state == QLatin1String("2"))
                ++counts[1];
            else if (state == QLatin1String("3"))
                ++counts[2];
            if (tab <= 0 || (tab == 1 && state == QLatin1String("2")) || (tab == 2 && state == QLatin1String("3")))
                kept->push(r);
        }
    m_counts = counts;
    for (std::size_t i = 0; i < 3; ++i)
        m_tabData->at(i).asObject()->set(QStringLiteral("tip"), rt::Value(counts[i]));
    for (const auto& c : *m_tabs->helper().usedItemRenderers)
        if (auto* t = dynamic_cast<TableSelectViewButtonBarButton*>(c.get()))
            t->recordChanged();
    m_base = kept;
    showRows(kept);
}

// The rows shown; the selection stays on the bill it was on, or goes.
void TableSelectViewTakeAwayView::showRows(const std::shared_ptr<rt::Array>& rows)
{
    tableList->setSelectedIndex(-1);
    tableList->setDataProvider(rows);
    int found = -1;
    if (!m_selectedAccnt.isEmpty())
        for (std::size_t i = 0; i < rows->length(); ++i)
            if (cell(rows->at(i), 10) == m_selectedAccnt) {
                found = int(i);
                break;
            }
    if (found >= 0)
        tableList->setSelectedIndex(found);
    else
        m_selectedAccnt.clear();
    setButtons();
}

void TableSelectViewTakeAwayView::doSearch(const QString& key)
{
    if (!tableList)
        return;
    if (key.isEmpty()) {
        showRows(m_base);
        return;
    }
    const QString k = key.toLower();
    auto hits = rt::Array::make();
    for (const rt::Value& r : m_base->items())
        if (cell(r, 6).toLower().contains(k) || cell(r, 7).toLower().contains(k))
            hits->push(r);
    showRows(hits);
}

void TableSelectViewTakeAwayView::tabChanged()
{
    const rt::Value tab = m_tabs->selectedItem();
    const int status = tab.isObject() ? int(tab.get(QStringLiteral("status")).toNumber()) : -1;
    m_status = status < 0 ? QStringLiteral("") : QString::number(status);
    load();
}

std::shared_ptr<rt::Array> TableSelectViewTakeAwayView::selectedRow() const
{
    return tableList ? tableList->selectedItem().asArray() : nullptr;
}

void TableSelectViewTakeAwayView::selectionChanged()
{
    const auto row = selectedRow();
    m_selectedAccnt = row ? cell(rt::Value(row), 10) : QString();
    setButtons();
}

// ---- the button bar ----

void TableSelectViewTakeAwayView::setButtons()
{
    const auto row = selectedRow();
    QStringList labels{kNew};
    if (row && listedState(cell(rt::Value(row), 8)))
        labels << kOrder << kCheck << kRevoke;
    labels << kRefresh;
    if (labels == m_buttonLabels)
        return;
    m_buttonLabels = labels;
    m_bar->removeAllChild();
    m_buttons.clear();
    for (const QString& label : labels) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(80);
        b->setHeight(40);
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) { runAction(label); });
        m_bar->addChild(b);
        m_buttons.push_back(b);
    }
}

widgets::YesButton* TableSelectViewTakeAwayView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

void TableSelectViewTakeAwayView::runAction(const QString& label)
{
    if (label == kNew)
        newBill();
    else if (label == kOrder)
        order();
    else if (label == kCheck)
        checkOut();
    else if (label == kRevoke)
        revoke();
    else if (label == kRefresh)
        load();
}

void TableSelectViewTakeAwayView::openTakeAway(const QString& accnt, const QString& tableNo, const QString& pcCode,
                                               bool forCheckout)
{
    if (!ScreenRegistry::has(kOrderScreen))
        return;
    auto* v = LoginView::show(kOrderScreen);
    if (!v)
        return;
    setOpener(v, QStringLiteral("accnt"), rt::Value(accnt));
    setOpener(v, QStringLiteral("tableNo"), rt::Value(tableNo));
    setOpener(v, QStringLiteral("pcCode"), rt::Value(pcCode));
    setOpener(v, QStringLiteral("isAddPosMaster"), rt::Value(false));
    if (auto* f = dynamic_cast<IOpenerFields*>(v))
        f->runOpenerOperation(forCheckout ? QStringLiteral("initPageForCo") : QStringLiteral("initPage"));
}

void TableSelectViewTakeAwayView::newBill()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        return;
    if (m_outlet.isEmpty() || m_outlet == QLatin1String("all")) {
        widgets::CusAlert::show(QStringLiteral("请先选择新单所属营业点"), kRightTitle);
        return;
    }
    if (m_opening && Service::num > 0)
        return;
    m_opening = true;
    // every bill from a header of its own
    auto request = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                     UserManager::bizDate(), UserManager::getCashier(), m_outlet,
                                                     UserManager::getUserCode(), true);
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosMaster(
        request, UserManager::getWorkStationId(),
        [this, alive, request](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            m_opening = false;
            const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            const QString accnt = model::PosMaster::accntFromOpeningAnswer(answer);
            if (accnt.isEmpty()) {
                widgets::CusAlert::show(answer, kTitle);
                return;
            }
            request->setAccnt(accnt);
            dispatchEvent(std::make_shared<rt::Event>(OPEN_SUCCESS));
            openTakeAway(accnt, accnt.right(4), request->pccode(), false);
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                m_opening = false;
        });
}

void TableSelectViewTakeAwayView::order()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return;
    dispatchEvent(std::make_shared<rt::Event>(TAKE_AWAY_EVENT));
}

void TableSelectViewTakeAwayView::checkOut()
{
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!checkOut")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    const rt::Value r(row);
    openTakeAway(cell(r, 10), cell(r, 6), cell(r, 2), true);
}

void TableSelectViewTakeAwayView::revoke()
{
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revoke")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    const QString accnt = cell(rt::Value(row), 10);
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateMasterRevoke(
        false, accnt, UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(),
        QStringLiteral("消单"), [this, alive, accnt](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            const rt::Value a = e.result();
            const bool sent = rt::Value(a.isNullOrUndefined() ? QString() : a.toString()).toNumber() > 0;
            auto onClose = [this, alive, accnt](ruvo::UIEvent& close) {
                if (!alive.expired() && close.detail == ruvo::UIEvent::OK)
                    revokeConfirmed(accnt);
            };
            if (sent)
                widgets::CusAlert::show(QStringLiteral("主单有已经下单的菜品,是否确认消单!"), QStringLiteral("警告!"),
                                        ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, onClose);
            else
                widgets::CusAlert::show(QStringLiteral("是否确认消单!"), kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL,
                                        nullptr, onClose);
        });
}

void TableSelectViewTakeAwayView::revokeConfirmed(const QString& accnt)
{
    auto p = ScreenRegistry::makePopUp(QStringLiteral("OrderViewTableInfoReasonView"));
    if (!p)
        return;
    std::weak_ptr<int> alive = m_alive;
    p->addEventListener(QStringLiteral("masterRevokeEvent"), [this, alive, accnt](rt::Event& e) {
        auto* reason = dynamic_cast<model::DetailOpraEventThree*>(&e);
        if (!alive.expired() && reason)
            revokeSure(accnt, reason->info);
    });
    ruvo::PopUpManager::addPopUp(p, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(p.get());
}

void TableSelectViewTakeAwayView::revokeSure(const QString& accnt, const QString& reason)
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::updateMasterRevoke(true, accnt, UserManager::getCashier(), UserManager::getUserCode(),
                                        UserManager::getWorkStationId(), reason, [this, alive](rt::ResultEvent& e) {
                                            if (alive.expired())
                                                return;
                                            const rt::Value a = e.result();
                                            if (!a.isNullOrUndefined() && a.toString() == QLatin1String("1")) {
                                                widgets::CusAlert::show(QStringLiteral("消单成功!"), kTitle);
                                                load();
                                            } else {
                                                widgets::CusAlert::show(QStringLiteral("消单失败!"), kTitle);
                                            }
                                        });
}

} // namespace views
