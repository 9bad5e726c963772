#pragma once
// The viewer's toolbar: one button per control, the find field, and the page
// field with the page count. Buttons are found by their key (ViewerTexts).
#include "ruvo/core/UIComponent.h"

#include <functional>
#include <map>
#include <memory>

namespace ruvo {
class Button;
class Label;
class TextInput;
}

namespace reportviewer {

class ViewerTexts;

class ReportToolbar : public ruvo::UIComponent {
public:
    static constexpr double kHeight = 36;
    // The controls, in their order on the bar.
    static const QStringList& keys();

    explicit ReportToolbar(const ViewerTexts& texts);

    std::function<void(const QString& key)> onCommand;
    std::function<void(int page)> onPageEntered;
    std::function<void(const QString& text)> onFind;

    void setButtonVisible(const QString& key, bool visible);
    bool isButtonVisible(const QString& key) const;
    ruvo::Button* button(const QString& key) const;
    void setPage(int page, int count);
    void setFindHits(int current, int count);
    QString findText() const;
    void retranslate();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    const ViewerTexts& m_texts;
    std::map<QString, std::shared_ptr<ruvo::Button>> m_buttons;
    std::map<QString, bool> m_visible;
    std::shared_ptr<ruvo::TextInput> m_findField;
    std::shared_ptr<ruvo::Label> m_findHits;
    std::shared_ptr<ruvo::TextInput> m_pageField;
    std::shared_ptr<ruvo::Label> m_pageCount;
};

} // namespace reportviewer
