/*
 * Writes coupons off on the server and lists the write-offs of the business date. A write-off or a
 * cancellation that succeeds goes back through initPage, which fetches the list again instead of
 * patching rows here. m_loaded keeps the last answer and m_shown what is on display; loads and
 * searches both end in show(), which carries the choice over by m_chosenId. The lambdas that take
 * server answers hold a weak reference to m_alive and return at once when the page is gone. The
 * page does not load by itself in createChildren: initPage has to be called after it.
 */
#include "view/tableselectview/pages/TableSelectViewPosCouponView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/PosCouponUserDetail.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/facade/PosPluFacade.h"
#include "shell/ExceptUtil.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "view/PopUpParts.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/CouponColumns.h"
#include "view/tableselectview/pages/PosCouponStaticView.h"
#include "view/tableselectview/pages/RailPageParts.h"
#include "view/tableselectview/pages/ReasonInfoView.h"

namespace views {

namespace {

constexpr double kTabH = 50, kFormH = 56, kHeaderH = 34, kRowH = 34, kBarH = 56;
constexpr unsigned kEnter = 13;

const QString kHint = QStringLiteral("提示");
const QString kNoNumber = QStringLiteral("请输入要核销的票券号！");
const QString kCancelledAlready = QStringLiteral("该券已撤销核销，不能再次撤销！");

// A fault of a call given its own handler, told as the common route tells it.
void showFault(rt::FaultEvent* f)
{
    // The route takes a shared pointer while f is a bare one, so it gets a clone. A null event, or
    // one without a message, is passed over.
    if (f && f->errorMessage())
        ExceptUtil::routeAsUnhandled(f->errorMessage(), std::static_pointer_cast<rt::FaultEvent>(f->clone()));
}

// One tab of the page. The label holds UTF-8 text and the code Latin-1, and createChildren
// converts each accordingly.
struct Source {
    const char* label;
    int status;
    const char* code;
};
// The order here is the order of the tabs, and initPage selects the first. updateDisplayList
// reckons with four tabs of 130, so another entry needs that width changed as well.
const Source kSources[] = {{"微商城券", 0, "WXZZ"}, {"澜屿平台券", 1, "ZVPT"}, {"网络平台券", 2, "WLPT"}, {"团购券", 3, "TG"}};

// The record's identity across reloads: its id, else its coupon number.
QString keyOf(const rt::Value& record)
{
    // The prefix keeps the two kinds of key apart: a record without an id but with the number 57
    // gives "no:57", which does not equal the id "57" of another record.
    const QString id = fieldText(record, QStringLiteral("id"));
    return id.isEmpty() ? QStringLiteral("no:") + fieldText(record, QStringLiteral("no")) : id;
}

} // namespace

TableSelectViewPosCouponView::TableSelectViewPosCouponView() = default;

TableSelectViewPosCouponView::~TableSelectViewPosCouponView()
{
    // The pop-ups hang on the pop-up manager and not on this page, so they are taken down here.
    // One without a parent is no longer on display and needs no removal.
    if (m_reason && m_reason->parent())
        ruvo::PopUpManager::removePopUp(m_reason.get());
    if (m_statistics && m_statistics->parent())
        ruvo::PopUpManager::removePopUp(m_statistics.get());
}

void TableSelectViewPosCouponView::createChildren()
{
    ruvo::UIComponent::createChildren();
    auto tabs = rt::Array::make();
    for (const Source& s : kSources) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(s.label)));
        o->set(QStringLiteral("status"), rt::Value(s.status));
        o->set(QStringLiteral("code"), rt::Value(QString::fromLatin1(s.code)));
        tabs->push(rt::Value(o));
    }
    m_tabs = railpage::makeTabs(tabs, kTabH);
    addChild(m_tabs);

    m_number = rt::make<widgets::TitleTextInput>();
    m_number->setLabel(QStringLiteral("券号："));
    m_number->setHeight(38);
    m_number->setWidth(380);
    addChild(m_number);
    // a scanner ends the number with the Enter key
    m_number->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (key && key->keyCode == kEnter)
            writeOff();
    });
    m_writeOff = railpage::makeButton(QStringLiteral("核销"), 90, [this] { writeOff(); });
    addChild(m_writeOff);

    m_header = rt::make<PosCouponHeaderRenderer>();
    addChild(m_header);
    m_list = railpage::makeList(ruvo::ComponentClass::of<PosCouponListRenderer>(), kRows, [this] { listTapped(); });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    // The pager works on the list, so the list has to exist by now.
    m_pager->setPageList(m_list);
    addChild(m_pager);
    m_note = rt::make<ruvo::Label>();
    m_note->setText(QStringLiteral("注:只显示当前日期核销记录"));
    m_note->setColor(0xFF0000);
    m_note->setFontSize(14);
    m_note->setWidth(220);
    m_note->setHeight(24);
    addChild(m_note);

    using Action = void (TableSelectViewPosCouponView::*)();
    // The order is that of the buttons on the bottom bar. The label is also the key by which
    // button() finds them.
    const std::pair<const char*, Action> actions[] = {
        {"产生单子", &TableSelectViewPosCouponView::prepareAudit},
        {"统计", &TableSelectViewPosCouponView::openStatistics},
        {"撤销", &TableSelectViewPosCouponView::cancelWriteOff},
        {"刷新", &TableSelectViewPosCouponView::initPage},
    };
    for (const auto& [label, action] : actions) {
        // The action gets a capture of its own because C++17 does not let a lambda capture a
        // structured binding by name.
        auto b = railpage::makeButton(QString::fromUtf8(label), 90, [this, action = action] { (this->*action)(); });
        m_buttons.push_back(b);
        addChild(b);
    }
}

void TableSelectViewPosCouponView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    railpage::drawBackground(graphics(), w, h, kBarH);
    // the tabs stand centred across the top
    const double tabsW = std::min(w, 4 * 130.0);
    // At a width of 1024 the tabs take 520 and start at 252; on a page narrower than 520 they fill
    // the width from 0.
    m_tabs->setWidth(tabsW);
    m_tabs->setX((w - tabsW) / 2);
    m_number->setX(15);
    // Centres the field, 38 high, in the form row: 50 + (56 - 38) / 2 = 59.
    m_number->setY(kTabH + (kFormH - 38) / 2);
    m_writeOff->setX(15 + 380 + 10);
    m_writeOff->setY(kTabH + (kFormH - 38) / 2);
    const double top = kTabH + kFormH;
    m_header->setX(0);
    m_header->setY(top);
    m_header->setWidth(w);
    m_header->setHeight(kHeaderH);
    m_list->setY(top + kHeaderH);
    m_list->setWidth(w);
    m_list->setHeight(kRows * kRowH);
    // With 12 rows of 34 the list runs from 140 to 548, and the pager stands 8 below it, at 556.
    const double pagerY = top + kHeaderH + kRows * kRowH + 8;
    m_pager->setX(15);
    m_pager->setY(pagerY);
    m_pager->setWidth(130);
    m_pager->setHeight(30);
    m_note->setX(160);
    m_note->setY(pagerY + 4);
    railpage::layOutButtons(m_buttons, w, h - kBarH, kBarH);
}

widgets::YesButton* TableSelectViewPosCouponView::button(const QString& label) const
{
    // m_writeOff sits in the form row and is not in m_buttons, so it is passed separately to be
    // found by its label too.
    return railpage::buttonLabelled(m_buttons, m_writeOff.get(), label);
}

// ---- loading and search

void TableSelectViewPosCouponView::initPage()
{
    // The list is made in createChildren; before that there is nothing to reset or fill.
    if (!m_list)
        return;
    m_tabs->setSelectedIndex(0);
    m_number->setText(QString());
    // A scanner types into the field that has the focus, so the next scan can follow without a
    // tap.
    m_number->setFocus();
    load();
}

void TableSelectViewPosCouponView::load()
{
    auto filter = std::make_shared<model::PosCouponUserDetail>();
    filter->setHotelGroupId(UserManager::getHotelGroupId());
    filter->setHotelId(UserManager::getHotelId());
    filter->setBizDate(UserManager::bizDate());
    // Each load takes the next number and its answer compares it with m_loads. If loads 4 and 5
    // are under way, the answer to 4 finds 5 there and is dropped, whichever comes first.
    const int load = ++m_loads;
    std::weak_ptr<int> alive = m_alive;
    facade::PosPluFacade::getposCouponUserDetailList(filter, [this, alive, load](rt::ResultEvent& e) {
        // an answer overtaken by a later load is dropped
        if (alive.expired() || load != m_loads)
            return;
        // Cleared before the answer is looked at: a result that is no array leaves an empty list
        // and not the rows of the load before.
        m_loaded.clear();
        if (const auto rows = e.result().asArray())
            for (const rt::Value& r : rows->items())
                m_loaded.push_back(r);
        // show() takes its rows by value, so m_loaded stays whole as the base of later searches. A
        // reload shows the full list, even if a search was on display.
        show(m_loaded);
    });
}

void TableSelectViewPosCouponView::show(std::vector<rt::Value> rows)
{
    m_shown = std::move(rows);
    railpage::bindKeepingChoice(*m_list, m_shown, m_chosenId, keyOf);
}

void TableSelectViewPosCouponView::listTapped()
{
    const rt::Value r = chosen();
    // A tap that leaves nothing selected clears the key, so the next show() has no record to
    // follow.
    m_chosenId = r.isNullOrUndefined() ? QString() : keyOf(r);
}

rt::Value TableSelectViewPosCouponView::chosen() const
{
    if (!m_list)
        return {};
    const rt::Value item = m_list->selectedItem();
    // Only an object counts as a record; anything else comes back as an empty value, which the
    // callers test with isNullOrUndefined.
    return item.asObject() ? item : rt::Value();
}

void TableSelectViewPosCouponView::doSearch(const QString& key)
{
    if (!m_list)
        return;
    // An empty key ends the search and brings back the rows as loaded, without asking the server.
    if (key.isEmpty()) {
        show(m_loaded);
        return;
    }
    if (m_loaded.empty())
        return;
    // Both sides are lowered, so "ab1" finds "XAB12". A record without a number is not a hit.
    const QString wanted = key.toLower();
    std::vector<rt::Value> hits;
    for (const rt::Value& r : m_loaded) {
        const QString no = fieldText(r, QStringLiteral("no"));
        if (!no.isEmpty() && no.toLower().contains(wanted))
            hits.push_back(r);
    }
    show(std::move(hits));
}

// ---- actions

void TableSelectViewPosCouponView::writeOff()
{
    // one write-off at a time: a second Enter of a scan, or 核销 pressed
    // while the first is under way, sends nothing
    if (!m_number || m_writingOff)
        return;
    const QString no = m_number->text();
    if (no.isEmpty()) {
        widgets::CusAlert::show(kNoNumber, kHint);
        return;
    }
    // Set before the call goes out, so that a second Enter finds it. Both answer handlers clear it
    // through writeOffOver.
    m_writingOff = true;
    // the row hands its own text to the input when it commits: the number
    // becomes the row's text so the locked field keeps showing it
    m_number->setText(no);
    m_number->setEditable(false);
    std::weak_ptr<int> alive = m_alive;
    facade::PosPluFacade::updateCouPonCheckOut(
        no,
        [this, alive](rt::ResultEvent&) {
            if (alive.expired())
                return;
            // The field is unlocked first; initPage then empties it, gives it the focus and loads
            // the list with the new write-off.
            writeOffOver();
            initPage();
        },
        [this, alive](rt::FaultEvent* f) {
            if (alive.expired())
                return;
            // the number stays for the operator to see; the fault is told as any other
            writeOffOver();
            showFault(f);
        });
}

// Ends the lock that writeOff began. A handler that skipped this would leave m_writingOff set, and
// each later write-off would be turned away.
void TableSelectViewPosCouponView::writeOffOver()
{
    m_writingOff = false;
    if (m_number)
        m_number->setEditable(true);
}

void TableSelectViewPosCouponView::cancelWriteOff()
{
    const rt::Value record = chosen();
    if (record.isNullOrUndefined()) {
        widgets::CusAlert::show(kNoNumber, kHint);
        return;
    }
    // a write-off cancelled already is not cancelled again
    if (fieldText(record, QStringLiteral("sta")) == QLatin1String("X")) {
        widgets::CusAlert::show(kCancelledAlready, kHint);
        return;
    }
    m_reason = rt::make<ReasonInfoView>();
    m_reason->setTitle(QStringLiteral("撤销理由"));
    std::weak_ptr<int> alive = m_alive;
    // The record is captured as it was when the dialog opened, so a reload or another tap
    // meanwhile does not change which write-off is cancelled.
    m_reason->callBackFunction = [this, alive, record](const QString& reason) {
        if (alive.expired())
            return;
        m_reason.reset();
        facade::PosPluFacade::updateCancelCouponUseForFB(record.asObject(), reason, [this, alive](rt::ResultEvent&) {
            if (!alive.expired())
                initPage();
        });
    };
    ruvo::PopUpManager::addPopUp(m_reason, this, true, false);
    ruvo::PopUpManager::centerPopUp(m_reason.get());
}

void TableSelectViewPosCouponView::openStatistics()
{
    m_statistics = rt::make<PosCouponStaticView>();
    ruvo::PopUpManager::addPopUp(m_statistics, this, true, false);
    m_statistics->initPage();
    ruvo::PopUpManager::centerPopUp(m_statistics.get());
}

// Sends the business date and ends there: no answer is taken here and the list is not loaded
// again.
void TableSelectViewPosCouponView::prepareAudit() { PosMasterFacade::updatePrepareBeginAudit(UserManager::bizDate()); }

} // namespace views
