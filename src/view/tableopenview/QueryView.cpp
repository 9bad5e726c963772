/*
 * Runs a keyword lookup against PosMasterFacade and turns the chosen row into an event. A key from
 * the text field or the card reader goes to getData, which picks the server call by searchType;
 * the answer comes back later through rows, which refills the list and empties the detail box. A
 * click in the list fills that box through selectionChange, and confirm copies the chosen row into
 * a QueryViewEvent, dispatches it and closes the dialog. m_answerNo and m_alive guard the late
 * callbacks, so that neither an outdated answer nor a destroyed dialog is acted on.
 */
#include "view/tableopenview/QueryView.h"

#include "component/CusAlert.h"
#include "component/CusLabel.h"
#include "component/CusTextInput.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "event/QueryViewEvent.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/QueryViewRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "util/cache/SysOptionUtil.h"
#include "view/PopUpParts.h"

namespace views {

namespace {

// Shared by the header row, the list and the offsets of what lies below them; the list is 5 * 40 =
// 200 high.
constexpr double kRowH = 40;
constexpr int kRows = 5;

// Both names are read as Latin-1, so they must stay plain ASCII text.
QString option(const char* catalog, const char* item)
{
    return SysOptionUtil::getSysOptionByCatalogItem(QString::fromLatin1(catalog), QString::fromLatin1(item));
}

// Decides in getData which card search is called and in confirm whether discounts are sent; the
// option is read afresh each time.
bool veskora() { return option("member", "interface_mod") == QLatin1String("VESKORA"); }

// A property of a row as the detail box shows it: a date as YYYY-MM-DD.
QString shown(const rt::Value& row, const QString& name)
{
    // A value that is no object, a missing property and a null one all give an empty text, so
    // showDetail can pass an empty Value to clear the box.
    auto o = row.asObject();
    if (!o || !o->has(name))
        return QString();
    const rt::Value v = o->get(name);
    if (v.isNullOrUndefined())
        return QString();
    // Converted to local time before formatting, because the calendar day can differ between UTC
    // and the local zone.
    if (v.isDate())
        return v.asDate().toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

} // namespace

QueryView::QueryView()
{
    setWidth(700);
    setHeight(600);
}

QueryView::~QueryView() = default;

// searchType must be set by now: the title, the key field, the header, the detail lines and the
// buttons all depend on it. Any value other than "1" or "2" gets the title and detail lines of the
// member search, but the card button needs exactly "3".
void QueryView::createChildren()
{
    widgets::CusPanel::createChildren();
    setTitle(searchType == QLatin1String("1")   ? QStringLiteral("宾客档案查询")
             : searchType == QLatin1String("2") ? QStringLiteral("协议单位查询")
                                                : QStringLiteral("会员查询"));
    m_keyCaption = rt::make<widgets::CusLabel>();
    m_keyCaption->setText(QStringLiteral("关键词："));
    m_keyCaption->setFontSize(14);
    addChild(m_keyCaption);
    m_key = rt::make<widgets::CusTextInput>();
    m_key->setFontSize(14);
    // With the option at "F" a card number cannot be typed; the key then comes from readCard,
    // which sets the text itself.
    if (searchType == QLatin1String("3") && option("pos", "cardno_input_arrow") == QLatin1String("F"))
        m_key->setEditable(false);
    m_key->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { enter(); });
    addChild(m_key);

    m_header = rt::make<widgets::QueryViewHeaderRenderer>();
    m_header->setSearchType(searchType);
    addChild(m_header);
    m_list = rt::make<ruvo::PageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::QueryViewRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    // Starts with an empty array rather than none, so the list and its pager have a provider
    // before the first search.
    m_list->setDataProvider(rt::Array::make());
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { selectionChange(); });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    using Line = std::pair<const char*, const char*>;
    // Pairs a caption with the row property shown beside it. Captions hold Chinese text and are
    // decoded as UTF-8 below, property names as Latin-1.
    std::vector<Line> lines;
    if (searchType == QLatin1String("1"))
        lines = {{"生日:", "birth"}, {"联系方式:", "mobil"}, {"城市:", "city"}, {"公司单位:", "companyName"},
                 {"餐饮喜好:", "prefer"}};
    else if (searchType == QLatin1String("2"))
        lines = {{"单位名称:", "name"}, {"备注信息:", "remark"}};
    else
        lines = {{"会员计划:", "cardTypeDes"}, {"会员等级:", "cardLevelDes"}, {"积分余额:", "pointBalance"},
                 {"储值余额:", "amount"}, {"备注信息:", "remark"}};
    for (const auto& [caption, field] : lines) {
        Detail d{QString::fromUtf8(caption), QString::fromLatin1(field), rt::make<widgets::CusLabel>(),
                 rt::make<widgets::CusTextInput>()};
        d.label->setText(d.caption);
        d.label->setFontSize(14);
        d.label->setTextAlign(QStringLiteral("right"));
        d.text->setEditable(false);
        d.text->setFontSize(14);
        addChild(d.label);
        addChild(d.text);
        // The copy shares its two widgets with the panel through shared pointers, so showDetail
        // writes into the very fields on screen.
        m_details.push_back(d);
    }

    QStringList labels{QStringLiteral("查询")};
    if (searchType == QLatin1String("3"))
        labels << QStringLiteral("读卡");
    labels << QStringLiteral("确定") << QStringLiteral("取消");
    // The label is also the button's identity: the click handler, updateDisplayList and button()
    // compare it, so a changed wording must be changed in all of them.
    for (const QString& label : labels) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(90);
        b->setHeight(36);
        // The label is captured by value, as the loop variable is gone by the time of a click.
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) {
            if (label == QStringLiteral("查询"))
                search();
            else if (label == QStringLiteral("读卡"))
                readCard();
            else if (label == QStringLiteral("确定"))
                confirm();
            else
                cancel();
        });
        addChild(b);
        m_buttons.push_back(b);
    }
    callLater([this] { m_key->setFocus(); });
}

void QueryView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // Falls back on the panel's own size while the content area has not been measured yet.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    // A layout pass before createChildren has nothing to place.
    if (!m_key)
        return;
    m_keyCaption->setX(10);
    m_keyCaption->setY(16);
    m_keyCaption->setWidth(70);
    m_keyCaption->setHeight(22);
    m_key->setX(80);
    m_key->setY(10);
    // Leaves 100 for each button on the right. At a width of 700 a card search gives 700 - 90 -
    // 200 = 410, so the field ends at 490 and the buttons start at 500 and 600; with one button
    // the field is 510 wide and ends at 590.
    m_key->setWidth(w - 90 - 100 * (searchType == QLatin1String("3") ? 2 : 1));
    m_key->setHeight(36);
    double bx = w - 100 * (searchType == QLatin1String("3") ? 2 : 1);
    for (const auto& b : m_buttons) {
        if (b->label() != QStringLiteral("查询") && b->label() != QStringLiteral("读卡"))
            continue;
        b->setX(bx);
        b->setY(10);
        bx += 100;
    }
    m_header->setX(10);
    m_header->setY(56);
    m_header->setWidth(w - 20);
    m_header->setHeight(kRowH);
    m_list->setX(10);
    m_list->setY(56 + kRowH);
    m_list->setWidth(w - 20);
    m_list->setHeight(kRows * kRowH);
    m_pager->setX(10);
    // One header and five rows end at 56 + 40 * 6 = 296, so the pager sits at 298 and, being 30
    // high, ends at 328; the detail lines start at 334.
    m_pager->setY(56 + kRowH * (kRows + 1) + 2);
    m_pager->setWidth(160);
    m_pager->setHeight(30);
    double y = 56 + kRowH * (kRows + 1) + 38;
    const double cols = 2, tileW = (w - 20) / cols;
    // Fills two columns from left to right: even indexes go left, odd ones right. At a width of
    // 700 a column is 340 wide, so the lines start at x 10 and 350.
    for (std::size_t i = 0; i < m_details.size(); ++i) {
        const auto& d = m_details[i];
        const double x = 10 + (i % 2) * tileW;
        d.label->setX(x);
        d.label->setY(y + 6);
        d.label->setWidth(80);
        d.label->setHeight(22);
        d.text->setX(x + 84);
        d.text->setY(y);
        d.text->setWidth(tileW - 94);
        d.text->setHeight(32);
        // Moves down after the right column or the last line; five lines thus stand at y 334, 372
        // and 410.
        if (i % 2 == 1 || i + 1 == m_details.size())
            y += 38;
    }
    // Centres two buttons of 100 with a gap of 20: at a width of 700 they start at 240 and 360.
    double x = (w - 2 * 100 - 20) / 2;
    for (const auto& b : m_buttons) {
        if (b->label() != QStringLiteral("确定") && b->label() != QStringLiteral("取消"))
            continue;
        b->setWidth(100);
        b->setHeight(40);
        b->setX(x);
        b->setY(h - 50);
        x += 120;
    }
}

// Gives null when the dialog has no such button, as with "读卡" outside a card search. The dialog
// keeps ownership of the result.
widgets::YesButton* QueryView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

std::vector<std::pair<QString, QString>> QueryView::details() const
{
    std::vector<std::pair<QString, QString>> out;
    for (const auto& d : m_details)
        out.emplace_back(d.caption, d.text->text());
    return out;
}

// The enter key complains about an empty field, while the search button in search() silently
// ignores it.
void QueryView::enter()
{
    if (m_key->text().isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入要查询的关键字！"), QStringLiteral("提示"));
        return;
    }
    getData(m_key->text());
}

void QueryView::search()
{
    if (!m_key->text().isEmpty())
        getData(m_key->text());
}

void QueryView::readCard()
{
    // The reader may answer after the dialog is gone. The weak pointer expires together with
    // m_alive, so it is checked before any member is touched.
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandle::readPhysicCard([this, alive](const QString& card) {
        if (alive.expired())
            return;
        m_key->setText(card);
        // An empty card number still clears the key field but starts no search, and the rows found
        // earlier stay.
        if (!card.isEmpty())
            getData(card);
    });
}

void QueryView::getData(const QString& key)
{
    std::weak_ptr<int> alive = m_alive;
    // Numbers the request so that only the latest one counts: if search 1 answers after search 2
    // was sent, its number 1 no longer equals m_answerNo 2 and the answer is dropped.
    const unsigned no = ++m_answerNo;
    auto answer = [this, alive, no](rt::ResultEvent& e) {
        // The order matters: m_answerNo may be read only once the dialog is known to exist.
        if (!alive.expired() && no == m_answerNo)
            rows(e.result());
    };
    if (searchType == QLatin1String("1")) {
        PosMasterFacade::getGuestFkList(key, answer);
    } else if (searchType == QLatin1String("2")) {
        PosMasterFacade::getCompanyFkList(key, answer);
    } else {
        // An unset option counts as "F". With the interface on, "T" searches by bill, passing
        // pmaccnt and type1 as well; any other value, or another interface, takes the general card
        // search.
        const QString byPos = option("pos", "vs_cardsearch_by_pos");
        if (veskora() && (byPos.isEmpty() || byPos == QLatin1String("F")))
            PosMasterFacade::getVeskoraCardFkList(key, pccode, answer);
        else if (veskora() && byPos == QLatin1String("T"))
            PosMasterFacade::getVeskoraCardFkListByPos(pmaccnt, pccode, type1, key, answer);
        else
            PosMasterFacade::getCardFkWithPccodeList(key, pccode, answer);
    }
}

void QueryView::rows(const rt::Value& answer)
{
    // each answer starts afresh: first page, no choice, an empty detail box
    auto rows = rt::Array::make();
    // An answer that is no array leaves the list empty, and entries that are no objects are
    // dropped, since the rows are read by property name.
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                rows->push(r);
    // Cleared before the provider is swapped, so the old index cannot point at a row of the new
    // result.
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rows);
    m_list->setCurrentPage(1);
    showDetail(rt::Value());
}

void QueryView::selectionChange()
{
    const rt::Value row = m_list->selectedItem();
    if (!row.asObject()) {
        // a filler row is no choice; a click on the chosen row clears it and
        // the detail box stays
        if (m_list->selectedIndex() >= 0)
            m_list->setSelectedIndex(-1);
        return;
    }
    showDetail(row);
}

void QueryView::showDetail(const rt::Value& row)
{
    for (auto& d : m_details)
        d.text->setText(shown(row, d.field));
}

// Reads the row from the list's selection, not from the detail box, which may still show a row
// whose choice was cleared.
void QueryView::confirm()
{
    const rt::Value row = m_list->selectedItem();
    if (!row.asObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择一条记录!"), QStringLiteral("提示"));
        return;
    }
    const QString type = searchType == QLatin1String("1")   ? GUEST_EVENT
                         : searchType == QLatin1String("2") ? COMPANY_EVENT
                                                            : CARD_EVENT;
    auto e = std::make_shared<model::QueryViewEvent>(type);
    if (searchType == QLatin1String("1")) {
        e->accnt = fieldText(row, QStringLiteral("accnt"));
        e->descript = fieldText(row, QStringLiteral("name"));
        e->prefer = fieldText(row, QStringLiteral("prefer"));
    } else if (searchType == QLatin1String("2")) {
        e->accnt = fieldText(row, QStringLiteral("accnt"));
        e->descript = fieldText(row, QStringLiteral("name"));
        e->remark = fieldText(row, QStringLiteral("remark"));
    } else {
        // For a card the event's general fields take other properties: accnt carries the card
        // number and objId the card's id.
        e->accnt = fieldText(row, QStringLiteral("cardNo"));
        e->descript = fieldText(row, QStringLiteral("cardDescript"));
        e->objId = fieldText(row, QStringLiteral("cardId"));
        // Passes the card's discounts on to the server for the bill pmaccnt, unless the option is
        // "T"; an unset option therefore sends them. No answer handler is given, so the dialog
        // does not wait for a result.
        if (veskora() && option("pos", "vs_dsc_pos_mode") != QLatin1String("T"))
            PosMasterFacade::updateVeskoraVipInfo(
                pmaccnt, fieldText(row, QStringLiteral("cardNo")), fieldText(row, QStringLiteral("foodDiscount")),
                fieldText(row, QStringLiteral("beveDiscount")), fieldText(row, QStringLiteral("miscDiscount")),
                fieldText(row, QStringLiteral("discount1")), fieldText(row, QStringLiteral("discount2")));
    }
    // These four are copied for every search type.
    e->saldid = fieldText(row, QStringLiteral("saldid"));
    e->salesdescript = fieldText(row, QStringLiteral("salesdescript"));
    e->posMode = fieldText(row, QStringLiteral("posMode"));
    e->posModeDescript = fieldText(row, QStringLiteral("posModeDescript"));
    // Dispatched before closing, so the listeners run while the dialog is still up.
    dispatchEvent(e);
    cancel();
}

// Closes without an event; confirm uses it as its last step too.
void QueryView::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
