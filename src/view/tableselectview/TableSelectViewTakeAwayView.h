#pragma once
// The mall bill list as far as the home frame needs it; the list itself
// replaces this placeholder.

#include "ruvo/core/UIComponent.h"
#include "shell/IReloadView.h"
#include "shell/ITitleView.h"

namespace views {

class TableSelectViewTakeAwayView : public ruvo::UIComponent, public ITitleView, public IReloadView {
public:
    QString title() const override { return QStringLiteral("商场"); }
    // Reloads the list; counts the reloads until the list itself exists.
    void initData() { ++reloads; }
    void reload() override { initData(); }
    int reloads = 0;
};

} // namespace views
