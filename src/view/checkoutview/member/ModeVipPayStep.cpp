/*
 * Builds and stacks the rows that the card payment steps share, and keeps the card fields handed
 * over by name or by setter. The fields may arrive before the rows exist, so each is stored first.
 * createChildren fills in the method and the remark, while the account and temporary card wait for
 * commitProperties.
 */
#include "view/checkoutview/member/ModeVipPayStep.h"

#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/BillRules.h"
#include "entity/CodeTransaction.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Decimal.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"

namespace views {

namespace {
constexpr double kPadding = 10;
constexpr double kGap = 10;
constexpr double kRowHeight = 40;
constexpr unsigned kCaptionGrey = 0x8A8A8A;

QString textOf(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
} // namespace

ModeVipPayStep::ModeVipPayStep(double remarkHeight) : m_remarkHeight(remarkHeight)
{
    setWidth(400);
    setHeight(420);
}

ModeVipPayStep::~ModeVipPayStep() = default;

std::shared_ptr<widgets::ModeTitleTextInput> ModeVipPayStep::amountRow(const QString& label)
{
    auto row = rt::make<widgets::ModeTitleTextInput>();
    row->setLabel(label);
    row->setBlod(true);
    row->setContentBlod(true);
    row->setContentTextAlign(QStringLiteral("right"));
    row->setHeight(kRowHeight);
    return row;
}

// Writes the text to the row and, when its inner input exists, to that input too.
void ModeVipPayStep::show(widgets::ModeTitleTextInput& row, const QString& text)
{
    row.setText(text);
    if (row.textinput)
        row.textinput->setText(text);
}

bool ModeVipPayStep::lawful(const QString& amount)
{
    // the amount check every payment form shares: digits with one point
    const rt::Decimal d = rt::Decimal::parse(amount);
    if (!model::bill::isAmountText(amount) || d.isNaN() || d.isNegative()) {
        widgets::CusAlert::show(QStringLiteral("请输入合法的金额！"), QStringLiteral("提示"));
        return false;
    }
    return true;
}

void ModeVipPayStep::createChildren()
{
    ModeStepBase::createChildren();
    m_method = rt::make<widgets::ModeTitleLabel>();
    m_method->setLabel(QStringLiteral("付款方式:"));
    m_method->setTitleColor(kCaptionGrey);
    m_method->setContentFontSize(15);
    m_method->setText(m_ta ? m_ta->descript() : QStringLiteral("储值卡"));
    m_method->setHeight(kRowHeight);
    addChild(m_method);
    m_account = amountRow(QStringLiteral("账号:"));
    m_account->setEditable(false);
    m_account->setUseSoftKeyBoard(false);
    // The navigator is looked up at the press, because the step may not have a parent yet while
    // its rows are being made.
    m_account->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        if (auto* nav = navigator())
            nav->showStep(QStringLiteral("ModeVipViewOne"));
    });
    addChild(m_account);
    m_temporary = amountRow(QStringLiteral("临时卡号:"));
    m_temporary->setEditable(false);
    m_temporary->setUseSoftKeyBoard(false);
    addChild(m_temporary);
    // The order of addChild is the order on screen, since updateDisplayList places the children by
    // index. The derived step must have its rows ready when amountRows() is called here.
    for (const auto& row : amountRows())
        addChild(row);
    m_remark = rt::make<widgets::ModeTitleTextArea>();
    m_remark->setLabel(QStringLiteral("备注:"));
    m_remark->setBlod(true);
    m_remark->setHeight(m_remarkHeight);
    m_remark->setText(m_cardInfo);
    addChild(m_remark);
}

void ModeVipPayStep::commitProperties()
{
    ModeStepBase::commitProperties();
    // The flag stays set until the rows exist, so a reason handed over early is not lost. Testing
    // m_account is enough, as createChildren makes both rows.
    if (m_refresh && m_account) {
        m_refresh = false;
        show(*m_account, m_reason);
        show(*m_temporary, m_temporaryCard);
    }
}

void ModeVipPayStep::updateDisplayList()
{
    ModeStepBase::updateDisplayList();
    const double w = width() - 2 * kPadding;
    double y = kPadding;
    // Each row starts 10 below the end of the one before: rows 40 high sit at 10, 60 and 110. At a
    // width of 400 they are 380 wide.
    for (int i = 0; i < numChildren(); ++i) {
        auto* row = dynamic_cast<ruvo::UIComponent*>(getChildAt(i).get());
        if (!row)
            continue;
        row->setX(kPadding);
        row->setWidth(w);
        row->setY(y);
        y += row->height() + kGap;
    }
}

void ModeVipPayStep::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    ModeStepBase::setTa(ta);
    if (m_method && ta)
        m_method->setText(ta->descript());
}

void ModeVipPayStep::setReason(const QString& reason)
{
    m_reason = reason;
    m_refresh = true;
    invalidateProperties();
}

// Before the rows exist only the field is kept, and createChildren shows it later. Afterwards the
// new card text replaces whatever the operator typed in the remark.
void ModeVipPayStep::setCardInfo(const QString& cardInfo)
{
    m_cardInfo = cardInfo;
    if (m_remark) {
        m_remark->setText(cardInfo);
        if (m_remark->textinput)
            m_remark->textinput->setText(cardInfo);
    }
}

QString ModeVipPayStep::remarkText() const { return m_remark ? m_remark->text() : m_cardInfo; }

// Returns true only for the five names handled here. A null or undefined value is stored as a null
// string, not as the word "null".
bool ModeVipPayStep::setOpenerField(const QString& name, const rt::Value& value)
{
    const QString v = textOf(value);
    if (name == QLatin1String("reason"))
        setReason(v);
    else if (name == QLatin1String("reasonCode"))
        setReasonCode(v);
    else if (name == QLatin1String("balance"))
        setBalance(v);
    else if (name == QLatin1String("temporaryCard"))
        setTemporaryCard(v);
    else if (name == QLatin1String("cardInfo"))
        setCardInfo(v);
    else
        return false;
    return true;
}

bool ModeVipPayStep::runOpenerOperation(const QString& name)
{
    (void)name;
    return false;
}

} // namespace views
