/*
 * Declares a list with one level of expandable rows.
 */
#pragma once

#include <memory>

#include "ruvo/component/PageList.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

namespace widgets {

class ListSupportLevel : public ruvo::PageList {
public:
    ListSupportLevel();
    void setDataProvider(const std::shared_ptr<rt::Array>& v) override;
    // The rows as last supplied by the caller, without inserted children.
    std::shared_ptr<rt::Array> oldData;
    rt::Value currentOpenItem;
private:
    void onChange(rt::Event& e);
};

} // namespace widgets
