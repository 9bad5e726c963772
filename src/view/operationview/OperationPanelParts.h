#pragma once
// The pieces the line-operation panel and the batch-operation panel share:
// the column of operation buttons on the right, the form area beside it, the
// panel's background and the discount right check.

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "entity/PosMaster.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/layout/PaddedLayout.h"
#include "theme/Theme.h"
#include "view/orderview/RightCheck.h"

#include <QString>

#include <memory>

namespace views::panelparts {

inline const QString kStaS = QStringLiteral("pos!posCashier!SstaChange");
inline const QString kPluDsc = QStringLiteral("pos!posCashier!pluDsc");

// The form area: left of the button column, the panel's full height.
inline std::shared_ptr<widgets::AppViewNavigator> formArea(double width, double height, double buttonWidth,
                                                           double formWidth)
{
    auto forms = rt::make<widgets::AppViewNavigator>();
    forms->setX(width - buttonWidth - 20 - formWidth);
    forms->setY(0);
    forms->setWidth(formWidth);
    forms->setHeight(height);
    return forms;
}

// One column of buttons of the given cell class at the panel's right edge.
template <class Cell>
std::shared_ptr<ruvo::ButtonGroup> buttonColumn(double width, double height, double buttonWidth)
{
    auto buttons = rt::make<ruvo::ButtonGroup>();
    auto column = std::make_shared<ruvo::TileLayout>();
    column->setColumns(1);
    column->setGap(4);
    buttons->setLayout(column);
    buttons->setItemRendererClass(ruvo::ComponentClass::of<Cell>());
    buttons->setX(width - buttonWidth - 10);
    buttons->setY(10);
    buttons->setWidth(buttonWidth);
    buttons->setHeight(height - 20);
    buttons->setDataProvider(rt::Array::make());
    return buttons;
}

// A dimmed panel with the button bar's colour behind the button column.
inline void drawBackground(rt::Graphics& g, double width, double height, double buttonWidth)
{
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_BLACK, 0.4);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(width - buttonWidth - 20, 0, buttonWidth + 20, height);
    g.endFill();
}

// The right of discounts and service charges, and on a hung bill the right
// of hung bills after it.
inline bool mayChangeDiscounts(const std::shared_ptr<model::PosMaster>& pm)
{
    if (!RightCheck::granted(kPluDsc))
        return false;
    return !(pm && pm->sta() == QLatin1String("S")) || RightCheck::granted(kStaS);
}

inline void focusSearch()
{
    if (auto* s = widgets::AppSearchTextInput::getInstance())
        s->setFocus();
}

} // namespace views::panelparts
