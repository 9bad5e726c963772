#pragma once

#include <memory>

#include "component/CusTextInput.h"

namespace ruvo { class Image; }

namespace widgets {

// Rounded search box with a clear icon; reports every edit and empties itself
// when it loses the focus.
class SearchTextInput : public CusTextInput {
public:
    SearchTextInput();
    bool hasSearched = false;
    bool clearEnabled = true;
    ruvo::Image* clearIcon() const { return m_clear.get(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void this_foucsOutHandler(rt::Event& e) override;
    void textField_changeHandler(rt::Event&) override { dispatchTextChangedEvent(); }
private:
    void onMouseDown(rt::Event&);
    void onClear(rt::Event&);
    std::shared_ptr<ruvo::Image> m_clear;
};

} // namespace widgets
