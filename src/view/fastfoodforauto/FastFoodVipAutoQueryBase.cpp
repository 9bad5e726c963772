/*
 * Looks up member cards and hands the confirmed one to the host as events. Typed keys, the two
 * buttons and card reads all meet in lookUp, whose answer fills the list; a single hit or the
 * operator's pick then goes through selectionChanged to the question and on to change. cardNoNow
 * is the card on show and cardNoOld the last one confirmed or handed in, and the question comes
 * only while they differ. Work that runs later holds a weak copy of m_alive and does nothing once
 * the panel has gone.
 */
#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"

#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "event/QueryViewEvent.h"
#include "posInterface/ReadCardHandle.h"
#include "renderer/QueryViewRenderer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "util/cache/SysOptionUtil.h"

namespace views {

namespace {

// A missing or null property becomes an empty string, so neither the labels nor the event ever get
// the text of a null.
QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

// The order must match the texts array in showDetails, which is indexed by position. A sixth label
// here needs a sixth text there, or the loop reads past the array. The captions are also the keys
// detailText compares with.
const char* const kDetailLabels[] = {"会员计划:", "会员等级:", "积分余额:", "储值余额:", "备注信息:"};

} // namespace

FastFoodVipAutoQueryBase::~FastFoodVipAutoQueryBase() = default;

void FastFoodVipAutoQueryBase::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_key = rt::make<widgets::TitleTextInput>();
    m_key->setLabel(QStringLiteral("关键词："));
    m_key->setTitleWidth(70);
    m_key->setUseSoftKeyBoard(false);
    m_key->setX(10);
    m_key->setY(10);
    m_key->setHeight(34);
    // a keyword is only read from a card when the hotel says so
    if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("cardno_input_arrow")) ==
        QLatin1String("F"))
        m_key->setEditable(false);
    m_key->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { enterKey(); });
    addChild(m_key);
    m_query = rt::make<widgets::YesButton>();
    m_query->setLabel(QStringLiteral("查询"));
    m_read = rt::make<widgets::YesButton>();
    m_read->setLabel(QStringLiteral("读卡"));
    for (const auto& b : {m_query, m_read}) {
        b->setY(8);
        b->setWidth(70);
        b->setHeight(36);
        addChild(b);
    }
    // With an empty keyword the button does nothing, while Enter shows a message.
    m_query->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (!m_key->text().isEmpty())
            lookUp(m_key->text(), false);
    });
    m_read->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { readCard(); });

    // Five rows of 24 starting at 54 leave y at 174. The header then sits at 178 and, being 30
    // high, ends at 208, where the list begins.
    double y = 54;
    for (const char* l : kDetailLabels) {
        auto caption = rt::make<ruvo::Label>();
        caption->setText(QString::fromUtf8(l));
        caption->setX(10);
        caption->setY(y);
        caption->setWidth(80);
        caption->setHeight(22);
        addChild(caption);
        auto value = rt::make<ruvo::Label>();
        value->setX(90);
        value->setY(y);
        value->setWidth(300);
        value->setHeight(22);
        addChild(value);
        m_details.emplace_back(QString::fromUtf8(l), value);
        y += 24;
    }

    auto header = rt::make<widgets::QueryViewHeaderRenderer>();
    // searchType is read only here, so a value the host sets after the children are made does not
    // reach the header.
    header->setSearchType(searchType);
    header->setY(y + 4);
    header->setHeight(30);
    m_listHeader = header;
    addChild(m_listHeader);

    m_list = rt::make<ruvo::PageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::QueryViewRenderer>());
    m_list->setColumns(1);
    m_list->setRows(10);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    m_list->setY(y + 34);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { selectionChanged(); });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setWidth(130);
    m_pager->setHeight(32);
    addChild(m_pager);
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            m_key->setFocus();
    });
}

// Lays the row out from the right edge. At a width of 400 the keyword field runs from 10 to 220,
// the query button from 230 to 300 and the read button from 310 to 380. The max calls keep a very
// small panel from giving a child a negative size.
void FastFoodVipAutoQueryBase::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    m_key->setWidth(std::max(0.0, w - 190));
    m_query->setX(w - 170);
    m_read->setX(w - 90);
    m_listHeader->setWidth(w);
    m_list->setWidth(w);
    // The 44 kept free below the list hold the pager. At a height of 600 the list, starting at
    // 208, gets 348 and ends at 556, and the pager starts at 560.
    m_list->setHeight(std::max(0.0, h - m_list->y() - 44));
    m_pager->setX(10);
    m_pager->setY(h - 40);
    auto& g = graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

QString FastFoodVipAutoQueryBase::keyword() const { return m_key ? m_key->text() : QString(); }

// The label must equal the caption in full, colon included; an unknown one gives an empty string.
QString FastFoodVipAutoQueryBase::detailText(const QString& label) const
{
    for (const auto& [l, value] : m_details)
        if (l == label)
            return value->text();
    return QString();
}

void FastFoodVipAutoQueryBase::enterKey()
{
    if (m_key->text().isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入要查询的关键字！"), QStringLiteral("提示"));
        return;
    }
    lookUp(m_key->text(), false);
}

// An empty key is sent too, and the text in the keyword field stays as it was.
void FastFoodVipAutoQueryBase::getData(const QString& key) { lookUp(key, false); }

void FastFoodVipAutoQueryBase::readCard()
{
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandleAuto::readPhysicCard([this, alive](const QString& text) {
        if (!alive.expired())
            cardText(text);
    });
}

void FastFoodVipAutoQueryBase::cardText(const QString& text)
{
    if (text.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("未读到有效的会员卡!"));
        return;
    }
    // The read text is sent with "##" behind it, so "123" goes out as "123##". The true flag lets
    // a single hit replace the keyword with its card number.
    lookUp(text + QStringLiteral("##"), true);
}

void FastFoodVipAutoQueryBase::lookUp(const QString& key, bool fromRead)
{
    // Each lookup takes a new number, and an answer counts only if its number is still the latest.
    // If lookup 1 answers after lookup 2 was sent, m_lookupSeq is already 2 and the late rows are
    // dropped instead of overwriting the newer search.
    const int seq = ++m_lookupSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getCardFkWithPccodeList(
        key, pccode,
        [this, alive, seq, fromRead](rt::ResultEvent& e) {
            if (!alive.expired() && seq == m_lookupSeq)
                answered(e.result(), fromRead);
        },
        [alive](rt::FaultEvent*) {
            if (!alive.expired())
                widgets::CusAlert::show(QStringLiteral("会员卡信息查询失败,请重试读卡按钮读卡或者检查接口设置!"));
        });
}

void FastFoodVipAutoQueryBase::answered(const rt::Value& answer, bool fromRead)
{
    // An answer that is no array is shown as an empty list.
    auto rows = answer.asArray() ? answer.asArray() : rt::Array::make();
    m_list->setDataProvider(rows);
    // Only a single hit is selected by itself; among several rows the operator has to choose.
    if (rows->length() != 1)
        return;
    m_list->setSelectedIndex(0);
    const rt::Value row = rows->at(0);
    cardNoNow = field(row, QStringLiteral("cardNo"));
    if (fromRead)
        m_key->setText(cardNoNow);
    std::weak_ptr<int> alive = m_alive;
    // selectionChanged reads the row back from the list, so it runs on a later pass, after the new
    // rows and the index have been set.
    callLater([this, alive] {
        if (!alive.expired())
            selectionChanged();
    });
}

// Needs the children to exist, since it writes to the list at once. Null rows clear the list.
void FastFoodVipAutoQueryBase::setData(const std::shared_ptr<rt::Array>& rows)
{
    auto list = rows ? rows : rt::Array::make();
    m_list->setDataProvider(list);
    if (list->length() != 1)
        return;
    m_list->setSelectedIndex(0);
    const rt::Value row = list->at(0);
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive, row] {
        if (alive.expired())
            return;
        const QString no = field(row, QStringLiteral("cardNo"));
        // Making both numbers equal is what keeps this card unasked: when selectionChanged meets
        // the same row it finds no difference and stops after the details.
        cardNoOld = cardNoNow = no;
        m_key->setText(no);
        showDetails(row);
    });
}

void FastFoodVipAutoQueryBase::showDetails(const rt::Value& row)
{
    // The last detail depends on guestid: empty gives "主卡#" alone, otherwise "副卡#" is followed by
    // the remark.
    const QString guest = field(row, QStringLiteral("guestid"));
    const QString texts[] = {field(row, QStringLiteral("cardTypeDes")), field(row, QStringLiteral("cardLevelDes")),
                             field(row, QStringLiteral("pointBalance")), field(row, QStringLiteral("amount")),
                             guest.isEmpty() ? QStringLiteral("主卡#")
                                             : QStringLiteral("副卡#") + field(row, QStringLiteral("remark"))};
    for (std::size_t i = 0; i < m_details.size(); ++i)
        m_details[i].second->setText(texts[i]);
}

// Shows the selected card and asks before it replaces the one in use. With cardNoOld "A1" and a
// pick of "B2" the question opens; if it is declined cardNoOld stays "A1", so selecting "B2" again
// asks again.
void FastFoodVipAutoQueryBase::selectionChanged()
{
    const rt::Value row = m_list->selectedItem();
    // Without a selected row there is nothing to show, and the card numbers stay as they are.
    if (!row.isObject())
        return;
    cardNoNow = field(row, QStringLiteral("cardNo"));
    showDetails(row);
    if (cardNoOld == cardNoNow)
        return;
    if (auto* s = stage())
        s->setFocus(nullptr);
    std::weak_ptr<int> alive = m_alive;
    m_question = widgets::CusAlert::show(QStringLiteral("是否替换为新卡结账?"), QStringLiteral("提示"), 4 | 8, nullptr,
                                         [this, alive](ruvo::UIEvent& e) {
                                             // Only the answer 4 goes on to change; any other
                                             // leaves the earlier card in force.
                                             if (!alive.expired() && e.detail == 4)
                                                 change();
                                         });
}

void FastFoodVipAutoQueryBase::change()
{
    // The row is read again here because the list may have changed while the question was open.
    const rt::Value row = m_list->selectedItem();
    if (!row.isObject())
        return;
    // Set before the event goes out, so a host handler that looks at the panel already finds the
    // new card confirmed.
    cardNoOld = cardNoNow;
    auto ev = std::make_shared<model::QueryViewEvent>(CARD_CHANGE);
    ev->accnt = field(row, QStringLiteral("cardNo"));
    ev->descript = field(row, QStringLiteral("cardDescript"));
    ev->objId = field(row, QStringLiteral("cardId"));
    ev->saldid = field(row, QStringLiteral("saldid"));
    ev->salesdescript = field(row, QStringLiteral("salesdescript"));
    ev->posMode = field(row, QStringLiteral("posMode"));
    ev->posModeDescript = field(row, QStringLiteral("posModeDescript"));
    ev->amount = field(row, QStringLiteral("amount"));
    ev->cardLevel = field(row, QStringLiteral("cardLevel"));
    ev->cardType = field(row, QStringLiteral("cardType"));
    ev->cardTypeDes = field(row, QStringLiteral("cardTypeDes"));
    ev->cardLevelDes = field(row, QStringLiteral("cardLevelDes"));
    ev->guestid = field(row, QStringLiteral("guestid"));
    ev->tempCardNo = field(row, QStringLiteral("tempCardNo"));
    // The card goes out before CLOSE, so the host has its data before it is told to close the
    // panel.
    dispatchEvent(ev);
    if (m_question)
        ruvo::PopUpManager::removePopUp(m_question.get());
    // Drops the panel's hold on the question, so a later change does not try to remove the same
    // pop-up.
    m_question.reset();
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
}

} // namespace views
