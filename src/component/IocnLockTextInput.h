#pragma once

#include <memory>

#include "component/IconTextInput.h"

namespace ruvo { class Image; }

namespace widgets {

// The lock-screen field: an icon input over a background picture.
class IocnLockTextInput : public IconTextInput {
protected:
    void createChildren() override;
    void updateDisplayList() override;
private:
    std::shared_ptr<ruvo::Image> m_bg;
};

} // namespace widgets
