#pragma once
// Marks a view that draws with the palette, so that it can be redrawn when the
// palette changes.
#include <QString>

namespace widgets {

class IThemeView {
public:
    virtual ~IThemeView() = default;
    virtual void invalidateDisplayList() = 0;
    virtual QString name() const = 0;
};

} // namespace widgets

// Lets a toolkit component answer the marker with its own members.
#define WIDGETS_THEME_VIEW(Base)                                                                   \
public:                                                                                            \
    void invalidateDisplayList() override { Base::invalidateDisplayList(); }                      \
    QString name() const override { return Base::name(); }
