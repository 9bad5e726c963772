/*
 * Edits the name, quantity, price and unit of a staged line as plain text. The caller fills the
 * inputs through the setters, "确定" gathers them in ok() into one RESULT event, and "取消" raises
 * CANCEL without touching them. Nothing is checked or calculated here; staged::rename judges the
 * texts when the line panel receives the event. The order name, quantity, price, unit is shared by
 * kRows, m_inputs, the setters and ok(), so it must change in all of them together.
 */
#include "view/tableselectview/OrderViewOperationViewFiveOffLine.h"

#include "component/FlagLabel.h"
#include "component/ModeTitleTextInput.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "event/DetailOpraEventCancle.h"
#include "event/DetailOpraEventFiveOr.h"
#include "runtime/events/MouseEvent.h"

namespace views {

namespace {
// Each pair is the caption above the input and the label inside it.
const char* const kRows[4][2] = {{"名称", "名称:"}, {"数量", "数量:"}, {"价格", "价格:"}, {"单位", "单位:"}};
// An input starts 32 below its caption and is 40 high, which leaves 13 before the next row. The
// third row has its caption at y 190 and its input at 222.
constexpr double kRowH = 85;
} // namespace

OrderViewOperationViewFiveOffLine::OrderViewOperationViewFiveOffLine() = default;
OrderViewOperationViewFiveOffLine::~OrderViewOperationViewFiveOffLine() = default;

void OrderViewOperationViewFiveOffLine::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (int i = 0; i < 4; ++i) {
        m_captions[i] = rt::make<widgets::FlagLabel>();
        m_captions[i]->setText(QString::fromUtf8(kRows[i][0]));
        addChild(m_captions[i]);
        m_inputs[i] = rt::make<widgets::ModeTitleTextInput>();
        m_inputs[i]->setLabel(QString::fromUtf8(kRows[i][1]));
        m_inputs[i]->setUseSoftKeyBoard(false);
        m_inputs[i]->setTitleWidth(70);
        m_inputs[i]->setHeight(40);
        addChild(m_inputs[i]);
    }
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    for (const auto& b : {m_ok, m_cancel}) {
        b->setWidth(100);
        b->setHeight(42);
        addChild(b);
    }
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ok(); });
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        dispatchEvent(std::make_shared<model::DetailOpraEventCancle>(CANCEL));
    });
}

void OrderViewOperationViewFiveOffLine::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    // Leaves 20 on each side, so a width of 450 gives inputs of 410; below 240 they stay at 200.
    const double w = std::max(200.0, width() - 40);
    for (int i = 0; i < 4; ++i) {
        m_captions[i]->setX(20);
        m_captions[i]->setY(20 + i * kRowH);
        m_inputs[i]->setX(20);
        m_inputs[i]->setY(20 + i * kRowH + 32);
        m_inputs[i]->setWidth(w);
    }
    m_ok->setX(20);
    m_cancel->setX(140);
    // The buttons sit 10 below the fourth row, at y 370.
    m_ok->setY(20 + 4 * kRowH + 10);
    m_cancel->setY(20 + 4 * kRowH + 10);
}

void OrderViewOperationViewFiveOffLine::setDescript(const QString& v)
{
    // The inputs are made in createChildren, so a setter called before the form was first shown
    // must create them itself. The other setters do the same.
    initialize();
    m_inputs[0]->setText(v);
    // The name is selected so that typing replaces it.
    m_inputs[0]->selectAll();
}
void OrderViewOperationViewFiveOffLine::setNumber(const QString& v)
{
    initialize();
    m_inputs[1]->setText(v);
}
void OrderViewOperationViewFiveOffLine::setPrice(const QString& v)
{
    initialize();
    m_inputs[2]->setText(v);
}
void OrderViewOperationViewFiveOffLine::setUnit(const QString& v)
{
    initialize();
    m_inputs[3]->setText(v);
}

void OrderViewOperationViewFiveOffLine::ok()
{
    auto e = std::make_shared<model::DetailOpraEventFiveOr>(RESULT);
    e->descript = m_inputs[0]->text();
    e->num = m_inputs[1]->text();
    e->price = m_inputs[2]->text();
    e->unit = m_inputs[3]->text();
    // The event already owns copies of the four texts, so emptying the inputs afterwards does not
    // alter what the listener got.
    dispatchEvent(e);
    for (int i = 0; i < 3; ++i)
        m_inputs[i]->setText(QString());
}

} // namespace views
