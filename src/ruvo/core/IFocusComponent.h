#pragma once

namespace ruvo {

// A component that may take the keyboard focus.
class IFocusComponent {
public:
    virtual ~IFocusComponent() = default;
    virtual bool focusEnabled() const = 0;
    virtual void setFocusEnabled(bool v) = 0;
    virtual void setFocus() = 0;
};

} // namespace ruvo
