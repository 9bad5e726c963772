/*
 * Builds a small pop-up with a name field and a row of buttons, and reports the choice through
 * onSave. The constructor keeps the starting name until createChildren() puts it into the field. A
 * click reads the field, closes the pop-up and then calls back. Nothing is written to disk here.
 */
#include "reportviewer/SaveDialog.h"

#include "reportviewer/ViewerTexts.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/manager/PopUpManager.h"

#include "runtime/events/MouseEvent.h"

namespace reportviewer {

// The texts are held by reference and must outlive the dialog.
SaveDialog::SaveDialog(const ViewerTexts& texts, QString name) : m_texts(texts), m_name(std::move(name))
{
    setWidth(380);
    setHeight(150);
}

void SaveDialog::createChildren()
{
    auto title = rt::make<ruvo::Label>();
    title->setText(m_texts.text(QStringLiteral("saveAs")));
    title->setFontSize(15);
    title->setBold(true);
    title->setX(16), title->setY(10);
    addChild(title);
    auto name = rt::make<ruvo::Label>();
    name->setText(m_texts.text(QStringLiteral("fileName")));
    name->setFontSize(13);
    name->setX(16), name->setY(52);
    addChild(name);
    m_field = rt::make<ruvo::TextInput>();
    m_field->setFontSize(13);
    m_field->setText(m_name);
    m_field->setX(90), m_field->setY(48), m_field->setWidth(270), m_field->setHeight(26);
    addChild(m_field);
    // Buttons are 80 wide and start every 88: at 16, 104, 192 and 280, so the last ends at 360 of
    // the 380.
    double x = 16;
    for (const QString& kind : {QStringLiteral("pdf"), QStringLiteral("xls"), QStringLiteral("docx"), QStringLiteral("cancel")}) {
        auto b = rt::make<ruvo::Button>();
        b->setName(kind);
        b->setLabel(kind == QLatin1String("cancel") ? m_texts.text(kind) : kind.toUpper());
        b->setFontSize(13);
        b->setX(x), b->setY(100), b->setWidth(80), b->setHeight(30);
        // The kind is captured by value, as the loop variable is gone by the time of a click.
        b->addEventListener(rt::MouseEvent::CLICK, [this, kind](rt::Event&) {
            const QString typed = m_field->text().trimmed();
            // Holds a reference of its own, so the dialog outlives close() and onSave can still be
            // read after it.
            auto keep = rt::ptr(this);
            close();
            if (kind != QLatin1String("cancel") && onSave)
                onSave(kind, typed);
        });
        addChild(b);
        x += 88;
    }
}

void SaveDialog::open(rt::DisplayObject* over)
{
    ruvo::PopUpManager::addPopUp(rt::ptr(this), over, true);
    ruvo::PopUpManager::centerPopUp(this);
}

void SaveDialog::close() { ruvo::PopUpManager::removePopUp(this); }

void SaveDialog::updateDisplayList()
{
    graphics().clear();
    graphics().lineStyle(1, 0x9aa3ad);
    graphics().beginFill(0xffffff);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
}

} // namespace reportviewer
