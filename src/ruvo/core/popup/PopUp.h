#pragma once
// The wrapper of one shown pop-up: spans the pop-up layer, may draw a modal
// background, holds the pop-up as its only child and places it against a
// parent node or centred.
#include "ruvo/core/UIComponent.h"

#include <QPointF>
#include <optional>

namespace rt {
class Event;
}

namespace ruvo {

class PopUp : public UIComponent {
public:
    PopUp() = default;
    ~PopUp() override;

    // The node the pop-up is placed against (empty: the root).
    std::weak_ptr<rt::DisplayObject> childParent;
    std::shared_ptr<rt::DisplayObject> child;
    bool modal = false;
    bool closeWhenMouseClickOutside = false;
    quint32 backgroundColor = 0x000000;
    double backgroundAlpha = 0.2;
    // The child's position when the wrapper took it.
    std::optional<QPointF> op;

    bool center() const { return _center; }
    // Stores the value and places the child at once.
    void setCenter(bool v);

    // Stops following the child's "ui_resize" (before the wrapper is dropped).
    void releaseChild();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void updateChildPositoin();
    void onChildResize(rt::Event& e);

    bool _center = false;
};

} // namespace ruvo
