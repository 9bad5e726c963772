/*
 * Runs one shared on-screen keyboard that types into a target input. open() sets the target, shows
 * the pop-up and announces through the controller how far the input lies below the keyboard's top
 * edge, so that the content can be lifted. Key events from both halves arrive in onKeyDown, which
 * edits the target while the focus is still inside it. A click outside keyboard and target closes
 * it, and so does key 13; the instance then stays for the next open() until reset() drops it.
 */
#include "component/SoftKeyBoard.h"

#include "component/CusAlert.h"
#include "component/ISoftKeyBoardInput.h"
#include "component/SoftKeyBoardController.h"
#include "component/WidgetServices.h"
#include "event/SoftKeyBoardEvent.h"
#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

using model::SoftKeyBoardEvent;

std::shared_ptr<SoftKeyBoard> SoftKeyBoard::instance;

SoftKeyBoard::SoftKeyBoard()
{
    setWidth(1024);
    setHeight(290);
    // A click on the keyboard must not take the focus, because onKeyDown ignores keys once the
    // focus has left the target.
    setMouseFocusEnabled(false);
}

SoftKeyBoard::~SoftKeyBoard()
{
    // The stage can outlive the keyboard, and its listener refers to this object, so it has to go
    // first.
    if (auto st = m_stage.lock())
        st->removeEventListener(rt::MouseEvent::CLICK, m_clickId);
}

void SoftKeyBoard::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_left = rt::make<SoftKeyBoardLeft>();
    m_left->addEventListener(SoftKeyBoardEvent::KEY_DOWN, this, &SoftKeyBoard::onKeyDown);
    addChild(m_left);
    m_right = rt::make<SoftKeyBoardRight>();
    m_right->setX(780);
    m_right->addEventListener(SoftKeyBoardEvent::KEY_DOWN, this, &SoftKeyBoard::onKeyDown);
    addChild(m_right);
}

void SoftKeyBoard::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
}

bool SoftKeyBoard::isOpen()
{
    return instance && instance->shown();
}

void SoftKeyBoard::reset()
{
    if (instance) {
        if (instance->shown())
            ruvo::PopUpManager::removePopUp(instance.get());
        instance.reset();
    }
}

void SoftKeyBoard::open(ISoftKeyBoardInput* target)
{
    if (!instance)
        instance = rt::make<SoftKeyBoard>();
    auto& kb = *instance;
    kb.targetInput = target;
    // The target is a raw pointer, so a weak handle on its node tells later whether it still
    // exists. Without a target or node the handle is empty, which counts as expired.
    kb.m_targetAlive = target && target->inputNode() ? target->inputNode()->sharedFromThis()
                                                     : std::shared_ptr<rt::EventDispatcher>();
    // When already open, just the target changes: no second pop-up and no new OPEN event.
    if (kb.shown())
        return;
    kb.setX(0);
    kb.setY(TOP);
    ruvo::PopUpManager::addPopUp(instance, nullptr, false, false, 0, 0);
    // Needs the pop-up to be added first, as the stage is reached through it. The remembered stage
    // keeps a second open() from adding the listener twice.
    if (auto* st = kb.stage(); st && !kb.m_stage.lock()) {
        kb.m_stage = st->sharedFromThis();
        kb.m_clickId = st->addEventListener(rt::MouseEvent::CLICK, [&kb](rt::Event& e) { kb.onStageClick(e); },
                                            false, 0, &kb);
    }
    double moveY = 0;
    if (target && target->inputNode()) {
        // The input's bottom edge in window units: the coordinates of the
        // application root, whatever the window's scale and place on the stage.
        auto* node = target->inputNode();
        QPointF bottom = node->localToGlobal(QPointF(0, node->height()));
        if (auto* app = ruvo::PopUpManager::application())
            bottom = app->globalToLocal(bottom);
        // Positive when the keyboard would cover the input: a bottom edge at 600 gives 600 - 478 =
        // 122, one at 400 gives -78, which SoftKeyBoardLift ignores.
        moveY = bottom.y() - TOP;
    }
    auto ev = std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::OPEN);
    ev->moveY = moveY;
    SoftKeyBoardController::getInstance()->dispatchEvent(ev);
}

void SoftKeyBoard::close()
{
    if (instance && instance->shown())
        ruvo::PopUpManager::removePopUp(instance.get());
    // CLOSE is sent even if no keyboard was showing, so lifted content goes back down in any case.
    SoftKeyBoardController::getInstance()->dispatchEvent(
        std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::CLOSE));
}

namespace {
// Walks up the parents. A node counts as inside itself; a null node or container gives false.
bool inside(const rt::DisplayObject* node, const rt::DisplayObject* container)
{
    for (auto* n = node; n; n = n->parent())
        if (n == container)
            return true;
    return false;
}
} // namespace

void SoftKeyBoard::onStageClick(rt::Event& e)
{
    if (!shown())
        return;
    auto* t = dynamic_cast<rt::DisplayObject*>(e.target());
    if (inside(t, this))
        return;
    // Clicks in the target keep the keyboard open, including the click that opened it when that
    // one reaches the stage.
    if (targetInput && !m_targetAlive.expired() && inside(t, targetInput->inputNode()))
        return;
    close();
}

void SoftKeyBoard::onKeyDown(rt::Event& event)
{
    auto& ke = static_cast<SoftKeyBoardEvent&>(event);
    if (!targetInput || m_targetAlive.expired())
        return;
    auto* st = ruvo::PopUpManager::application() ? ruvo::PopUpManager::application()->stage() : stage();
    auto* focus = st ? st->focus() : nullptr;
    // Keys have no effect unless the focus is in the target, so nothing is typed into an input the
    // user has left.
    if (!focus || !inside(focus, targetInput->inputNode()))
        return;
    ISoftKeyBoardInput* input = targetInput;
    const QString text = input->text();
    switch (ke.keyCode) {
    case 46:
        // Removes the last character wherever the caret is: "abc" becomes "ab", and empty text
        // stays empty.
        input->setText(text.left(text.length() - 1));
        break;
    case 13:
        // ENTER goes out before the focus is cleared and the keyboard closes, so its listeners
        // still find both in place.
        input->inputNode()->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
        if (st)
            st->setFocus(nullptr);
        close();
        break;
    case 38:
    case 37:
    case 40:
    case 39:
    case 16777237:
        break;
    case 32:
        input->replaceSelectedText(QStringLiteral(" "));
        break;
    case 35:
        input->setText(QStringLiteral(""));
        break;
    case 20: {
        auto* c = SoftKeyBoardController::getInstance();
        c->setCapsLock(!c->capsLock());
        break;
    }
    case 18:
        openChineseInput();
        break;
    default: {
        // Worked out before the replacement, which changes the selection. With "bc" selected in
        // "abcd", typing "x" gives 1 + 1 = 2, the place right after the "x" in "axd".
        const int p = input->selectionBeginIndex() + int(ke.keyString.length());
        input->replaceSelectedText(ke.keyString);
        input->setSelection(p, p);
        break;
    }
    }
    // Reached from each case of the switch, so keys that leave the text alone report a change as
    // well.
    input->dispatchTextChangedEvent();
}

void SoftKeyBoard::openChineseInput()
{
    auto& s = WidgetServices::get();
    const QString path = s.readSetting(QStringLiteral("nolt_pc"), QStringLiteral("softKeyBoardFileUrl"));
    if (!path.isEmpty())
        s.openWithDefaultProgram(path);
    else
        CusAlert::show(QStringLiteral("请先设置软键盘程序"));
}

} // namespace widgets
