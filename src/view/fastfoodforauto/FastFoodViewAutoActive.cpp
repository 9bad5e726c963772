/*
 * Feeds the shared card lookup by asking the reader on a timer. The base class starts the timer
 * when a bill is begun or shown again, and okClick stops it while it settles. A tick that passes
 * its checks asks for a read, and the text that comes back goes to lookUpCard.
 */
#include "view/fastfoodforauto/FastFoodViewAutoActive.h"

#include "posInterface/ReadCardHandle.h"
#include "runtime/core/Make.h"
#include "runtime/time/Timer.h"
#include "util/config/LoadConfig.h"
#include "view/fastfoodforauto/FastFoodVipAutoQueryActiveView.h"

namespace views {

FastFoodViewAutoActive::FastFoodViewAutoActive()
    : FastFoodViewAutoBase(false), timer(std::make_shared<rt::Timer>(readInterval(LoadConfig::isAutoIntervalKc), 0))
{
    std::weak_ptr<int> alive = m_alive;
    timer->addEventListener(QStringLiteral("timer"), [this, alive](rt::Event&) {
        if (!alive.expired())
            tick();
    });
}

FastFoodViewAutoActive::~FastFoodViewAutoActive()
{
    timer->stop();
}

std::shared_ptr<FastFoodVipAutoQueryBase> FastFoodViewAutoActive::makeCardPanel()
{
    return rt::make<FastFoodVipAutoQueryActiveView>();
}

void FastFoodViewAutoActive::startReading() { timer->start(); }
void FastFoodViewAutoActive::stopReading() { timer->stop(); }

// Hiding a parent leaves this object's own visible flag true, so every ancestor is checked as
// well.
bool FastFoodViewAutoActive::shown() const
{
    if (!stage())
        return false;
    for (const rt::DisplayObject* p = this; p; p = p->parent())
        if (!p->visible())
            return false;
    return true;
}

void FastFoodViewAutoActive::tick()
{
    // a card left on the reader tells once: no read while its box is open
    if (LoadConfig::isAutoControlKc != QLatin1String("T") || !readsTaken() || !shown() || readNoticeOpen())
        return;
    ++reads;
    std::weak_ptr<int> alive = m_alive;
    ReadCardHandleAuto::readPhysicCard([this, alive](const QString& text) {
        // The text comes back later, and a card chosen in the panel may have been bound meanwhile,
        // so readsTaken is asked again.
        if (!alive.expired() && readsTaken())
            lookUpCard(text);
    });
}

} // namespace views
