#pragma once
// What the home frame asks of the home screen: its module rail and the
// navigator beside it.

#include <QString>

namespace ruvo {
class UIComponent;
}

class IHomeView {
public:
    virtual ~IHomeView() = default;
    // The rail's selected position becomes 0, which changes only the highlight.
    virtual void selectFirstModule() = 0;
    // Shows a module screen, by its registered name, in the navigator beside
    // the rail; nullptr when it is not registered.
    virtual ruvo::UIComponent* showModule(const QString& name) = 0;
    // The user button shows the session user's name.
    virtual void userChanged() = 0;
};
