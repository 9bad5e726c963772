/*
 * Runs the lookup page for folios, AR accounts, guests, companies and cards. The kind bar drives
 * showKind, which resets the inputs, the lists and the detail area; a keyword or a card read then
 * leads to search. Answers pass through setCurrentRows, which only stores them, and
 * commitProperties puts them into the list of the current kind. Choosing a row fills the detail
 * area and, for some kinds, starts a second lookup. A timer adds automatic card reads while the
 * page is shown. Callbacks that touch the page check m_alive first, since they may arrive after it
 * is gone.
 */
#include "view/pmsview/SettingViewPmsInforQuery.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "event/AppEvent.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/HandListRenderer.h"
#include "renderer/ListCellSupport.h"
#include "runtime/core/Trace.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/AppEventDispatcher.h"
#include "service/PosMasterFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/LoadConfig.h"
#include "view/pmsview/PmsQueryCells.h"
#include "view/pmsview/PmsQueryDetail.h"
#include "view/settingview/SettingView.h"

#include <cmath>

namespace views {

namespace {

constexpr double kPad = 10, kKindH = 44, kInputH = 40, kHeaderH = 35, kRowH = 40, kBarH = 30;

// The position in this table is the kind itself: kind() returns the selected index, which is
// compared with Folio, Ar and the others. Reordering the texts alone would send searches to the
// wrong lookup.
const char* const kKinds[] = {"宾客帐", "AR帐", "客史档案", "协议单位", "会员", "外部会员"};
const QString kFolioClasses = QStringLiteral("('F','G','H','D')");
const QString kNoCard = QStringLiteral("未读到有效的会员卡!");
const QString kLookupFailed = QStringLiteral("会员卡信息查询失败,请重试读卡按钮读卡或者检查接口设置!");

QString field(const rt::Value& row, const char* name) { return widgets::fieldText(row, QString::fromLatin1(name)); }

std::shared_ptr<widgets::AppPageList> resultListOf(const ruvo::ComponentClass* cell)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cell);
    l->setColumns(1);
    l->setRows(SettingViewPmsInforQuery::ROWS);
    l->setDisplayItemRendererFull(true);
    l->setDataProvider(rt::Array::make());
    return l;
}

// New rows in a list, none of them chosen.
void fill(widgets::AppPageList& list, const std::shared_ptr<rt::Array>& rows)
{
    list.setDataProvider(rows);
    list.setSelectedIndex(-1);
    list.setSelectedIndices({});
}

// Both card kinds share the card input, the card list and the card detail; they differ in the
// search call, and automatic reads run for Card only.
bool isCardKind(int kind)
{
    return kind == SettingViewPmsInforQuery::Card || kind == SettingViewPmsInforQuery::OuterCard;
}

// Taken from the business date, not the computer's clock. It is both the default year and the
// latest one searchYearClick accepts.
int businessYear() { return UserManager::bizDate().date().year(); }

} // namespace

SettingViewPmsInforQuery::SettingViewPmsInforQuery() : m_rows(rt::Array::make())
{
    setWidth(884);
    setHeight(700);
    // the interval the workstation set at login; one that is no number or
    // not above 0 reads every two seconds
    const rt::Decimal seconds = rt::Decimal::parse(LoadConfig::isAutoIntervalPmsInfo);
    // A setting of "1.5" gives 1500 ms, and "0" gives 2000. It is read once here, so a later
    // change of the setting does not reach this page's timer.
    const double ms = seconds.isNaN() || seconds.sign() <= 0 ? 2000 : seconds.toDouble() * 1000;
    m_timer = std::make_shared<rt::Timer>(ms, 0);
    std::weak_ptr<int> alive = m_alive;
    m_timer->addEventListener(QStringLiteral("timer"), [this, alive](rt::Event&) {
        if (!alive.expired())
            autoReadCard();
    });
    // The dispatcher is shared by the application, so the handle is kept for the destructor to
    // remove this listener.
    m_logout = AppEventDispatcher::getInstance().addEventListener(model::AppEvent::APP_LOGOUT, [this, alive](rt::Event&) {
        if (!alive.expired())
            stopTimer();
    });
    // The frame is looked for when the page is shown, because the page has no parent yet while it
    // is being constructed.
    addEventListener(widgets::VIEW_SHOW, [this](rt::Event&) {
        attachFrame();
        startTimer();
    });
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event&) { stopTimer(); });
}

SettingViewPmsInforQuery::~SettingViewPmsInforQuery()
{
    if (m_timer)
        m_timer->stop();
    AppEventDispatcher::getInstance().removeEventListener(model::AppEvent::APP_LOGOUT, m_logout);
}

void SettingViewPmsInforQuery::createChildren()
{
    ruvo::UIComponent::createChildren();
    auto kinds = rt::Array::make();
    for (const char* k : kKinds) {
        // Each caption is wrapped in an object because the list reads its text through the label
        // field "descript".
        auto o = rt::Object::make();
        o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(k)));
        kinds->push(rt::Value(o));
    }
    m_kinds = rt::make<widgets::AppPageList>();
    m_kinds->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer>());
    m_kinds->setLabelField(QStringLiteral("descript"));
    m_kinds->setRows(1);
    m_kinds->setColumns(int(std::size(kKinds)));
    m_kinds->setGap(6);
    m_kinds->setDataProvider(kinds);
    // Selected before the listener is attached, because the handler needs inputs and lists that do
    // not exist yet. The first kind is shown by the direct call at the end instead.
    m_kinds->setSelectedIndex(Folio);
    m_kinds->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { listList_changed(); });
    addChild(m_kinds);

    // Enter and the icon lead to the same getData in both inputs, which picks the visible one by
    // kind.
    const auto onEnter = [this](rt::Event& e) {
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == rt::Keyboard::ENTER)
            getData();
    };
    m_key = rt::make<widgets::ModeSearchTextInput>();
    m_key->setLabel(QStringLiteral("关键字:"));
    m_key->setUseSoftKeyBoard(false);
    m_key->addEventListener(rt::KeyboardEvent::KEY_DOWN, onEnter);
    m_key->addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { getData(); });
    addChild(m_key);
    m_card = rt::make<widgets::ModeSearchTextInputForRead>();
    m_card->setLabel(QStringLiteral("关键字:"));
    m_card->setUseSoftKeyBoard(false);
    m_card->addEventListener(rt::KeyboardEvent::KEY_DOWN, onEnter);
    m_card->addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { getData(); });
    m_card->addEventListener(widgets::ModeSearchTextInputForRead::VIP_CARD_READ_CLICK,
                             [this](rt::Event&) { readCardClick(); });
    m_card->setVisible(false);
    addChild(m_card);

    m_resultHeader = rt::make<PmsQuearyHeaderRenderer>();
    m_gusHeader = rt::make<PmsQuearyGuestHeaderRenderer>();
    m_cardHeader = rt::make<PmsQuearyCardHeaderRenderer>();
    m_result = resultListOf(ruvo::ComponentClass::of<PmsQuearyRenderer>());
    m_gus = resultListOf(ruvo::ComponentClass::of<PmsQuearyGuestRenderer>());
    m_cards = resultListOf(ruvo::ComponentClass::of<PmsQuearyCardRenderer>());
    m_result->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { resultRowChosen(); });
    m_gus->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { gusRowChosen(); });
    m_cards->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { cardRowChosen(); });
    for (const auto& h : {m_resultHeader, m_gusHeader, m_cardHeader})
        addChild(h);
    for (const auto& l : {m_result, m_gus, m_cards})
        addChild(l);

    m_pager = rt::make<widgets::PageBar>();
    addChild(m_pager);

    m_detail = rt::make<PmsQueryDetail>();
    addChild(m_detail);
    // These accessors return children that PmsQueryDetail makes in its own createChildren, so the
    // area has to be added before they are used.
    m_detail->relationList()->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { relationRowChosen(); });
    m_detail->moreButton()->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { moreClick(); });
    m_detail->yearButton()->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { searchYearClick(); });
    // Must come last, since showKind uses all the children made above.
    showKind(Folio);
}

// Stacks the page from the top: kinds at 10, input at 62, header at 110, list at 145, then the
// pager and the detail area. The two inputs, the three headers and the three lists share their
// places, and showKind leaves one of each visible. The detail area gets the height that is left,
// never less than 0.
void SettingViewPmsInforQuery::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width() - 2 * kPad;
    double y = kPad;
    m_kinds->setX(kPad), m_kinds->setY(y), m_kinds->setWidth(std::min(w, 660.0)), m_kinds->setHeight(kKindH);
    y += kKindH + 8;
    for (auto* in : {static_cast<ruvo::UIComponent*>(m_key.get()), static_cast<ruvo::UIComponent*>(m_card.get())}) {
        in->setX(kPad), in->setY(y), in->setWidth(std::min(w, 520.0)), in->setHeight(kInputH);
    }
    y += kInputH + 8;
    for (auto* h : {m_resultHeader.get(), m_gusHeader.get(), m_cardHeader.get()})
        h->setX(kPad), h->setY(y), h->setWidth(w), h->setHeight(kHeaderH);
    y += kHeaderH;
    for (auto* l : {m_result.get(), m_gus.get(), m_cards.get()})
        l->setX(kPad), l->setY(y), l->setWidth(w), l->setHeight(ROWS * kRowH);
    y += ROWS * kRowH + 4;
    m_pager->setX(kPad), m_pager->setY(y), m_pager->setWidth(260), m_pager->setHeight(kBarH);
    y += kBarH + 6;
    m_detail->setX(kPad), m_detail->setY(y), m_detail->setWidth(w);
    m_detail->setHeight(std::max(0.0, height() - y - kPad));
}

// Gives -1 when the bar does not exist yet or has no valid choice. Callers take that as "do
// nothing".
int SettingViewPmsInforQuery::kind() const
{
    const int i = m_kinds ? m_kinds->selectedIndex() : -1;
    return i >= 0 && i < int(std::size(kKinds)) ? i : -1;
}

// Six kinds share three lists, so a list alone does not tell the kind; the row handlers ask kind()
// as well. No kind gives null.
widgets::AppPageList* SettingViewPmsInforQuery::listOfKind(int k) const
{
    switch (k) {
    case Folio:
    case Ar:
        return m_result.get();
    case Guest:
    case Company:
        return m_gus.get();
    case Card:
    case OuterCard:
        return m_cards.get();
    default:
        return nullptr;
    }
}

// Only notes the rows and asks for a commit. Of several calls before one commit the last wins,
// including its `chooseSingle`, and null counts as an empty list.
void SettingViewPmsInforQuery::setCurrentRows(const std::shared_ptr<rt::Array>& rows, bool chooseSingle)
{
    m_rows = rows ? rows : rt::Array::make();
    m_rowsPending = true;
    m_chooseSingle = chooseSingle;
    invalidateProperties();
}

void SettingViewPmsInforQuery::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (!m_rowsPending)
        return;
    m_rowsPending = false;
    // The flag is read and cleared in one step, so it serves one answer and cannot choose a row
    // for a later one.
    const bool chooseSingle = std::exchange(m_chooseSingle, false);
    auto* list = listOfKind(kind());
    if (!list)
        return;
    // a new answer leaves nothing chosen: the rows standing at the old
    // position are not the row the operator chose
    fill(*list, m_rows);
    if (chooseSingle && m_rows->length() == 1 && list == m_cards.get()) {
        // The row is selected before writeCard, which may call getCardYearSaleInfo, and that reads
        // the card from the list's selection. Without the selection the yearly lookup would return
        // at once.
        list->setSelectedIndex(0);
        writeCard(m_rows->at(0));
    }
}

// ---------------------------------------------------------------- kinds

void SettingViewPmsInforQuery::listList_changed()
{
    const int k = kind();
    if (k < 0)
        return;   // the click left no kind: everything stays as it is
    showKind(k);
}

// Starts a kind from nothing: rows, page, inputs, chosen card and detail fields are all reset.
void SettingViewPmsInforQuery::showKind(int k)
{
    m_rows = rt::Array::make();
    // Drops an answer that still waits for a commit; it belongs to the kind being left and would
    // otherwise land in the new kind's list.
    m_rowsPending = false;
    // All three lists are emptied, not just the visible one, so a hidden list does not come back
    // with old rows.
    for (auto* l : {m_result.get(), m_gus.get(), m_cards.get()}) {
        fill(*l, rt::Array::make());
        l->setCurrentPage(1);
    }
    const bool folios = k == Folio || k == Ar, guests = k == Guest || k == Company, cards = isCardKind(k);
    m_resultHeader->setVisible(folios);
    m_result->setVisible(folios);
    m_gusHeader->setVisible(guests);
    m_gus->setVisible(guests);
    m_cardHeader->setVisible(cards);
    m_cards->setVisible(cards);
    // One page bar serves the three lists and has to follow the visible one.
    m_pager->setPageList(folios ? m_result : guests ? m_gus : m_cards);
    m_key->setVisible(!cards);
    m_card->setVisible(cards);
    m_key->setText(QString());
    m_card->setText(QString());
    m_chosenCard = rt::Value();
    switch (k) {
    case Folio: m_detail->build(PmsQueryDetail::Kind::Folio); break;
    case Ar: m_detail->build(PmsQueryDetail::Kind::Ar); break;
    case Guest: m_detail->build(PmsQueryDetail::Kind::Guest); break;
    case Company: m_detail->build(PmsQueryDetail::Kind::Company); break;
    default:
        m_detail->build(PmsQueryDetail::Kind::Card);
        // Set after build, which clears the year input. writeCard uses this year for its first
        // yearly lookup.
        m_detail->yearInput()->setText(QString::number(businessYear()));
        break;
    }
}

// ---------------------------------------------------------------- search

void SettingViewPmsInforQuery::getData()
{
    const int k = kind();
    if (k < 0)
        return;
    // The hidden input is always empty after showKind, so the text must come from the one that
    // belongs to the kind.
    const QString key = isCardKind(k) ? m_card->text() : m_key->text();
    if (key.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入要查询的关键字！"), QStringLiteral("提示"));
        return;
    }
    search(key);
}

void SettingViewPmsInforQuery::search(const QString& key)
{
    // One handler serves every kind, as each lookup is expected to answer with a list of rows.
    // Without a valid kind nothing is sent.
    std::weak_ptr<int> alive = m_alive;
    const auto answered = [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            searchAnswered(e.result());
    };
    switch (kind()) {
    case Folio: PosMasterFacade::getFoFkList(key, kFolioClasses, answered); break;
    case Ar: PosMasterFacade::getArFkList(key, answered); break;
    case Guest: PosMasterFacade::getGuestFkList(key, answered); break;
    case Company: PosMasterFacade::getCompanyFkList(key, answered); break;
    case Card: PosMasterFacade::getCardFkList(key, answered); break;
    case OuterCard:
        // For outer cards the system option decides the lookup: "PYRN" uses a call of its own, any
        // other value the same call as for ordinary cards.
        if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("member"), QStringLiteral("interface_mod")) ==
            QLatin1String("PYRN"))
            PosMasterFacade::getCardPyrnList(key, QString(""), QStringLiteral("F"), answered);
        else
            PosMasterFacade::getCardFkList(key, answered);
        break;
    default:
        break;
    }
}

// An empty list is still an answer: it replaces the rows and leaves the page blank.
void SettingViewPmsInforQuery::searchAnswered(const rt::Value& answer)
{
    // an answer without a list leaves the rows as they are
    if (auto rows = answer.asArray())
        setCurrentRows(rows);
}

// ---------------------------------------------------------------- rows

void SettingViewPmsInforQuery::resultRowChosen()
{
    const rt::Value row = m_result->selectedItem();
    // A change that leaves no real row chosen keeps the detail area as it is.
    if (m_result->selectedIndex() < 0 || !row.isObject())
        return;
    std::weak_ptr<int> alive = m_alive;
    const QString accnt = field(row, "accnt");
    // Folios and AR accounts share this list but have different fields in the detail area, so the
    // kind decides which captions are written.
    if (kind() == Ar) {
        m_detail->setField(QStringLiteral("账户名称:"), field(row, "name"));
        m_detail->setField(QStringLiteral("账号:"), accnt);
        m_detail->setField(QStringLiteral("余额:"), field(row, "amount"));
        m_detail->setField(QStringLiteral("信用:"), field(row, "credit"));
        m_detail->setField(QStringLiteral("备注信息:"), field(row, "remark"));
        // the signers of the account chosen before never stand beside this one
        fill(*m_detail->signList(), rt::Array::make());
        PosMasterFacade::getArGuestList(accnt, QStringLiteral("GUEST_AR"), [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            auto rows = e.result().asArray();
            fill(*m_detail->signList(), rows ? rows : rt::Array::make());
            m_detail->signList()->setCurrentPage(1);
        });
        return;
    }
    if (kind() != Folio)
        return;
    m_detail->setField(QStringLiteral("账号:"), accnt);
    m_detail->setField(QStringLiteral("房号:"), field(row, "rmno"));
    m_detail->setField(QStringLiteral("账户名称:"), field(row, "name"));
    m_detail->setField(QStringLiteral("余额:"), field(row, "amount"));
    m_detail->setField(QStringLiteral("信用:"), field(row, "credit"));
    m_detail->setField(QStringLiteral("备注信息:"), field(row, "remark"));
    m_detail->setField(QStringLiteral("结账提醒:"), field(row, "coMsg"));
    // Emptied before the lookup, so the folios linked to the row chosen before are gone while the
    // answer is awaited, and stay gone if it fails.
    fill(*m_detail->relationList(), rt::Array::make());
    PosMasterFacade::getPosFoFkLinkByGuestIdDto(
        accnt,
        [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            if (auto rows = e.result().asArray()) {
                fill(*m_detail->relationList(), rows);
                m_detail->relationList()->setCurrentPage(1);
            }
        },
        // a failed lookup of the linked folios leaves the list empty
        [](rt::FaultEvent*) {});
}

// Writes a linked folio over the main fields but reloads neither the linked list nor the main
// selection. The operator can therefore step through the linked folios one after another.
void SettingViewPmsInforQuery::relationRowChosen()
{
    auto* l = m_detail->relationList();
    const rt::Value row = l->selectedItem();
    if (l->selectedIndex() < 0 || !row.isObject())
        return;
    m_detail->setField(QStringLiteral("账号:"), field(row, "accnt"));
    m_detail->setField(QStringLiteral("账户名称:"), field(row, "name"));
    m_detail->setField(QStringLiteral("房号:"), field(row, "rmno"));
    m_detail->setField(QStringLiteral("余额:"), field(row, "amount"));
    m_detail->setField(QStringLiteral("信用:"), field(row, "credit"));
    m_detail->setField(QStringLiteral("备注信息:"), field(row, "remark"));
    m_detail->setField(QStringLiteral("结账提醒:"), field(row, "coMsg"));
}

void SettingViewPmsInforQuery::gusRowChosen()
{
    const rt::Value row = m_gus->selectedItem();
    if (m_gus->selectedIndex() < 0 || !row.isObject())
        return;
    // the fields a row has no value for are cleared, so nothing of the row
    // chosen before stays beside this one
    m_detail->setField(QStringLiteral("账户名称:"), field(row, "name"));
    // Companies and guests share this list and the name field above; the rest of the captions
    // belong to one of the two.
    if (kind() == Company) {
        // A posMode of "A" described as "Half" shows "[A]Half"; without a posMode the field is
        // empty.
        m_detail->setField(QStringLiteral("折扣模式:"),
                           pmsquery::coded(row, QStringLiteral("posMode"), QStringLiteral("posModeDescript")));
        m_detail->setField(QStringLiteral("销售员:"),
                           pmsquery::coded(row, QStringLiteral("saldid"), QStringLiteral("salesdescript")));
        m_detail->setField(QStringLiteral("备注信息:"), field(row, "remark"));
        return;
    }
    if (kind() != Guest)
        return;
    // A row without a sex, or with any code but "1" and "2", shows "未知".
    const QString sex = field(row, "sex");
    m_detail->setField(QStringLiteral("性别:"), sex == QLatin1String("1")   ? QStringLiteral("男性")
                                               : sex == QLatin1String("2") ? QStringLiteral("女性")
                                                                           : QStringLiteral("未知"));
    const rt::Value birth = row.get(QStringLiteral("birth"));
    m_detail->setField(QStringLiteral("生日:"), DateUtils::format(birth, DateUtils::dateformat));
    m_detail->setField(QStringLiteral("联系方式:"), field(row, "mobil"));
    m_detail->setField(QStringLiteral("城市:"), field(row, "city"));
    m_detail->setField(QStringLiteral("单位:"), field(row, "companyName"));
    m_detail->setField(QStringLiteral("餐饮喜好:"), field(row, "prefer"));
}

void SettingViewPmsInforQuery::cardRowChosen()
{
    const rt::Value row = m_cards->selectedItem();
    if (m_cards->selectedIndex() < 0 || !row.isObject())
        return;
    writeCard(row);
}

// Fills the card fields from a row chosen by hand or by an automatic read. The row must already be
// selected in m_cards, because the yearly lookup takes its card from there.
void SettingViewPmsInforQuery::writeCard(const rt::Value& card)
{
    m_chosenCard = card;
    // The input takes over the card's number, so pressing Enter next searches for this card.
    m_card->setText(field(card, "cardNo"));
    m_detail->setField(QStringLiteral("卡号:"), field(card, "cardNo"));
    m_detail->setField(QStringLiteral("账户名称:"), field(card, "cardDescript"));
    m_detail->setField(QStringLiteral("折扣模式:"), pmsquery::coded(card, QStringLiteral("posMode")));
    m_detail->setField(QStringLiteral("销售员:"),
                       pmsquery::coded(card, QStringLiteral("saldid"), QStringLiteral("salesdescript")));
    // Unlike pmsquery::coded, this writes the brackets even around an empty code, so a card
    // without a type and description shows "[]".
    m_detail->setField(QStringLiteral("会员计划:"),
                       QLatin1Char('[') + field(card, "cardType") + QLatin1Char(']') + field(card, "cardTypeDes"));
    m_detail->setField(QStringLiteral("会员等级:"),
                       QLatin1Char('[') + field(card, "cardLevel") + QLatin1Char(']') + field(card, "cardLevelDes"));
    m_detail->setField(QStringLiteral("餐饮喜好:"), field(card, "remark"));
    // Yearly figures exist for this card type only. The group is not shown here but when the
    // answer arrives; for other types it is hidden at once.
    if (field(card, "cardType") == QLatin1String("QCCARD"))
        getCardYearSaleInfo(m_detail->yearInput()->text());
    else
        m_detail->showYear(false);
}

// ---------------------------------------------------------------- yearly sales

void SettingViewPmsInforQuery::getCardYearSaleInfo(const QString& year)
{
    // The list is asked, not m_chosenCard, so the lookup always concerns the row now selected.
    const rt::Value card = isCardKind(kind()) ? m_cards->selectedItem() : rt::Value();
    if (year.isEmpty() || m_cards->selectedIndex() < 0 || !card.isObject() ||
        field(card, "cardType") != QLatin1String("QCCARD"))
        return;
    // The two arrays pair by position: fbChargeTtl goes to "账户总额:" and so on. The captions must
    // equal those PmsQueryDetail builds, or setField drops the figures.
    static const char* const names[] = {"fbChargeTtl", "fbCharge", "fbChargesurplus"};
    static const char* const captions[] = {"账户总额:", "年度餐饮消费:", "年度剩余可消费:"};
    // the figures of the card shown before go first: a lookup that fails
    // leaves them empty, never another card's
    for (const char* caption : captions)
        m_detail->setField(QString::fromUtf8(caption), QString());
    std::weak_ptr<int> alive = m_alive;
    // Kept by value for the comparison in the callback, because the operator can choose another
    // card while the lookup runs.
    const QString cardId = field(card, "cardId");
    PosMasterFacade::getCardYearSaleInfo(cardId, year, [this, alive, cardId](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // an answer for a card no longer chosen is not this card's
        const rt::Value now = isCardKind(kind()) ? m_cards->selectedItem() : rt::Value();
        if (!now.isObject() || field(now, "cardId") != cardId)
            return;
        const rt::Value r = e.result();
        // An answer that is no object writes "0" into the three totals but does not bring up a
        // group that is still hidden.
        for (int i = 0; i < 3; ++i)
            m_detail->setField(QString::fromUtf8(captions[i]),
                               r.isObject() ? field(r, names[i]) : QStringLiteral("0"));
        if (r.isObject())
            m_detail->showYear(true);
    });
}

// Checks the typed year before any lookup. Empty text is turned away by getCardYearSaleInfo
// itself.
void SettingViewPmsInforQuery::searchYearClick()
{
    const QString text = m_detail->yearInput()->text();
    const double year = rt::Value(text).toNumber();
    if (std::isnan(year)) {
        widgets::CusAlert::show(QStringLiteral("请输入正确年份!"), QStringLiteral("输入提示"));
        return;
    }
    // With a business date in 2024, 2025 is refused while 2024 and earlier years pass.
    if (year > businessYear()) {
        widgets::CusAlert::show(QStringLiteral("查询年份不能晚于当前营业年份!"), QStringLiteral("输入提示"));
        return;
    }
    // The text goes on as typed; the number served for the checks alone.
    getCardYearSaleInfo(text);
}

// ---------------------------------------------------------------- specials

void SettingViewPmsInforQuery::moreClick()
{
    const rt::Value row = m_gus->selectedItem();
    // The button is visible for guests only, yet the kind is checked again, because the row is
    // read from a list that companies use too.
    if (kind() != Guest || m_gus->selectedIndex() < 0 || !row.isObject()) {
        widgets::CusAlert::show(QStringLiteral("请选择一条记录!"), QStringLiteral("信息提醒"));
        return;
    }
    auto popUp = ScreenRegistry::makePopUp(SPECIALS_POPUP);
    // The pop-up is reached through its interface and by field names alone. These names must match
    // the ones its setOpenerField knows.
    auto* fields = dynamic_cast<IOpenerFields*>(popUp.get());
    // Also true when no pop-up was made; only one that exists but lacks the interface is traced.
    if (!fields) {
        if (popUp)
            rt::trace(QStringLiteral("%1 takes no opener fields").arg(SPECIALS_POPUP));
        return;
    }
    fields->setOpenerField(QStringLiteral("guestId"), rt::Value(field(row, "accnt")));
    fields->setOpenerField(QStringLiteral("guestName"), rt::Value(field(row, "name")));
    fields->setOpenerField(QStringLiteral("gustInfo"), row);
    // Runs after the three fields, because initPage reads the guest's name and id straight away.
    fields->runOpenerOperation(QStringLiteral("initPage"));
    // over the settings frame, centred on it
    attachFrame();
    ruvo::PopUpManager::addPopUp(popUp, m_frame, true, false);
    ruvo::PopUpManager::centerPopUp(popUp.get());
}

// ---------------------------------------------------------------- card reads

void SettingViewPmsInforQuery::readCardClick()
{
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandle::readPhysicCard([this, alive](const QString& number) {
        if (alive.expired())
            return;
        // An empty number is written too, which clears what the input held before.
        m_card->setText(number);
        // The kind is checked again because the operator may have left the card kinds while the
        // reader was busy.
        if (!number.isEmpty() && isCardKind(kind()))
            search(number);
    });
}

// The box counts as open only while it stands on the stage. The weak pointer does not keep a
// closed box alive, and one that still exists off the stage does not block the reads.
bool SettingViewPmsInforQuery::autoBoxOpen() const
{
    const auto box = m_autoBox.lock();
    return box && box->stage();
}

void SettingViewPmsInforQuery::autoReadCard()
{
    // one box of the automatic read at a time: the operator answers it first
    if (autoBoxOpen())
        return;
    // Checked at each tick, not when the timer starts. The timer runs on under other kinds, and a
    // change to Card takes effect at the next tick.
    if (LoadConfig::isAutoControlPmsInfo != QLatin1String("T") || kind() != Card)
        return;
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandleAuto::readPhysicCard([this, alive](const QString& text) {
        if (!alive.expired())
            readSuccessAuto(text);
    });
}

void SettingViewPmsInforQuery::readSuccessAuto(const QString& cardText)
{
    if (cardText.isEmpty()) {
        // Remembering the box holds back the following ticks until it is closed; otherwise every
        // empty read would open another.
        m_autoBox = widgets::CusAlert::show(kNoCard);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getCardFkWithPccodeList(
        cardText + QStringLiteral("##"), QString(""),
        [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // A single match is chosen and written out at once. With several, the list is filled
            // and the operator chooses.
            if (auto rows = e.result().asArray())
                setCurrentRows(rows, rows->length() == 1);
        },
        [this, alive](rt::FaultEvent*) {
            // Kept like the box for an empty read, so a failing lookup also pauses the automatic
            // reads until it is answered.
            if (!alive.expired())
                m_autoBox = widgets::CusAlert::show(kLookupFailed);
        });
}

// ---------------------------------------------------------------- timer

void SettingViewPmsInforQuery::attachFrame()
{
    // The listeners below are attached once, however often the page is shown.
    if (m_frame)
        return;
    SettingView* frame = nullptr;
    // Climbs to the nearest SettingView above the page. If there is none, m_frame stays unset and
    // the next call tries again.
    for (auto* p = parent(); p && !frame; p = p->parent())
        frame = dynamic_cast<SettingView*>(p);
    if (!frame)
        return;
    m_frame = frame;
    // The frame can outlive the page, so its listeners hold the weak token as well.
    std::weak_ptr<int> alive = m_alive;
    // the frame hidden (another module, or logout) stops the reads; shown
    // again with this page current, they go on
    m_frameHide = frame->addEventListener(widgets::VIEW_HIDE, [this, alive](rt::Event&) {
        if (!alive.expired())
            stopTimer();
    });
    // The frame also comes back with other pages current; the comparison keeps this page from
    // reading cards behind them.
    m_frameShow = frame->addEventListener(widgets::VIEW_SHOW, [this, alive, frame](rt::Event&) {
        if (!alive.expired() && frame->currentPage() == this)
            startTimer();
    });
}

// Both the page and its frame can ask for a start when shown. The check leaves a running timer
// alone, so the second request does not disturb it.
void SettingViewPmsInforQuery::startTimer()
{
    if (m_timer && !m_timer->running())
        m_timer->start();
}

// Ends further ticks only. A read already under way is not called off and still answers through
// its callback.
void SettingViewPmsInforQuery::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}

} // namespace views
