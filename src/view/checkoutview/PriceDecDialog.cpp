/*
 * Common base of the whole-bill discount dialogs: it builds the rate row, keypad and buttons and
 * leaves initPage and confirm to the subclass. A subclass's confirm is expected to read rate, stop
 * if refused says so, let chooseTarget settle which bills are meant, send the change and call done
 * from the answer. Opener fields unknown here are passed on to setOwnField.
 */
#include "view/checkoutview/PriceDecDialog.h"

#include "component/CalculateView.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "entity/RoleDiscountRules.h"
#include "runtime/core/Make.h"
#include "runtime/value/Decimal.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Button.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/PopUpParts.h"

namespace views {

PriceDecDialog::PriceDecDialog()
{
    setTitle(QStringLiteral("折扣"));
}

void PriceDecDialog::createChildren()
{
    widgets::CusPanel::createChildren();
    m_rate = rt::make<widgets::ModeTitleTextInput>();
    m_rate->setLabel(QStringLiteral("折扣"));
    m_rate->setText(QStringLiteral("1.00"));
    m_rate->setWidth(320);
    m_rate->setHeight(40);
    m_rate->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event& e) {
        // the keypad's OK key raises it on the row; the input's own Enter stays there
        if (e.target() == static_cast<rt::EventDispatcher*>(m_rate.get()))
            confirm();
    });
    m_rate->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { close(); });
    addChild(m_rate);
    m_keypad = rt::make<widgets::CalculateView>();
    // The keypad works on the rate row, so the row has to exist first.
    m_keypad->setInput(m_rate.get());
    addChild(m_keypad);
    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { close(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

// The subclass calls this from its layout, after createChildren has made both parts. The keypad
// starts 50 below the row's top, which is 10 below its 40 high box.
void PriceDecDialog::placeRate(double y)
{
    const double w = contentWidth() > 0 ? contentWidth() : width();
    m_rate->setX((w - m_rate->width()) / 2);
    m_rate->setY(y);
    m_keypad->setX((w - m_keypad->width()) / 2);
    m_keypad->setY(y + 50);
}

// Null and undefined become a null string, not their printed names. The result tells the opener
// whether the field was taken.
bool PriceDecDialog::setOpenerField(const QString& name, const rt::Value& value)
{
    const QString v = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("accnts"))
        accnts = v;
    else if (name == QLatin1String("accnt"))
        accnt = v;
    else if (name == QLatin1String("dec"))
        dec = v;
    else
        return setOwnField(name, value);
    return true;
}

bool PriceDecDialog::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

QString PriceDecDialog::rate() const
{
    return m_rate ? m_rate->text() : QString();
}

// dec is the part taken off, the row shows the part still paid: "0.2" gives 1 - 0.2 = "0.80". A
// dec that is no number counts as no discount, "1.00".
void PriceDecDialog::fillRate()
{
    const rt::Decimal d = rt::Decimal::parse(dec);
    const rt::Decimal shown = d.isNaN() ? rt::Decimal(1) : rt::Decimal(1) - d;
    const QString text = shown.toFixed(2);
    m_rate->setText(text);
    // The inner input may not exist yet, hence the test; when it does, it gets the same text
    // before selectAll.
    if (m_rate->textinput)
        m_rate->textinput->setText(text);
    m_rate->selectAll();
}

// The order decides which message is shown: blank, no number, the bill's own limit, then below
// zero. The empty Refusal at the end is what refused reads as permission.
PriceDecDialog::Refusal PriceDecDialog::rateRefusal(const QString& rate)
{
    const QString discountTitle = QStringLiteral("折扣提醒");
    if (rate.trimmed().isEmpty())
        return {QStringLiteral("折扣比例不能为空"), discountTitle};
    const rt::Decimal r = rt::Decimal::parse(rate);
    if (r.isNaN())
        return {QStringLiteral("折扣不允许大于1"), QStringLiteral("警告")};
    if (const QString above = model::billRateRefusal(rate); !above.isEmpty())
        return {above, QStringLiteral("警告")};
    if (r < rt::Decimal(0))
        return {QStringLiteral("折扣比例必須在0到1之间"), discountTitle};
    return {};
}

bool PriceDecDialog::refused(const QString& rate) const
{
    const Refusal r = rateRefusal(rate);
    if (r.text.isEmpty())
        return false;
    widgets::CusAlert::show(r.text, r.title);
    return true;
}

// go receives the target text and may run before this returns or later, from the box; callers must
// not count on either.
void PriceDecDialog::chooseTarget(std::function<void(const QString& target)> go)
{
    // Empty pieces do not count: "A1," names one bill and asks nothing, "A1,A2" names two and
    // asks.
    if (accnts.split(QLatin1Char(','), Qt::SkipEmptyParts).size() <= 1) {
        go(accnt);
        return;
    }
    std::weak_ptr<int> guard = alive();
    auto box = widgets::CusAlert::show(QStringLiteral("是否将修改同步到所有联单？"), QStringLiteral("提示"),
                                       ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                       [this, guard, go](ruvo::UIEvent& e) {
                                           // The box can outlive the dialog; accnts and accnt are
                                           // members and may be read only after this test.
                                           if (guard.expired())
                                               return;
                                           // Declining does not stop the change: it goes on for
                                           // this bill alone.
                                           go(e.detail == ruvo::UIEvent::OK ? accnts : accnt);
                                       });
    if (box) {
        box->setOkLabel(QStringLiteral("是"));
        box->setCancelLabel(QStringLiteral("否"));
    }
}

// Listeners hear of the result before the dialog is removed.
void PriceDecDialog::done()
{
    dispatchEvent(std::make_shared<rt::Event>(DEC_RESULT));
    close();
}

void PriceDecDialog::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
