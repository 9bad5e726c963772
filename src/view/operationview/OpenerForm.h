#pragma once
// The common ground of the line-operation forms: the panel that hosts a
// form sets its public fields, by name when it reached the form through the
// screen registry, then runs its init operation, and listens on the form for
// its one answer. Each form declares its fields and operations once in its
// constructor.

#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"
#include "view/operationview/OpenerFieldTable.h"

namespace ruvo {
class Button;
}

namespace views {

class OpenerForm : public ruvo::UIComponent, public IOpenerFields {
public:
    static inline const QString CANCEL = QStringLiteral("detailOpraEventcancle");

    bool setOpenerField(const QString& name, const rt::Value& value) override { return m_opener.set(name, value); }
    bool runOpenerOperation(const QString& name) override { return m_opener.run(name); }

    static QString textOf(const rt::Value& v) { return OpenerFieldTable::textOf(v); }
    static QStringList textsOf(const rt::Value& v) { return OpenerFieldTable::textsOf(v); }

protected:
    // The form's area is filled with the panel's grey, so nothing behind it shows through.
    void updateDisplayList() override;

    void field(const QString& name, std::function<void(const rt::Value&)> set) { m_opener.field(name, std::move(set)); }
    void operation(const QString& name, std::function<void()> run) { m_opener.operation(name, std::move(run)); }
    // A plain answer without payload (DetailOpraEventCancle) of that type.
    void answer(const QString& type);

private:
    OpenerFieldTable m_opener;
};

// Places "确定" and "取消" side by side, centred in `width`, at `y`.
void placeOkCancel(ruvo::Button* ok, ruvo::Button* cancel, double width, double y);

} // namespace views
