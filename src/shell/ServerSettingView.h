#pragma once

#include "component/CusPanel.h"

#include <memory>

namespace ruvo {
class Button;
}
namespace widgets {
class CusTextInput;
}

// The server-setting dialog, one for the process.
class ServerSettingView : public widgets::CusPanel {
public:
    static std::shared_ptr<ServerSettingView> getInstance();
    static void reset();
    widgets::CusTextInput* input() const { return input_.get(); }
    void confirm();

protected:
    void createChildren() override;

private:
    std::shared_ptr<widgets::CusTextInput> input_;
    std::shared_ptr<ruvo::Button> ok_;
};
