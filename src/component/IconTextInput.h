#pragma once

#include <QString>
#include <memory>

#include "component/CusTextInput.h"

namespace ruvo { class Image; }

namespace widgets {

// An input with an icon at the left (login fields).
class IconTextInput : public CusTextInput {
public:
    QString icon() const { return m_icon; }
    void setIcon(const QString& v);
    bool useUpperCase = false;
protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void textField_changeHandler(rt::Event&) override;
    std::shared_ptr<ruvo::Image> iconDisplay;
private:
    QString m_icon;
};

} // namespace widgets
