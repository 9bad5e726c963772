/*
 * Declares a pager that observes a page list without owning it and shows the list's position
 * between two arrow images.
 */
#pragma once
// The pager row of a paged list.

#include <memory>

#include "component/CusLabel.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/PageList.h"

namespace widgets {

class PageBar : public ruvo::HGroup {
public:
    PageBar();
    ~PageBar() override;
    // Null when no list is set or the list is gone. The pointer is borrowed, so the caller must
    // make sure that an owner keeps the list alive.
    ruvo::PageList* pageList() const { return m_pageList.lock().get(); }
    void setPageList(const std::shared_ptr<ruvo::PageList>& v);
    ruvo::Image* preArrow() const { return m_pre.get(); }
    ruvo::Image* nextArrow() const { return m_next.get(); }
    CusLabel* label() const { return m_label.get(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
private:
    void onUpdate(rt::Event&) { invalidateProperties(); }
    void turn(int delta);
    void unbind();
    std::weak_ptr<ruvo::PageList> m_pageList;
    // Id of the update listener on m_pageList, needed to remove it; it has meaning only while a
    // list is bound.
    rt::ListenerId m_listener = 0;
    std::shared_ptr<ruvo::Image> m_pre, m_next;
    std::shared_ptr<CusLabel> m_label;
};

} // namespace widgets
