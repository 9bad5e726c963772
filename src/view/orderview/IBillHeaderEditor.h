#pragma once
// What the order screen needs of its bill header editor, which it makes by
// its registered name ("OrderViewTableInfoView"): the bill record to show
// and edit in place, and a refresh of the fields from it.

#include <memory>

namespace model {
class PosMaster;
}

namespace views {

class IBillHeaderEditor {
public:
    virtual ~IBillHeaderEditor() = default;
    virtual void setPosMaster(const std::shared_ptr<model::PosMaster>& pm) = 0;
    virtual void initView() = 0;
};

} // namespace views
