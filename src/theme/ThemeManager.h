#pragma once
// Keeps the palette-drawn views below a registered root so that all of them
// can be redrawn at once.
#include <vector>

namespace rt { class Event; }
namespace ruvo { class UIComponent; }

namespace widgets {

class IThemeView;

class ThemeManager {
public:
    ThemeManager() = delete;

    static void register_(ruvo::UIComponent* ui);
    static void update();
    static const std::vector<IThemeView*>& views() { return views_; }
    static void reset();

private:
    static void onAdded(rt::Event& e);
    static void onRemoved(rt::Event& e);
    static inline std::vector<IThemeView*> views_;
};

} // namespace widgets
