#pragma once
// Toolbar layout: right-aligns the buttons that fit and puts the rest behind a
// "更多..." button that reveals them stacked above the bar.
#include <memory>
#include <vector>

#include "ruvo/layout/LayoutBase.h"
#include "runtime/events/EventDispatcher.h"

namespace widgets {

class YesButton;

class MoreLayout2 : public ruvo::BasicLayout, public rt::Trackable {
public:
    ~MoreLayout2() override;
    double paddingLeft() const { return m_pl; }
    void setPaddingLeft(double v) { m_pl = v; invalidateTarget(); }
    double paddingRight() const { return m_pr; }
    void setPaddingRight(double v) { m_pr = v; invalidateTarget(); }
    double paddingTop() const { return m_pt; }
    void setPaddingTop(double v) { m_pt = v; invalidateTarget(); }
    double paddingBottom() const { return m_pb; }
    void setPaddingBottom(double v) { m_pb = v; invalidateTarget(); }
    double gap() const { return m_gap; }
    void setGap(double v) { m_gap = v; invalidateTarget(); }
    void setPadding(double v) { m_pl = m_pr = m_pt = m_pb = v; invalidateTarget(); }

    void setTarget(ruvo::UIComponent* target) override;

    std::shared_ptr<YesButton> moreButton;
    bool needMoreButton = false;
    std::vector<ruvo::UIComponent*> hideButtons;

protected:
    void updateLayout() override;

private:
    void showHidden(bool on);
    double m_pl = 0, m_pr = 0, m_pt = 0, m_pb = 0, m_gap = 0;
    std::weak_ptr<rt::EventDispatcher> m_stage;
    rt::ListenerId m_stageClick = 0;
};

} // namespace widgets
