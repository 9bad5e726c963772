#include "shell/ScreenRegistry.h"

#include "runtime/core/Trace.h"

#include <QHash>

namespace {
struct Registry {
    QHash<QString, const ruvo::ComponentClass*> screens;
    QHash<QString, ScreenRegistry::PopUpMaker> popUps;
};
Registry& registry()
{
    static Registry r;
    return r;
}
void traceMissing(const QString& name)
{
    rt::trace(QStringLiteral("screen %1 is not registered: nothing opens").arg(name));
}
} // namespace

void ScreenRegistry::add(const QString& name, const ruvo::ComponentClass* viewClass)
{
    if (viewClass)
        registry().screens.insert(name, viewClass);
}

void ScreenRegistry::addPopUp(const QString& name, PopUpMaker make)
{
    if (make)
        registry().popUps.insert(name, std::move(make));
}

bool ScreenRegistry::has(const QString& name)
{
    return registry().screens.contains(name) || registry().popUps.contains(name);
}

const ruvo::ComponentClass* ScreenRegistry::find(const QString& name)
{
    const auto* c = registry().screens.value(name, nullptr);
    if (!c)
        traceMissing(name);
    return c;
}

std::shared_ptr<ruvo::UIComponent> ScreenRegistry::makePopUp(const QString& name)
{
    const auto it = registry().popUps.constFind(name);
    if (it == registry().popUps.constEnd()) {
        traceMissing(name);
        return nullptr;
    }
    return (*it)();
}

bool ScreenRegistry::isA(const rt::DisplayObject* node, const QString& name)
{
    const auto* c = registry().screens.value(name, nullptr);
    return c && c->isInstance(node);
}

void ScreenRegistry::reset()
{
    registry().screens.clear();
    registry().popUps.clear();
}
