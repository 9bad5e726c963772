#pragma once

#include <memory>

#include "ruvo/component/Alert.h"

namespace rt { class Event; }

namespace widgets {

// Alert that can be dragged by its header strip.
class AlertForApp : public ruvo::Alert {
public:
    AlertForApp();
    bool dragging() const { return m_dragging; }
private:
    void onDown(rt::Event& e);
    void onStageMove(rt::Event& e);
    void onStageUp(rt::Event& e);
    void stopDrag();
    bool m_dragging = false;
    double m_offX = 0, m_offY = 0;
    std::weak_ptr<rt::EventDispatcher> m_stage;
    rt::ListenerId m_moveId = 0, m_upId = 0;
};

} // namespace widgets
