#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "runtime/value/Value.h"

namespace rt { class EventDispatcher; }

namespace ruvo {

class UIComponent;

// A list cell: told which item it shows, at which data index, under which
// property its text stands, and whether it counts as selected.
class IItemRenderer {
public:
    virtual ~IItemRenderer() = default;
    virtual rt::Value data() const = 0;
    virtual void setData(const rt::Value& v) = 0;
    virtual int index() const = 0;
    virtual void setIndex(int v) = 0;
    virtual QString labelField() const = 0;
    virtual void setLabelField(const QString& v) = 0;
    virtual bool selected() const = 0;
    virtual void setSelected(bool v) = 0;

    // The component that is this cell.
    virtual UIComponent* rendererComponent() = 0;
};

// Selected indices; compared by identity, changed in place by the owners.
using IndexVector = std::shared_ptr<std::vector<int>>;

// A component that owns cells and a selection.
class IItemRendererOwner {
public:
    virtual ~IItemRendererOwner() = default;
    virtual void setRequestSelection(bool v) = 0;
    virtual bool requestSelection() const = 0;
    virtual void setAllowMultipleSelection(bool v) = 0;
    virtual bool allowMultipleSelection() const = 0;
    virtual void setSelectedIndex(int v) = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndices(const IndexVector& v) = 0;
    virtual IndexVector selectedIndices() const = 0;
    virtual QString ownerName() const = 0;
    // The owner as an event dispatcher (the component itself).
    virtual rt::EventDispatcher* ownerDispatcher() = 0;
};

} // namespace ruvo
