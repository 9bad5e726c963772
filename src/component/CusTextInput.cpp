#include "component/CusTextInput.h"

#include "component/SoftKeyBoard.h"
#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

#include <algorithm>

namespace widgets {

namespace {
bool keyboardSwitch()
{
    auto& s = WidgetServices::get();
    return s.useSoftKeyBoard && s.useSoftKeyBoard();
}

void queueChange(ruvo::UIComponent* self)
{
    auto& rec = self->callLater([self] {
        self->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    });
    rec.descript = QStringLiteral("dispatchTextChangedEvent");
}

void insertNow(rt::TextField* f, const QString& t)
{
    if (f)
        f->replaceSelectedText(t);
}

void queueSelectAll(ruvo::Label* self)
{
    auto& rec = self->callLater([self] {
        auto* f = self->textFieldNode();
        if (f && !f->text().isEmpty())
            f->setSelection(0, int(f->text().length()));
    });
    rec.descript = QStringLiteral("selectAll");
}

void queueReplace(ruvo::Label* self, const QString& t)
{
    auto& rec = self->callLater([self, t] {
        if (auto* f = self->textFieldNode())
            f->replaceSelectedText(t);
    });
    // The text may be a secret: the trace names the operation only.
    rec.descript = QStringLiteral("replaceSelectedText");
}

// The grey hint shown over an empty field; hidden until checkPrompt shows it.
std::shared_ptr<ruvo::Label> makePrompt()
{
    auto p = rt::make<ruvo::Label>();
    p->setFontSize(12);
    p->setColor(0x6C6C6C);
    p->setTextAlign(QStringLiteral("left"));
    p->setX(5);
    p->setVisible(false);
    p->setMouseEnabled(false);
    return p;
}
} // namespace

// ---------------------------------------------------------------- CusTextInput

CusTextInput::CusTextInput()
{
    setFontSize(14);
    setAlwaysShowSelection(true);
    addEventListener(rt::FocusEvent::FOCUS_IN, this, &CusTextInput::this_focusInHandler);
    addEventListener(rt::FocusEvent::FOCUS_OUT, this, &CusTextInput::this_foucsOutHandler);
}

void CusTextInput::setBorderRadius(double v)
{
    if (v == m_borderRadius)
        return;
    m_borderRadius = v;
    invalidateDisplayList();
}

void CusTextInput::setBackgroundAlpah(double v)
{
    m_backgroundAlpah = v;
    invalidateDisplayList();
}

void CusTextInput::setBorderAlpha(double v)
{
    m_borderAlpha = v;
    invalidateDisplayList();
}

void CusTextInput::setIsFocus(bool v)
{
    if (v == m_isFocus)
        return;
    m_isFocus = v;
    callLater([this] { checkPrompt(); }).descript = QStringLiteral("checkPrompt");
}

void CusTextInput::insert(const QString& t)
{
    insertNow(textField.get(), t);
}

void CusTextInput::selectAll()
{
    queueSelectAll(this);
}

void CusTextInput::dispatchTextChangedEvent()
{
    queueChange(this);
}

void CusTextInput::replaceSelectedText(const QString& t)
{
    queueReplace(this, t);
}

void CusTextInput::createChildren()
{
    promptDisplay = makePrompt();
    addChild(promptDisplay);
    ruvo::TextInput::createChildren();
    if (textField)
        textField->addEventListener(rt::Event::CHANGE, [this](rt::Event& e) { textField_changeHandler(e); }, false,
                                    0, this);
}

void CusTextInput::commitProperties()
{
    ruvo::TextInput::commitProperties();
    if (promptDisplay)
        promptDisplay->setText(m_prompt);
    checkPrompt();
}

void CusTextInput::checkPrompt()
{
    if (!promptDisplay)
        return;
    promptDisplay->setVisible(!m_isFocus && text().isEmpty() && !m_prompt.isEmpty());
}

void CusTextInput::drawFrame(unsigned lineColor, double lineAlpha, double fillAlpha, double radius)
{
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, lineColor, lineAlpha);
    g.beginFill(0xFFFFFF, fillAlpha);
    if (radius > 0)
        g.drawRoundRect(0, 0, width(), height(), radius, radius);
    else
        g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
}

void CusTextInput::updateDisplayList()
{
    ruvo::TextInput::updateDisplayList();
    if (promptDisplay) {
        promptDisplay->setWidth(width() - 10);
        promptDisplay->setHeight(height());
    }
    drawFrame(ruvo::RuvoUI::themeBorderColor, m_borderAlpha, m_backgroundAlpah, m_borderRadius);
}

void CusTextInput::this_focusInHandler(rt::Event&)
{
    setIsFocus(true);
    if (keyboardSwitch() && m_useSoftKeyBoard && editable())
        SoftKeyBoard::open(this);
}

void CusTextInput::this_foucsOutHandler(rt::Event&)
{
    setIsFocus(false);
}

// ---------------------------------------------------------------- SearchTextInput

SearchTextInput::SearchTextInput()
{
    setWidth(250);
    setTextAlign(QStringLiteral("center"));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SearchTextInput::onMouseDown);
    // The clear icon follows the focus from the next commit.
    addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { invalidateProperties(); });
}

void SearchTextInput::createChildren()
{
    CusTextInput::createChildren();
    if (promptDisplay)
        promptDisplay->setTextAlign(QStringLiteral("center"));
    m_clear = rt::make<ruvo::Image>();
    m_clear->setWidth(12);
    m_clear->setHeight(12);
    m_clear->setSource(WidgetServices::get().getFileUrl(QStringLiteral("icon_search_clear.png")));
    m_clear->setVisible(false);
    m_clear->addEventListener(rt::MouseEvent::CLICK, this, &SearchTextInput::onClear);
    addChild(m_clear);
}

void SearchTextInput::commitProperties()
{
    CusTextInput::commitProperties();
    if (m_clear)
        m_clear->setVisible(isFocus() && clearEnabled);
}

void SearchTextInput::updateDisplayList()
{
    CusTextInput::updateDisplayList();
    if (m_clear) {
        m_clear->setX(width() - 25);
        m_clear->setY((height() - 12) / 2);
    }
    drawFrame(Theme::DEFAULT_COLOR_GRAY, 1, 1, 30);
}

void SearchTextInput::this_foucsOutHandler(rt::Event& e)
{
    CusTextInput::this_foucsOutHandler(e);
    invalidateProperties();
    setText(QStringLiteral(""));
    if (hasSearched) {
        hasSearched = false;
        dispatchTextChangedEvent();
    }
}

void SearchTextInput::onMouseDown(rt::Event&)
{
    if (keyboardSwitch())
        SoftKeyBoard::open(this);
}

void SearchTextInput::onClear(rt::Event&)
{
    setText(QStringLiteral(""));
    dispatchTextChangedEvent();
}

// ---------------------------------------------------------------- AppSearchTextInput

AppSearchTextInput::AppSearchTextInput()
{
    if (s_instance)
        throw std::logic_error("AppSearchTextInput 必须是单例");
}

AppSearchTextInput* AppSearchTextInput::getInstance()
{
    if (!s_instance)
        s_instance = rt::make<AppSearchTextInput>();
    return s_instance.get();
}

void AppSearchTextInput::reset()
{
    s_instance.reset();
}

// ---------------------------------------------------------------- icon inputs

void IconTextInput::setIcon(const QString& v)
{
    m_icon = v;
    invalidateProperties();
}

void IconTextInput::createChildren()
{
    CusTextInput::createChildren();
    iconDisplay = rt::make<ruvo::Image>();
    iconDisplay->setWidth(24);
    iconDisplay->setHeight(24);
    iconDisplay->setX(10);
    addChild(iconDisplay);
}

void IconTextInput::commitProperties()
{
    CusTextInput::commitProperties();
    if (iconDisplay)
        iconDisplay->setSource(m_icon);
}

void IconTextInput::measure()
{
    CusTextInput::measure();
    setMeasuredWidth(measuredWidth() + 44);
}

void IconTextInput::updateDisplayList()
{
    CusTextInput::updateDisplayList();
    graphics().clear();
    if (iconDisplay)
        iconDisplay->setY((height() - 24) / 2);
    if (textField)
        textField->setX(49);
    // the prompt stands where the text goes, right of the icon
    if (promptDisplay && textField) {
        promptDisplay->setX(textField->x());
        promptDisplay->setWidth(std::max(0.0, width() - textField->x() - 5));
    }
}

void IconTextInput::textField_changeHandler(rt::Event&)
{
    if (useUpperCase && textField) {
        const QString up = textField->text().toUpper();
        if (up != textField->text()) {
            const int caret = textField->caretIndex();
            textField->setText(up);
            textField->setSelection(caret, caret);
        }
    }
}

void IocnLockTextInput::createChildren()
{
    m_bg = rt::make<ruvo::Image>();
    m_bg->setSource(WidgetServices::get().getFileUrl(QStringLiteral("loginview_textinput_bg.png")));
    addChild(m_bg);
    IconTextInput::createChildren();
}

void IocnLockTextInput::updateDisplayList()
{
    IconTextInput::updateDisplayList();
    if (m_bg) {
        m_bg->setWidth(width());
        m_bg->setHeight(height());
    }
}

// ---------------------------------------------------------------- CusTextArea

CusTextArea::CusTextArea()
{
    setFontSize(14);
    setAlwaysShowSelection(true);
    addEventListener(rt::FocusEvent::FOCUS_IN, [this](rt::Event&) { setIsFocus(true); });
    addEventListener(rt::FocusEvent::FOCUS_OUT, [this](rt::Event&) { setIsFocus(false); });
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (keyboardSwitch() && m_useSoftKeyBoard && editable())
            SoftKeyBoard::open(this);
    });
}

void CusTextArea::setBorderRadius(double v)
{
    if (v == m_borderRadius)
        return;
    m_borderRadius = v;
    invalidateDisplayList();
}

void CusTextArea::setIsFocus(bool v)
{
    if (v == m_isFocus)
        return;
    m_isFocus = v;
    callLater([this] { checkPrompt(); }).descript = QStringLiteral("checkPrompt");
}

void CusTextArea::insert(const QString& t)
{
    insertNow(textField.get(), t);
}

void CusTextArea::selectAll()
{
    queueSelectAll(this);
}

void CusTextArea::dispatchTextChangedEvent()
{
    queueChange(this);
}

void CusTextArea::replaceSelectedText(const QString& t)
{
    queueReplace(this, t);
}

void CusTextArea::createChildren()
{
    promptDisplay = makePrompt();
    addChild(promptDisplay);
    ruvo::TextArea::createChildren();
}

void CusTextArea::commitProperties()
{
    ruvo::TextArea::commitProperties();
    if (promptDisplay)
        promptDisplay->setText(m_prompt);
    checkPrompt();
}

void CusTextArea::checkPrompt()
{
    if (promptDisplay)
        promptDisplay->setVisible(!m_isFocus && text().isEmpty() && !m_prompt.isEmpty());
}

void CusTextArea::updateDisplayList()
{
    ruvo::TextArea::updateDisplayList();
    if (promptDisplay) {
        promptDisplay->setWidth(width() - 10);
        promptDisplay->setHeight(height());
    }
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, ruvo::RuvoUI::themeBorderColor, 1);
    g.beginFill(0xFFFFFF, 1);
    if (m_borderRadius > 0)
        g.drawRoundRect(0, 0, width(), height(), m_borderRadius, m_borderRadius);
    else
        g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
