#include "view/settingview/SettingViewPosPrinter.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/ThemeButtonGroupButton.h"
#include "component/YesButton.h"
#include "entity/PosDishcard.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosPrinterFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"
#include "view/settingview/PrintLeftHeaderRenderer.h"
#include "view/settingview/PrintListLeftRenderer.h"
#include "view/settingview/PrintListRightRenderer.h"
#include "view/settingview/PrintRightHeaderRenderer.h"
#include "view/settingview/PrinterListHeaderRenderer.h"
#include "view/settingview/PrinterListRenderer.h"
#include "view/settingview/PrinterRow.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");

// A tab of the tab bar: the themed button-group cell at a fixed size.
class PrinterTabButton : public widgets::ThemeButtonGroupButton {
public:
    PrinterTabButton()
    {
        setWidth(130);
        setHeight(40);
        setFontSize(15);
    }
};

QString text(const rt::Value& v)
{
    return v.isNullOrUndefined() ? QString() : v.toString();
}

bool digitsOnly(const QString& s)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    return re.match(s).hasMatch();
}

std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* cell, bool multiple)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cell);
    l->setRows(SettingViewPosPrinter::ROWS);
    l->setColumns(1);
    l->setDisplayItemRendererFull(true);
    l->setAllowMultipleSelection(multiple);
    l->setDataProvider(rt::Array::make());
    return l;
}

std::shared_ptr<widgets::PageBar> makePager(const std::shared_ptr<widgets::AppPageList>& list)
{
    auto p = rt::make<widgets::PageBar>();
    p->setPageList(list);
    return p;
}

void place(rt::DisplayObject& d, double x, double y, double w, double h)
{
    d.setX(x);
    d.setY(y);
    d.setWidth(w);
    d.setHeight(h);
}

// A header, its 13-row list and the list's pager, in one column at x.
template <class Header>
void addTable(rt::DisplayObjectContainer& parent, std::shared_ptr<Header>& header,
              std::shared_ptr<widgets::AppPageList>& list, std::shared_ptr<widgets::PageBar>& pager,
              const ruvo::ComponentClass* cell, bool multiple, double x, double width)
{
    header = rt::make<Header>();
    place(*header, x, 60, width, 40);
    parent.addChild(header);
    list = makeList(cell, multiple);
    place(*list, x, 100, width, SettingViewPosPrinter::ROWS * 40);
    parent.addChild(list);
    pager = makePager(list);
    place(*pager, x, 625, width, 50);
    parent.addChild(pager);
}

} // namespace

SettingViewPosPrinter::SettingViewPosPrinter()
{
    setWidth(900);
    setHeight(728);
}

SettingViewPosPrinter::~SettingViewPosPrinter() = default;

QString SettingViewPosPrinter::printerSql()
{
    return QStringLiteral("SELECT code,descript,ip_addr,print_mode,printer_type,print_server,sta,modify_user,"
                          "modify_datetime FROM pos_printer WHERE hotel_group_id = %1 AND hotel_id = %2")
        .arg(SqlText::literal(UserManager::getHotelGroupId()), SqlText::literal(UserManager::getHotelId()));
}

QString SettingViewPosPrinter::cancelAllSql(const QString& printerCode)
{
    const QString group = UserManager::getHotelGroupId();
    const QString hotel = UserManager::getHotelId();
    if (!digitsOnly(group) || !digitsOnly(hotel))
        return QString();
    try {
        // only the tickets still waiting: a printed ticket keeps its record
        return QStringLiteral("UPDATE pos_dishcard SET isprint = 'T',class1 = 'X' WHERE hotel_group_id = %1 "
                              "AND hotel_id = %2 AND printer = %3 AND isprint = 'F'")
            .arg(group, hotel, SqlText::literal(printerCode));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void SettingViewPosPrinter::createChildren()
{
    ruvo::UIComponent::createChildren();

    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<PrinterTabButton>());
    m_tabs->setRequestSelection(true);
    m_tabs->setDataProvider(rt::Array::make({rt::Value(QStringLiteral("打印机信息")),
                                             rt::Value(QStringLiteral("厨打信息"))}));
    m_tabs->setSelectedIndex(m_tab);
    place(*m_tabs, 10, 10, 270, 40);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, this, &SettingViewPosPrinter::tabBar_changeHandler);
    addChild(m_tabs);

    // printer tab
    addTable(*this, m_printerHeader, m_printerList, m_printerPager,
             ruvo::ComponentClass::of<PrinterListRenderer>(), false, 10, 880);
    // ticket tab: printers at the left, tickets at the right
    addTable(*this, m_leftHeader, m_leftList, m_leftPager, ruvo::ComponentClass::of<PrintListLeftRenderer>(), false,
             10, 250);
    m_leftList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { filterTickets(); });
    addTable(*this, m_rightHeader, m_ticketList, m_ticketPager, ruvo::ComponentClass::of<PrintListRightRenderer>(),
             true, 270, 620);

    m_cancel = rt::make<widgets::YesButton>();
    m_cancel->setLabel(QStringLiteral("取消厨打"));
    place(*m_cancel, 670, 680, 105, 38);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, this, &SettingViewPosPrinter::cancelButton_clickHandler);
    addChild(m_cancel);

    m_back = rt::make<widgets::NoButton>();
    m_back->setLabel(QStringLiteral("返回"));
    place(*m_back, 785, 680, 105, 38);
    m_back->addEventListener(rt::MouseEvent::CLICK, this, &SettingViewPosPrinter::backButton_clickHandler);
    addChild(m_back);

    showTab(m_tab);
}

void SettingViewPosPrinter::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, widgets::Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
    // the strip under the tabs
    g.beginFill(widgets::Theme::THEME_COLOR_BLUE, 1);
    g.drawRect(10, 50, width() - 20, 2);
    g.endFill();
}

void SettingViewPosPrinter::showTab(Tab t)
{
    m_tab = t;
    const bool printers = t == PrinterTab;
    for (rt::DisplayObject* d : std::initializer_list<rt::DisplayObject*>{
             m_printerHeader.get(), m_printerList.get(), m_printerPager.get()})
        d->setVisible(printers);
    for (rt::DisplayObject* d : std::initializer_list<rt::DisplayObject*>{
             m_leftHeader.get(), m_leftList.get(), m_leftPager.get(), m_rightHeader.get(), m_ticketList.get(),
             m_ticketPager.get(), m_cancel.get()})
        d->setVisible(!printers);
}

void SettingViewPosPrinter::initPage()
{
    loadPrinters();
    loadTickets();
}

void SettingViewPosPrinter::tabBar_changeHandler(rt::Event&)
{
    const Tab t = m_tabs->selectedIndex() == TicketTab ? TicketTab : PrinterTab;
    showTab(t);
    if (t == TicketTab)
        loadTickets();
    else
        loadPrinters();
}

void SettingViewPosPrinter::loadPrinters()
{
    std::weak_ptr<int> alive = m_alive;
    QString sql;
    try {
        sql = printerSql();
    } catch (const std::invalid_argument&) {
        return;
    }
    PosSystemFacade::getDataBySql(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_printers = PrinterRow::fromAnswer(e.result());
        // each list's choice stays with its printer where the new rows list it
        for (auto* list : {m_printerList.get(), m_leftList.get()}) {
            if (!list)
                continue;
            const auto chosen = list->selectedItem();
            const QString code = chosen.isNullOrUndefined() ? QString() : text(chosen.get(QStringLiteral("code")));
            int at = -1;
            for (std::size_t i = 0; !code.isNull() && i < m_printers->length(); ++i)
                if (text(m_printers->at(i).get(QStringLiteral("code"))) == code) {
                    at = int(i);
                    break;
                }
            list->setDataProvider(m_printers);
            list->setSelectedIndex(at);
        }
    });
}

void SettingViewPosPrinter::loadTickets()
{
    std::weak_ptr<int> alive = m_alive;
    auto filter = std::make_shared<model::PosDishcard>();
    filter->setHotelGroupId(UserManager::getHotelGroupId());
    filter->setHotelId(UserManager::getHotelId());
    filter->setIsprint(QStringLiteral("F"));
    PosPrinterFacade::getPosDishcardList(filter, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        m_allTickets = e.result().asArray();   // an array or a collection alike
        filterTickets();
    });
}

std::shared_ptr<rt::Object> SettingViewPosPrinter::chosenPrinter() const
{
    if (!m_leftList)
        return nullptr;
    return m_leftList->selectedItem().asObject();
}

void SettingViewPosPrinter::filterTickets()
{
    if (!m_allTickets || !m_ticketList)
        return;
    // the tickets chosen, by record: they stay chosen where the new rows still list them
    QStringList chosenIds;
    QString currentId;
    if (auto rows = m_ticketList->dataProvider()) {
        if (auto indices = m_ticketList->selectedIndices())
            for (int i : *indices)
                if (i >= 0 && i < int(rows->length()))
                    chosenIds << text(rows->at(std::size_t(i)).get(QStringLiteral("id")));
        const int cur = m_ticketList->selectedIndex();
        if (cur >= 0 && cur < int(rows->length()))
            currentId = text(rows->at(std::size_t(cur)).get(QStringLiteral("id")));
    }
    auto shown = rt::Array::make();
    if (m_leftList->selectedIndex() < 0) {
        shown->items() = m_allTickets->items();
    } else if (auto printer = chosenPrinter()) {
        const QString code = text(printer->get(QStringLiteral("code")));
        for (const rt::Value& t : m_allTickets->items())
            if (text(t.get(QStringLiteral("printer"))) == code)
                shown->push(t);
    }
    auto indices = std::make_shared<std::vector<int>>();
    int current = -1;
    for (std::size_t i = 0; i < shown->length(); ++i) {
        const QString id = text(shown->at(i).get(QStringLiteral("id")));
        if (!chosenIds.contains(id))
            continue;
        indices->push_back(int(i));
        if (id == currentId)
            current = int(i);
    }
    if (current < 0 && !indices->empty())
        current = indices->front();
    m_ticketList->setDataProvider(shown);
    m_ticketList->setSelectedIndices(indices);
    m_ticketList->setSelectedIndex(current);
}

void SettingViewPosPrinter::cancelButton_clickHandler(rt::Event&)
{
    // the chosen positions that still hold a ticket, in list order
    std::vector<int> positions;
    if (auto indices = m_ticketList->selectedIndices())
        positions = *indices;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    auto chosen = rt::Array::make();
    const int rows = m_ticketList->dataLength();
    for (int p : positions)
        if (p >= 0 && p < rows)
            chosen->push(m_ticketList->dataProvider()->at(std::size_t(p)));

    if (chosen->length() > 0) {
        std::weak_ptr<int> alive = m_alive;
        PosPrinterFacade::updatePosDishCardList(chosen, [this, alive](rt::ResultEvent&) {
            if (!alive.expired())
                cancelled();
        });
        return;
    }
    if (m_leftList->selectedIndex() < 0) {
        widgets::CusAlert::show(QStringLiteral("请选择打印机站点!"), kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    auto box = widgets::CusAlert::show(QStringLiteral("确定要取消该打印机下的所有厨打？"), kTitle,
                                       ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                       [this, alive](ruvo::UIEvent& e) {
                                           if (!alive.expired() && e.detail == ruvo::UIEvent::OK)
                                               cancelAll();
                                       });
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
}

void SettingViewPosPrinter::cancelAll()
{
    auto printer = chosenPrinter();
    if (!printer)
        return;
    const QString sql = cancelAllSql(text(printer->get(QStringLiteral("code"))));
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            cancelled();
    });
}

void SettingViewPosPrinter::cancelled()
{
    widgets::CusAlert::show(QStringLiteral("取消成功"), kTitle);
    loadTickets();
}

void SettingViewPosPrinter::backButton_clickHandler(rt::Event&)
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
