/*
 * Declares a button group that keeps the full data and its selection beside the shortened set held
 * by the base class. Callers should read the real selection, since the base one can't name an item
 * behind the extra button.
 */
#pragma once
// A button group that puts its surplus items behind a "更多" button.

#include <memory>
#include <vector>

#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/List.h"

namespace widgets {

class ButtonGroupWithMore : public ruvo::ButtonGroup {
public:
    ButtonGroupWithMore();
    ~ButtonGroupWithMore() override;
    // Counts the extra button too. The data is cut when setDataProvider runs, so set this first.
    int maxItemRendererCount = -1;
    void setDataProvider(const std::shared_ptr<rt::Array>& v) override;
    std::shared_ptr<rt::Array> realDataProvider;
    // An index into realDataProvider, with -1 for none.
    int realSelectedIndex = -1;
    ruvo::IndexVector realSelectedIndices = std::make_shared<std::vector<int>>();
    rt::Value realSelectedItem() const;
    std::vector<rt::Value> realSelectedItems() const;
    ruvo::List* moreList() const { return m_moreList.get(); }
    // True from a choice in the list until onChange has seen the CHANGE that follows.
    bool isMoreListChange = false;
private:
    void onChange(rt::Event& e);
    void showMoreList();
    void onMoreListChange(rt::Event&);
    std::shared_ptr<ruvo::List> m_moreList;
};

} // namespace widgets
