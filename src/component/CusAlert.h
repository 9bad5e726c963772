#pragma once
// Message boxes (never blocking: code goes on in the close handler) and the
// busy mask.
#include <QString>
#include <functional>
#include <memory>

#include "ruvo/component/Alert.h"
#include "runtime/time/Timer.h"

namespace rt { class DisplayObject; class DisplayObjectContainer; class Event; }
namespace ruvo { class Label; class UIEvent; }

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

// One automatic-close slot per box class.
struct AutoCloseSlot {
    std::weak_ptr<rt::DisplayObject> target;
    rt::TimeoutId timer = 0;
    void startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime);
    void cancel();
    void reset() { cancel(); target.reset(); }
};

class CusAlert : public AlertForApp {
public:
    using CloseHandler = std::function<void(ruvo::UIEvent&)>;
    CusAlert();
    static std::shared_ptr<ruvo::Alert> show(const QString& text = QString(), const QString& title = QString(),
                                             unsigned flags = 4, rt::DisplayObject* parent = nullptr,
                                             CloseHandler closeHandler = {},
                                             bool closeWhenMouseDownOutSide = false, int autoCloseTime = 0);
    static void startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime);
    static AutoCloseSlot& slot();
    static void reset() { slot().reset(); }
};

class CusAlertWithFunction : public ruvo::Alert {
public:
    using CloseHandler = std::function<void(ruvo::UIEvent&)>;
    CusAlertWithFunction();
    static std::shared_ptr<ruvo::Alert> show(const QString& text = QString(), const QString& title = QString(),
                                             unsigned flags = 4, rt::DisplayObject* parent = nullptr,
                                             CloseHandler closeHandler = {},
                                             bool closeWhenMouseDownOutSide = false, int autoCloseTime = 0);
    static void startClose(const std::shared_ptr<rt::DisplayObject>& closeTarget, int closeTime);
    static AutoCloseSlot& slot();
    static void reset() { slot().reset(); }
};

// A sink for texts of the local devices: shows nothing.
class CusAlertCore {
public:
    static void show(const QString& msg, const QString& title = QString()) { (void)msg; (void)title; }
};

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
    std::shared_ptr<ruvo::Label> m_percent;
    std::shared_ptr<ruvo::Label> m_caption;
    std::weak_ptr<rt::EventDispatcher> m_blockedStage;
    // The focus when the mask opened, given back when it closes.
    std::weak_ptr<rt::EventDispatcher> m_focusBefore;
    std::vector<std::pair<QString, rt::ListenerId>> m_blockIds;
    static inline std::shared_ptr<LoadingView> s_instance;
};

} // namespace widgets
