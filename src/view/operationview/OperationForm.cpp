#include "view/operationview/OperationForm.h"

#include "component/CalculateView.h"
#include "component/CusTextInput.h"
#include "component/FlagLabel.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/TextEvent.h"
#include "ruvo/component/Button.h"
#include "ruvo/event/UIEvent.h"
#include "view/PopUpParts.h"
#include "view/operationview/PendingRecompute.h"
#include "component/ModeTitleTextInput.h"
#include "renderer/ReasonCellRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/layout/PaddedLayout.h"
#include "theme/Theme.h"
#include "util/cache/PosIpUtil.h"

#include <algorithm>

namespace views {

QString valueText(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }
bool valueTrue(const rt::Value& v) { return v.asBool(); }

OperationForm::OperationForm()
{
    setWidth(340);
    setHeight(640);
}

bool OperationForm::setOpenerField(const QString& name, const rt::Value& value)
{
    auto it = m_fields.find(name);
    if (it == m_fields.end())
        return false;
    it->second(value);
    return true;
}

bool OperationForm::runOpenerOperation(const QString& name)
{
    auto it = m_operations.find(name);
    if (it == m_operations.end())
        return false;
    it->second();
    return true;
}

void OperationForm::field(const QString& name, std::function<void(const QString&)> set)
{
    m_fields[name] = [set = std::move(set)](const rt::Value& v) { set(valueText(v)); };
}

void OperationForm::fieldValue(const QString& name, std::function<void(const rt::Value&)> set)
{
    m_fields[name] = std::move(set);
}

void OperationForm::operation(const QString& name, std::function<void()> run) { m_operations[name] = std::move(run); }

void OperationForm::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillArea(widgets::Theme::DEFAULT_COLOR_GRAY);
}

std::shared_ptr<widgets::FlagLabel> OperationForm::addCaption(const QString& text)
{
    auto c = rt::make<widgets::FlagLabel>();
    c->setText(text);
    c->setFontSize(15);
    c->setX(kLeft);
    c->setY(m_y);
    c->setWidth(kRowWidth);
    c->setHeight(28);
    addChild(c);
    m_y += 32;
    return c;
}

std::shared_ptr<widgets::ModeTitleTextInput> OperationForm::addRow(const QString& label, bool editable)
{
    auto r = rt::make<widgets::ModeTitleTextInput>();
    r->setLabel(label);
    r->setEditable(editable);
    r->setX(kLeft);
    r->setY(m_y);
    r->setWidth(kRowWidth);
    r->setHeight(kRowHeight);
    addChild(r);
    m_y += kRowHeight + 6;
    return r;
}

void OperationForm::addKeypad(widgets::ModeTitleTextInput* row)
{
    m_keypad = rt::make<widgets::CalculateView>();
    m_keypad->setX(kLeft);
    m_keypad->setY(m_y + 4);
    m_keypad->setInput(row);
    addChild(m_keypad);
    m_y += m_keypad->height() + 8;
}

void OperationForm::bindKeypad(widgets::ModeTitleTextInput* row)
{
    if (m_keypad)
        m_keypad->setInput(row);
}

std::shared_ptr<ruvo::ButtonGroup> OperationForm::addReasons(const QString& codeList)
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto grid = std::make_shared<ruvo::TileLayout>();
    grid->setColumns(3);
    grid->setGap(6);
    g->setLayout(grid);
    g->setItemRendererClass(ruvo::ComponentClass::of<widgets::ReasonCellRenderer>());
    g->setLabelField(QStringLiteral("descript"));
    const auto reasons = PosIpUtil::getCodeBaseByParentCode(codeList);
    const auto data = reasons ? reasons : rt::Array::make();
    g->setDataProvider(data);
    g->setX(kLeft);
    g->setY(m_y);
    g->setWidth(kRowWidth);
    const int n = int(data->length());
    const int lines = std::max(1, (n + 2) / 3);
    g->setHeight(lines * 51);
    addChild(g);
    m_y += lines * 51 + 4;
    return g;
}

void OperationForm::wireSyncedRows(widgets::ModeTitleTextInput* rate, widgets::ModeTitleTextInput* amount,
                                   PendingRecompute& sync, std::function<void()> submit)
{
    auto ok = std::make_shared<std::function<void()>>(std::move(submit));
    for (auto* row : {rate, amount}) {
        row->addEventListener(ruvo::UIEvent::ENTER, [&sync, ok](rt::Event&) {
            sync.flush();
            (*ok)();
        });
        row->addEventListener(QStringLiteral("cancleEvent"), [this, &sync](rt::Event&) {
            sync.drop();
            raiseCancel();
        });
        row->addEventListener(rt::FocusEvent::FOCUS_IN, [this, row](rt::Event&) {
            bindKeypad(row);
            row->selectAll();
        });
    }
    rate->addEventListener(rt::TextEvent::TEXT_INPUT, [&sync](rt::Event&) { sync.restart(PendingRecompute::From::Rate); });
    amount->addEventListener(rt::TextEvent::TEXT_INPUT,
                             [&sync](rt::Event&) { sync.restart(PendingRecompute::From::Amount); });
}

void OperationForm::addButtons(std::function<void()> ok, std::function<void()> cancel)
{
    const OkCancel b = addOkCancel(*this, std::move(ok), std::move(cancel));
    for (auto* btn : {b.ok.get(), b.cancel.get()}) {
        btn->setWidth(100);
        btn->setHeight(40);
        btn->setY(m_y);
    }
    b.ok->setX(kLeft + 50);
    b.cancel->setX(kLeft + 190);
    m_y += 48;
}

void OperationForm::put(widgets::ModeTitleTextInput* row, const QString& text)
{
    row->setText(text);
    if (row->textinput)
        row->textinput->setText(text);
}

void OperationForm::raiseCancel() { dispatchEvent(std::make_shared<rt::Event>(CANCEL)); }

} // namespace views
