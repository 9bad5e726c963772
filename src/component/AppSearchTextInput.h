#pragma once

#include <memory>

#include "component/SearchTextInput.h"

namespace widgets {

// The one search box of the home frame.
class AppSearchTextInput : public SearchTextInput {
public:
    AppSearchTextInput();
    static AppSearchTextInput* getInstance();
    static void reset();
private:
    static inline std::shared_ptr<AppSearchTextInput> s_instance;
};

} // namespace widgets
