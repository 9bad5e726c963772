#pragma once
// The 4 x 4 numeric keypad of the forms.
#include <QString>
#include <memory>
#include <vector>

#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Image.h"
#include "theme/IThemeView.h"

namespace widgets {

class IOperationInput;

class CalculatorRenderer : public ruvo::ButtonGroupButton, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::ButtonGroupButton)
public:
    CalculatorRenderer();
    bool useGray = false;
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
protected:
    void updateDisplayList() override;
private:
    bool m_isDown = false;
};

class CalculateImage : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    CalculateImage();
    void setSource(const ruvo::ImageSource& v) { m_source = v; invalidateProperties(); }
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    ruvo::ImageSource m_source;
    std::shared_ptr<ruvo::Image> m_image;
    bool m_isDown = false;
};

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
    IOperationInput* m_input = nullptr;
    std::vector<std::shared_ptr<ruvo::UIComponent>> m_cells;
};

} // namespace widgets
