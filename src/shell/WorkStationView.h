#pragma once

#include "component/CusPanel.h"

#include <memory>

namespace widgets {
class TitleTextInput;
}

class WorkStationView : public widgets::CusPanel {
public:
    WorkStationView();
    void save();
    // The form rows: code (read-only), description, person in charge, phone.
    std::shared_ptr<widgets::TitleTextInput> codeInput, descInput, personInput, phoneInput;

protected:
    void createChildren() override;
};
