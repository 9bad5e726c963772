#include "view/fastfoodforauto/TableSelectViewFastFoodBase.h"

#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "event/TableFilterEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/TableListTakeAwayRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/UserManager.h"
#include "view/fastfoodforauto/FastFoodViewAutoBase.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/orderview/RightCheck.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

#include <algorithm>

namespace views {

namespace {

const QString kNew = QStringLiteral("开新单");
const QString kCheck = QStringLiteral("结账");
const QString kRefresh = QStringLiteral("刷新");
const QString kBatchFirst = QStringLiteral("一键消单");
const QString kBatch = QStringLiteral("批量消单");

constexpr double kBand = 50;
constexpr double kBarH = 60;
constexpr double kQuestionDelay = 500;

QString cell(const rt::Value& row, std::size_t i)
{
    const auto a = row.asArray();
    if (!a || i >= a->length())
        return QString();
    const rt::Value v = a->at(i);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

bool listedState(const QString& s) { return s == QLatin1String("2") || s == QLatin1String("3"); }

std::vector<TableSelectViewFastFoodBase*>& liveLists()
{
    static std::vector<TableSelectViewFastFoodBase*> lists;
    return lists;
}

} // namespace

TableSelectViewFastFoodBase::TableSelectViewFastFoodBase(bool batchVoid) : m_batchVoid(batchVoid), m_base(rt::Array::make())
{
    liveLists().push_back(this);
}

TableSelectViewFastFoodBase::~TableSelectViewFastFoodBase()
{
    auto& lists = liveLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

void TableSelectViewFastFoodBase::opened(ruvo::UIComponent* screen)
{
    m_screenRef = screen ? screen->sharedFromThis() : std::weak_ptr<rt::EventDispatcher>();
}

void TableSelectViewFastFoodBase::stopScreens()
{
    for (auto* list : liveLists())
        if (auto* s = list->screen())
            s->stopReading();
}

void TableSelectViewFastFoodBase::createChildren()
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

    m_bar = rt::make<ruvo::Group>();
    auto layout = std::make_shared<widgets::MoreLayout2>();
    layout->setPaddingLeft(10);
    layout->setPaddingRight(20);
    layout->setGap(10);
    m_bar->setLayout(layout);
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
}

void TableSelectViewFastFoodBase::updateDisplayList()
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

static bool outletChosen(const QString& outlet) { return !outlet.isEmpty() && outlet != QLatin1String("all"); }

void TableSelectViewFastFoodBase::initData()
{
    if (outletChosen(m_outlet))
        load();
}

void TableSelectViewFastFoodBase::getTheData(const QString& sta, const QString&, const QString& pcocde)
{
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getTableMapTakeAway(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                         UserManager::bizDate().toString(QStringLiteral("yyyy-MM-dd")),
                                         UserManager::getCashier(), pcocde, sta, m_type, QStringLiteral("WM"),
                                         [this, alive, seq](rt::ResultEvent& e) {
                                             if (alive.expired() || seq != m_loadSeq)
                                                 return;
                                             loaded(e.result());
                                             if (auto then = std::exchange(m_afterLoad, {}))
                                                 then();
                                         });
}

void TableSelectViewFastFoodBase::load(std::function<void()> then)
{
    m_afterLoad = std::move(then);
    getTheData(m_status, m_type, m_outlet);
}

std::shared_ptr<rt::Array> TableSelectViewFastFoodBase::filterArr(const std::shared_ptr<rt::Array>& arr, const QString& str)
{
    if (!arr)
        return rt::Array::make();
    if (str.isEmpty())
        return arr;
    auto out = rt::Array::make();
    for (const rt::Value& r : arr->items())
        if (cell(r, 8) == str)
            out->push(r);
    return out;
}

void TableSelectViewFastFoodBase::loaded(const rt::Value& answer)
{
    std::vector<int> counts{0, 0, 0};
    auto rows = rt::Array::make();
    if (const auto all = answer.asArray())
        for (const rt::Value& r : all->items())
            if (r.asArray())
                rows->push(r);
    counts[0] = int(rows->length());
    counts[1] = int(filterArr(rows, QStringLiteral("2"))->length());
    counts[2] = int(filterArr(rows, QStringLiteral("3"))->length());
    m_counts = counts;
    for (std::size_t i = 0; i < 3; ++i)
        m_tabData->at(i).asObject()->set(QStringLiteral("tip"), rt::Value(counts[i]));
    for (const auto& c : *m_tabs->helper().usedItemRenderers)
        if (auto* t = dynamic_cast<TableSelectViewButtonBarButton*>(c.get()))
            t->recordChanged();
    const int tab = m_tabs->selectedIndex();
    m_base = filterArr(rows, tab == 1 ? QStringLiteral("2") : tab == 2 ? QStringLiteral("3") : QString());
    showRows(m_base);
}

// The rows shown; the selection stays on the bill it was on, or goes.
void TableSelectViewFastFoodBase::showRows(const std::shared_ptr<rt::Array>& rows)
{
    const bool had = tableList->selectedIndex() >= 0;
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
    if (had || found >= 0)
        setButtons();
}

void TableSelectViewFastFoodBase::doSearch(const QString& key)
{
    if (!tableList)
        return;
    if (key.isEmpty()) {
        showRows(m_base);
        return;
    }
    if (m_base->length() == 0)
        return;
    const QString k = key.toLower();
    auto hits = rt::Array::make();
    for (const rt::Value& r : m_base->items())
        if (cell(r, 6).toLower().contains(k) || cell(r, 7).toLower().contains(k))
            hits->push(r);
    showRows(hits);
}

void TableSelectViewFastFoodBase::tabChanged()
{
    const rt::Value tab = m_tabs->selectedItem();
    const int status = tab.isObject() ? int(tab.get(QStringLiteral("status")).toNumber()) : -1;
    m_status = status < 0 ? QStringLiteral("") : QString::number(status);
    load();
}

std::shared_ptr<rt::Array> TableSelectViewFastFoodBase::selectedRow() const
{
    return tableList ? tableList->selectedItem().asArray() : nullptr;
}

void TableSelectViewFastFoodBase::selectionChanged()
{
    const auto row = selectedRow();
    m_selectedAccnt = row ? cell(rt::Value(row), 10) : QString();
    setButtons();
}

// ---- the button bar ----

void TableSelectViewFastFoodBase::setButtons()
{
    const bool first = !m_bar->numChildren();
    const auto row = selectedRow();
    QStringList labels;
    if (m_batchVoid)
        labels << (first ? kBatchFirst : kBatch);
    labels << kNew;
    if (row && listedState(cell(rt::Value(row), 8)))
        labels << kCheck;
    labels << kRefresh;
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

widgets::YesButton* TableSelectViewFastFoodBase::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

void TableSelectViewFastFoodBase::runAction(const QString& label)
{
    if (label == kNew)
        newBill();
    else if (label == kCheck)
        checkOut();
    else if (label == kRefresh) {
        if (!outletChosen(m_outlet)) {
            widgets::CusAlert::show(QStringLiteral("请先选择新单所属营业点!"), QStringLiteral("提示"));
            return;
        }
        load();
    } else if (label == kBatch || label == kBatchFirst)
        batchVoid();
}

void TableSelectViewFastFoodBase::newBill()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        return;
    if (!outletChosen(m_outlet)) {
        widgets::CusAlert::show(QStringLiteral("请先选择新单所属营业点"), QStringLiteral("提示信息:"));
        return;
    }
    openNew(m_outlet);
}

void TableSelectViewFastFoodBase::checkOut()
{
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!checkOut")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    const rt::Value r(row);
    if (cell(r, 2).isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("单号营业点代码为空,请检查!"), QStringLiteral("提示"));
        return;
    }
    openListed(cell(r, 10), cell(r, 6), cell(r, 2));
}

// ---- the batch void ----

// The question comes once the reload has answered, and not before 500 ms
// after it was sent, so OK voids the rows the operator sees now.
void TableSelectViewFastFoodBase::batchVoid()
{
    // one batch at a time: while its question is open, and while its calls
    // are under way
    if (m_voiding == 1 || (m_voiding == 2 && Service::num > 0))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revokeBat")))
        return;
    if (!outletChosen(m_outlet)) {
        widgets::CusAlert::show(QStringLiteral("批量消单只能针对一个营业点!"), QStringLiteral("提醒"));
        return;
    }
    m_voiding = 1;
    const double sent = rt::Clock::now();
    std::weak_ptr<int> alive = m_alive;
    load([this, alive, sent] {
        const double wait = kQuestionDelay - (rt::Clock::now() - sent);
        if (wait <= 0) {
            askBatchVoid();
            return;
        }
        rt::setTimeout(
            [this, alive] {
                if (!alive.expired())
                    askBatchVoid();
            },
            wait);
    });
}

void TableSelectViewFastFoodBase::askBatchVoid()
{
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("！！！批量消单将删除该界面上所有的单子，确定要进行批量消单操作吗？"),
                            QStringLiteral("提示"), 4 | 8, nullptr, [this, alive](ruvo::UIEvent& e) {
                                if (alive.expired())
                                    return;
                                if (e.detail == 4)
                                    voidRows();
                                else
                                    m_voiding = 0;
                            });
}

void TableSelectViewFastFoodBase::voidRows()
{
    const auto rows = tableList->dataProvider();
    const std::size_t n = rows ? rows->length() : 0;
    m_voiding = n == 0 ? 0 : 2;
    if (n == 0)
        return;
    std::weak_ptr<int> alive = m_alive;
    for (std::size_t i = 0; i < n; ++i) {
        const rt::Value r = rows->at(i);
        auto pm = std::make_shared<model::PosMaster>();
        pm->setAccnt(cell(r, 10));
        pm->setHotelGroupId(UserManager::getHotelGroupId());
        pm->setHotelId(UserManager::getHotelId());
        service::PosPluFacade::deletePosOrder(pm, cell(r, 6));
        const bool last = i + 1 == n;
        PosMasterFacade::updateMasterRevoke(
            true, cell(r, 10), UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(),
            QStringLiteral("KC-批量消单"),
            last ? ResultHandler([this, alive](rt::ResultEvent&) {
                if (alive.expired())
                    return;
                load([this, alive] {
                    if (!alive.expired())
                        m_voiding = 0;
                });
            })
                 : ResultHandler());
    }
}

} // namespace views
