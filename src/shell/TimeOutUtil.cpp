#include "shell/TimeOutUtil.h"

#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "shell/IdleCount.h"
#include "shell/TimeOutUtilCore.h"
#include "util/config/EncryptedLocalStoreUtil.h"

QString TimeOutUtil::idleCount = QStringLiteral("0");

namespace {

IdleCount& idle()
{
    static IdleCount s;
    return s;
}

void detach(rt::EventDispatcher& stage, const std::vector<rt::ListenerId>& ids)
{
    static const QString types[] = {rt::MouseEvent::MOUSE_MOVE, rt::MouseEvent::MOUSE_DOWN,
                                    rt::KeyboardEvent::KEY_DOWN};
    for (size_t i = 0; i < ids.size(); ++i)
        stage.removeEventListener(types[i % 3], ids[i]);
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
    IdleCount& s = idle();
    s.limit = int(secs * 10 + 0.5);
    if (!s.armed) {
        s.armed = true;
        s.count = 0;
    }
    s.ensureTimer(eventDispatcher(), {IDLE_HANDLER});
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
    TimeOutUtilCore::userInput();
}

void TimeOutUtil::attach(rt::Stage& stage)
{
    IdleCount& s = idle();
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
    s.ensureTimer(eventDispatcher(), {IDLE_HANDLER});
}

void TimeOutUtil::reset()
{
    IdleCount& s = idle();
    if (auto old = s.stage.lock())
        detach(*old, s.ids);
    s.dropTimer();
    s = IdleCount();
    idleCount = QStringLiteral("0");
    eventDispatcher().removeAllEventListeners();
}
