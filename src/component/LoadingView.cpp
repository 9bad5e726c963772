#include "component/LoadingView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ruvo/component/Label.h"
#include "ruvo/core/Application.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/TextEvent.h"
#include "runtime/value/Value.h"

namespace widgets {

LoadingView::LoadingView()
{
    setWidth(200);
    setHeight(200);
    addEventListener(rt::Event::ENTER_FRAME, this, &LoadingView::onFrame);
}

LoadingView::~LoadingView()
{
    blockKeys(false);
}

LoadingView* LoadingView::getInstance()
{
    if (!s_instance)
        s_instance = rt::make<LoadingView>();
    return s_instance.get();
}

void LoadingView::reset()
{
    if (s_instance) {
        s_instance->close();
        s_instance.reset();
    }
}

void LoadingView::setText(const QString& v)
{
    if (v == m_text && v.isNull() == m_text.isNull())
        return;
    m_text = v;
    invalidateProperties();
}

void LoadingView::setValue(double v)
{
    if (v == m_value || (std::isnan(v) && std::isnan(m_value)))
        return;
    m_value = v;
    invalidateProperties();
}

QString LoadingView::percentText(double v)
{
    if (std::isnan(v) || v < 0)
        return QString();
    return rt::Value::numberToString(v) + QStringLiteral("%");
}

void LoadingView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_percent = rt::make<ruvo::Label>();
    m_percent->setColor(0xFFFFFF);
    m_percent->setWidth(200);
    m_percent->setHeight(200);
    m_percent->setTextAlign(QStringLiteral("center"));
    addChild(m_percent);
    m_caption = rt::make<ruvo::Label>();
    m_caption->setColor(0xFFFFFF);
    m_caption->setWidth(200);
    m_caption->setHeight(50);
    m_caption->setY(150);
    m_caption->setTextAlign(QStringLiteral("center"));
    addChild(m_caption);
}

void LoadingView::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_caption)
        m_caption->setText(m_text.isNull() ? QStringLiteral("") : m_text);
    if (m_percent)
        m_percent->setText(percentText(m_value));
}

void LoadingView::onFrame(rt::Event&)
{
    if (++m_frames >= 2) {
        m_frames = 0;
        m_phase = std::fmod(m_phase + degreeGap, 360.0);
    }
    // Off screen the mask keeps its phase turning but draws nothing; on screen
    // it draws only when the spinner moved or its shape changed.
    m_framed = true;
    if (m_shown)
        drawSpinner();
}

void LoadingView::drawSpinner()
{
    const std::array<double, 7> shape{m_phase, degreeGap, radiusIn, radiusOut, edgeLen, width(), height()};
    if (m_drawn && shape == m_drawnShape)
        return;
    m_drawn = true;
    m_drawnShape = shape;
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, 0.8);
    g.drawRoundRect(0, 0, 200, 200, 14, 14);
    g.endFill();
    if (degreeGap <= 0)
        return;
    const int n = int(std::floor(360.0 / degreeGap));
    const double cx = width() / 2, cy = height() / 2;
    for (int i = 0; i < n; ++i) {
        const double a = std::fmod(m_phase + 360 - i * degreeGap, 360.0) * M_PI / 180.0;
        const double dx = std::sin(a), dy = -std::cos(a);
        const double sx = std::cos(a) * edgeLen, sy = std::sin(a) * edgeLen;
        const double alpha = std::max(std::pow(0.8, i), 0.3);
        g.beginFill(0xFFFFFF, alpha);
        g.moveTo(cx + dx * radiusIn - sx, cy + dy * radiusIn - sy);
        g.lineTo(cx + dx * radiusIn + sx, cy + dy * radiusIn + sy);
        g.lineTo(cx + dx * radiusOut + sx, cy + dy * radiusOut + sy);
        g.lineTo(cx + dx * radiusOut - sx, cy + dy * radiusOut - sy);
        g.lineTo(cx + dx * radiusIn - sx, cy + dy * radiusIn - sy);
        g.endFill();
    }
}

void LoadingView::blockKeys(bool on)
{
    if (auto st = m_blockedStage.lock())
        for (auto& [type, id] : m_blockIds)
            st->removeEventListener(type, id);
    m_blockIds.clear();
    m_blockedStage.reset();
    if (!on)
        return;
    auto* app = ruvo::PopUpManager::application();
    auto* st = app ? app->stage() : nullptr;
    if (!st)
        return;
    m_blockedStage = st->sharedFromThis();
    auto stop = [](rt::Event& e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    };
    // Keys and typed text stop at the stage, and a press on the mask's layer
    // does not move the focus: the focused input keeps its focus and its text
    // (a search box empties itself when it loses the focus), so typing goes
    // on where it was once the mask is gone.
    for (const QString& t : {rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP, rt::TextEvent::TEXT_INPUT,
                             rt::FocusEvent::MOUSE_FOCUS_CHANGE})
        m_blockIds.push_back({t, st->addEventListener(t, stop, true, 1000000, this)});
    // The stage itself as the target (nothing focused) is reached only here.
    m_blockIds.push_back({rt::FocusEvent::MOUSE_FOCUS_CHANGE,
                          st->addEventListener(rt::FocusEvent::MOUSE_FOCUS_CHANGE, stop, false, 1000000, this)});
}

void LoadingView::open()
{
    auto self = std::dynamic_pointer_cast<rt::DisplayObject>(sharedFromThis());
    ruvo::PopUpManager::addPopUp(self, nullptr, true, false, 0x000000, 0);
    ruvo::PopUpManager::centerPopUp(this);
    if (!m_shown) {
        auto* app = ruvo::PopUpManager::application();
        auto* st = app ? app->stage() : nullptr;
        auto* focus = st ? st->focus() : nullptr;
        m_focusBefore = focus ? focus->weak_from_this() : std::weak_ptr<rt::EventDispatcher>();
    }
    m_shown = true;
    // The spinner as the last frame left it (none before the first frame).
    if (m_framed)
        drawSpinner();
    blockKeys(true);
}

void LoadingView::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    auto st = std::dynamic_pointer_cast<rt::Stage>(m_blockedStage.lock());
    blockKeys(false);
    ruvo::PopUpManager::removePopUp(this);
    // The focus goes back to the input that held it when the mask opened,
    // unless something was focused meanwhile or the input has left the stage.
    auto before = std::dynamic_pointer_cast<rt::InteractiveObject>(m_focusBefore.lock());
    m_focusBefore.reset();
    if (st && before && !st->focus() && before->stage() == st.get())
        st->setFocus(before.get());
}

} // namespace widgets
