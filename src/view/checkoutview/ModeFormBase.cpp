#include "view/checkoutview/ModeFormBase.h"

#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleLabel.h"
#include "component/ModeTitleTextArea.h"
#include "component/ModeTitleTextInput.h"
#include "entity/CodeTransaction.h"
#include "event/CheckOutEvent.h"
#include "runtime/core/Make.h"
#include "runtime/value/Decimal.h"

namespace views {

namespace {

constexpr double kPadding = 10;
constexpr double kGap = 10;
constexpr double kRowHeight = 40;
constexpr unsigned kCaptionGrey = 0x8A8A8A;

// The amount with two decimals; the text itself when it is no number.
QString twoDecimals(const QString& amount)
{
    const rt::Decimal d = rt::Decimal::parse(amount);
    return d.isNaN() || amount.trimmed().isEmpty() ? amount : d.toFixed(2);
}

} // namespace

ModeFormBase::ModeFormBase(QString placeholder, double remarkHeight)
    : m_placeholder(std::move(placeholder)), m_remarkHeight(remarkHeight)
{
}

ModeFormBase::~ModeFormBase() = default;

std::shared_ptr<widgets::ModeTitleTextInput> ModeFormBase::inputRow(const QString& label)
{
    auto row = rt::make<widgets::ModeTitleTextInput>();
    row->setLabel(label);
    row->setBlod(true);
    row->setContentBlod(true);
    row->setContentTextAlign(QStringLiteral("right"));
    row->setHeight(kRowHeight);
    return row;
}

void ModeFormBase::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_caption = rt::make<widgets::ModeTitleLabel>();
    m_caption->setLabel(QStringLiteral("付款方式:"));
    m_caption->setTitleColor(kCaptionGrey);
    m_caption->setContentFontSize(15);
    m_caption->setText(m_placeholder);
    m_caption->setHeight(kRowHeight);
    m_amountRow = inputRow(QStringLiteral("金额:"));
    m_remark = rt::make<widgets::ModeTitleTextArea>();
    m_remark->setLabel(QStringLiteral("备注:"));
    m_remark->setBlod(true);
    m_remark->setHeight(m_remarkHeight);
}

void ModeFormBase::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width() - 2 * kPadding;
    double y = kPadding;
    for (int i = 0; i < numChildren(); ++i) {
        auto* row = dynamic_cast<ruvo::UIComponent*>(getChildAt(i).get());
        if (!row)
            continue;
        if (stretched(row)) {
            row->setX(kPadding);
            row->setWidth(w);
        } else {
            row->setX(kPadding + (w - row->width()) / 2);
        }
        row->setY(y);
        y += row->height() + kGap;
    }
}

void ModeFormBase::setAmount(const QString& amount)
{
    m_amount = amount;
    initialize();
    m_amountRow->setText(twoDecimals(amount));
    if (m_amountRow->textinput)
        m_amountRow->textinput->setText(twoDecimals(amount));
}

void ModeFormBase::setAccnt(const QString& accnt)
{
    m_accnt = accnt;
    initialize();
    clear(*m_remark);
}

void ModeFormBase::setTa(const std::shared_ptr<model::CodeTransaction>& ta)
{
    m_ta = ta;
    initialize();
    if (ta)
        m_caption->setText(ta->descript());
}

void ModeFormBase::clear(widgets::ModeTitleTextInput& row)
{
    row.setText(QString(""));
    if (row.textinput)
        row.textinput->setText(QString(""));
}

void ModeFormBase::clear(widgets::ModeTitleTextArea& row)
{
    row.setText(QString(""));
    if (row.textinput)
        row.textinput->setText(QString(""));
}

void ModeFormBase::checkedOut(const QString& billNo)
{
    model::CheckOutEvent e(QStringLiteral("checkOutEvent"));
    e.billNo = billNo;
    dispatchEvent(e);
}

} // namespace views
