/*
 * Creates the search box on the first request and hands out the same one until reset; constructing
 * another while it is held throws.
 */
#include "component/AppSearchTextInput.h"

#include <stdexcept>

namespace widgets {

AppSearchTextInput::AppSearchTextInput()
{
    if (s_instance)
        throw std::logic_error("AppSearchTextInput 必须是单例");
}

AppSearchTextInput* AppSearchTextInput::getInstance()
{
    if (!s_instance)
        s_instance = rt::make<AppSearchTextInput>();
    return s_instance.get();
}

void AppSearchTextInput::reset()
{
    s_instance.reset();
}

} // namespace widgets
