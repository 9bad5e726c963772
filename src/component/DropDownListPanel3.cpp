/*
 * Adds two buttons to the paged list panel: one selects every row, the other selects the rows that
 * are not selected now. Both handlers work on row indices from 0 to dataLength() - 1 and do
 * nothing on an empty list. The buttons are created once, then placed and shown or hidden on each
 * layout pass.
 */
#include "component/DropDownListPanel3.h"

#include <algorithm>


namespace widgets {

DropDownListPanel3::DropDownListPanel3()
{
    setWidth(300);
    setHeight(400);
}

void DropDownListPanel3::createChildren()
{
    PagedPanelBase::createChildren();
    m_all = rt::make<YesButton>();
    addBandButton(m_all, QStringLiteral("全选"), 80, [this] {
        const int n = m_list->dataLength();
        if (n < 1)
            return;
        auto all = std::make_shared<std::vector<int>>();
        for (int i = 0; i < n; ++i)
            all->push_back(i);
        m_list->setSelectedIndex(-1);
        m_list->setSelectedIndices(all);
    });
    m_invert = rt::make<YesButton>();
    addBandButton(m_invert, QStringLiteral("反选"), 80, [this] {
        const int n = m_list->dataLength();
        if (n < 1)
            return;
        auto cur = m_list->selectedIndices();
        auto out = std::make_shared<std::vector<int>>();
        // With 4 rows and row 1 selected, out becomes 0, 2, 3; a null current selection yields all
        // rows.
        for (int i = 0; i < n; ++i)
            if (!cur || std::find(cur->begin(), cur->end(), i) == cur->end())
                out->push_back(i);
        m_list->setSelectedIndices(out);
        m_list->setSelectedIndex(-1);
    });
}

void DropDownListPanel3::updateDisplayList()
{
    PagedPanelBase::updateDisplayList();
    placeListAndBand(contentHeight() - 50, 60);
    for (auto* b : {m_all.get(), m_invert.get()}) {
        b->setVisible(m_multi);
        // Reads m_bar's position, so it must follow placeListAndBand().
        b->setY(m_bar->y() + 7);
    }
    m_all->setX(225);
    m_invert->setX(325);
}

} // namespace widgets
