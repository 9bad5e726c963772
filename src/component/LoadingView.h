#pragma once

#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "ruvo/core/UIComponent.h"

namespace rt { class Event; }
namespace ruvo { class Label; }

namespace widgets {

// The single busy mask: a dark rounded box with a spinner, a caption and an
// optional percentage, over an invisible modal layer.
class LoadingView : public ruvo::UIComponent {
public:
    LoadingView();
    ~LoadingView() override;
    static LoadingView* getInstance();
    static void reset();

    double degreeGap = 30;
    double radiusIn = 25;
    double radiusOut = 50;
    double edgeLen = 3;

    QString text() const { return m_text; }
    void setText(const QString& v);
    double value() const { return m_value; }
    void setValue(double v);
    double phase() const { return m_phase; }
    bool isShown() const { return m_shown; }

    void open();
    void close();

    ruvo::Label* percentLabel() const { return m_percent.get(); }
    ruvo::Label* captionLabel() const { return m_caption.get(); }
    // The percentage text for a value ("" for negative or NaN).
    static QString percentText(double v);

protected:
    void createChildren() override;
    void commitProperties() override;
private:
    void onFrame(rt::Event&);
    void drawSpinner();
    void blockKeys(bool on);
    QString m_text;
    double m_value = -1;
    double m_phase = 0;
    int m_frames = 0;
    bool m_shown = false;
    // What the spinner was last drawn with (phase, gap, radii, edge, size).
    bool m_framed = false;
    bool m_drawn = false;
    std::array<double, 7> m_drawnShape{};
    std::shared_ptr<ruvo::Label> m_percent;
    std::shared_ptr<ruvo::Label> m_caption;
    std::weak_ptr<rt::EventDispatcher> m_blockedStage;
    // The focus when the mask opened, given back when it closes.
    std::weak_ptr<rt::EventDispatcher> m_focusBefore;
    std::vector<std::pair<QString, rt::ListenerId>> m_blockIds;
    static inline std::shared_ptr<LoadingView> s_instance;
};

} // namespace widgets
