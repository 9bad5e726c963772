/*
 * Offers the operations for one selected bill line as a column of buttons and carries the chosen
 * one through to the server. initPage() works out the buttons from the line's fields, and a tap
 * goes through onButton() and run() to one operation, which calls the server, opens a form beside
 * the buttons or raises an event for a listener outside. A form answers with an event that wire()
 * has routed to an on... handler, which checks the answer and sends it. m_selItem and m_pm are the
 * state these steps share, and run() does nothing without both. Server replies can come late, so
 * their callbacks test m_alive before they touch the panel.
 */
#include "view/operationview/OrderOperationView.h"

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/WidgetServices.h"
#include "entity/BillLine.h"
#include "entity/BillRules.h"
#include "entity/PosConddtl.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "event/DetailOpraEventFiveOr.h"
#include "event/DetailOpraEventFour.h"
#include "event/DetailOpraEventNine.h"
#include "event/DetailOpraEventOne.h"
#include "event/DetailOpraEventSeven.h"
#include "event/DetailOpraEventSix.h"
#include "event/DetailOpraEventTen.h"
#include "event/DetailOpraEventThree.h"
#include "event/DetailOpraEventTwo.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Image.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"
#include "view/operationview/LineOperationRules.h"
#include "view/operationview/OperationPanelParts.h"
#include "view/operationview/OrderViewOperationViewEight.h"
#include "view/operationview/OrderViewOperationViewFive.h"
#include "view/operationview/OrderViewOperationViewFour.h"
#include "view/operationview/OrderViewOperationViewOne.h"
#include "view/operationview/OrderViewOperationViewSales.h"
#include "view/operationview/OrderViewOperationViewSix.h"
#include "view/operationview/OrderViewOperationViewSix2.h"
#include "view/operationview/OrderViewOperationViewTen.h"
#include "view/operationview/OrderViewOperationViewThree.h"
#include "view/operationview/OrderViewOperationViewTwo.h"

#include <map>

namespace views {

using service::PosPluFacade;
using model::bill::dec;
using panelparts::focusSearch;
using panelparts::kPluDsc;
using panelparts::kStaS;

namespace {

const QString kTitle = QStringLiteral("提示");

// An operation button: the standard picker cell, 120 x 45.
class OperationButton : public widgets::HandListRenderer {
public:
    OperationButton()
    {
        setWidth(OrderOperationView::kButtonWidth);
        setHeight(45);
    }
};

// Null and undefined both become an empty string, so the result can't tell a missing field from an
// empty one. Where that difference matters, as for the flags in initPage(), the raw value has to
// be tested as well.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// Fills a form by field name, so the panel needs no knowledge of the form's class. A null form, or
// one that doesn't implement IOpenerFields, is passed over silently, which lets callers hand in
// the result of showNamedForm() unchecked.
void setFields(ruvo::UIComponent* form, std::initializer_list<std::pair<const char*, rt::Value>> fields)
{
    auto* f = dynamic_cast<IOpenerFields*>(form);
    if (!f)
        return;
    for (const auto& [name, value] : fields)
        f->setOpenerField(QString::fromUtf8(name), value);
}

// Meant to follow setFields(), since the named operation works on the fields set before it. It
// passes over a null form in the same way.
void runOperation(ruvo::UIComponent* form, const QString& name)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(form))
        f->runOpenerOperation(name);
}

} // namespace

OrderOperationView::OrderOperationView()
{
    setWidth(kWidth);
    setHeight(kHeight);
}

OrderOperationView::~OrderOperationView() = default;

void OrderOperationView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // Read once when the children are built: any non-empty option value counts as on, and a change
    // of the option is not seen by a panel that already exists.
    m_comboChangeNum =
        !SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("comboChangeNum")).isEmpty();

    // The same sum as in formArea(), repeated because the back image hangs on the form's left
    // edge. If one changes, the other has to follow, or the image drifts away from the form.
    const double formX = kWidth - kButtonWidth - 20 - kFormWidth;
    m_forms = panelparts::formArea(kWidth, kHeight, kButtonWidth, kFormWidth);
    m_forms->setVisible(false);
    addChild(m_forms);

    // the back image on a clear area that takes the pointer even before the picture has loaded
    m_back = rt::make<ruvo::UIComponent>();
    m_back->setWidth(40);
    m_back->setHeight(80);
    m_back->setX(formX - 40);
    m_back->setY((kHeight - 80) / 2);
    m_back->graphics().beginFill(widgets::Theme::DEFAULT_COLOR_BLACK, 0);
    m_back->graphics().drawRect(0, 0, 40, 80);
    m_back->graphics().endFill();
    auto picture = rt::make<ruvo::Image>();
    picture->setSource(widgets::WidgetServices::get().getFileUrl(QStringLiteral("btn_back_side.png")));
    picture->setWidth(40);
    picture->setHeight(80);
    m_back->addChild(picture);
    m_back->setVisible(false);
    // Leaving by the back image is a cancel: it raises no event, unlike a finished operation.
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        e.stopPropagation();
        cancel();
    });
    addChild(m_back);

    m_buttons = panelparts::buttonColumn<OperationButton>(kWidth, kHeight, kButtonWidth);
    m_buttons->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event& e) {
        auto* u = dynamic_cast<ruvo::UIEvent*>(&e);
        if (!u)
            return;
        // a tap on the highlighted button clears it and runs its operation again
        onButton(u->newIndex >= 0 ? u->newIndex : u->oldIndex);
    });
    addChild(m_buttons);

    // a click on the panel's own background closes it
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        if (e.target() == this)
            cancel();
    });
}

// The background follows the current width() and height(), whereas the buttons and forms were
// placed from kWidth and kHeight. A panel resized to other values would paint its button bar away
// from the buttons.
void OrderOperationView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    panelparts::drawBackground(graphics(), width(), height(), kButtonWidth);
}

// ---- the line ----

QString OrderOperationView::line(const QString& name) const
{
    return m_selItem ? text(m_selItem->get(name)) : QString();
}

// Tells whether the line is still an order entry rather than a line of the bill. A PosOrder is one
// by type; any other object counts when its orderno is "0" and it has no code field. Without a
// selected line, line() gives an empty string, the comparison fails first and m_selItem is not
// dereferenced.
bool OrderOperationView::unplaced() const
{
    if (std::dynamic_pointer_cast<model::PosOrder>(m_selItem))
        return true;
    return line(QStringLiteral("orderno")) == QLatin1String("0") && !m_selItem->has(QStringLiteral("code"));
}

std::shared_ptr<rt::Object> OrderOperationView::header() const { return m_pm; }

// Null while the form area is hidden, even if the navigator still holds a view. Callbacks that
// want the open form must therefore ask before anything hides it.
ruvo::UIComponent* OrderOperationView::currentForm() const
{
    return m_forms && m_forms->visible() ? m_forms->currentView() : nullptr;
}

// Resets the panel for the current m_selItem: hides any form, clears the highlight and rebuilds
// the buttons. It has to be called again when the line changes, because m_pluCode and m_labels are
// kept from here until the next call.
void OrderOperationView::initPage()
{
    // Before createChildren() there is nothing to fill. The form area and back image are made
    // ahead of m_buttons, so testing this one pointer is enough for hideForm() as well.
    if (!m_buttons)
        return;
    hideForm();
    m_buttons->setSelectedIndex(-1);
    if (!m_selItem) {
        m_labels.clear();
        m_buttons->setDataProvider(rt::Array::make());
        return;
    }
    // An order entry keeps its dish code in pluCode, a line of the bill in code. The rename,
    // cooking and write-off operations use the result without asking again.
    m_pluCode = unplaced() ? line(QStringLiteral("pluCode")) : line(QStringLiteral("code"));
    lineops::LineFacts facts;
    facts.unplaced = unplaced();
    // The has... facts come from the raw values, since line() would report a missing flag as an
    // empty one.
    facts.hasFlag = !m_selItem->get(QStringLiteral("flag")).isNullOrUndefined();
    facts.hasFlag1 = !m_selItem->get(QStringLiteral("flag1")).isNullOrUndefined();
    facts.flag = line(QStringLiteral("flag"));
    facts.flag1 = line(QStringLiteral("flag1"));
    facts.hasPrice = !m_selItem->get(QStringLiteral("price")).isNullOrUndefined();
    facts.price = line(QStringLiteral("price"));
    facts.isFastFood = m_isFastFood;
    facts.comboChangeNum = m_comboChangeNum;
    // m_labels and the data provider are filled in the same order, because onButton() uses the
    // button's index to look up the label.
    m_labels = lineops::buttonsFor(facts);
    auto data = rt::Array::make();
    for (const QString& l : m_labels)
        data->push(rt::Value(l));
    m_buttons->setDataProvider(data);
}

void OrderOperationView::hideForm()
{
    m_forms->setVisible(false);
    m_back->setVisible(false);
}

void OrderOperationView::clearHighlight() { m_buttons->setSelectedIndex(-1); }

// ---- checks ----

bool OrderOperationView::hasRight(const QString& code) const { return RightCheck::granted(code); }

// The rule lives in panelparts so that this panel and the batch panel can't come to differ.
bool OrderOperationView::mayChangeDiscounts() const { return panelparts::mayChangeDiscounts(m_pm); }

void OrderOperationView::refuse(const QString& text, const QString& title) const
{
    widgets::CusAlert::show(text, title);
}

// ---- forms ----

template <class F> F* OrderOperationView::showForm()
{
    m_forms->setVisible(true);
    m_back->setVisible(true);
    F* f = m_forms->show<F>();
    wire(f);
    return f;
}

// Shows a form known only by its registered name and returns null when the registry has no such
// class. In that case neither the form area nor the back image is made visible by this call.
ruvo::UIComponent* OrderOperationView::showNamedForm(const QString& className)
{
    const ruvo::ComponentClass* cls = ScreenRegistry::find(className);
    if (!cls)
        return nullptr;
    m_forms->setVisible(true);
    m_back->setVisible(true);
    ruvo::UIComponent* f = m_forms->show(cls);
    wire(f);
    return f;
}

// Connects every answer the panel understands to whichever form is shown, so a form only has to
// raise the event of its own kind. A new kind of answer needs a line here and a handler.
void OrderOperationView::wire(ruvo::UIComponent* form)
{
    // A form instance can be shown more than once, and m_wired remembers those already connected.
    // Without it a second showing would add the listeners again, and one answer would be sent to
    // the server twice.
    if (!form || !m_wired.insert(form).second)
        return;
    auto on = [this, form](const char* type, void (OrderOperationView::*handler)(rt::Event&)) {
        form->addEventListener(QString::fromUtf8(type), [this, handler](rt::Event& e) { (this->*handler)(e); });
    };
    on("detailOpraEventOne", &OrderOperationView::onQuantity);
    on("detailOpraEventFour", &OrderOperationView::onPrice);
    on("detailOpraEventFiveOr", &OrderOperationView::onRename);
    on("detailOpraEventSeven", &OrderOperationView::onCooking);
    on("detailOpraEventSix", &OrderOperationView::onDiscount);
    on("detailOpraEventTen", &OrderOperationView::onServiceCharge);
    on("detailOpraEventThree", &OrderOperationView::onReturn);
    on("detailOpraEventTwo", &OrderOperationView::onFree);
    on("detailOpraEventNine", &OrderOperationView::onTransfer);
    on("detailOpraEventRevokePlu", &OrderOperationView::onWriteOff);
    // the server applied the discount during the supervisor check
    form->addEventListener(QStringLiteral("detailOpraEventSix2"), [this](rt::Event&) { finish(); });
    // The owner is told of the change but the panel stays open, unlike the sales event below,
    // which also closes it.
    form->addEventListener(QStringLiteral("eightBck"), [this](rt::Event&) { raise(DEAL_BACK); });
    form->addEventListener(QStringLiteral("detailOpraEventSales"), [this](rt::Event&) {
        raise(DEAL_BACK);
        close();
    });
    form->addEventListener(QStringLiteral("detailOpraEventcancle"), [this](rt::Event&) { cancel(); });
}

// ---- the buttons ----

void OrderOperationView::onButton(int index)
{
    // The index is -1 when neither the new nor the old selection names a button, and it may not
    // exceed the labels of the last initPage().
    if (index < 0 || index >= m_labels.size())
        return;
    m_back->setVisible(true);
    run(m_labels.at(index));
}

// Finds the operation by the button's exact label, so a label changed in lineops::buttonsFor() has
// to be changed here too. A label found in none of the tables does nothing.
void OrderOperationView::run(const QString& label)
{
    // The operations below rely on this check and use m_selItem and m_pm without testing them
    // again.
    if (!m_selItem || !m_pm)
        return;
    // Member pointers carry no instance, so the table is built once and serves every panel.
    static const std::map<QString, void (OrderOperationView::*)()> ops{
        {QStringLiteral("数量"), &OrderOperationView::quantity},
        {QStringLiteral("调价"), &OrderOperationView::price},
        {QStringLiteral("改名"), &OrderOperationView::rename},
        {QStringLiteral("做法"), &OrderOperationView::cooking},
        {QStringLiteral("折扣"), &OrderOperationView::discount},
        {QStringLiteral("收服务费"), &OrderOperationView::serviceCharge},
        {QStringLiteral("免服务费"), &OrderOperationView::waiveServiceCharge},
        {QStringLiteral("退菜"), &OrderOperationView::giveBack},
        {QStringLiteral("删除"), &OrderOperationView::remove},
        {QStringLiteral("赠送"), &OrderOperationView::free},
        {QStringLiteral("套餐"), &OrderOperationView::setMenu},
        {QStringLiteral("转菜"), &OrderOperationView::transfer},
        {QStringLiteral("厨房补打"), &OrderOperationView::kitchenReprint},
        {QStringLiteral("厨房消息"), &OrderOperationView::kitchenMessage},
        {QStringLiteral("冲销菜品"), &OrderOperationView::writeOff},
        {QStringLiteral("复制"), &OrderOperationView::copy},
        {QStringLiteral("计时"), &OrderOperationView::timing},
        {QStringLiteral("销售员"), &OrderOperationView::salesman},
    };
    // These operations are not carried out here: the panel only raises the event and stays open,
    // leaving the work and any closing to the listener.
    static const std::map<QString, QString> handedBack{
        {QStringLiteral("上移"), UP_DETAIL},
        {QStringLiteral("下移"), DOWN_DETAIL},
        {QStringLiteral("加菜"), ADD_RE_POS_ORDER},
        {QStringLiteral("快餐退单"), NEGATIVE_POS_ORDER},
        {QStringLiteral("恢复出单"), RECOVER_POS_DISH},
        {QStringLiteral("不出单"), NO_POS_DISH},
    };
    if (label == QLatin1String("+1") || label == QLatin1String("-1")) {
        step(label == QLatin1String("+1"));
        return;
    }
    if (auto it = ops.find(label); it != ops.end()) {
        (this->*(it->second))();
        return;
    }
    if (auto it = handedBack.find(label); it != handedBack.end())
        raise(it->second);
}

// Changes the quantity by one without a form. A line without a flag field is ignored, and a set
// menu, marked by flag 1, is refused with a pointer to the quantity button.
void OrderOperationView::step(bool add)
{
    if (m_selItem->get(QStringLiteral("flag")).isNullOrUndefined())
        return;
    if (lineops::flagSet(line(QStringLiteral("flag")), 1)) {
        refuse(QStringLiteral("套餐修改数量请使用'数量'功能按钮！"), QString());
        return;
    }
    // Copied now because the kitchen request in the reply needs them even when the panel has gone
    // by then.
    const QString lineId = id();
    const QString accnt = m_pm->accnt();
    std::weak_ptr<int> alive = m_alive;
    PosPluFacade::updateDealNum(header(), m_tableNo, kind(), lineId, add ? QStringLiteral("ADD") : QStringLiteral("SUB"),
                                [this, alive, accnt, lineId](rt::ResultEvent&) {
                                    // Sent before the m_alive test on purpose of order: the
                                    // quantity has already changed on the server, so the kitchen
                                    // has to hear of it whether or not the panel still exists.
                                    // Only raise() and close() need the panel.
                                    PosPluFacade::updateKitchenInputDishcard(accnt, lineId, QStringLiteral("1"));
                                    if (alive.expired())
                                        return;
                                    raise(DEAL_BACK);
                                    close();
                                });
}

void OrderOperationView::quantity()
{
    showForm<OrderViewOperationViewOne>()->setNum(line(QStringLiteral("number")));
}

void OrderOperationView::price()
{
    showForm<OrderViewOperationViewFour>()->setPrice(line(QStringLiteral("price")));
}

// The fields go in before initPage runs on the form, and this order has to stay for the form to
// start from the values of the selected line.
void OrderOperationView::rename()
{
    ruvo::UIComponent* f = showForm<OrderViewOperationViewFive>();
    setFields(f, {{"code", rt::Value(m_pluCode)},
                  {"descript", rt::Value(line(QStringLiteral("descript")))},
                  {"number", rt::Value(line(QStringLiteral("number")))},
                  {"price", rt::Value(line(QStringLiteral("price")))},
                  {"unit", rt::Value(line(QStringLiteral("unit")))}});
    runOperation(f, QStringLiteral("initPage"));
}

void OrderOperationView::cooking()
{
    ruvo::UIComponent* f = showNamedForm(QStringLiteral("OrderViewOperationViewSeven"));
    setFields(f, {{"codes", rt::Value(line(QStringLiteral("condCode")))},
                  {"cook", rt::Value(line(QStringLiteral("cook")))},
                  {"remark", rt::Value(line(QStringLiteral("remark")))},
                  {"pluCode", rt::Value(m_pluCode)},
                  {"sortCode", rt::Value(line(QStringLiteral("sortCode")))}});
    runOperation(f, QStringLiteral("getCondDate"));
}

// With roleDiscounts at "T" another form is used, which also gets the line id. Its discount is
// applied during the supervisor check and comes back as detailOpraEventSix2, so that path ends in
// finish() without passing through onDiscount().
void OrderOperationView::discount()
{
    if (!mayChangeDiscounts())
        return;
    if (StaticVar::roleDiscounts == QLatin1String("T")) {
        auto* f = showForm<OrderViewOperationViewSix2>();
        f->setIsFastFood(m_isFastFood);
        f->setAmount(line(QStringLiteral("amount")));
        f->setId(id());
        f->setDec(line(QStringLiteral("dsc")));
        return;
    }
    auto* f = showForm<OrderViewOperationViewSix>();
    f->setIsFastFood(m_isFastFood);
    f->setAmount(line(QStringLiteral("amount")));
    f->setSelCode(line(QStringLiteral("reason")));
    f->setDec(line(QStringLiteral("dsc")));
}

void OrderOperationView::serviceCharge()
{
    if (!mayChangeDiscounts())
        return;
    auto* f = showForm<OrderViewOperationViewTen>();
    f->init();
    f->setIsFastFood(m_isFastFood);
    f->setFlag1(line(QStringLiteral("flag1")));
    f->setAmount(line(QStringLiteral("amount")));
    f->setDsc(line(QStringLiteral("dsc")));
    f->setSrv(line(QStringLiteral("srv")));
}

// One button serves both directions. It needs no form, only a yes or no, and sends the direction
// as the reason code.
void OrderOperationView::waiveServiceCharge()
{
    if (!mayChangeDiscounts())
        return;
    const QString srv = line(QStringLiteral("srv"));
    // Waiving is offered when the charge is not negative and character 6 of flag1 is '0';
    // otherwise the question is about revoking. With srv "5.00" and that character '0', the box
    // names 5.00 and OK sends FreeSrv; with the character '1' it sends revokeFreeSrv.
    const bool waive = !dec(srv).isNegative() && lineops::flagChar(line(QStringLiteral("flag1")), 6) == QLatin1Char('0');
    const QString question = waive ? QStringLiteral("是否确认该菜品免服务费:") + srv + QStringLiteral(" 元?")
                                   : QStringLiteral("是否撤销该菜品的单菜免服务费");
    const QString reason = waive ? QStringLiteral("FreeSrv") : QStringLiteral("revokeFreeSrv");
    // The id is fixed when the question is asked, so the answer applies to the line the user was
    // asked about even if the selection changes meanwhile.
    const QString lineId = id();
    std::weak_ptr<int> alive = m_alive;
    auto box = widgets::CusAlert::show(question, kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                       [this, alive, reason, lineId](ruvo::UIEvent& e) {
                                           if (alive.expired() || e.detail != int(ruvo::Alert::OK))
                                               return;
                                           PosPluFacade::updateDecPlu(header(), m_tableNo, QStringLiteral("srv"), lineId,
                                                                      reason, QStringLiteral("0"), QStringLiteral("0"),
                                                                      success());
                                       });
    if (box) {
        box->setOkLabel(QStringLiteral("是"));
        box->setCancelLabel(QStringLiteral("否"));
    }
}

// Checks the line itself first, its quantity and the set menu option, and only then the user's
// rights. A hung bill, status "S", needs the second right as well.
void OrderOperationView::giveBack()
{
    const rt::Decimal qty = dec(line(QStringLiteral("number")));
    if (qty.sign() <= 0) {
        refuse(QStringLiteral("数量小于等于0，不能进行退菜操作"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    if (lineops::flagSet(line(QStringLiteral("flag")), 1) &&
        SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("stand_not_arrow_cancel")) ==
            QLatin1String("T")) {
        refuse(QStringLiteral("套餐主菜不允许使用退菜功能!"), kTitle);
        return;
    }
    if (!hasRight(QStringLiteral("pos!posOrder!delete")))
        return;
    if (m_pm->sta() == QLatin1String("S") && !hasRight(kStaS))
        return;
    auto* f = showForm<OrderViewOperationViewThree>();
    f->setNum(line(QStringLiteral("number")));
    f->initPage();
}

// Uses the same call as a return in onReturn(), but with a fixed kind of "1", no reason and a
// quantity of "0". It is sent at once, without a form or a question.
void OrderOperationView::remove()
{
    PosPluFacade::updateCanclePlu(header(), m_tableNo, QStringLiteral("1"), id(), QString(), QStringLiteral("0"),
                                  success());
}

// Works as a switch: flag 5 of flag1 marks a line already given free, and for such a line the gift
// is cancelled straight away. The form for quantity and reason opens only for a line not yet free.
// Both directions pass the same checks and rights first.
void OrderOperationView::free()
{
    const QString flag1 = line(QStringLiteral("flag1"));
    // Flag 10 marks a dish inside a set menu, which can't be given free by itself.
    if (lineops::flagSet(flag1, 10)) {
        refuse(QStringLiteral("套菜明细菜不允许赠送"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    if (dec(line(QStringLiteral("number"))).sign() <= 0) {
        refuse(QStringLiteral("数量小于等于0，不能进行赠送操作"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    if (!hasRight(QStringLiteral("pos!posCashier!pluEnt")))
        return;
    if (m_pm->sta() == QLatin1String("S") && !hasRight(kStaS))
        return;
    if (lineops::flagSet(flag1, 5)) {
        PosPluFacade::updateCancleFreePlu(header(), m_tableNo, kind(), id(), QString(), success());
        return;
    }
    auto* f = showForm<OrderViewOperationViewTwo>();
    f->setNum(line(QStringLiteral("number")));
    f->initPage();
}

void OrderOperationView::setMenu()
{
    ruvo::UIComponent* f = showForm<OrderViewOperationViewEight>();
    // A missing order list is passed as an empty value rather than as a null pointer wrapped in
    // one.
    setFields(f, {{"selItem", rt::Value(m_selItem)},
                  {"accnt", rt::Value(m_pm->accnt())},
                  {"tableNo", rt::Value(m_tableNo)},
                  {"orderArr", m_orderarr ? rt::Value(m_orderarr) : rt::Value()}});
    runOperation(f, QStringLiteral("initPage"));
}

void OrderOperationView::transfer()
{
    ruvo::UIComponent* f = showNamedForm(QStringLiteral("OrderViewOperationViewNine"));
    setFields(f, {{"num", rt::Value(line(QStringLiteral("number")))}});
    runOperation(f, QStringLiteral("initPage"));
}

// The box answers later, so the bill and line are captured at the press. The highlight is cleared
// whichever button was chosen, and the panel stays open.
void OrderOperationView::kitchenReprint()
{
    const QString accnt = m_pm->accnt();
    const QString lineId = id();
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("确定要对该菜进行厨房分单补打吗?"), kTitle,
                            ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                            [this, alive, accnt, lineId](ruvo::UIEvent& e) {
                                if (alive.expired())
                                    return;
                                if (e.detail == int(ruvo::Alert::OK))
                                    PosPluFacade::updateKitchenInputDishcard(accnt, lineId, QStringLiteral("2"));
                                clearHighlight();
                            });
}

void OrderOperationView::kitchenMessage()
{
    ruvo::UIComponent* f = showNamedForm(QStringLiteral("OrderViewOperationViewKitchMsg"));
    setFields(f, {{"accnt", rt::Value(m_pm->accnt())},
                  {"tableno", rt::Value(m_pm->tableno())},
                  {"detailId", rt::Value(id())}});
    runOperation(f, QStringLiteral("getCondDate"));
    // The form stays open; only the button's highlight goes, so the next tap on it counts as a new
    // selection.
    clearHighlight();
}

// Asks the server first whether the dish can be written off on this bill, and opens the form only
// when the sums allow it. An empty query means there is nothing to ask, and the operation ends
// silently.
void OrderOperationView::writeOff()
{
    if (!hasRight(QStringLiteral("pos!posOrder!writeOff")))
        return;
    const QString sql = lineops::writeOffCheckSql(UserManager::getHotelGroupId(), UserManager::getHotelId(), m_pluCode,
                                                  m_pm->accnt());
    if (sql.isEmpty())
        return;
    const QString qtyText = line(QStringLiteral("number"));
    const QString descript = line(QStringLiteral("descript"));
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [this, alive, qtyText, descript](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // Adds up the third column of the returned rows. No rows, or a result that is not an
        // array, leaves the total at 0.
        rt::Decimal total(0);
        if (auto rows = e.result().asArray())
            for (std::size_t i = 0; i < rows->length(); ++i)
                if (auto row = rows->at(i).asArray())
                    total += dec(text(row->at(2)));
        const rt::Decimal q = dec(qtyText);
        // The line's quantity must be covered by the total, or the two together must not exceed
        // zero. With a total of 3, a line of 2 passes, while a line of 5 is refused: 5 + 3 is
        // positive and 5 is more than 3. With a total of 0, only a quantity of zero or less
        // passes.
        if ((total + q).sign() <= 0 || q <= total) {
            showNamedForm(QStringLiteral("OrderViewOperationViewRevokePlu"));
            runOperation(currentForm(), QStringLiteral("initPage"));
            return;
        }
        refuse(QStringLiteral("【") + descript + QStringLiteral("】:") + qtyText + QStringLiteral("不能进行冲销！"),
               QStringLiteral("警告:"));
    });
}

// The type tells the form where the line comes from: "1" for an order entry, "2" for a line of the
// bill.
void OrderOperationView::copy()
{
    ruvo::UIComponent* f = showNamedForm(QStringLiteral("OrderViewOperationViewCopyPlu"));
    setFields(f, {{"tableno", rt::Value(m_tableNo)},
                  {"data", rt::Value(std::static_pointer_cast<rt::Object>(m_pm))},
                  {"type", rt::Value(unplaced() ? QStringLiteral("1") : QStringLiteral("2"))}});
    runOperation(f, QStringLiteral("initPage"));
}

// The timing window is a pop-up of its own, made at the first use and kept in m_timing. The
// listeners are added only when it is made, so reopening it doesn't double them. If it can't be
// made, nothing happens and the next press tries again.
void OrderOperationView::timing()
{
    if (!m_timing) {
        m_timing = ScreenRegistry::makePopUp(QStringLiteral("TimingFoodControlView"));
        if (!m_timing)
            return;
        std::weak_ptr<int> alive = m_alive;
        // Confirming raises DEAL_BACK so that the bill can be brought up to date; closing the
        // window below raises nothing. Neither closes this panel.
        m_timing->addEventListener(ruvo::UIEvent::ENTER, [this, alive](rt::Event&) {
            if (alive.expired())
                return;
            ruvo::PopUpManager::removePopUp(m_timing.get());
            focusSearch();
            raise(DEAL_BACK);
        });
        m_timing->addEventListener(ruvo::UIEvent::CLOSE, [this, alive](rt::Event&) {
            if (alive.expired())
                return;
            ruvo::PopUpManager::removePopUp(m_timing.get());
            focusSearch();
        });
    }
    // Set at every press, because the kept window would otherwise still show the line it was
    // opened for last. An order entry is passed as an empty posDetail.
    setFields(m_timing.get(), {{"posDetail", unplaced() ? rt::Value() : rt::Value(m_selItem)},
                               {"accnt", rt::Value(m_pm->accnt())},
                               {"tableno", rt::Value(m_tableNo)},
                               {"sta", rt::Value(QString(lineops::flagChar(line(QStringLiteral("flag1")), 3)))},
                               {"isOrder", rt::Value(false)}});
    // A second press while the window is open must not add it again; it only gets the new fields
    // and runs initData once more.
    if (!m_timing->isPopUp())
        ruvo::PopUpManager::addPopUp(m_timing, nullptr, true, false);
    runOperation(m_timing.get(), QStringLiteral("initData"));
    ruvo::PopUpManager::centerPopUp(m_timing);
}

void OrderOperationView::salesman()
{
    auto* f = showForm<OrderViewOperationViewSales>();
    f->setAccnt(m_pm->accnt());
    f->setSaleid(line(QStringLiteral("empid1")));
    f->setDetailId(id());
    f->init();
    clearHighlight();
}

// ---- the answers ----

void OrderOperationView::onQuantity(rt::Event& e)
{
    if (auto* a = dynamic_cast<model::DetailOpraEventOne*>(&e))
        PosPluFacade::updateCahngeNum(header(), m_tableNo, kind(), id(), QString(), a->num, success());
}

// Clears the form before finish(). The other way round, a listener that calls initPage() on the
// event would hide the form, currentForm() would give null and the typed price would stay.
void OrderOperationView::onPrice(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventFour*>(&e);
    if (!a)
        return;
    // the typed price stays in its row until the server took it
    std::weak_ptr<int> alive = m_alive;
    PosPluFacade::updateCahngePrice(header(), m_tableNo, kind(), id(), a->price, [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        if (auto* f = dynamic_cast<OrderViewOperationViewFour*>(currentForm()))
            f->taken();
        finish();
    });
}

// Follows the order of onPrice(): taken() on the form first, then finish(). When the server fails,
// neither runs, and the typed values remain.
void OrderOperationView::onRename(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventFiveOr*>(&e);
    if (!a)
        return;
    // the name enters the history, and the form empties, once the line is renamed
    std::weak_ptr<int> alive = m_alive;
    PosPluFacade::updateCahngeDescriptOr(header(), m_tableNo, kind(), id(), a->descript, a->num, a->price, a->unit,
                                         [this, alive](rt::ResultEvent&) {
                                             if (alive.expired())
                                                 return;
                                             if (auto* f = dynamic_cast<OrderViewOperationViewFive*>(currentForm()))
                                                 f->taken();
                                             finish();
                                         });
}

void OrderOperationView::onCooking(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventSeven*>(&e);
    if (!a)
        return;
    // Repacks the typed list as plain objects for the call. An empty cookList sends an empty
    // array, not a null.
    auto priced = rt::Array::make();
    for (const auto& m : a->cookList)
        priced->push(rt::Value(std::static_pointer_cast<rt::Object>(m)));
    PosPluFacade::updatePluCookPrice(header(), m_tableNo, kind(), id(), a->codes, a->cook, a->remark, priced,
                                     success());
}

void OrderOperationView::onDiscount(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventSix*>(&e);
    if (!a)
        return;
    const QString rate = a->amount5.trimmed();
    // checkRate() gives an empty text for an acceptable rate. A refused one leaves the form open
    // for another try, and nothing is sent.
    const QString refusal = model::DetailOpraEventSix::checkRate(rate);
    if (!refusal.isEmpty()) {
        refuse(refusal, model::DetailOpraEventSix::checkTitle());
        return;
    }
    // The form gives the part to be paid, while the server gets the part taken off: 0.85 typed is
    // sent as 1 - 0.85 = "0.15", with two decimals in each case.
    const QString sent = (rt::Decimal(1) - rt::Decimal::parse(rate)).round(2).toFixed(2);
    // With roleDiscounts at "T" the user's code takes the place of the reason from the form.
    const QString reason = StaticVar::roleDiscounts == QLatin1String("T") ? UserManager::getUserCode() : a->reason;
    PosPluFacade::updateDecPlu(header(), m_tableNo, kind(), id(), reason, sent, a->dec, success());
}

void OrderOperationView::onServiceCharge(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventTen*>(&e);
    if (!a)
        return;
    const QString rate = a->srv0.trimmed();
    const QString refusal = model::DetailOpraEventTen::checkRate(rate);
    if (!refusal.isEmpty()) {
        refuse(refusal, model::DetailOpraEventTen::checkTitle());
        return;
    }
    PosPluFacade::updateDecPlu(header(), m_tableNo, QStringLiteral("srv0"), id(), QString(),
                               rt::Decimal::parse(rate).round(2).toFixed(2), a->srv, success());
}

void OrderOperationView::onReturn(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventThree*>(&e);
    if (!a)
        return;
    // A set menu goes back whole or not at all. Returning 1 of 2 is refused, and returning 2 of 2
    // is sent. The values are compared as decimals, not as text.
    if (lineops::flagSet(line(QStringLiteral("flag")), 1) &&
        rt::Decimal::parse(a->number) != rt::Decimal::parse(line(QStringLiteral("number")))) {
        refuse(QStringLiteral("退套菜只能全退，然后重新点！"), kTitle);
        return;
    }
    PosPluFacade::updateCanclePlu(header(), m_tableNo, kind(), id(), a->info, a->number, success());
}

void OrderOperationView::onFree(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventTwo*>(&e);
    if (!a)
        return;
    // the id travels as a number: only an id of digits is sent
    const QString lineId = id();
    if (!lineops::digitsOnly(lineId))
        return;
    const QString reason = model::DetailOpraEventTwo::freeReason(a->info, line(QStringLiteral("number")), a->number);
    PosPluFacade::updateFreePlu(header(), m_tableNo, kind(), lineId.toDouble(), reason, a->number, success());
}

// The check for a dish inside a set menu comes only with the answer, so the form can be opened for
// such a line but its transfer is refused.
void OrderOperationView::onTransfer(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventNine*>(&e);
    if (!a)
        return;
    if (model::bill::isComponent(line(QStringLiteral("inumber")))) {
        refuse(QStringLiteral("明细菜不能单独转菜！"), kTitle);
        return;
    }
    PosPluFacade::updateZhuanSetail(header(), m_tableNo, kind(), id(), a->num, a->accnt, a->tableNo, success());
}

// Needs a line of the bill, so an order entry is dropped without a message. It raises DEAL_BACK
// itself instead of using finish(), even in fast food mode.
void OrderOperationView::onWriteOff(rt::Event& e)
{
    auto* a = dynamic_cast<model::DetailOpraEventTwo*>(&e);
    if (!a || unplaced())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosPluFacade::updateRevokePlu(m_pm->accnt(), id(), a->info, [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        raise(DEAL_BACK);
        close();
    });
}

// ---- the end ----

std::function<void(rt::ResultEvent&)> OrderOperationView::success()
{
    std::weak_ptr<int> alive = m_alive;
    return [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            finish();
    };
}

void OrderOperationView::finish()
{
    raise(m_isFastFood ? KC_DESC_BACK : DEAL_BACK);
    close();
}

void OrderOperationView::close()
{
    if (isPopUp())
        ruvo::PopUpManager::removePopUp(this);
}

void OrderOperationView::cancel()
{
    close();
    focusSearch();
}

} // namespace views
