#pragma once
// What the one-line and multi-line inputs share: the keyboard switch, the
// deferred edit operations and the prompt.

#include <QString>
#include <memory>

namespace rt { class TextField; }
namespace ruvo { class Label; class UIComponent; }

namespace widgets {

// Whether the on-screen keyboard is switched on for the program.
bool keyboardSwitch();
// At the next flush: one "ui_change" from the input.
void queueChange(ruvo::UIComponent* self);
// Replaces the selection of the field at once.
void insertNow(rt::TextField* f, const QString& t);
// At the next flush: selects the whole text when there is one.
void queueSelectAll(ruvo::Label* self);
// At the next flush: replaces the selection by `t`.
void queueReplace(ruvo::Label* self, const QString& t);
// The grey hint shown over an empty field, hidden.
std::shared_ptr<ruvo::Label> makePrompt();

} // namespace widgets
