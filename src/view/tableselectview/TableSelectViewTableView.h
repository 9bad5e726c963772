#pragma once
// The table map module as far as the home frame needs it; the map itself
// replaces this placeholder.

#include "ruvo/component/PageList.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/core/Make.h"
#include "shell/IReloadView.h"
#include "shell/ITitleView.h"

namespace views {

class TableSelectViewTableView : public ruvo::UIComponent, public ITitleView, public IReloadView {
public:
    QString title() const override { return QStringLiteral("餐位图"); }
    // Reloads the map; counts the reloads until the map itself exists.
    void rf() { ++reloads; }
    void reload() override { rf(); }
    int reloads = 0;
    // The tile grid; its selected item is the selected full row (none without
    // one). The home screen reads it when it handles the map's requests.
    std::shared_ptr<ruvo::PageList> tableList = rt::make<ruvo::PageList>();
};

} // namespace views
