#include "component/CusAlert.h"

#include <cmath>

#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/component/Label.h"
#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TextEvent.h"
#include "runtime/value/Value.h"

namespace widgets {

// ---------------------------------------------------------------- dragging

AlertForApp::AlertForApp()
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &AlertForApp::onDown);
}

void AlertForApp::onDown(rt::Event& e)
{
    auto& me = static_cast<rt::MouseEvent&>(e);
    const QPointF local = globalToLocal(QPointF(me.stageX, me.stageY));
    if (local.y() > headerHeight() || local.y() < 0)
        return;
    auto* st = stage();
    if (!st)
        return;
    stopDrag();
    m_dragging = true;
    m_offX = local.x();
    m_offY = local.y();
    m_stage = st->sharedFromThis();
    m_moveId = st->addEventListener(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& ev) { onStageMove(ev); },
                                    false, 0, this);
    m_upId = st->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event& ev) { onStageUp(ev); }, false, 0,
                                  this);
}

void AlertForApp::onStageMove(rt::Event& e)
{
    if (!m_dragging)
        return;
    auto& me = static_cast<rt::MouseEvent&>(e);
    QPointF p(me.stageX - m_offX, me.stageY - m_offY);
    if (auto* par = parent())
        p = par->globalToLocal(p);
    setX(p.x());
    setY(p.y());
}

void AlertForApp::onStageUp(rt::Event&)
{
    stopDrag();
}

void AlertForApp::stopDrag()
{
    m_dragging = false;
    if (auto st = m_stage.lock()) {
        st->removeEventListener(rt::MouseEvent::MOUSE_MOVE, m_moveId);
        st->removeEventListener(rt::MouseEvent::MOUSE_UP, m_upId);
    }
    m_stage.reset();
}

// ---------------------------------------------------------------- automatic close

void AutoCloseSlot::cancel()
{
    if (timer)
        rt::clearTimeout(timer);
    timer = 0;
}

void AutoCloseSlot::startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime)
{
    cancel();
    target = closeTarget;
    timer = rt::setTimeout(
        [this] {
            timer = 0;
            auto t = target.lock();
            if (!t)
                return;
            auto* c = dynamic_cast<ruvo::UIComponent*>(t.get());
            if (c && !c->isPopUp())
                return;
            const double endY = t->globalToLocal(QPointF(0, -t->height())).y();
            auto tween = std::make_shared<ruvo::Tween>(t, 400);
            tween->animate(QStringLiteral("y"), endY);
            std::weak_ptr<rt::DisplayObject> weak = t;
            std::weak_ptr<ruvo::Tween> wt = tween;
            tween->onComplete = [weak, wt] {
                if (auto box = weak.lock())
                    ruvo::PopUpManager::removePopUp(box.get());
                if (auto tw = wt.lock())
                    ruvo::Juggler::remove(tw.get());
            };
            ruvo::Juggler::add(tween);
        },
        closeTime);
}

namespace {
template <class Box>
std::shared_ptr<ruvo::Alert> showBox(AutoCloseSlot& slot, const QString& text, const QString& title, unsigned flags,
                                     rt::DisplayObject* parent, const std::function<void(ruvo::UIEvent&)>& handler,
                                     bool outside, int autoCloseTime)
{
    auto box = rt::make<Box>();
    box->buttonFlags = flags;
    box->setText(text.isNull() ? QStringLiteral("") : text);
    box->setTitle(title.isNull() ? QStringLiteral("") : title);
    if (handler)
        box->addEventListener(ruvo::UIEvent::CLOSE,
                              [handler](rt::Event& e) { handler(static_cast<ruvo::UIEvent&>(e)); });
    box->addEventListener(ruvo::UIEvent::CLOSE, [&slot](rt::Event&) {
        slot.cancel();
        slot.target.reset();
    });
    ruvo::PopUpManager::addPopUp(box, parent, true, outside, 0x000000, 0.1);
    ruvo::PopUpManager::centerPopUp(box);
    if (autoCloseTime > 0)
        slot.startClose(box, autoCloseTime);
    return box;
}
} // namespace

CusAlert::CusAlert()
{
    setFootHeight(50);
}

AutoCloseSlot& CusAlert::slot()
{
    static AutoCloseSlot s;
    return s;
}

std::shared_ptr<ruvo::Alert> CusAlert::show(const QString& text, const QString& title, unsigned flags,
                                            rt::DisplayObject* parent, CloseHandler closeHandler,
                                            bool closeWhenMouseDownOutSide, int autoCloseTime)
{
    return showBox<CusAlert>(slot(), text, title, flags, parent, closeHandler, closeWhenMouseDownOutSide,
                             autoCloseTime);
}

void CusAlert::startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime)
{
    slot().startClose(closeTarget, closeTime);
}

CusAlertWithFunction::CusAlertWithFunction()
{
    setFootHeight(50);
}

AutoCloseSlot& CusAlertWithFunction::slot()
{
    static AutoCloseSlot s;
    return s;
}

std::shared_ptr<ruvo::Alert> CusAlertWithFunction::show(const QString& text, const QString& title, unsigned flags,
                                                        rt::DisplayObject* parent, CloseHandler closeHandler,
                                                        bool closeWhenMouseDownOutSide, int autoCloseTime)
{
    return showBox<CusAlertWithFunction>(slot(), text, title, flags, parent, closeHandler,
                                         closeWhenMouseDownOutSide, autoCloseTime);
}

void CusAlertWithFunction::startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime)
{
    slot().startClose(closeTarget, closeTime);
}

// ---------------------------------------------------------------- busy mask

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
    drawSpinner();
}

void LoadingView::drawSpinner()
{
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
