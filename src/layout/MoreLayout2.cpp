#include "layout/MoreLayout2.h"

#include "component/YesButton.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

MoreLayout2::~MoreLayout2()
{
    if (auto st = m_stage.lock())
        st->removeEventListener(rt::MouseEvent::CLICK, m_stageClick);
}

void MoreLayout2::setTarget(ruvo::UIComponent* target)
{
    ruvo::BasicLayout::setTarget(target);
    if (target && target->stage() && !m_stage.lock()) {
        auto* st = target->stage();
        m_stage = st->sharedFromThis();
        m_stageClick = st->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { showHidden(false); }, false,
                                            0, this);
    }
}

void MoreLayout2::showHidden(bool on)
{
    // only the buttons still on the bar: one removed since the last layout is gone
    for (auto* b : hideButtons)
        for (const auto& item : componentChildren())
            if (item.component == b) {
                b->setVisible(on);
                break;
            }
}

void MoreLayout2::updateLayout()
{
    auto* t = target();
    if (!t)
        return;
    const double W = t->width(), H = t->height();
    std::vector<ruvo::UIComponent*> buttons;
    for (const auto& item : componentChildren())
        if (!moreButton || item.component != moreButton.get())
            buttons.push_back(item.component);

    double s = 0;
    needMoreButton = false;
    for (auto* b : buttons) {
        if (s + b->width() > W - m_pl - m_pr) {
            needMoreButton = true;
            break;
        }
        s += b->width() + m_gap;
    }
    const double R = needMoreButton ? W - m_pr - 90 : W - m_pr;
    double x0 = R;
    for (auto* b : buttons) {
        if (x0 - b->width() < m_pl)
            break;
        x0 -= b->width() + m_gap;
    }
    hideButtons.clear();
    double x = x0, m = 0, yStack = 0;
    bool overflow = false;
    for (auto* b : buttons) {
        m = std::max(m, b->height());
        if (!overflow && x + b->width() >= R) {
            overflow = true;
            yStack = (H - m) / 2;
        }
        if (overflow) {
            b->setVisible(false);
            b->setX(W - b->width() - m_pr);
            yStack = yStack - b->height() - m_gap;
            b->setY(yStack);
            hideButtons.push_back(b);
        } else {
            b->setVisible(true);
            b->setX(x);
            b->setY((H - b->height()) / 2);
            x += b->width() + m_gap;
        }
    }
    if (needMoreButton) {
        if (!moreButton) {
            moreButton = rt::make<YesButton>();
            moreButton->setLabel(QStringLiteral("更多..."));
            moreButton->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
                showHidden(true);
                e.stopPropagation();
            });
        }
        if (moreButton->parent() != t)
            t->addChild(moreButton);
        moreButton->setWidth(90);
        moreButton->setHeight(35);
        moreButton->setX(W - m_pr - 90);
        moreButton->setY((H - 35) / 2);
        moreButton->setVisible(true);
    } else if (moreButton) {
        moreButton->setVisible(false);
    }
}

} // namespace widgets
