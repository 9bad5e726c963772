/*
 * Gives text inputs their shared edit steps. Most are queued with callLater and run at the next
 * flush, each labelled with a name for the trace, while insertNow edits the field at once.
 */
#include "component/SoftInputSupport.h"

#include "component/WidgetServices.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/TextField.h"

namespace widgets {

bool keyboardSwitch()
{
    auto& s = WidgetServices::get();
    // The switch is a callback that may be unset; without it the keyboard counts as off.
    return s.useSoftKeyBoard && s.useSoftKeyBoard();
}

void queueChange(ruvo::UIComponent* self)
{
    auto& rec = self->callLater([self] {
        self->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    });
    rec.descript = QStringLiteral("dispatchTextChangedEvent");
}

void insertNow(rt::TextField* f, const QString& t)
{
    if (f)
        f->replaceSelectedText(t);
}

void queueSelectAll(ruvo::Label* self)
{
    auto& rec = self->callLater([self] {
        // The field is looked up when the step runs, not when it is queued, so one created in
        // between is still found.
        auto* f = self->textFieldNode();
        if (f && !f->text().isEmpty())
            f->setSelection(0, int(f->text().length()));
    });
    rec.descript = QStringLiteral("selectAll");
}

void queueReplace(ruvo::Label* self, const QString& t)
{
    // The text is captured by value, because the caller's string may be gone by the time the step
    // runs.
    auto& rec = self->callLater([self, t] {
        if (auto* f = self->textFieldNode())
            f->replaceSelectedText(t);
    });
    // The text may be a secret: the trace names the operation only.
    rec.descript = QStringLiteral("replaceSelectedText");
}

// The grey hint shown over an empty field; hidden until checkPrompt shows it.
std::shared_ptr<ruvo::Label> makePrompt()
{
    auto p = rt::make<ruvo::Label>();
    p->setFontSize(12);
    p->setColor(0x6C6C6C);
    p->setTextAlign(QStringLiteral("left"));
    p->setX(5);
    p->setVisible(false);
    // With the mouse off, a click on the hint is not caught by the label.
    p->setMouseEnabled(false);
    return p;
}

} // namespace widgets
