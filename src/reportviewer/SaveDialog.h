#pragma once
// The viewer's save pop-up: a file name and the three kinds (PDF, .xls,
// .docx); the file goes into the documents folder.
#include "ruvo/core/UIComponent.h"

#include <functional>
#include <memory>

namespace ruvo {
class TextInput;
}

namespace reportviewer {

class ViewerTexts;

class SaveDialog : public ruvo::UIComponent {
public:
    SaveDialog(const ViewerTexts& texts, QString name);

    // kind: "pdf", "xls" or "docx"; the name as typed.
    std::function<void(const QString& kind, const QString& name)> onSave;

    void open(rt::DisplayObject* over);
    void close();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    const ViewerTexts& m_texts;
    QString m_name;
    std::shared_ptr<ruvo::TextInput> m_field;
};

} // namespace reportviewer
