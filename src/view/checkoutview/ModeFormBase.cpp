/*
 * Builds the common rows of a payment form, stacks them and keeps the bill fields handed to it.
 * The setters that write into a row call initialize() first, so they can be used before the form
 * has been shown. The payform helpers do the building and the layout and need no ModeFormBase,
 * while checkedOut() reports a finished posting to the listeners.
 */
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

} // namespace

namespace payform {

QString twoDecimals(const QString& amount)
{
    const rt::Decimal d = rt::Decimal::parse(amount);
    // "12.5" becomes "12.50", while "abc" parses to NaN and comes back as typed. Blank text is
    // tested separately, so it stays blank whatever parse() makes of it.
    return d.isNaN() || amount.trimmed().isEmpty() ? amount : d.toFixed(2);
}

std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label)
{
    auto row = rt::make<widgets::ModeTitleTextInput>();
    row->setLabel(label);
    row->setBlod(true);
    row->setContentBlod(true);
    row->setContentTextAlign(QStringLiteral("right"));
    row->setHeight(kRowHeight);
    return row;
}

std::shared_ptr<widgets::ModeTitleLabel> captionRow(const QString& placeholder)
{
    auto caption = rt::make<widgets::ModeTitleLabel>();
    caption->setLabel(QStringLiteral("付款方式:"));
    caption->setTitleColor(kCaptionGrey);
    caption->setContentFontSize(15);
    caption->setText(placeholder);
    caption->setHeight(kRowHeight);
    return caption;
}

std::shared_ptr<widgets::ModeTitleTextArea> remarkRow(double height)
{
    auto remark = rt::make<widgets::ModeTitleTextArea>();
    remark->setLabel(QStringLiteral("备注:"));
    remark->setBlod(true);
    remark->setHeight(height);
    return remark;
}

void stackRows(ruvo::UIComponent& form, const std::function<bool(const ruvo::UIComponent*)>& stretched)
{
    const double w = form.width() - 2 * kPadding;
    double y = kPadding;
    // Child order is the order on screen, so the order in which a form adds its rows decides the
    // layout.
    for (int i = 0; i < form.numChildren(); ++i) {
        auto* row = dynamic_cast<ruvo::UIComponent*>(form.getChildAt(i).get());
        // A child that is no UIComponent is left where it is and takes up no height.
        if (!row)
            continue;
        // The empty predicate is tested first, as calling an empty std::function throws.
        if (!stretched || stretched(row)) {
            row->setX(kPadding);
            row->setWidth(w);
        } else {
            // Keeps the row's own width: in a form 400 wide w is 380, so a row of 200 gets x = 10
            // + 90 = 100.
            row->setX(kPadding + (w - row->width()) / 2);
        }
        row->setY(y);
        // After a first row of 40 at y = 10 the next one starts at 60.
        y += row->height() + kGap;
    }
}

void write(widgets::ModeTitleTextInput& row, const QString& text)
{
    row.setText(text);
    // The inner input can be null; then only the row's own text is set.
    if (row.textinput)
        row.textinput->setText(text);
}

void write(widgets::ModeTitleTextArea& row, const QString& text)
{
    row.setText(text);
    if (row.textinput)
        row.textinput->setText(text);
}

} // namespace payform

ModeFormBase::ModeFormBase(QString placeholder, double remarkHeight)
    : m_placeholder(std::move(placeholder)), m_remarkHeight(remarkHeight)
{
}

ModeFormBase::~ModeFormBase() = default;

void ModeFormBase::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_caption = payform::captionRow(m_placeholder);
    m_amountRow = inputRow(QStringLiteral("金额:"));
    m_remark = payform::remarkRow(m_remarkHeight);
}

void ModeFormBase::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    payform::stackRows(*this, [this](const ruvo::UIComponent* child) { return stretched(child); });
}

void ModeFormBase::setAmount(const QString& amount)
{
    m_amount = amount;
    initialize();
    payform::write(*m_amountRow, payform::twoDecimals(amount));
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
    // A null code leaves the caption as it was, the placeholder or the last descript.
    if (ta)
        m_caption->setText(ta->descript());
}

void ModeFormBase::checkedOut(const QString& billNo)
{
    model::CheckOutEvent e(QStringLiteral("checkOutEvent"));
    e.billNo = billNo;
    dispatchEvent(e);
}

} // namespace views
