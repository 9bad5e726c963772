#pragma once
// The pager row and the program's paged lists.
#include <memory>

#include "component/CusLabel.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/PageList.h"

namespace widgets {

// Receives the key codes of the keyboard dispatcher.
class IKeyboardOpertaionTarget {
public:
    virtual ~IKeyboardOpertaionTarget() = default;
    virtual void keyDown(unsigned keyCode) = 0;
};

class PageBar : public ruvo::HGroup {
public:
    PageBar();
    ~PageBar() override;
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
    rt::ListenerId m_listener = 0;
    std::shared_ptr<ruvo::Image> m_pre, m_next;
    std::shared_ptr<CusLabel> m_label;
};

class AppPageList : public ruvo::PageList {
public:
    AppPageList();
    int clickIndex = 0;
protected:
    // Also takes presses on its empty area.
    void updateDisplayList() override;
};

class PageListWithKeyboardOperation : public ruvo::PageList, public IKeyboardOpertaionTarget {
public:
    void keyDown(unsigned keyCode) override;
};

class ListSupportLevel : public ruvo::PageList {
public:
    ListSupportLevel();
    void setDataProvider(const std::shared_ptr<rt::Array>& v) override;
    std::shared_ptr<rt::Array> oldData;
    rt::Value currentOpenItem;
private:
    void onChange(rt::Event& e);
};

class CusPageList : public ruvo::PageList {};

} // namespace widgets
