#pragma once
// The root's content layer: the component behaviour only.
#include "ruvo/core/UIComponent.h"

namespace ruvo {

class ApplicationContent : public UIComponent {
public:
    ApplicationContent() = default;
};

} // namespace ruvo
