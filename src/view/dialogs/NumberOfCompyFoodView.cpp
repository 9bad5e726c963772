/*
 * Asks how many copies to make and sends the copy order for them. The opener fills the fields by
 * name and then runs initData(), which moves the question into its row; confirm() checks the typed
 * number, sends it with those fields and closes once the answer is there. Setting `message` alone
 * does not change what is shown.
 */
#include "view/dialogs/NumberOfCompyFoodView.h"

#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/core/Make.h"
#include "ruvo/component/Button.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/facade/PosPluFacade.h"
#include "view/PopUpParts.h"
#include "view/operationview/OpenerForm.h"

#include <QRegularExpression>

namespace views {

namespace {
constexpr double kPad = 25, kRowHeight = 40, kFooter = 55, kButtonHeight = 35;
} // namespace

NumberOfCompyFoodView::NumberOfCompyFoodView()
{
    setWidth(390);
    setHeight(250);
    setTitle(QStringLiteral("复制菜输入数量"));
    m_opener.text(QStringLiteral("message"), &message);
    // Kept as the value it arrived as and turned into an object only when the order is sent.
    m_opener.field(QStringLiteral("posMaster"), [this](const rt::Value& v) { posMaster = v; });
    m_opener.text(QStringLiteral("accnt"), &accnt);
    m_opener.text(QStringLiteral("tableno"), &tableno);
    m_opener.text(QStringLiteral("type"), &type);
    m_opener.operation(QStringLiteral("initData"), [this] { initData(); });
}

NumberOfCompyFoodView::~NumberOfCompyFoodView() = default;

void NumberOfCompyFoodView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_message = rt::make<widgets::ModeTitleTextInput>();
    m_message->setLabel(QStringLiteral("信息:"));
    m_message->setHeight(kRowHeight);
    m_message->setEditable(false);
    addChild(m_message);
    m_quantity = rt::make<widgets::ModeTitleTextInput>();
    m_quantity->setLabel(QStringLiteral("数量:"));
    m_quantity->setHeight(kRowHeight);
    addChild(m_quantity);
    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { close(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void NumberOfCompyFoodView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    double y = 15;
    // The message row sits at 15 and the quantity row at 15 + 40 + 12 = 67. A row that is not
    // built yet takes no space.
    for (auto* row : {m_message.get(), m_quantity.get()}) {
        if (!row)
            continue;
        row->setX(kPad);
        row->setY(y);
        row->setWidth(w - 2 * kPad);
        y += kRowHeight + 12;
    }
    placeOkCancel(m_ok.get(), m_cancel.get(), w, h - kFooter + (kFooter - kButtonHeight) / 2);
}

void NumberOfCompyFoodView::initData()
{
    // The rows are made in createChildren(), so an opener calling early would otherwise meet null
    // rows below.
    if (!initialized())
        initialize();
    // Emptied on each call, so a number typed for an earlier copy cannot be confirmed again by
    // accident.
    m_quantity->setText(QString());
    m_message->setText(message);
    m_message->setEditable(false);
}

void NumberOfCompyFoodView::confirm()
{
    // Needs at least one digit other than zero: "12" and "007" match, while "0", "000", "-1" and
    // "2.5" do not.
    static const QRegularExpression whole(QStringLiteral("^0*[1-9]\\d*$"));
    const QString typed = m_quantity->text().trimmed();
    if (typed.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请输入数量"), QStringLiteral("提示"));
        return;
    }
    // The length limit keeps the number at 999999 or less, so toInt() below cannot overflow. It
    // counts typed characters, leading zeros included.
    if (!whole.match(typed).hasMatch() || typed.size() > 6) {
        widgets::CusAlert::show(kNotWhole, QStringLiteral("提示"));
        return;
    }
    // Sent in plain form: "007" goes out as "7".
    const QString copies = QString::number(typed.toInt());
    std::weak_ptr<int> alive = m_alive;
    facade::PosPluFacade::savePosOrderCopyPlu2(posMaster.asObject(), accnt, tableno, type, copies,
                                               [this, alive](rt::ResultEvent&) {
                                                   // Shown before the guard is tested, because the user
                                                   // should learn of the finished copy even if the
                                                   // dialog was closed while waiting.
                                                   widgets::CusAlert::show(QStringLiteral("复制菜品完成"),
                                                                           QStringLiteral("提示"));
                                                   if (!alive.expired())
                                                       close();
                                               });
}

void NumberOfCompyFoodView::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
