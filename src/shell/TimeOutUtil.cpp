#include "shell/TimeOutUtil.h"

#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/events/TimerEvent.h"
#include "util/config/EncryptedLocalStoreUtil.h"

QString TimeOutUtil::idleCount = QStringLiteral("0");

namespace {

struct Idle {
    std::shared_ptr<rt::Timer> timer;
    int count = 0;
    bool armed = false;
    int limit = 0; // tenths
    std::weak_ptr<rt::EventDispatcher> stage;
    std::vector<rt::ListenerId> ids;
};

Idle& idle()
{
    static Idle s;
    return s;
}

Idle& core()
{
    static Idle s;
    return s;
}

void tick(Idle& s, rt::EventDispatcher& channel, const QStringList& notices)
{
    ++s.count;
    if (s.armed && s.limit > 0 && s.count >= s.limit) {
        s.count = 0;
        for (const QString& n : notices) {
            rt::Event e(n);
            channel.dispatchEvent(e);
        }
    }
}

// The 100 ms count of one timer; at its lock time the notices go out in order.
void ensureTimer(Idle& s, rt::EventDispatcher& channel, const QStringList& notices)
{
    if (s.timer)
        return;
    s.timer = std::make_shared<rt::Timer>(100, 0);
    Idle* ps = &s;
    rt::EventDispatcher* pc = &channel;
    s.timer->addEventListener(rt::TimerEvent::TIMER, [ps, pc, notices](rt::Event&) { tick(*ps, *pc, notices); });
    s.timer->start();
}

void detach(rt::EventDispatcher& stage, const std::vector<rt::ListenerId>& ids)
{
    static const QString types[] = {rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_DOWN,
                                    rt::KeyboardEvent::KEY_DOWN};
    for (size_t i = 0; i < ids.size(); ++i)
        stage.removeEventListener(types[i % 3], ids[i]);
}

void dropTimer(Idle& s)
{
    if (s.timer)
        s.timer->stop();
    s.timer.reset();
}

} // namespace

rt::EventDispatcher& TimeOutUtil::eventDispatcher()
{
    static auto d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

void TimeOutUtil::systemManagerIde()
{
    idleCount = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::IDLE_TIMES);
    bool ok = false;
    const double secs = idleCount.trimmed().toDouble(&ok);
    if (idleCount.isEmpty() || !ok || !(secs > 0))
        return;
    Idle& s = idle();
    s.limit = int(secs * 10 + 0.5);
    if (!s.armed) {
        s.armed = true;
        s.count = 0;
    }
    ensureTimer(s, eventDispatcher(), {IDLE_HANDLER});
}

void TimeOutUtil::destroyTimeOut()
{
    idle().armed = false;
}

bool TimeOutUtil::armed() { return idle().armed; }
int TimeOutUtil::count() { return idle().count; }

void TimeOutUtil::userInput()
{
    idle().count = 0;
    core().count = 0;
}

void TimeOutUtil::attach(rt::Stage& stage)
{
    Idle& s = idle();
    if (auto old = s.stage.lock())
        detach(*old, s.ids);
    s.ids.clear();
    auto input = [](rt::Event&) { TimeOutUtil::userInput(); };
    // Both phases: input aimed at the stage itself passes no capture phase.
    for (bool capture : {true, false}) {
        s.ids.push_back(stage.addEventListener(rt::MouseEvent::MOUSE_MOVE, input, capture));
        s.ids.push_back(stage.addEventListener(rt::MouseEvent::MOUSE_DOWN, input, capture));
        s.ids.push_back(stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, input, capture));
    }
    s.stage = stage.weak_from_this();
    ensureTimer(s, eventDispatcher(), {IDLE_HANDLER});
}

void TimeOutUtil::reset()
{
    Idle& s = idle();
    if (auto old = s.stage.lock())
        detach(*old, s.ids);
    dropTimer(s);
    s = Idle();
    idleCount = QStringLiteral("0");
    eventDispatcher().removeAllEventListeners();
}

rt::EventDispatcher& TimeOutUtilCore::eventDispatcher()
{
    static auto d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

void TimeOutUtilCore::startTimeOut(int seconds)
{
    Idle& s = core();
    s.limit = seconds > 0 ? seconds * 10 : 18000;
    s.armed = true;
    s.count = 0;
    ensureTimer(s, eventDispatcher(), {POP_TIME_OUT_WND, IDLE_HANDLER});
}

void TimeOutUtilCore::stopTimeOut() { core().armed = false; }
void TimeOutUtilCore::userInput() { core().count = 0; }

void TimeOutUtilCore::reset()
{
    dropTimer(core());
    core() = Idle();
    eventDispatcher().removeAllEventListeners();
}
