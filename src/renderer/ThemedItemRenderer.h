/*
 * Turns changes to a cell into phase requests: a new selection asks for a redraw, while record,
 * index and label field ask for the properties phase.
 */
#pragma once

#include <QString>

#include "ruvo/component/ItemRenderer.h"
#include "runtime/value/Value.h"
#include "theme/IThemeView.h"

namespace widgets {

// Shared by the cells: data and selection changes ask for their phases.
class ThemedItemRenderer : public ruvo::ItemRenderer, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::ItemRenderer)
public:
    // Has no equality test, so setting the same record again still refreshes the texts.
    void setData(const rt::Value& v) override { m_data = v; invalidateProperties(); }
    void setSelected(bool v) override
    {
        if (v == m_selected)
            return;
        m_selected = v;
        invalidateDisplayList();
    }
    void setIndex(int v) override
    {
        if (v == m_index)
            return;
        m_index = v;
        invalidateProperties();
    }
    void setLabelField(const QString& v) override { m_labelField = v; invalidateProperties(); }
};

} // namespace widgets
