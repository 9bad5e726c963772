#pragma once
// The viewer's print dialog, a modal pop-up: the printer, the page range
// (all pages, the current page, which stays disabled, or the pages written),
// the number of copies, and 确定 / 取消.
#include "ruvo/core/UIComponent.h"

#include <functional>
#include <memory>

namespace ruvo {
class Button;
class Label;
class TextInput;
}

namespace reportviewer {

class ViewerTexts;

class PrintDialog : public ruvo::UIComponent {
public:
    PrintDialog(const ViewerTexts& texts, QString printer, QString range, int pageCount);

    std::function<void(const QString& printer, const QString& range, int copies)> onConfirm;
    std::function<void()> onCancel;

    void open(rt::DisplayObject* over);
    void close();
    // What the dialog holds now.
    QString printer() const;
    QString range() const;
    int copies() const;
    bool allPages() const { return m_all; }
    ruvo::Button* choice(const QString& key) const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void choose(bool all);
    std::shared_ptr<ruvo::Label> label(const QString& text, double x, double y, int size = 13);

    const ViewerTexts& m_texts;
    QString m_printerName;
    QString m_rangeText;
    int m_pageCount;
    bool m_all = true;
    std::shared_ptr<ruvo::TextInput> m_printer;
    std::shared_ptr<ruvo::TextInput> m_range;
    std::shared_ptr<ruvo::TextInput> m_copies;
    std::shared_ptr<ruvo::Button> m_allChoice, m_currentChoice, m_pagesChoice;
};

} // namespace reportviewer
