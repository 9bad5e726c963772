#pragma once
// The pop-up layer above the root's content: one PopUp wrapper per shown
// pop-up, the last child topmost; closes the topmost pop-up on a click outside
// it when that pop-up asked for it.
#include "ruvo/core/UIComponent.h"

namespace rt {
class Event;
class MouseEvent;
}

namespace ruvo {

class PopUp;

class ApplicationPopUp : public UIComponent {
public:
    ApplicationPopUp();
    ~ApplicationPopUp() override;

    std::shared_ptr<rt::DisplayObject> addPopUp(const std::shared_ptr<rt::DisplayObject>& child,
                                                rt::DisplayObject* childParent, bool modal,
                                                bool closeWhenMouseClickOutside,
                                                quint32 backgroundColor, double backgroundAlpha);
    rt::DisplayObject* centerPopUp(rt::DisplayObject* child);
    rt::DisplayObject* removePopUp(rt::DisplayObject* child);

    // The wrappers, bottom first.
    int popUpCount() const;
    // The first wrapper (from the bottom) holding the child, or nullptr.
    PopUp* wrapperOf(const rt::DisplayObject* child) const;

protected:
    void updateDisplayList() override;

private:
    void onAddedToStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onStageClick(rt::Event& e);
    void stopListeningToStage();

    std::weak_ptr<rt::EventDispatcher> clickStage_;
    std::uint64_t captureId_ = 0;
    std::uint64_t targetId_ = 0;
};

} // namespace ruvo
