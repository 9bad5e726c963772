/*
 * Builds a keypad of four columns and turns its clicks into edits of the bound input or into
 * events on that input's dispatcher. Characters go in at the start of the selection and C empties
 * the text, while CE and OK only send events. With no input bound, a click does nothing.
 */
#include "component/CalculateView.h"

#include "component/CalculateImage.h"
#include "component/CalculatorRenderer.h"
#include "component/IOperationInput.h"
#include "component/WidgetServices.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TextEvent.h"

namespace widgets {

CalculateView::CalculateView()
{
    setWidth(320);
    setHeight(320);
    auto layout = std::make_shared<ruvo::TileLayout>();
    layout->setColumns(4);
    layout->setHorizontalAlgin(QStringLiteral("justify"));
    layout->setVerticalAlgin(QStringLiteral("justify"));
    setLayout(layout);
}

void CalculateView::createChildren()
{
    ruvo::Group::createChildren();
    // Listed row by row; the empty text at index 3 stands for the backspace picture.
    static const char* const texts[] = {"7", "8", "9", "", "4", "5", "6", "C", "1", "2", "3", "CE", "0", "-", ".", "OK"};
    for (int i = 0; i < 16; ++i) {
        if (i == 3) {
            auto img = rt::make<CalculateImage>();
            img->setSource(WidgetServices::get().getFileUrl(QStringLiteral("icon_backspace.png")));
            img->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onBackspace(); });
            m_cells.push_back(img);
            addChild(img);
            continue;
        }
        const QString t = QString::fromLatin1(texts[i]);
        auto cell = rt::make<CalculatorRenderer>();
        cell->setData(rt::Value(t));
        cell->setLabel(t);
        // Picks the last column. Index 3 has been handled above, so this applies to C, CE and OK
        // at 7, 11 and 15.
        cell->useGray = (i % 4) == 3;
        cell->addEventListener(rt::MouseEvent::CLICK, [this, t](rt::Event&) { onCell(t); });
        m_cells.push_back(cell);
        addChild(cell);
    }
}

void CalculateView::onCell(const QString& t)
{
    IOperationInput* in = m_input;
    if (!in)
        return;
    auto* d = in->operationDispatcher();
    auto type = [&](const QString& ch) {
        // Read before the insertion, which may move the selection. Typing 7 at position 2 of "123"
        // gives "1273" with the caret at 3.
        const int p = in->selectionBeginIndex();
        in->insert(ch);
        in->setSelection(p + 1, p + 1);
    };
    if (t == QLatin1String("C")) {
        in->setText(QStringLiteral(""));
    } else if (t == QLatin1String("CE")) {
        d->dispatchEvent(std::make_shared<rt::Event>(QStringLiteral("cancleEvent")));
    } else if (t == QLatin1String("OK")) {
        d->dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
    } else if (t == QLatin1String(".")) {
        const QString text = in->text();
        // A second point is refused unless the whole text is selected: "1.5" with the caret at its
        // end stays as it is.
        const bool all = in->selectionBeginIndex() == 0 && in->selectionEndIndex() == text.length();
        if (!text.contains(QLatin1Char('.')) || all)
            type(t);
    } else {
        type(t);
    }
    // Goes out with empty text after each key handled here, even after CE, OK or a refused point,
    // so listeners should read the input itself.
    d->dispatchEvent(std::make_shared<rt::TextEvent>(rt::TextEvent::TEXT_INPUT, false, false, QStringLiteral("")));
}

void CalculateView::onBackspace()
{
    if (!m_input)
        return;
    const QString t = m_input->text();
    // Drops the last character, so "12.5" becomes "12."; an empty text stays empty, since left
    // returns the whole string for a negative count.
    m_input->setText(t.left(t.length() - 1));
}

} // namespace widgets
