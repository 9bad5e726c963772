#pragma once
// The on-screen keyboard of touch terminals and its process-wide hub.
#include <QString>
#include <memory>
#include <vector>

#include "component/NoButton.h"
#include "ruvo/component/Group.h"
#include "runtime/events/EventDispatcher.h"

namespace widgets {

class ISoftKeyBoardInput;

class SoftKeyBoardController : public rt::EventDispatcher {
public:
    static SoftKeyBoardController* getInstance();
    static void reset();
    bool capsLock() const { return m_capsLock; }
    // Every assignment sends "capsLock".
    void setCapsLock(bool v);
private:
    bool m_capsLock = true;
    static inline std::shared_ptr<SoftKeyBoardController> s_instance;
};

class SoftKeyBoardItem : public NoButton {
public:
    SoftKeyBoardItem();
    unsigned code = 0;
    void setCodeString(const QString& v);
    QString codeString() const { return m_codeString; }
private:
    void relabel();
    QString m_codeString;
};

class SoftKeyBoardBlock : public ruvo::Group {
public:
    struct Key { const char* label; unsigned code; double width; };
    explicit SoftKeyBoardBlock(std::vector<Key> keys);
    const std::vector<std::shared_ptr<SoftKeyBoardItem>>& items() const { return m_items; }
protected:
    void createChildren() override;
private:
    void onKey(rt::Event& e);
    std::vector<Key> m_keys;
    std::vector<std::shared_ptr<SoftKeyBoardItem>> m_items;
};

class SoftKeyBoardLeft : public SoftKeyBoardBlock {
public:
    SoftKeyBoardLeft();
};

class SoftKeyBoardRight : public SoftKeyBoardBlock {
public:
    SoftKeyBoardRight();
};

// Moves the window content up by the keyboard's moveY on "softKeyBoardOpen" and
// back on "softKeyBoardClose"; the keyboard itself stays at the bottom of the
// window (it lives in the pop-up layer). The main class installs it at start-up.
class SoftKeyBoardLift {
public:
    static void install(const std::shared_ptr<rt::DisplayObject>& content);
    static void reset();
};

class SoftKeyBoard : public ruvo::UIComponent {
public:
    static constexpr double TOP = 478;
    SoftKeyBoard();
    ~SoftKeyBoard() override;

    static std::shared_ptr<SoftKeyBoard> instance;
    ISoftKeyBoardInput* targetInput = nullptr;

    static void open(ISoftKeyBoardInput* target);
    static void close();
    static bool isOpen();
    static void reset();
    void openChineseInput();

    SoftKeyBoardLeft* left() const { return m_left.get(); }
    SoftKeyBoardRight* right() const { return m_right.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;
private:
    void onKeyDown(rt::Event& e);
    void onStageClick(rt::Event& e);
    bool shown() const { return isPopUp(); }
    std::shared_ptr<SoftKeyBoardLeft> m_left;
    std::shared_ptr<SoftKeyBoardRight> m_right;
    std::weak_ptr<rt::EventDispatcher> m_stage;
    rt::ListenerId m_clickId = 0;
    std::weak_ptr<rt::EventDispatcher> m_targetAlive;
};

} // namespace widgets
