/*
 * Runs the operations on one staged line. The host sets selIndex and selItem and then calls
 * initPage, which picks the buttons from selItem; a tap goes to choose, which either changes the
 * line at once or opens a form whose result event makes the change. Changes are made to the record
 * that line() finds at selIndex in LocalPlu::list, not through selItem, so the two must name the
 * same line. After a change DEAL_BACK goes out first and REMOVE second; cancelling raises REMOVE
 * alone.
 */
#include "view/tableselectview/OrderOperationViewOffLine.h"

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/NoButton.h"
#include "entity/MenuRules.h"
#include "entity/PosOrder.h"
#include "event/DetailOpraEventFiveOr.h"
#include "event/DetailOpraEventFour.h"
#include "event/DetailOpraEventOne.h"
#include "event/DetailOpraEventSeven.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "shell/IOpenerFields.h"
#include "shell/ScreenRegistry.h"
#include "theme/Theme.h"
#include "util/cache/PosIpUtil.h"
#include "view/tableselectview/OrderViewOperationViewFiveOffLine.h"
#include "view/tableselectview/StagedLines.h"

namespace views {

namespace {
// The column takes 150 of the width and the form gets the rest. Seven rows of 56 with a gap of 6,
// plus 8 of top padding, make the button list 442 high.
constexpr double kColumnW = 150, kButtonH = 56;
// Must stay the same text as the CANCEL type of OrderViewOperationViewFiveOffLine, since listen
// uses it for that form too.
const QString kCancelForm = QStringLiteral("detailOpraEventcancle");
const QString kQuantityForm = QStringLiteral("OrderViewOperationViewOne");
const QString kPriceForm = QStringLiteral("OrderViewOperationViewFour");
const QString kCookingForm = QStringLiteral("OrderViewOperationViewSeven");

// A blank price counts as 0, so "" and "0.00" both give true; text that parses to NaN gives false.
bool readsAsZero(const QString& price)
{
    const rt::Decimal d = rt::Decimal::parse(price.trimmed().isEmpty() ? QStringLiteral("0") : price.trimmed());
    return !d.isNaN() && d.isZero();
}
} // namespace

OrderOperationViewOffLine::OrderOperationViewOffLine() = default;
OrderOperationViewOffLine::~OrderOperationViewOffLine() = default;

void OrderOperationViewOffLine::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_buttons = rt::make<widgets::AppPageList>();
    m_buttons->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer>());
    m_buttons->setColumns(1);
    // Seven rows hold the longest set of buttons, that of an open dish, on one page.
    m_buttons->setRows(7);
    m_buttons->setGap(6);
    m_buttons->setPaddingLeft(8);
    m_buttons->setPaddingTop(8);
    m_buttons->setPaddingRight(8);
    m_buttons->setDataProvider(rt::Array::make());
    m_buttons->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event& e) {
        // a second tap on the chosen button keeps it chosen and runs it again
        if (m_buttons->selectedIndex() < 0)
            m_buttons->setSelectedIndex(static_cast<ruvo::UIEvent&>(e).oldIndex);
        // With nothing selected there may be no row to read, so the label is taken from an object
        // only.
        const rt::Value item = m_buttons->selectedItem();
        if (item.isObject())
            choose(item.get(QStringLiteral("label")).toString());
    });
    addChild(m_buttons);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setWidth(kColumnW - 16);
    m_cancel->setHeight(42);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { done(); });
    addChild(m_cancel);
    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(kColumnW);
    addChild(m_nav);
}

void OrderOperationViewOffLine::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    // Without the clear, the rectangles of each earlier layout would stay under the new ones.
    g.clear();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, 0, kColumnW, h);
    g.endFill();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    // The lower bound of 0 keeps the form area from getting a negative width while the view is
    // narrower than the column.
    g.drawRect(kColumnW, 0, std::max(0.0, w - kColumnW), h);
    g.endFill();
    m_buttons->setWidth(kColumnW);
    m_buttons->setHeight(7 * (kButtonH + 6) + 8);
    m_cancel->setX(8);
    // The button is 42 high, so 10 remain free below it.
    m_cancel->setY(h - 52);
    m_nav->setWidth(std::max(0.0, w - kColumnW));
    m_nav->setHeight(h);
}

// Looks the record up anew on each call and gives null for -1 or an index past the end. The
// pointer is borrowed from the staged list, so it must not be kept beyond a change to that list;
// the form listeners call line() again for this reason.
model::PosOrder* OrderOperationViewOffLine::line() const
{
    if (selIndex < 0 || selIndex >= int(LocalPlu::list.size()))
        return nullptr;
    return LocalPlu::list[std::size_t(selIndex)].get();
}

void OrderOperationViewOffLine::initPage()
{
    // The buttons and the navigator are made in createChildren, so they must exist before the
    // lines below use them, even on the first call.
    initialize();
    m_buttons->setSelectedIndex(-1);
    // A form left from the previous line is hidden, not removed; currentForm reports none until
    // showForm makes one visible again.
    if (auto* form = m_nav->currentView())
        form->setVisible(false);
    QStringList labels{QStringLiteral("+1"), QStringLiteral("-1"), QStringLiteral("数量"), QStringLiteral("做法")};
    // A dish that is not open gets "调价" just while its price reads as zero: at "28" it has five
    // buttons, at "0" six, and an open dish has seven whatever its price. Without a selItem the
    // five common ones remain. The else keeps "调价" from appearing twice.
    const QString flag = selItem ? selItem->flag() : QString();
    if (model::PluFlag::isOpenDish(flag))
        labels << QStringLiteral("调价") << QStringLiteral("改名");
    else if (selItem && readsAsZero(selItem->price()))
        labels << QStringLiteral("调价");
    labels << QStringLiteral("删除");
    auto data = rt::Array::make();
    for (const QString& l : labels) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(l));
        data->push(rt::Value(o));
    }
    m_buttons->setDataProvider(data);
}

// Reads the labels back from the list's own data, so it gives what initPage last put there, or
// nothing before the children exist.
QStringList OrderOperationViewOffLine::buttonLabels() const
{
    QStringList out;
    if (m_buttons && m_buttons->dataProvider())
        for (const rt::Value& v : m_buttons->dataProvider()->items())
            out << v.get(QStringLiteral("label")).toString();
    return out;
}

ruvo::UIComponent* OrderOperationViewOffLine::currentForm() const
{
    auto* f = m_nav ? m_nav->currentView() : nullptr;
    return f && f->visible() ? f : nullptr;
}

void OrderOperationViewOffLine::changed() { dispatchEvent(std::make_shared<rt::Event>(DEAL_BACK)); }
void OrderOperationViewOffLine::done() { dispatchEvent(std::make_shared<rt::Event>(REMOVE)); }

// Adds each listener once per form. A form that is shown again would otherwise collect a second
// one, and a single "确定" would then apply its operation twice. The handler of the first showing
// also serves later lines, so fn must look up line() when it runs and not capture the record.
void OrderOperationViewOffLine::listen(ruvo::UIComponent* form, const QString& type, std::function<void(rt::Event&)> fn)
{
    if (!form->hasEventListener(type))
        form->addEventListener(type, std::move(fn));
    if (!form->hasEventListener(kCancelForm))
        form->addEventListener(kCancelForm, [this](rt::Event&) { done(); });
}

ruvo::UIComponent* OrderOperationViewOffLine::showForm(const QString& name)
{
    // The open-dish form is known here by its class; other names go through the registry, and an
    // unregistered one gives null, which the callers take as nothing to do.
    const auto* cls = name == QLatin1String("OrderViewOperationViewFiveOffLine")
                          ? ruvo::ComponentClass::of<OrderViewOperationViewFiveOffLine>()
                          : ScreenRegistry::find(name);
    if (!cls)
        return nullptr;
    auto* form = m_nav->show(cls);
    if (form)
        form->setVisible(true);
    return form;
}

namespace {
// Fields of a form reached by name; false (traced) when it does not take one.
bool give(ruvo::UIComponent* form, const QString& name, const std::vector<std::pair<QString, QString>>& fields,
          const QString& operation = QString())
{
    // The form is reached through this interface alone, so the panel needs no knowledge of its
    // class.
    auto* f = dynamic_cast<IOpenerFields*>(form);
    if (!f) {
        rt::trace(QStringLiteral("%1 takes no opener fields").arg(name));
        return false;
    }
    // Fields are set in the given order and the first refusal ends the call, leaving those before
    // it set.
    for (const auto& [field, value] : fields)
        if (!f->setOpenerField(field, rt::Value(value))) {
            rt::trace(QStringLiteral("%1 has no field %2").arg(name, field));
            return false;
        }
    // Runs last, so the operation finds the fields already filled.
    if (!operation.isEmpty())
        f->runOpenerOperation(operation);
    return true;
}
} // namespace

// The label is both the button text and the key of the operation, so a label changed in initPage
// must be changed here as well. An unknown label, or a selIndex without a record, does nothing.
void OrderOperationViewOffLine::choose(const QString& label)
{
    model::PosOrder* l = line();
    if (!l)
        return;
    if (label == QLatin1String("+1") || label == QLatin1String("-1")) {
        if (label == QLatin1String("+1"))
            staged::addOne(*l);
        else
            staged::takeOne(*l);
        changed();
        done();
    } else if (label == QStringLiteral("删除")) {
        LocalPlu::list.erase(LocalPlu::list.begin() + selIndex);
        // The lines behind the erased one move up: after deleting index 1 of 3, the old index 2
        // sits at 1. Resetting the index keeps a further tap from working on that neighbour. The
        // pointer l is no longer valid here.
        selIndex = -1;
        changed();
        done();
    } else if (label == QStringLiteral("数量")) {
        auto* form = showForm(kQuantityForm);
        if (!form || !give(form, kQuantityForm, {{QStringLiteral("num"), l->number()}}))
            return;
        listen(form, QStringLiteral("detailOpraEventOne"), [this](rt::Event& e) {
            // The line is looked up when the result arrives, since selIndex may have moved on
            // since the form was opened.
            if (auto* one = dynamic_cast<model::DetailOpraEventOne*>(&e); one && line())
                staged::setQuantity(*line(), one->num);
            changed();
            done();
        });
    } else if (label == QStringLiteral("调价")) {
        auto* form = showForm(kPriceForm);
        if (!form || !give(form, kPriceForm, {{QStringLiteral("price"), l->price()}}))
            return;
        listen(form, QStringLiteral("detailOpraEventFour"), [this](rt::Event& e) {
            if (auto* four = dynamic_cast<model::DetailOpraEventFour*>(&e); four && line())
                staged::setPrice(*line(), four->price);
            changed();
            done();
        });
    } else if (label == QStringLiteral("做法")) {
        auto* form = showForm(kCookingForm);
        // The form gets the line's present request together with its dish and category codes, and
        // then runs "getCondDate" on them.
        if (!form || !give(form, kCookingForm,
                           {{QStringLiteral("codes"), l->condCode()},
                            {QStringLiteral("cook"), l->cook()},
                            {QStringLiteral("remark"), l->remark()},
                            {QStringLiteral("pluCode"), l->pluCode()},
                            {QStringLiteral("sortCode"), l->sortCode()}},
                           QStringLiteral("getCondDate")))
            return;
        listen(form, QStringLiteral("detailOpraEventSeven"), [this](rt::Event& e) {
            // the request prices are not applied to a staged line
            if (auto* seven = dynamic_cast<model::DetailOpraEventSeven*>(&e); seven && line())
                staged::setCooking(*line(), seven->codes, seven->cook, seven->remark);
            changed();
            done();
        });
    } else if (label == QStringLiteral("改名")) {
        // This form is filled through its own setters, so the concrete class is needed; a null
        // from showForm passes through the cast and ends the branch.
        auto* form = dynamic_cast<OrderViewOperationViewFiveOffLine*>(
            showForm(QStringLiteral("OrderViewOperationViewFiveOffLine")));
        if (!form)
            return;
        form->code = l->pluCode();
        form->setDescript(l->descript());
        form->setNumber(l->number());
        form->setPrice(l->price());
        form->setUnit(l->unit());
        form->initPage();
        listen(form, OrderViewOperationViewFiveOffLine::RESULT, [this](rt::Event& e) {
            if (auto* five = dynamic_cast<model::DetailOpraEventFiveOr*>(&e); five && line())
                staged::rename(*line(), five->descript, five->num, five->price, five->unit);
            changed();
            done();
        });
    }
}

} // namespace views
