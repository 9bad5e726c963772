#pragma once
// Keeps the palette-drawn views below a registered root so that all of them
// can be redrawn at once.
#include <memory>
#include <vector>

namespace rt { class Event; class EventDispatcher; }
namespace ruvo { class UIComponent; }

namespace widgets {

class IThemeView;

class ThemeManager {
public:
    ThemeManager() = delete;

    static void register_(ruvo::UIComponent* ui);
    static void update();
    // The themed views on the stage now.
    static std::vector<IThemeView*> views();
    static void reset();

private:
    static void onAdded(rt::Event& e);
    static void onRemoved(rt::Event& e);
    // Each view with a weak hold on it, so that a view destroyed without a
    // "removed" notice (its whole stage gone) is never touched again.
    struct Entry {
        IThemeView* view;
        std::weak_ptr<rt::EventDispatcher> alive;
        bool shared; // held by a shared pointer when it was added
        bool gone() const { return shared && alive.expired(); }
    };
    static inline std::vector<Entry> views_;
};

} // namespace widgets
