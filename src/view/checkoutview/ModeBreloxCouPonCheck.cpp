/*
 * Looks up one coupon by its number, shows its fields and posts its value against the bill.
 * createChildren() builds the rows, lookup() sends the number, and found() keeps the first record
 * of the answer in m_coupon, without which writeOff() does nothing. Both service answers arrive
 * through callbacks that may outlive the panel, so each tests m_alive before touching it.
 * writeOff() reads the bill set through setOpenerField(), which must be in place by then.
 */
#include "view/checkoutview/ModeBreloxCouPonCheck.h"

#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/FillGroup.h"
#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleTextArea.h"
#include "component/NoButton.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "dto/PosCheckOutInfoDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "ruvo/component/Label.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "util/DateUtils.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kDateTime = QStringLiteral("YY-MM-DD JJ:NN:SS");
constexpr double kRowW = 290, kRowH = 36;
constexpr double kButtonW = 100, kButtonH = 40;

// Null and undefined give a null QString, which the billNo step in writeOff() tests for.
QString textOf(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// The caption of each info row and the coupon field it shows.
struct InfoRow {
    const char* caption;
    const char* field;
    bool date;
};
// The index ties an entry to its row: createChildren() adds one row per entry and found() fills
// m_rows[i] from kInfo[i], so both must keep this order.
const InfoRow kInfo[] = {{"票券代码：", "code", false},     {"票券名称：", "couponName", false},
                         {"票券类型：", "cycleType", false}, {"票券金额：", "price", false},
                         {"起始时间：", "start", true},      {"截止时间：", "end", true}};

// Only the answer "1" grants the right; another answer is itself the text shown to the cashier.
bool granted(const QString& right)
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, UserPosAuthUtil::ALERT_TITLE);
    return false;
}

} // namespace

ModeBreloxCouPonCheck::ModeBreloxCouPonCheck()
{
    setWidth(700);
    setHeight(450);
    setTitle(QStringLiteral("请输入需要核销的券号"));
}

ModeBreloxCouPonCheck::~ModeBreloxCouPonCheck() = default;

void ModeBreloxCouPonCheck::createChildren()
{
    widgets::CusPanel::createChildren();
    m_number = rt::make<widgets::ModeSearchTextInput>();
    m_number->setLabel(QStringLiteral("券号："));
    m_number->setWidth(350);
    m_number->setHeight(40);
    m_number->addEventListener(widgets::ModeSearchTextInput::ICON_CLICK, [this](rt::Event&) { lookup(); });
    m_number->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == 13)
            lookup();
    });
    addChild(m_number);

    m_status = rt::make<ruvo::Label>();
    m_status->setFontSize(20);
    m_status->setBold(true);
    m_status->setText(QStringLiteral(""));
    addChild(m_status);

    m_box = rt::make<widgets::FillGroup>();
    m_box->setBackgroundColor(0xE6E6E6);
    addChild(m_box);
    for (const InfoRow& r : kInfo) {
        auto row = rt::make<widgets::TitleTextInput>();
        row->setLabel(QString::fromUtf8(r.caption));
        row->setEditable(false);
        row->setUseSoftKeyBoard(false);
        row->setWidth(kRowW);
        row->setHeight(kRowH);
        m_box->addChild(row);
        m_rows.push_back(row);
    }

    m_note = rt::make<widgets::ModeTitleTextArea>();
    m_note->setLabel(QStringLiteral("结账备注："));
    m_note->setWidth(660);
    m_note->setHeight(50);
    addChild(m_note);

    m_writeOff = rt::make<widgets::YesButton>();
    m_writeOff->setLabel(QStringLiteral("核销"));
    m_writeOff->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { writeOff(); });
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    for (const auto& b : {m_writeOff, m_cancel}) {
        b->setWidth(kButtonW);
        b->setHeight(kButtonH);
        addChild(b);
    }
}

void ModeBreloxCouPonCheck::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    if (!m_number)
        return;
    // Until the panel reports a content size its own size stands in, less the header for the
    // height.
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    m_number->setX(20);
    m_number->setY(15);
    m_status->setX(390);
    m_status->setY(20);
    m_status->setWidth(w - 410);
    m_status->setHeight(30);

    // the box: three rows of two, inside its 10 px inset
    m_box->setX(10);
    m_box->setY(65);
    m_box->setWidth(w - 20);
    // Three rows of 36, two gaps of 12 and 40 for the margins: 108 + 24 + 40 = 172, so the note
    // below starts at 65 + 172 + 15 = 252.
    m_box->setHeight(3 * kRowH + 2 * 12 + 40);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const double col = double(i % 2), line = double(i / 2);
        m_rows[i]->setX(30 + col * (kRowW + 40));
        m_rows[i]->setY(20 + line * (kRowH + 12));
    }
    m_note->setX(20);
    m_note->setY(m_box->y() + m_box->height() + 15);
    const double by = h - kButtonH - 15;
    // Centres the pair with 30 between the buttons: for w = 700, (700 - 200 - 30) / 2 = 235, and
    // the second starts at 365.
    const double bx = (w - 2 * kButtonW - 30) / 2;
    m_writeOff->setX(bx);
    m_writeOff->setY(by);
    m_cancel->setX(bx + kButtonW + 30);
    m_cancel->setY(by);
}

bool ModeBreloxCouPonCheck::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("posMaster"))
        posMaster = value.as<model::PosMaster>();
    else if (name == QLatin1String("accnts"))
        accnts = textOf(value);
    else if (name == QLatin1String("accnt"))
        accnt = textOf(value);
    else if (name == QLatin1String("tableNo"))
        tableNo = textOf(value);
    else if (name == QLatin1String("ta"))
        ta = value.as<model::CodeTransaction>();
    else
        return false;
    return true;
}

void ModeBreloxCouPonCheck::lookup()
{
    // Makes sure the rows exist, as m_number is read next.
    initialize();
    const QString number = m_number->text();
    if (number.isEmpty()) {
        widgets::CusAlert::show(NO_NUMBER, kTitle);
        return;
    }
    // Dropped before the request goes out, so writeOff() posts nothing while the answer is pending
    // or when it brings no coupon.
    m_coupon.reset();
    // Numbers the request so that only the latest one counts: if lookup 1 answers after lookup 2
    // was sent, 1 no longer equals m_lookupNo and the answer is ignored.
    const unsigned no = ++m_lookupNo;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getBreloxCouPonInfo(number, [this, alive, no](rt::ResultEvent& e) {
        // alive is tested first because m_lookupNo is read through this, which may be gone.
        if (!alive.expired() && no == m_lookupNo)
            found(e.result());
    });
}

void ModeBreloxCouPonCheck::found(const rt::Value& answer)
{
    const auto rows = answer.asArray();
    // A missing or empty array, or a first element that is no object, ends as null; records after
    // the first are ignored.
    const auto first = rows && rows->length() > 0 ? rows->at(0).asObject() : nullptr;
    if (!first) {
        widgets::CusAlert::show(NOT_FOUND, kTitle);
        return;
    }
    m_coupon = first;
    m_status->setText(textOf(first->get(QStringLiteral("status"))));
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const rt::Value v = first->get(QString::fromUtf8(kInfo[i].field));
        // A missing date shows as blank and is not handed to DateUtils::format.
        const QString shown = kInfo[i].date ? (v.isNullOrUndefined() ? QString() : DateUtils::format(v, kDateTime))
                                            : textOf(v);
        m_rows[i]->setText(shown);
        if (m_rows[i]->textinput)
            m_rows[i]->textinput->setText(shown);
    }
}

void ModeBreloxCouPonCheck::writeOff()
{
    // m_coupon is set only in found(), after lookup() has initialized the panel, so past this test
    // m_note exists.
    if (!m_coupon)
        return;
    if (!granted(QStringLiteral("pos!posCashier!checkOut")))
        return;
    // A bill whose sta is "S" needs a second right. It is asked for only once the first is
    // granted, so a refusal shows one alert, not two.
    if (posMaster && posMaster->sta() == QLatin1String("S") && !granted(QStringLiteral("pos!posCashier!checkOutS")))
        return;
    const auto record = model::PosCheckOutInfoDto::breloxCouponPayment(
        ta ? ta->code() : QString(), textOf(m_coupon->get(QStringLiteral("price"))),
        textOf(m_coupon->get(QStringLiteral("code"))), textOf(m_coupon->get(QStringLiteral("secretCode"))),
        m_note->text());
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOutForBreloxCouPon(
        QStringLiteral("1"), posMaster, tableNo, accnts, record,
        [this, alive](rt::ResultEvent& e) {
            // Must stay ahead of dispatchEvent() and removePopUp(), which both use this.
            if (alive.expired())
                return;
            auto ev = std::make_shared<model::CheckOutEvent>(QStringLiteral("checkOutEvent"));
            const QString billNo = textOf(e.result());
            // Listeners get an empty billNo, not a null one, when the answer carries none.
            ev->billNo = billNo.isNull() ? QStringLiteral("") : billNo;
            dispatchEvent(ev);
            ruvo::PopUpManager::removePopUp(this);
        });
}

void ModeBreloxCouPonCheck::cancel()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
