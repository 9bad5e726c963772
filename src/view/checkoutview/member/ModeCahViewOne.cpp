/*
 * Finds a member's coupons by card number and passes the chosen one to ModeCahViewTwo. The number
 * is typed or read into the key row, search() sends it with the payment code's pccode, and
 * showRows fills the list from the answer. Selecting a row writes its holder and dates to the
 * checkout's info panel, which lies outside this view and is therefore hidden again before
 * leaving. Answers from the reader and the server look at m_alive first, since they may arrive
 * after the view is gone.
 */
#include "view/checkoutview/member/ModeCahViewOne.h"

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/FillGroup.h"
#include "component/ModeSearchTextInput.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "posInterface/ReadCardHandle.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "shell/ScreenRegistry.h"
#include "util/DateUtils.h"
#include "util/cache/SysOptionUtil.h"
#include "view/checkoutview/CheckOutFormFields.h"
#include "view/checkoutview/IPmsAddPanel.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/member/CahListHeaderRenderer.h"
#include "view/checkoutview/member/CahListRenderer.h"
#include "view/checkoutview/member/ModeCahViewTwo.h"
#include "view/checkoutview/member/PageRows.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
constexpr unsigned kEnter = 13;
constexpr double kPad = 10;
constexpr double kRowHeight = 40;
constexpr double kCellHeight = 35;
constexpr int kRows = 5;
constexpr double kPagerHeight = 30;

QString textOf(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// A coupon date as the info panel shows it.
QString shownDate(const rt::Value& v)
{
    if (v.isNullOrUndefined())
        return QString();
    return DateUtils::format(v, QStringLiteral("YYYY-MM-DD JJ:NN:SS"));
}

// Null when pmsAdd() gives nothing or something that is no IPmsAddPanel, so callers test the
// result before writing facts.
IPmsAddPanel* panel() { return dynamic_cast<IPmsAddPanel*>(OrderViewCheckOutView::pmsAdd()); }

} // namespace

ModeCahViewOne::ModeCahViewOne() { addCheckOutFields(m_opener, *this); }
ModeCahViewOne::~ModeCahViewOne() = default;

void ModeCahViewOne::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_key = rt::make<widgets::ModeSearchTextInputForRead>();
    m_key->setLabel(QStringLiteral("关键字:"));
    m_key->setHeight(kRowHeight);
    m_key->addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { search(); });
    m_key->addEventListener(widgets::ModeSearchTextInputForRead::VIP_CARD_READ_CLICK,
                            [this](rt::Event&) { readCard(); });
    m_key->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        const auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (!key || key->keyCode != kEnter)
            return;
        // Enter on an empty key answers with NO_KEY. The search icon goes straight to search(),
        // whose own check answers with NO_CARD.
        if (m_key->text().isEmpty()) {
            widgets::CusAlert::show(NO_KEY, kTitle);
            return;
        }
        search();
    });
    addChild(m_key);
    m_header = rt::make<CahListHeaderRenderer>();
    m_header->setHeight(kCellHeight);
    addChild(m_header);
    m_list = makeRowList(ruvo::ComponentClass::of<CahListRenderer>(), kRows, [this] { selectionChange(); });
    addChild(m_list);
    m_pager = makePageBar(m_list);
    addChild(m_pager);
    m_ok = makeOkButton([this] { confirm(); });
    m_ok->setWidth(120);
    m_ok->setHeight(40);
    addChild(m_ok);
}

void ModeCahViewOne::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width() - 2 * kPad;
    double y = kPad;
    m_key->setX(kPad);
    m_key->setY(y);
    m_key->setWidth(w);
    y += kRowHeight + kPad;
    // The header starts at y = 10 + 40 + 10 = 60. The y that comes back is taken as the top of the
    // page bar, so the button sits 30 + 10 = 40 below it.
    y = placeRowList(*m_header, *m_list, *m_pager, kPad, y, w, {kCellHeight, kCellHeight, kRows, 4, 0, kPagerHeight});
    y += kPagerHeight + kPad;
    // Centres the button in the padded width: at a view width of 520, w is 500 and a button 120
    // wide starts at 10 + 380 / 2 = 200.
    m_ok->setX(kPad + (w - m_ok->width()) / 2);
    m_ok->setY(y);
}

bool ModeCahViewOne::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void ModeCahViewOne::initPage()
{
    // m_key and m_list exist only once createChildren has run, so the children have to be built
    // before the lines below use them.
    initialize();
    m_key->setText(QString(""));
    // The text goes to the row and also to its inner field when there is one; readCard writes both
    // in the same way.
    if (m_key->textinput)
        m_key->textinput->setText(QString(""));
    m_key->setFocus();
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rt::Array::make());
    // With this option at "F" the key cannot be typed and comes from the card reader. Another
    // value leaves the field as it was.
    if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("cardno_input_arrow")) ==
        QLatin1String("F"))
        m_key->setEditable(false);
}

void ModeCahViewOne::readCard()
{
    // The callback holds a bare this. m_alive is owned by the view alone, so an expired copy means
    // the view has been destroyed and no member may be touched.
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandle::readPhysicCard([this, alive](const QString& card) {
        if (alive.expired())
            return;
        m_key->setText(card);
        if (m_key->textinput)
            m_key->textinput->setText(card);
        // A read without a card number empties the key but starts no search, which spares the user
        // the NO_CARD alert.
        if (!card.isEmpty())
            search();
    });
}

void ModeCahViewOne::search()
{
    const QString key = m_key->text();
    if (key.isEmpty()) {
        widgets::CusAlert::show(NO_CARD, kTitle);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getCahFkList(key, m_pm ? m_pm->pccode() : QString(""), [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            showRows(e.result());
    });
}

void ModeCahViewOne::showRows(const rt::Value& answer)
{
    showObjectRows(m_list.get(), answer);
    // New rows make the details of the earlier coupon stale, so they stay hidden until a coupon is
    // selected.
    showInfo(false);
}

void ModeCahViewOne::selectionChange()
{
    const rt::Value row = m_list->selectedItem();
    if (!row.asObject()) {
        // An index that points at no record is taken back to -1. The test stops a second round: if
        // that change calls this method again, the index is already -1 and is not set once more.
        if (m_list->selectedIndex() >= 0)
            m_list->setSelectedIndex(-1);
        showInfo(false);
        return;
    }
    // The facts are written before the group is shown, so it does not open with the previous
    // coupon's data. Some names differ from the row's: validFromDate feeds beginDate and cardName
    // feeds descript.
    if (auto* p = panel()) {
        p->setFact(QStringLiteral("beginDate"), shownDate(row.get(QStringLiteral("validFromDate"))));
        p->setFact(QStringLiteral("endDate"), shownDate(row.get(QStringLiteral("validToDate"))));
        p->setFact(QStringLiteral("cardNo"), textOf(row.get(QStringLiteral("cardNo"))));
        p->setFact(QStringLiteral("descript"), textOf(row.get(QStringLiteral("cardName"))));
        p->setFact(QStringLiteral("mobile"), textOf(row.get(QStringLiteral("mobile"))));
    }
    showInfo(true);
}

void ModeCahViewOne::showInfo(bool shown)
{
    if (auto* group = OrderViewCheckOutView::fillGroup1())
        group->setVisible(shown);
}

void ModeCahViewOne::confirm()
{
    const rt::Value row = m_list->selectedItem();
    if (!row.asObject())
        return;
    showInfo(false);
    auto* nav = dynamic_cast<widgets::AppViewNavigator*>(parent());
    const auto* cls = ScreenRegistry::find(QStringLiteral("ModeCahViewTwo"));
    // next stays null when the parent is no navigator, the class is not registered, or show()
    // gives another type; then nothing is handed over.
    auto* next = nav && cls ? dynamic_cast<ModeCahViewTwo*>(nav->show(cls)) : nullptr;
    if (next) {
        next->setAccnt(m_accnt);
        next->setAccnts(m_accnts);
        next->setAmount(m_amount);
        next->setTableNo(m_tableNo);
        next->setPm(m_pm);
        next->setCouponNo(textOf(row.get(QStringLiteral("couponNo"))));
        next->setTa(m_ta);
        // presentValue becomes the ceiling that ModeCahViewTwo::doOk holds the amount to, while
        // couponNo and cardNo go into its posting.
        next->setPresentValue(textOf(row.get(QStringLiteral("presentValue"))));
        next->setCardNo(textOf(row.get(QStringLiteral("cardNo"))));
    }
    // The selection is dropped even when no next step came up. After a return from the posting
    // page, confirm() does nothing until a coupon is chosen again.
    m_list->setSelectedIndex(-1);
}

} // namespace views
