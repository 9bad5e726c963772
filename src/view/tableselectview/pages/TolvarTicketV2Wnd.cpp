#include "view/tableselectview/pages/TolvarTicketV2Wnd.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/TitleDropDownList2.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/CardFacadeService.h"
#include "service/SysOptionFacadeService.h"
#include "service/TolvarTicketV2Facade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/StringUtils.h"
#include "view/PopUpParts.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/TicketColumns.h"

#include <QStringList>

namespace views {

namespace {

constexpr double kW = 860, kH = 560, kPad = 15, kRowY = 12, kFieldH = 38, kTabsY = 100, kTabH = 44, kListY = 152,
                 kListHeaderH = 32, kListRowH = 34, kSchemeW = 250;
constexpr int kListRows = 8;

const QString kTitle = QStringLiteral("系统提示");

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

rt::Value at(const rt::Value& v, std::initializer_list<const char*> path)
{
    rt::Value cur = v;
    for (const char* name : path) {
        if (!cur.asObject())
            return {};
        cur = cur.get(QString::fromLatin1(name));
    }
    return cur;
}

std::vector<rt::Value> rowsOf(const rt::Value& answer)
{
    std::vector<rt::Value> out;
    if (const auto a = answer.asArray())
        for (const rt::Value& r : a->items())
            out.push_back(r);
    return out;
}

template <class Header, class Row>
void makeList(std::shared_ptr<widgets::TextColumnsHeader>& header, std::shared_ptr<widgets::AppPageList>& list)
{
    header = rt::make<Header>();
    list = rt::make<widgets::AppPageList>();
    list->setItemRendererClass(ruvo::ComponentClass::of<Row>());
    list->setColumns(1);
    list->setRows(kListRows);
    list->setDataProvider(rt::Array::make());
}

} // namespace

QString TolvarTicketV2Wnd::ticketsAddr()
{
    return QStringLiteral("集团票券(http://ticket-group/service.asmx),本地票券(http://ticket-local/service.asmx)");
}

QString TolvarTicketV2Wnd::ticketText(Tab tab, const rt::Value& row, const QString& productCard,
                                      const QString& serverType)
{
    const auto f = [&row](const char* name) { return fieldText(row, QString::fromLatin1(name)); };
    QStringList fields;
    switch (tab) {
    case Products:
        fields = {QStringLiteral("0"), f("formulaid"), f("tp_id"), f("categoryid"), QString(), productCard, f("code"),
                  f("rate"), serverType};
        break;
    case Points:
        fields = {QStringLiteral("1"), QString(), QString(), QString(), QString(), f("useraccount"),
                  QStringLiteral("7"), QStringLiteral("1"), serverType};
        break;
    case Coupons:
        fields = {QStringLiteral("2"), f("formulaid"), f("tp_id"), f("categoryid"), f("ticketsn"), QString(), f("code"),
                  QStringLiteral("1"), serverType};
        break;
    }
    QString out;
    for (const QString& v : fields)
        out += v + QLatin1Char(',');
    return out;
}

TolvarTicketV2Wnd::TolvarTicketV2Wnd()
{
    setTitle(QStringLiteral("票券查询"));
    setWidth(kW);
    setHeight(kH);
}

TolvarTicketV2Wnd::~TolvarTicketV2Wnd() = default;

void TolvarTicketV2Wnd::createChildren()
{
    widgets::CusPanel::createChildren();
    m_type = rt::make<widgets::TitleDropDownList2>();
    m_type->setLabel(QStringLiteral("卡类型:"));
    m_type->setTitle(QStringLiteral("卡类型"));
    m_type->setLabelField(QStringLiteral("code"));
    m_type->setLabelWidth(70);
    m_type->setUseSoftKeyBoard(false);
    m_type->setColumns(2);
    addChild(m_type);
    m_card = rt::make<widgets::TitleTextInput>();
    m_card->setLabel(QStringLiteral("卡号:"));
    m_card->setTitleWidth(60);
    addChild(m_card);
    m_search = rt::make<widgets::YesButton>();
    m_search->setLabel(QStringLiteral("查询"));
    m_search->setDoubleClickEnabled(false);
    m_search->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { search(); });
    addChild(m_search);
    m_name = rt::make<ruvo::Label>();
    m_phone = rt::make<ruvo::Label>();
    for (const auto& l : {m_name, m_phone}) {
        l->setFontSize(15);
        l->setColor(widgets::Theme::DEFAULT_COLOR_BLACK);
        addChild(l);
    }
    m_name->setText(QStringLiteral("姓名:"));
    m_phone->setText(QStringLiteral("电话:"));

    auto tabs = rt::Array::make();
    for (const char* label : {"产品查询", "积分查询", "抵扣券查询"}) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(label)));
        tabs->push(rt::Value(o));
    }
    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<TableSelectViewButtonBarButton>());
    m_tabs->setDataProvider(tabs);
    m_tabs->setSelectedIndex(Products);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); });
    addChild(m_tabs);

    makeList<ItemRendererHeaderForNewViewLeftList, ItemRendererForNewViewLeftList>(m_headers[0], m_lists[0]);
    makeList<ItemRendererHeaderForNewViewRightList, ItemRendererForNewViewRightList>(m_headers[1], m_lists[1]);
    makeList<ItemRendererHeaderForNewViewRightList2, ItemRendererForNewViewRightList2>(m_headers[2], m_lists[2]);
    makeList<ItemRendererHeaderForNewViewRightList3, ItemRendererForNewViewRightList3>(m_headers[3], m_lists[3]);
    for (std::size_t i = 0; i < 4; ++i) {
        addChild(m_headers[i]);
        addChild(m_lists[i]);
    }
    m_lists[0]->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { schemeChosen(); });

    m_okButton = rt::make<widgets::YesButton>();
    m_okButton->setLabel(QStringLiteral("确定"));
    m_okButton->setDoubleClickEnabled(false);
    m_okButton->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_okButton);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);
    showTab(Products);
}

void TolvarTicketV2Wnd::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = width();
    m_type->setX(kPad);
    m_type->setY(kRowY);
    m_type->setWidth(250);
    m_type->setHeight(kFieldH);
    m_card->setX(kPad + 265);
    m_card->setY(kRowY);
    m_card->setWidth(330);
    m_card->setHeight(kFieldH);
    m_search->setX(kPad + 610);
    m_search->setY(kRowY);
    m_search->setWidth(90);
    m_search->setHeight(kFieldH);
    m_name->setX(kPad);
    m_name->setY(kRowY + kFieldH + 12);
    m_name->setWidth(300);
    m_name->setHeight(26);
    m_phone->setX(kPad + 320);
    m_phone->setY(kRowY + kFieldH + 12);
    m_phone->setWidth(300);
    m_phone->setHeight(26);
    m_tabs->setX(kPad);
    m_tabs->setY(kTabsY);
    m_tabs->setWidth(3 * 130);
    m_tabs->setHeight(kTabH);
    const double inner = w - 2 * kPad;
    const auto place = [](widgets::TextColumnsHeader& h, widgets::AppPageList& l, double x, double width) {
        h.setX(x);
        h.setY(kListY);
        h.setWidth(width);
        h.setHeight(kListHeaderH);
        l.setX(x);
        l.setY(kListY + kListHeaderH);
        l.setWidth(width);
        l.setHeight(kListRows * kListRowH);
    };
    place(*m_headers[0], *m_lists[0], kPad, kSchemeW);
    place(*m_headers[1], *m_lists[1], kPad + kSchemeW + 10, inner - kSchemeW - 10);
    place(*m_headers[2], *m_lists[2], kPad + kSchemeW + 10, inner - kSchemeW - 10);
    place(*m_headers[3], *m_lists[3], kPad, inner);
    const double buttonsY = kListY + kListHeaderH + kListRows * kListRowH + 14;
    m_okButton->setWidth(100);
    m_okButton->setHeight(40);
    m_cancel->setWidth(100);
    m_cancel->setHeight(40);
    m_okButton->setX(w / 2 - 115);
    m_okButton->setY(buttonsY);
    m_cancel->setX(w / 2 + 15);
    m_cancel->setY(buttonsY);
}

QString TolvarTicketV2Wnd::memberName() const
{
    return m_name ? m_name->text().mid(3) : QString();
}

QString TolvarTicketV2Wnd::memberPhone() const
{
    return m_phone ? m_phone->text().mid(3) : QString();
}

// ---- opening

void TolvarTicketV2Wnd::initPage()
{
    if (m_card)
        m_card->setFocus();
    std::weak_ptr<int> alive = m_alive;
    // the option's answer only starts the list: its value never changes it
    SysOptionFacadeService::findSysOptionByCatalogItem2(
        QStringLiteral("interface"), QStringLiteral("tolvar_tickets_addr"), UserManager::getHotelGroupId(),
        UserManager::getHotelId(), [this, alive](rt::ResultEvent&) {
            if (alive.expired() || !m_type)
                return;
            auto types = rt::Array::make();
            for (const QString& entry : ticketsAddr().split(QLatin1Char(','))) {
                auto o = rt::Object::make();
                o->set(QStringLiteral("code"), rt::Value(entry.section(QLatin1Char('('), 0, 0)));
                types->push(rt::Value(o));
            }
            m_type->setDataProvider(types);
            m_card->setText(QString());
            m_type->setSelectedIndices(std::make_shared<std::vector<int>>(std::vector<int>{0}));
            m_type->setSelectedIndex(0);
        });
}

QString TolvarTicketV2Wnd::chosenType() const
{
    const rt::Value v = m_type ? m_type->selectedItem() : rt::Value();
    return v.asObject() ? fieldText(v, QStringLiteral("code")) : QString();
}

// ---- searching

void TolvarTicketV2Wnd::search()
{
    const QString card = m_card->text();
    if (card.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("查询条件不能为空！"), kTitle);
        return;
    }
    m_searchedOnce = true;
    for (QString& s : m_searched)
        s.clear();
    m_name->setText(QStringLiteral("姓名:"));
    m_phone->setText(QStringLiteral("电话:"));
    lookUpMember(card);
    const int tab = m_tabs->selectedIndex();
    if (tab >= 0 && tab < 3)
        query(Tab(tab));
}

void TolvarTicketV2Wnd::lookUpMember(const QString& card)
{
    const int lookup = ++m_lookups;
    std::weak_ptr<int> alive = m_alive;
    CardFacadeService::findPersonWithCardByCardNo(card, [this, alive, lookup, card](rt::ResultEvent& e) {
        // the answer of a lookup overtaken by a later one is dropped
        if (alive.expired() || lookup != m_lookups)
            return;
        const rt::Value member = at(e.result(), {"memberInfoDto"});
        if (!member.asObject())
            return;
        m_name->setText(QStringLiteral("姓名:") + text(at(member, {"memberBase", "name"})));
        m_phone->setText(QStringLiteral("电话:") + text(at(member, {"memberLinkBase", "mobile"})));
        const rt::Value cardNo = at(e.result(), {"cardInfoDto", "cardBase", "cardNo"});
        if (!cardNo.isNullOrUndefined())
            cardAnswered(card, text(cardNo));
    });
}

// The member's card number takes the place of the text it was found by, in
// the field and for the lists queried with that text.
void TolvarTicketV2Wnd::cardAnswered(const QString& asked, const QString& cardNo)
{
    if (m_card->text() == asked)
        for (QString& listed : m_listedFor)
            if (listed == asked)
                listed = cardNo;
    m_card->setText(cardNo);
}

void TolvarTicketV2Wnd::query(Tab tab)
{
    const QString type = chosenType();
    if (type.isEmpty())
        return;
    const QString card = m_card->text();
    m_searched[tab] = card.toUpper();
    m_queriedType[tab] = type;
    m_listedFor[tab] = card;
    const int sent = ++m_queries[tab];
    const QDateTime day = UserManager::bizDate();
    std::weak_ptr<int> alive = m_alive;
    const auto current = [this, alive, tab, sent] { return !alive.expired() && sent == m_queries[tab]; };
    switch (tab) {
    case Products:
        TolvarTicketV2Facade::getTickets_PQ1(type, card, day, [this, current, type, card, day](rt::ResultEvent& e) {
            if (!current())
                return;
            m_products = rowsOf(e.result());
            replaceRows(*m_lists[1], m_products);
            // the schemes of the same card text and service as the tickets
            TolvarTicketV2Facade::getTickets_PQ2(type, card, day, [this, current](rt::ResultEvent& e2) {
                if (!current())
                    return;
                const auto schemes = rowsOf(e2.result());
                replaceRows(*m_lists[0], schemes);
                if (!schemes.empty()) {
                    m_lists[0]->setSelectedIndex(0);
                    schemeChosen();
                }
            });
        });
        return;
    case Points:
        TolvarTicketV2Facade::getTickets_JF(type, card, day, [this, current](rt::ResultEvent& e) {
            if (current())
                replaceRows(*m_lists[2], rowsOf(e.result()));
        });
        return;
    case Coupons:
        TolvarTicketV2Facade::getTickets_DKQ(type, card, day, [this, current](rt::ResultEvent& e) {
            if (current())
                replaceRows(*m_lists[3], rowsOf(e.result()));
        });
        return;
    }
}

void TolvarTicketV2Wnd::replaceRows(widgets::AppPageList& list, const std::vector<rt::Value>& rows)
{
    auto data = rt::Array::make();
    for (const rt::Value& r : rows)
        data->push(r);
    // new rows are not the rows the operator chose from
    list.setSelectedIndex(-1);
    list.setSelectedIndices(std::make_shared<std::vector<int>>());
    list.setDataProvider(data);
}

void TolvarTicketV2Wnd::schemeChosen()
{
    const rt::Value scheme = m_lists[0]->selectedItem();
    if (!scheme.asObject())
        return;
    const QString id = fieldText(scheme, QStringLiteral("formulaid"));
    std::vector<rt::Value> shown;
    for (const rt::Value& t : m_products)
        if (id.isEmpty() || fieldText(t, QStringLiteral("formulaid")) == id)
            shown.push_back(t);
    replaceRows(*m_lists[1], shown);
}

// ---- tabs

void TolvarTicketV2Wnd::tabChanged()
{
    const int tab = m_tabs->selectedIndex();
    if (tab < 0 || tab > 2)
        return;
    showTab(tab);
    const QString card = m_card->text();
    if (m_searchedOnce && StringUtils::isNotEmpty(card) && m_searched[std::size_t(tab)] != card.toUpper())
        query(Tab(tab));
}

void TolvarTicketV2Wnd::showTab(int tab)
{
    const bool shown[4] = {tab == Products, tab == Products, tab == Points, tab == Coupons};
    for (std::size_t i = 0; i < 4; ++i) {
        m_headers[i]->setVisible(shown[i]);
        m_lists[i]->setVisible(shown[i]);
    }
}

widgets::AppPageList* TolvarTicketV2Wnd::listOf(int tab) const
{
    switch (tab) {
    case Products: return m_lists[1].get();
    case Points: return m_lists[2].get();
    case Coupons: return m_lists[3].get();
    default: return nullptr;
    }
}

// ---- closing

void TolvarTicketV2Wnd::confirm()
{
    const int tab = m_tabs->selectedIndex();
    auto* list = listOf(tab);
    const rt::Value row = list ? list->selectedItem() : rt::Value();
    if (!row.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择要使用的票券！"), kTitle);
        return;
    }
    if (chosenType().isEmpty())
        return;
    // the ticket is posted with the card its row was listed for: a card
    // typed over since the query (letter case aside, as a search compares
    // it) is refused until it is queried
    if (m_card->text().toUpper() != m_listedFor[std::size_t(tab)].toUpper()) {
        widgets::CusAlert::show(QStringLiteral("请重新查询"), kTitle);
        return;
    }
    // the row's own query names the service and the card of its text
    const Tab t = Tab(tab);
    const QString ticket = ticketText(t, row, m_searched[Products], m_queriedType[std::size_t(tab)]);
    // each field ends with ",": a value holding one would shift the fields
    if (ticket.count(QLatin1Char(',')) != 9) {
        widgets::CusAlert::show(QStringLiteral("票券信息不能包含逗号！"), kTitle);
        return;
    }
    auto record = rt::Object::make();
    record->set(QStringLiteral("cardNo"), rt::Value(m_listedFor[std::size_t(tab)]));
    record->set(QStringLiteral("ticketSn"),
                rt::Value(fieldText(row, t == Points ? QStringLiteral("useraccount") : QStringLiteral("categoryname"))));
    auto keep = sharedFromThis();
    const OkFunction ok = m_ok;
    if (ok)
        ok(ticket, record);
    ruvo::PopUpManager::removePopUp(this);
}

void TolvarTicketV2Wnd::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
