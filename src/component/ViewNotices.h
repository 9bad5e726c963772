#pragma once
// The notices a screen navigator sends to the view it hides and the one it shows.

#include <QString>

namespace ruvo { class UIComponent; }

namespace widgets {

inline const QString VIEW_HIDE = QStringLiteral("viewHide");
inline const QString VIEW_SHOW = QStringLiteral("viewShow");

// Sends a notice of `type` from the view, when there is one.
void notify(ruvo::UIComponent* view, const QString& type);

} // namespace widgets
