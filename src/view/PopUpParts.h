#pragma once
// Small parts the views' pop-ups share.

#include "runtime/value/Value.h"

#include <QString>

#include <functional>
#include <memory>

namespace ruvo {
class Button;
class UIComponent;
}

namespace views {

// The "确定" and "取消" buttons of a pop-up, made, wired and added to it.
struct OkCancel {
    std::shared_ptr<ruvo::Button> ok, cancel;
};
OkCancel addOkCancel(ruvo::UIComponent& owner, std::function<void()> ok, std::function<void()> cancel);

// The text of a record's field: "" when the item is no record, or the field
// is absent or null.
QString fieldText(const rt::Value& item, const QString& name);

} // namespace views
