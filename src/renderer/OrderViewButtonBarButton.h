#pragma once
// The category cell of the menu browsers and of the settings module's page
// list: the entry's `descript` behind a small dish-blue dot, the selected
// entry filled in the theme blue.

#include "renderer/ThemedItemRenderer.h"

#include <memory>

namespace ruvo { class Label; }

namespace widgets {

class OrderViewButtonBarButton : public ThemedItemRenderer {
public:
    OrderViewButtonBarButton();
    QString text() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_label;
};

} // namespace widgets
