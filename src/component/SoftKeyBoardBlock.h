/*
 * Declares a group of keys built from a table handed to the constructor.
 */
#pragma once

#include <memory>
#include <vector>

#include "component/SoftKeyBoardItem.h"
#include "ruvo/component/Group.h"

namespace widgets {

class SoftKeyBoardBlock : public ruvo::Group {
public:
    // The label is UTF-8 and just a pointer is kept, so the text must live until createChildren
    // has read it.
    struct Key { const char* label; unsigned code; double width; };
    explicit SoftKeyBoardBlock(std::vector<Key> keys);
    const std::vector<std::shared_ptr<SoftKeyBoardItem>>& items() const { return m_items; }
protected:
    void createChildren() override;
private:
    void onKey(rt::Event& e);
    std::vector<Key> m_keys;
    std::vector<std::shared_ptr<SoftKeyBoardItem>> m_items;
};

} // namespace widgets
