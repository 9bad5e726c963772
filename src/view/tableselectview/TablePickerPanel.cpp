/*
 * Builds and lays out the frame that the table pop-ups share, and leaves loading, searching and
 * confirming to the subclasses. The constructor fixes the panel size and schedules the one delayed
 * load; createChildren then makes the search input, the tile list, its pager and the two buttons.
 * updateDisplayList places them by hand, in the title bar, the middle and a footer strip.
 */
#include "view/tableselectview/TablePickerPanel.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/SearchTextInput.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/manager/PopUpManager.h"
#include "view/PopUpParts.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kWidth = 700, kHeight = 500;
constexpr double kSearchWidth = 250, kSearchHeight = 30;
constexpr double kFooter = 55;
constexpr unsigned kEnter = 13;
} // namespace

TablePickerPanel::TablePickerPanel(const ruvo::ComponentClass* tile) : m_tile(tile)
{
    setWidth(kWidth);
    setHeight(kHeight);
    // The timer may fire after the pop-up is gone, and its callback holds a bare this. The weak
    // token expires together with m_alive, so load is not called on a destroyed panel.
    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            load();
    }, kLoadDelayMs);
}

TablePickerPanel::~TablePickerPanel() = default;

void TablePickerPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    m_search = rt::make<widgets::SearchTextInput>();
    m_search->setPrompt(QStringLiteral("输入桌号"));
    m_search->setWidth(kSearchWidth);
    m_search->setHeight(kSearchHeight);
    m_search->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (key && key->keyCode == kEnter)
            search(m_search->text().trimmed());
    });
    addOwnChild(m_search);

    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(m_tile);
    m_list->setColumns(kColumns);
    m_list->setRows(kRows);
    m_list->setGap(8);
    m_list->setPaddingLeft(10);
    m_list->setPaddingRight(10);
    m_list->setPaddingTop(10);
    m_list->setPaddingBottom(4);
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    const OkCancel buttons = addOkCancel(*this, [this] { confirm(); }, [this] { close(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
}

void TablePickerPanel::commitProperties()
{
    widgets::CusPanel::commitProperties();
    // the title stands at the left of the title bar, the search input in its middle
    if (header()) {
        header()->setTextAlign(QStringLiteral("left"));
        header()->setFontSize(13);
    }
}

void TablePickerPanel::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // Until the content has been measured its size reads as 0, so the layout falls back to the
    // panel's own size less the title bar.
    const double w = contentWidth() > 0 ? contentWidth() : kWidth;
    const double h = contentHeight() > 0 ? contentHeight() : kHeight - headerHeight();
    if (header()) {
        header()->setX(10);
        // At width 700 the title gets (700 - 250) / 2 - 12 = 213; starting at 10 it ends at 223,
        // just short of the search input at 225.
        header()->setWidth(std::max(0.0, (width() - kSearchWidth) / 2 - 12));
    }
    if (m_search) {
        m_search->setX((width() - kSearchWidth) / 2);
        m_search->setY((headerHeight() - kSearchHeight) / 2);
    }
    if (m_list) {
        m_list->setWidth(w);
        m_list->setHeight(h - kFooter);
    }
    // Centres the 35 high buttons in the 55 high footer, which leaves 10 above and below.
    const double footerY = h - kFooter + (kFooter - 35) / 2;
    if (m_pager) {
        m_pager->setX(20);
        m_pager->setY(footerY);
    }
    if (m_cancel) {
        m_cancel->setWidth(90);
        m_cancel->setHeight(35);
        m_cancel->setX(w - 20 - 90);
        m_cancel->setY(footerY);
    }
    if (m_ok) {
        m_ok->setWidth(90);
        m_ok->setHeight(35);
        // Counted from the right edge: at a content width of 700 the cancel button stands at 590
        // and this one at 490, with a gap of 10.
        m_ok->setX(w - 20 - 90 - 10 - 90);
        m_ok->setY(footerY);
    }
}

void TablePickerPanel::close()
{
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
