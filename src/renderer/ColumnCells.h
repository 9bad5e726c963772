#pragma once
// Tabular rows: a header of column titles and a row cell of column texts,
// the columns sharing the width by weight. The lookup and invoice-record
// lists build their cells on these two.

#include "renderer/RendererItem.h"
#include "renderer/RendererItemHeader.h"
#include "renderer/ThemedItemRenderer.h"
#include "theme/IThemeView.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace widgets {

class ColumnHeaderRenderer : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    ColumnHeaderRenderer();
    // The shown titles, left to right.
    QStringList shownTitles() const;

protected:
    virtual QStringList titles() const = 0;
    virtual std::vector<double> weights() const = 0;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::vector<std::shared_ptr<RendererItemHeader>> m_cells;
};

class ColumnRowRenderer : public ThemedItemRenderer {
public:
    ColumnRowRenderer();
    // The shown texts, left to right; a filler row shows nothing.
    QStringList shownTexts() const;

protected:
    // The texts of a row that carries a record.
    virtual QStringList texts() const = 0;
    virtual std::vector<double> weights() const = 0;
    // A property of the row's record, "" when it lacks it.
    QString field(const QString& name) const;
    bool isFiller() const;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::vector<std::shared_ptr<RendererItem>> m_cells;
};

} // namespace widgets
