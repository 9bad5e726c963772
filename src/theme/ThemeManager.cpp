#include "theme/ThemeManager.h"

#include <algorithm>

#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventDispatcher.h"
#include "theme/IThemeView.h"

namespace widgets {

namespace {
std::vector<std::pair<std::weak_ptr<rt::EventDispatcher>, std::pair<rt::ListenerId, rt::ListenerId>>>& ids()
{
    static std::vector<std::pair<std::weak_ptr<rt::EventDispatcher>, std::pair<rt::ListenerId, rt::ListenerId>>> v;
    return v;
}
} // namespace

void ThemeManager::register_(ruvo::UIComponent* ui)
{
    if (!ui)
        return;
    auto a = ui->addEventListener(rt::Event::ADDED, [](rt::Event& e) { onAdded(e); });
    auto r = ui->addEventListener(rt::Event::REMOVED, [](rt::Event& e) { onRemoved(e); });
    ids().push_back({ui->sharedFromThis(), {a, r}});
}

void ThemeManager::onAdded(rt::Event& e)
{
    auto* view = dynamic_cast<IThemeView*>(e.target());
    if (!view)
        return;
    auto alive = e.target()->weak_from_this();
    const bool shared = !alive.expired();
    views_.push_back({view, std::move(alive), shared});
    ruvo::debug(QStringLiteral("[ThemeManager] Register ThemeView: ") + view->name());
}

void ThemeManager::onRemoved(rt::Event& e)
{
    auto* view = dynamic_cast<IThemeView*>(e.target());
    if (!view)
        return;
    auto it = std::find_if(views_.begin(), views_.end(), [view](const Entry& x) { return x.view == view; });
    if (it == views_.end())
        return;
    views_.erase(it);
    ruvo::debug(QStringLiteral("[ThemeManager] Remove ThemeView: ") + view->name());
}

std::vector<IThemeView*> ThemeManager::views()
{
    std::erase_if(views_, [](const Entry& x) { return x.gone(); });
    std::vector<IThemeView*> out;
    for (const auto& x : views_)
        out.push_back(x.view);
    return out;
}

void ThemeManager::update()
{
    const auto copy = views_;
    for (const auto& x : copy) {
        auto keep = x.alive.lock();
        if (keep || !x.shared)
            x.view->invalidateDisplayList();
    }
}

void ThemeManager::reset()
{
    for (auto& [w, p] : ids()) {
        if (auto d = w.lock()) {
            d->removeEventListener(rt::Event::ADDED, p.first);
            d->removeEventListener(rt::Event::REMOVED, p.second);
        }
    }
    ids().clear();
    views_.clear();
}

} // namespace widgets
