/*
 * Fills a payment form from a chosen deposit and posts it. The opener first sets the field
 * "posPay" and then runs "initData", which writes remark and amount from that deposit. doOk reads
 * the amount back from its row, checks it and sends it with the deposit's reason text. The reply
 * empties both rows before checkedOut reports the result.
 */
#include "view/checkoutview/ModePosPayView.h"

#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "entity/PosPay.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Decimal.h"
#include "service/PosPluFacade.h"

namespace views {

namespace {

void setRow(widgets::ModeTitleTextInput& row, const QString& text)
{
    row.setText(text);
    // The text goes to the row and, when there is one, to its inner input, so that the two agree.
    if (row.textinput)
        row.textinput->setText(text);
}

void setRow(widgets::ModeTitleTextArea& row, const QString& text)
{
    row.setText(text);
    if (row.textinput)
        row.textinput->setText(text);
}

} // namespace

ModePosPayView::ModePosPayView() : ModeFormBase(QStringLiteral("预付金"), 200) {}

ModePosPayView::~ModePosPayView() = default;

void ModePosPayView::createChildren()
{
    ModeFormBase::createChildren();
    addChild(m_caption);
    addChild(m_amountRow);
    addChild(m_remark);
}

QString ModePosPayView::creditText(const QString& credit)
{
    // Blank text is handled before parsing and counts as zero. "12.5" becomes "12.50", while "abc"
    // becomes "NaN" and not a plausible amount.
    if (credit.trimmed().isEmpty())
        return QStringLiteral("0.00");
    const rt::Decimal d = rt::Decimal::parse(credit);
    return d.isNaN() ? QStringLiteral("NaN") : d.toFixed(2);
}

bool ModePosPayView::setOpenerField(const QString& name, const rt::Value& value)
{
    // A name other than "posPay" is refused with false and leaves the deposit as it was.
    if (name != QLatin1String("posPay"))
        return false;
    setPosPay(value.as<model::PosPay>());
    return true;
}

bool ModePosPayView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initData"))
        return false;
    initData();
    return true;
}

void ModePosPayView::initData()
{
    // Without a deposit the form stays as it is, and the amount row is not locked.
    if (!m_posPay)
        return;
    // The rows must be there before they are filled, and the opener may call this before the form
    // has been shown.
    initialize();
    setRow(*m_remark, QStringLiteral("定金单号:") + m_posPay->foliono() + QStringLiteral(" 备注:") + m_posPay->info1());
    // a deposit is always posted whole
    m_amountRow->setEditable(false);
    setRow(*m_amountRow, creditText(m_posPay->credit()));
}

void ModePosPayView::doOk()
{
    initialize();
    const QString pay = m_amountRow->text();
    if (!model::bill::isAmountText(pay)) {
        widgets::CusAlert::show(ILLEGAL_AMOUNT, QStringLiteral("提示"));
        return;
    }
    // The deposit builds its own reason text from the amount due; without a deposit the reason
    // text is empty.
    const QString reasonDesc = m_posPay ? m_posPay->posting(m_amount).reasonDesc : QString("");
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateCheckOut(
        model::bill::coiFor(pay, m_amount), m_pm, m_tableNo, m_accnts, m_ta ? m_ta->code() : QString(), pay,
        QStringLiteral("CDJ"), reasonDesc, QStringLiteral(""), m_remark->text(), QStringLiteral(""),
        [this, alive](rt::ResultEvent& e) {
            // Nothing of the form may be used once it is gone, so this test comes before the rows
            // are emptied.
            if (alive.expired())
                return;
            clear(*m_amountRow);
            clear(*m_remark);
            const rt::Value v = e.result();
            checkedOut(v.isNullOrUndefined() ? QStringLiteral("") : v.toString());
        });
}

} // namespace views
