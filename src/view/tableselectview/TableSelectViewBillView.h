#pragma once
// The bill list module (the first module outside hotel mode) as far as the
// home frame needs it; the bill list itself replaces this placeholder.

#include "ruvo/core/UIComponent.h"
#include "shell/ITitleView.h"

namespace views {

class TableSelectViewBillView : public ruvo::UIComponent, public ITitleView {
public:
    QString title() const override { return QStringLiteral("账单"); }
};

} // namespace views
