#pragma once
// The outlet and table-type filter of the table map: closed, a strip with
// the label "营业点" at its right edge; open, a white panel with the outlet
// list (several choices) and the table-type list (one choice). Every choice
// sends "tableFilterEvent" (model::TableFilterEvent) with `pccode` ("all" or
// outlet codes joined by ",", in the order chosen) and `typecode` ("all" or
// one code). The lists load once, 300 ms after the panel is built.

#include "ruvo/core/UIComponent.h"

#include <QStringList>

namespace ruvo {
class ButtonGroup;
class Label;
}

namespace views {

class TableSelectViewFilterView : public ruvo::UIComponent {
public:
    static inline const QString FILTER_EVENT = QStringLiteral("tableFilterEvent");
    static constexpr double WIDTH = 380;
    static constexpr double STRIP = 40;

    TableSelectViewFilterView();
    ~TableSelectViewFilterView() override;

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    void toggle() { setOpen(!m_open); }

    ruvo::Label* toggleLabel() const { return m_toggle.get(); }
    ruvo::ButtonGroup* outletList() const { return m_outlets.get(); }
    ruvo::ButtonGroup* typeList() const { return m_types.get(); }
    QString pccode() const { return m_pccode; }
    QString typecode() const { return m_typecode; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void outletsChanged();
    void typesChanged();
    void send();
    void stageClicked(rt::Event& e);
    double listHeight(const ruvo::ButtonGroup& list) const;

    bool m_open = false;
    QString m_pccode = QStringLiteral("all");
    QString m_typecode = QStringLiteral("all");
    std::vector<int> m_outletChoices;   // in the order chosen
    std::shared_ptr<ruvo::Label> m_toggle, m_outletCaption, m_typeCaption;
    std::shared_ptr<ruvo::ButtonGroup> m_outlets, m_types;
    std::weak_ptr<rt::EventDispatcher> m_stage;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
