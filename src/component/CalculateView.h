/*
 * Declares a group that shares ownership of its cells but holds its input as a raw pointer, null
 * until setInput is called.
 */
#pragma once
// The 4 x 4 numeric keypad of the forms.

#include <QString>
#include <memory>
#include <vector>

#include "ruvo/component/Group.h"

namespace widgets {

class IOperationInput;

class CalculateView : public ruvo::Group {
public:
    CalculateView();
    IOperationInput* input() const { return m_input; }
    void setInput(IOperationInput* v) { m_input = v; }
    const std::vector<std::shared_ptr<ruvo::UIComponent>>& cells() const { return m_cells; }
protected:
    void createChildren() override;
private:
    void onCell(const QString& text);
    void onBackspace();
    // Not owned: whoever calls setInput keeps the object alive or sets null before it goes.
    IOperationInput* m_input = nullptr;
    std::vector<std::shared_ptr<ruvo::UIComponent>> m_cells;
};

} // namespace widgets
