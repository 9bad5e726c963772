#include "component/SoftKeyBoard.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/WidgetServices.h"
#include "event/SoftKeyBoardEvent.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/popup/PopUp.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/HorizontalOrderLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

using model::SoftKeyBoardEvent;

std::shared_ptr<SoftKeyBoard> SoftKeyBoard::instance;

// ---------------------------------------------------------------- controller

SoftKeyBoardController* SoftKeyBoardController::getInstance()
{
    if (!s_instance)
        s_instance = std::make_shared<SoftKeyBoardController>();
    return s_instance.get();
}

void SoftKeyBoardController::reset()
{
    s_instance.reset();
}

void SoftKeyBoardController::setCapsLock(bool v)
{
    m_capsLock = v;
    dispatchEvent(std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::CAPS_LOCK));
}

// ---------------------------------------------------------------- lift

namespace {
struct LiftState {
    std::weak_ptr<rt::DisplayObject> content;
    SoftKeyBoardLift::Place place;
    double amount = 0;
    rt::ListenerId open = 0, close = 0;
    std::weak_ptr<rt::EventDispatcher> controller;
};
LiftState& lift()
{
    static LiftState s;
    return s;
}

void applyLift(double amount)
{
    auto& s = lift();
    auto node = s.content.lock();
    if (!node)
        return;
    s.amount = amount;
    if (s.place)
        s.place(amount);
    else
        node->setY(-amount);
    // A keyboard inside the lifted content goes down by as much, so that it
    // stays at the bottom of the window.
    // (An ancestor walk: a root's child operations may reach only its content layer.)
    if (amount <= 0 || !SoftKeyBoard::instance)
        return;
    for (auto* p = SoftKeyBoard::instance->parent(); p; p = p->parent())
        if (p == node.get()) {
            // its pop-up wrapper places it at its offset on every layout
            const double y = SoftKeyBoard::TOP + amount;
            if (auto* wrapper = dynamic_cast<ruvo::PopUp*>(SoftKeyBoard::instance->parent()))
                wrapper->op = QPointF(SoftKeyBoard::instance->x(), y);
            SoftKeyBoard::instance->setY(y);
            return;
        }
}
} // namespace

void SoftKeyBoardLift::install(const std::shared_ptr<rt::DisplayObject>& content, Place place)
{
    reset();
    auto* c = SoftKeyBoardController::getInstance();
    auto& s = lift();
    s.content = content;
    s.place = std::move(place);
    s.controller = c->sharedFromThis();
    s.open = c->addEventListener(SoftKeyBoardEvent::OPEN, [](rt::Event& e) {
        const double moveY = static_cast<SoftKeyBoardEvent&>(e).moveY;
        if (moveY > 0)
            applyLift(moveY);
    });
    s.close = c->addEventListener(SoftKeyBoardEvent::CLOSE, [](rt::Event&) { applyLift(0); });
}

double SoftKeyBoardLift::amount()
{
    return lift().content.expired() ? 0 : lift().amount;
}

void SoftKeyBoardLift::reset()
{
    auto& s = lift();
    if (auto c = s.controller.lock()) {
        c->removeEventListener(SoftKeyBoardEvent::OPEN, s.open);
        c->removeEventListener(SoftKeyBoardEvent::CLOSE, s.close);
    }
    s = LiftState{};
}

// ---------------------------------------------------------------- keys

SoftKeyBoardItem::SoftKeyBoardItem()
{
    setWidth(71);
    setHeight(61);
    setFontSize(15);
    setMouseChildren(false);
    // A key never takes the focus away from the input it types into.
    setMouseFocusEnabled(false);
    SoftKeyBoardController::getInstance()->addEventListener(
        SoftKeyBoardEvent::CAPS_LOCK, [this](rt::Event&) { relabel(); }, false, 0, this);
}

void SoftKeyBoardItem::setCodeString(const QString& v)
{
    m_codeString = v;
    relabel();
}

void SoftKeyBoardItem::relabel()
{
    setLabel(SoftKeyBoardController::getInstance()->capsLock() ? m_codeString.toUpper() : m_codeString.toLower());
}

SoftKeyBoardBlock::SoftKeyBoardBlock(std::vector<Key> keys)
    : m_keys(std::move(keys))
{
    auto layout = std::make_shared<ruvo::HorizontalOrderLayout>();
    layout->setPaddingLeft(10);
    layout->setPaddingTop(10);
    layout->setPaddingRight(10);
    layout->setPaddingBottom(10);
    layout->setGap(5);
    setLayout(layout);
    setMouseFocusEnabled(false);
}

void SoftKeyBoardBlock::createChildren()
{
    ruvo::Group::createChildren();
    for (const auto& k : m_keys) {
        auto item = rt::make<SoftKeyBoardItem>();
        item->code = k.code;
        item->setCodeString(QString::fromUtf8(k.label));
        item->setWidth(k.width);
        item->addEventListener(rt::MouseEvent::CLICK, this, &SoftKeyBoardBlock::onKey);
        m_items.push_back(item);
        addChild(item);
    }
}

void SoftKeyBoardBlock::onKey(rt::Event& e)
{
    auto* item = dynamic_cast<SoftKeyBoardItem*>(e.currentTarget());
    if (!item)
        return;
    auto ev = std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::KEY_DOWN);
    ev->keyString = item->label();
    ev->keyCode = int(item->code);
    dispatchEvent(ev);
}

SoftKeyBoardLeft::SoftKeyBoardLeft()
    : SoftKeyBoardBlock({{"Q", 81, 71},  {"W", 87, 71},  {"E", 69, 71},  {"R", 82, 71},  {"T", 84, 71},
                         {"Y", 89, 71},  {"U", 85, 71},  {"I", 73, 71},  {"O", 79, 71},  {"P", 80, 71},
                         {"A", 65, 71},  {"S", 83, 71},  {"D", 68, 71},  {"F", 70, 71},  {"G", 71, 71},
                         {"H", 72, 71},  {"J", 74, 71},  {"K", 75, 71},  {"L", 76, 71},  {"删除", 46, 71},
                         {"Z", 90, 71},  {"X", 88, 71},  {"C", 67, 71},  {"V", 86, 71},  {"B", 66, 71},
                         {"N", 78, 71},  {"M", 77, 71},  {"上", 38, 71}, {"确认", 13, 147},
                         {"中文", 18, 71}, {"大小写", 20, 71}, {"代码", 16777237, 71}, {"空格", 32, 223},
                         {"左", 37, 71}, {"下", 40, 71}, {"右", 39, 71}, {"清空", 35, 71}})
{
    setWidth(780);
    setHeight(290);
}

SoftKeyBoardRight::SoftKeyBoardRight()
    : SoftKeyBoardBlock({{"1", 112, 71}, {"2", 113, 71}, {"3", 114, 71}, {"4", 115, 71}, {"5", 116, 71},
                         {"6", 117, 71}, {"7", 118, 71}, {"8", 119, 71}, {"9", 120, 71}, {"0", 121, 71},
                         {"00", 122, 71}, {".", 123, 71}})
{
    setWidth(244);
    setHeight(290);
}

// ---------------------------------------------------------------- keyboard

SoftKeyBoard::SoftKeyBoard()
{
    setWidth(1024);
    setHeight(290);
    setMouseFocusEnabled(false);
}

SoftKeyBoard::~SoftKeyBoard()
{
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
    kb.m_targetAlive = target && target->inputNode() ? target->inputNode()->sharedFromThis()
                                                     : std::shared_ptr<rt::EventDispatcher>();
    if (kb.shown())
        return;
    kb.setX(0);
    kb.setY(TOP);
    ruvo::PopUpManager::addPopUp(instance, nullptr, false, false, 0, 0);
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
    SoftKeyBoardController::getInstance()->dispatchEvent(
        std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::CLOSE));
}

namespace {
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
    if (!focus || !inside(focus, targetInput->inputNode()))
        return;
    ISoftKeyBoardInput* input = targetInput;
    const QString text = input->text();
    switch (ke.keyCode) {
    case 46:
        input->setText(text.left(text.length() - 1));
        break;
    case 13:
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
        const int p = input->selectionBeginIndex() + int(ke.keyString.length());
        input->replaceSelectedText(ke.keyString);
        input->setSelection(p, p);
        break;
    }
    }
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
