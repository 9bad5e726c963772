#pragma once
// The open-dish form of the staged line panel: name, quantity, price and
// unit, each a caption over a captioned input. "确定" raises
// "detailOpraEventFiveOr" with the four texts as typed and then empties
// name, quantity and price; "取消" raises "detailOpraEventcancle".

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace ruvo { class Button; }
namespace widgets { class FlagLabel; class ModeTitleTextInput; }

namespace views {

class OrderViewOperationViewFiveOffLine : public ruvo::UIComponent {
public:
    static inline const QString RESULT = QStringLiteral("detailOpraEventFiveOr");
    static inline const QString CANCEL = QStringLiteral("detailOpraEventcancle");

    OrderViewOperationViewFiveOffLine();
    ~OrderViewOperationViewFiveOffLine() override;

    QString code;
    void setDescript(const QString& v);
    void setNumber(const QString& v);
    void setPrice(const QString& v);
    void setUnit(const QString& v);
    void initPage() {}

    widgets::ModeTitleTextInput* nameInput() const { return m_inputs[0].get(); }
    widgets::ModeTitleTextInput* numberInput() const { return m_inputs[1].get(); }
    widgets::ModeTitleTextInput* priceInput() const { return m_inputs[2].get(); }
    widgets::ModeTitleTextInput* unitInput() const { return m_inputs[3].get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void ok();
    std::shared_ptr<widgets::FlagLabel> m_captions[4];
    std::shared_ptr<widgets::ModeTitleTextInput> m_inputs[4];
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
};

} // namespace views
