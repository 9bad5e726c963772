/*
 * Collects a treat payment and decides whether it may be posted at once. Without role discounts
 * doOk posts with the chosen reason. With them it first asks the server for the earlier treats on
 * these bills, and quotaAnswered then posts directly or asks a supervisor. The entries are frozen
 * in a Posting that travels through these steps, and m_waiting holds it while the password dialog
 * is open. All ways end in post, which raises the event on the navigator.
 */
#include "view/checkoutview/ModeTreatViewTwo.h"

#include "component/CusAlert.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "entity/RoleDiscountRules.h"
#include "event/CheckOutEvent.h"
#include "event/RoleSuccessEvent.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/QueryRows.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/ModeTreatView.h"
#include "view/dialogs/FunctionPasswordView.h"


#include <stdexcept>

namespace views {

namespace {
constexpr double kRowX = 20, kRowWidth = 360, kRowHeight = 40, kGap = 10;

void setRowText(widgets::ModeTitleTextInput& row, const QString& text)
{
    row.setText(text);
    if (row.textinput)
        row.textinput->setText(text);
}
} // namespace

void ModeTreatViewTwo::createChildren()
{
    ModeTreatPage::createChildren();
    m_code = rt::make<widgets::ModeTitleLabel>();
    m_code->setLabel(QStringLiteral("付款方式:"));
    m_code->setText(QStringLiteral("款待"));
    addChild(m_code);
    m_reasonRow = rt::make<widgets::ModeTitleTextInput>();
    m_reasonRow->setLabel(QStringLiteral("优惠理由:"));
    m_reasonRow->setEditable(false);
    m_reasonRow->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        // The reason can be chosen again only while role discounts are "F"; otherwise it is not
        // taken from the list.
        if (StaticVar::roleDiscounts == QLatin1String("F") && navigator)
            navigator->showReasons();
    });
    addChild(m_reasonRow);
    m_amountRow = rt::make<widgets::ModeTitleTextInput>();
    m_amountRow->setLabel(QStringLiteral("金额:"));
    addChild(m_amountRow);
    m_remark = rt::make<widgets::ModeTitleTextArea>();
    m_remark->setLabel(QStringLiteral("备注:"));
    addChild(m_remark);
}

void ModeTreatViewTwo::updateDisplayList()
{
    ModeTreatPage::updateDisplayList();
    // The three rows start at 10, 60 and 110, each 40 high with a gap of 10, which puts the remark
    // at 160.
    double y = 10;
    for (ruvo::UIComponent* row : std::initializer_list<ruvo::UIComponent*>{m_code.get(), m_reasonRow.get(), m_amountRow.get()}) {
        row->setX(kRowX);
        row->setY(y);
        row->setWidth(kRowWidth);
        row->setHeight(kRowHeight);
        y += kRowHeight + kGap;
    }
    m_remark->setX(kRowX);
    m_remark->setY(y);
    m_remark->setWidth(kRowWidth);
    m_remark->setHeight(120);
}

void ModeTreatViewTwo::setAmount(const QString& amount)
{
    ModeTreatPage::setAmount(amount);
    // The navigator may hand over values before the rows are built, so the base keeps the value
    // and the row is written only if it exists.
    if (m_amountRow)
        setRowText(*m_amountRow, amount);
}

void ModeTreatViewTwo::setAccnt(const QString& accnt)
{
    ModeTreatPage::setAccnt(accnt);
    // A new account empties the remark, inner input included, so a note for one bill is not posted
    // with the next.
    if (m_remark) {
        m_remark->setText(QStringLiteral(""));
        if (m_remark->textinput)
            m_remark->textinput->setText(QStringLiteral(""));
    }
}

void ModeTreatViewTwo::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    ModeTreatPage::setTa(ta);
    // Without a payment code the caption keeps the text it already shows.
    if (m_code && ta)
        m_code->setText(ta->descript());
}

void ModeTreatViewTwo::setReason(const QString& reason, const QString& reasonCode)
{
    m_reason = reason;
    m_reasonCode = reasonCode;
    if (m_reasonRow)
        setRowText(*m_reasonRow, reason);
}

QString ModeTreatViewTwo::earlierSql(const QStringList& accnts, const QString& category)
{
    try {
        QStringList literals;
        for (const QString& a : accnts)
            literals << SqlText::literal(a);
        // An empty IN list is not valid SQL, so no accounts means no query.
        if (literals.isEmpty())
            return QString();
        // One account gives an equality. "A1,A2", split by doOk, gives two literals in an IN list.
        const QString bills = literals.size() == 1 ? QStringLiteral("a.accnt = ") + literals[0]
                                                   : QStringLiteral("a.accnt IN (") + literals.join(QStringLiteral(", ")) +
                                                         QLatin1Char(')');
        // Joining on both hotel ids as well as the code keeps another hotel's payment code of the
        // same name out of the sum.
        return QStringLiteral("SELECT SUM(a.credit) FROM pos_account a JOIN code_transaction c ON "
                              "c.hotel_group_id = a.hotel_group_id AND c.hotel_id = a.hotel_id AND c.code = a.paycode "
                              "WHERE a.hotel_group_id = %1 AND a.hotel_id = %2 AND %3 AND a.sta = 'I' AND "
                              "a.number = '2' AND c.cat_posting = %4")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()), bills,
                 SqlText::literal(category));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void ModeTreatViewTwo::doOk()
{
    if (!m_amountRow)
        return;
    const QString typed = m_amountRow->text();
    if (!model::bill::isAmountText(typed)) {
        widgets::CusAlert::show(kBadAmount, QStringLiteral("提示"));
        return;
    }
    Posting p;
    p.amount = typed;
    // Compared as decimals, not as text: with 100 due, "100.0" gives "0" and "60" gives "1".
    p.coi = rt::Decimal::parse(typed) == rt::Decimal::parse(m_amount) ? QStringLiteral("0") : QStringLiteral("1");
    p.remark = m_remark ? m_remark->text() : QString();
    p.category = m_ta ? m_ta->catPosting() : QString();
    if (StaticVar::roleDiscounts != QLatin1String("T")) {
        post(p, m_reasonCode, m_reason);
        return;
    }
    const QString sql = earlierSql(m_accnts.split(QLatin1Char(','), Qt::SkipEmptyParts), p.category);
    // An empty query means the earlier total cannot be asked for, so nothing is posted.
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> guard = m_alive;
    // The entries are captured by value, so typing during the request does not change the amount
    // that is checked and posted.
    PosSystemFacade::getDataBySql(sql, [this, guard, p](rt::ResultEvent& e) {
        if (!guard.expired())
            quotaAnswered(p, e.result());
    });
}

void ModeTreatViewTwo::quotaAnswered(const Posting& p, const rt::Value& answer)
{
    const rt::Value first = rt::QueryRows::firstValue(answer);
    rt::Decimal earlier = rt::Decimal::fromValue(first);
    // SQL's SUM over no rows is null. A result that does not read as a number counts as 0, as on a
    // bill with no earlier treats.
    if (earlier.isNaN())
        earlier = rt::Decimal(0);
    const QString earlierText = earlier.toString();
    const auto role = StaticVar::posRoleDiscounts;
    // An operator without a discount role skips the category and quota checks and goes straight to
    // the supervisor.
    if (role) {
        if (p.category != QLatin1String("ENT") && p.category != QLatin1String("DSC")) {
            widgets::CusAlert::show(kBadCode, QStringLiteral("提示"));
            return;
        }
        // The earlier total is passed along with the new amount, so a treat split into several
        // postings is still judged as a whole.
        if (model::treatPostsDirectly(role.get(), p.category, p.amount, earlierText)) {
            // The reason code stays empty and the operator's own user code stands as the reason.
            post(p, QString(), UserManager::getUserCode());
            return;
        }
    }
    askSupervisor(p, earlierText);
}

void ModeTreatViewTwo::askSupervisor(const Posting& p, const QString& earlier)
{
    // The dialog is made once and reused, so its listener is added once and one approval leads to
    // one posting. The listener reads m_waiting because a captured p would stay that of the first
    // request.
    if (!m_check) {
        m_check = rt::make<FunctionPasswordView>();
        std::weak_ptr<int> guard = m_alive;
        m_check->addEventListener(FunctionPasswordView::ROLE_SUCCESS_EVENT, [this, guard](rt::Event& e) {
            auto* approved = dynamic_cast<model::RoleSuccessEvent*>(&e);
            if (!guard.expired() && approved)
                post(m_waiting, QString(), approved->code);
        });
    }
    // Must be set before the dialog opens, as an approval posts whatever is stored here.
    m_waiting = p;
    // A new header carries the earlier total to the dialog, which leaves the bill in m_pm
    // unchanged.
    auto header = std::make_shared<model::PosMaster>();
    header->setAmount(earlier);
    m_check->checkFlag = QStringLiteral("3");
    m_check->posMaster = header;
    m_check->id = QString();
    m_check->amount5 = p.category;
    m_check->dsc = p.amount.trimmed();
    ruvo::PopUpManager::addPopUp(m_check, nullptr, false, true);
    // init runs after the fields above are filled, so that it can work with this request's values
    // and not those of the previous one.
    m_check->init();
    ruvo::PopUpManager::centerPopUp(m_check.get());
}

void ModeTreatViewTwo::post(const Posting& p, const QString& reasonCode, const QString& reason)
{
    std::weak_ptr<int> guard = m_alive;
    ModeTreatView* nav = navigator;
    service::PosPluFacade::updateCheckOut(
        p.coi, m_pm, m_tableNo, m_accnts, m_ta ? m_ta->code() : QString(), p.amount, reasonCode, reason, QString(),
        p.remark, QString(), [guard, nav](rt::ResultEvent& e) {
            // The reply is dropped when the page is gone or had no navigator at posting time;
            // guard is tested first, before nav is used.
            if (guard.expired() || !nav)
                return;
            auto done = std::make_shared<model::CheckOutEvent>(QStringLiteral("checkOutEvent"));
            // A null result gives an empty bill number, and the event is still raised.
            done->billNo = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            nav->dispatchEvent(done);
        });
}

} // namespace views
