#pragma once
// The outlet filter at the top right of the mall list: a strip with its
// caption ("营业点", then the chosen outlet's name) that opens a panel of the
// outlets. A click on an outlet chooses it and raises
// "tableFilterTakeAwayEvent" (pccode = its code, typecode "all"); a click on
// the chosen one clears the choice and raises nothing.

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace rt {
class Array;
class Timer;
}
namespace ruvo {
class Label;
}
namespace widgets {
class AppPageList;
}

namespace views {

class TableSelectViewFilterViewTakeAway : public ruvo::UIComponent {
public:
    static inline const QString FILTER_EVENT = QStringLiteral("tableFilterTakeAwayEvent");

    TableSelectViewFilterViewTakeAway();
    ~TableSelectViewFilterViewTakeAway() override;

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    QString captionText() const;
    widgets::AppPageList* outletList() const { return m_list.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void outletChanged();

    std::shared_ptr<ruvo::Label> m_caption;
    std::shared_ptr<ruvo::UIComponent> m_panel;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<rt::Array> m_outlets;
    std::shared_ptr<rt::Timer> m_timer;
    bool m_open = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
