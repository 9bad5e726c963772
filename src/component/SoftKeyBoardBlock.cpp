/*
 * Turns a table of keys into a row of buttons and their clicks into KEY_DOWN events. Buttons are
 * made in table order in createChildren; onKey then reads label and code from the clicked one, and
 * the keyboard listens on the block.
 */
#include "component/SoftKeyBoardBlock.h"

#include "event/SoftKeyBoardEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

using model::SoftKeyBoardEvent;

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
    // currentTarget is the button the listener was added to, whichever object inside it was hit.
    auto* item = dynamic_cast<SoftKeyBoardItem*>(e.currentTarget());
    if (!item)
        return;
    auto ev = std::make_shared<SoftKeyBoardEvent>(SoftKeyBoardEvent::KEY_DOWN);
    // The label already follows caps lock, so the text sent is what the key shows, while the code
    // stays the same.
    ev->keyString = item->label();
    ev->keyCode = int(item->code);
    dispatchEvent(ev);
}

} // namespace widgets
