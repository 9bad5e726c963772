#pragma once

#include "ruvo/component/Group.h"

namespace widgets {

// Group with a rounded background inset 10 px.
class FillGroup : public ruvo::Group {
public:
    FillGroup();
    unsigned backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(unsigned v);
protected:
    void updateDisplayList() override;
private:
    unsigned m_backgroundColor = 0xFFFFFF;
};

} // namespace widgets
