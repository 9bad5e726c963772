#pragma once
#include "runtime/display/DisplayObject.h"

namespace rt {

// A node that takes pointer, key and focus events.
class InteractiveObject : public DisplayObject {
public:
    InteractiveObject();
    ~InteractiveObject() override;

    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    virtual void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    virtual bool tabEnabled() const { return tabEnabled_; }
    virtual void setTabEnabled(bool v) { tabEnabled_ = v; }
    int tabIndex() const { return tabIndex_; }
    virtual void setTabIndex(int v) { tabIndex_ = v; }
    // Stored only; the runtime draws no focus rectangle.
    bool focusRect() const { return focusRect_; }
    virtual void setFocusRect(bool v) { focusRect_ = v; }
    // A press on the node moves the stage focus to it while this is true.
    bool mouseFocusEnabled() const { return mouseFocusEnabled_; }
    virtual void setMouseFocusEnabled(bool v) { mouseFocusEnabled_ = v; }

private:
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    int tabIndex_ = -1;
    bool focusRect_ = false;
    bool mouseFocusEnabled_ = true;
};

} // namespace rt
