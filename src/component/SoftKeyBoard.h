/*
 * Declares the keyboard as a single shared pop-up with static open and close calls; its two halves
 * report keys to it, and weak handles guard its links to the stage and the target.
 */
#pragma once
// The on-screen keyboard of touch terminals.

#include <memory>

#include "component/SoftKeyBoardLeft.h"
#include "component/SoftKeyBoardRight.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/events/EventDispatcher.h"

namespace widgets {

class ISoftKeyBoardInput;

class SoftKeyBoard : public ruvo::UIComponent {
public:
    // Top edge in window units; with the height of 290 the keyboard ends at 478 + 290 = 768.
    static constexpr double TOP = 478;
    SoftKeyBoard();
    ~SoftKeyBoard() override;

    static std::shared_ptr<SoftKeyBoard> instance;
    // Not owned; use it only while m_targetAlive has not expired.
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
    // Set together with m_clickId at the first open, so the destructor can remove the listener.
    std::weak_ptr<rt::EventDispatcher> m_stage;
    rt::ListenerId m_clickId = 0;
    std::weak_ptr<rt::EventDispatcher> m_targetAlive;
};

} // namespace widgets
