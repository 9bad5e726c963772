/*
 * Lets the alert be dragged by its header. A press there stores the grip point and puts move and
 * release listeners on the stage, so the drag goes on when the pointer leaves the box. The release
 * takes them off again through stopDrag.
 */
#include "component/AlertForApp.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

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
    // Ends a drag whose release never arrived. Its listener ids are overwritten below, after which
    // those listeners could no longer be removed.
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
    // Keeps the gripped point under the pointer: gripped at (30, 10) with the pointer at (200,
    // 100), the corner goes to (170, 90), which is then converted to the parent's coordinates.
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
    // The stage is held weakly; if it is gone, there are no listeners left to remove.
    if (auto st = m_stage.lock()) {
        st->removeEventListener(rt::MouseEvent::MOUSE_MOVE, m_moveId);
        st->removeEventListener(rt::MouseEvent::MOUSE_UP, m_upId);
    }
    m_stage.reset();
}

} // namespace widgets
