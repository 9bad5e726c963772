#pragma once
// A status tab of a table or bill list: a dot in the colours of its status,
// its label and, when the record carries `tip`, a red count bubble. The
// chosen tab is underlined in the theme blue. The record is
// {label, status (-1 all, 0 free, 2 in use, 1 reserved, 3 warning, 4 WeChat), tip}.

#include "component/ThemeButtonGroupButton.h"

namespace ruvo {
class Label;
}

namespace views {

class TableSelectViewButtonBarButton : public widgets::ThemeButtonGroupButton {
public:
    TableSelectViewButtonBarButton();

    void setData(const rt::Value& v) override;
    // The record was changed in place (a new count): shows it, redrawing
    // only when the shown texts changed.
    void recordChanged();

    QString labelText() const;
    // The count shown; "" without a bubble.
    QString tipText() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_text, m_tip;
    QString m_shownLabel, m_shownTip;
    bool m_hasTip = false;
    int m_status = -1;
};

} // namespace views
