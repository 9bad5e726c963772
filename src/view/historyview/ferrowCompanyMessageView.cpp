/*
 * Looks up company titles by name or tax number and hands the chosen row to a callback. Rows reach
 * the list either from invoiceInfoList through init or from the server through search. Choosing a
 * row fires the list's CHANGE event, which runs chosen and then close; close empties the panel, so
 * the same panel can be opened again with init.
 */
#include "view/historyview/ferrowCompanyMessageView.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "renderer/ferrowCompanyListRender.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "util/StringUtils.h"
#include "view/historyview/InvoiceUtil.h"

namespace views {

namespace {
constexpr int kRows = 6;
constexpr double kRowH = 44;
} // namespace

ferrowCompanyMessageView::ferrowCompanyMessageView()
{
    setWidth(1000);
    setHeight(450);
    setHeaderHeight(0);
}

ferrowCompanyMessageView::~ferrowCompanyMessageView() = default;

void ferrowCompanyMessageView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_input = rt::make<widgets::TitleTextInput>();
    m_input->setLabel(QStringLiteral("公司名称/税号:  "));
    m_input->setTitleWidth(130);
    m_input->setX(20);
    m_input->setY(14);
    m_input->setWidth(520);
    m_input->setHeight(44);
    addChild(m_input);
    m_search = rt::make<widgets::YesButton>();
    m_search->setLabel(QStringLiteral("查      询"));
    m_search->setX(560);
    m_search->setY(14);
    m_search->setWidth(120);
    m_search->setHeight(44);
    m_search->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { search(); });
    addChild(m_search);
    m_head = rt::make<widgets::ferrowInvoiceCompanyMessageRenderer>();
    m_head->setX(10);
    m_head->setY(70);
    m_head->setWidth(980);
    addChild(m_head);
    auto list = rt::make<widgets::AppPageList>();
    list->setItemRendererClass(ruvo::ComponentClass::of<widgets::ferrowCompanyListRender>());
    list->setColumns(1);
    list->setRows(kRows);
    list->setDisplayItemRendererFull(true);
    list->setDataProvider(rt::Array::make());
    list->setX(10);
    list->setY(106);
    list->setWidth(980);
    list->setHeight(kRows * kRowH);
    list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { chosen(); });
    m_list = list;
    addChild(list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setX(10);
    m_pager->setY(106 + kRows * kRowH + 6);
    m_pager->setWidth(130);
    m_pager->setHeight(36);
    addChild(m_pager);
}

void ferrowCompanyMessageView::init()
{
    // The caller may call init before the panel has ever been shown; without this m_list would
    // still be null.
    if (!initialized()) initialize();
    // The rows are copied into a new array, so the list does not work on the caller's own. A null
    // invoiceInfoList shows an empty list.
    auto rows = rt::Array::make();
    if (invoiceInfoList)
        for (const rt::Value& r : invoiceInfoList->items()) rows->push(r);
    m_list->setDataProvider(rows);
    m_list->setSelectedIndex(-1);
}

void ferrowCompanyMessageView::search()
{
    const QString condition = m_input->text();
    if (StringUtils::isEmpty(condition)) return;
    std::weak_ptr<int> alive = m_alive;
    InvoiceUtil::searchInvoiceInfo(InvoiceUtil::SEARCH, QString(), condition, [this, alive](rt::ResultEvent& e) {
        // The answer may come after the panel is destroyed, so alive is tested before any member
        // is touched.
        if (alive.expired()) return;
        const auto got = e.result().asArray();
        auto rows = rt::Array::make();
        // An answer that is no array clears the list, just like a search without a hit.
        if (got)
            for (const rt::Value& r : got->items()) rows->push(r);
        m_list->setDataProvider(rows);
        m_list->setSelectedIndex(-1);
    });
}

void ferrowCompanyMessageView::chosen()
{
    const rt::Value row = m_list->selectedItem();
    // A cleared selection has no row object, so a change of that kind does not close the panel.
    if (!row.isObject()) return;
    m_chosen = row;
    close();
}

void ferrowCompanyMessageView::close()
{
    m_input->setText(QString());
    m_list->setDataProvider(rt::Array::make());
    // The callback is taken out and the member set to null, so it runs at most once and may itself
    // install a new one. Callback and row are held in locals because removing the pop-up may drop
    // the last reference to this panel.
    auto callback = std::move(callBackFunction);
    callBackFunction = nullptr;
    const rt::Value row = m_chosen;
    m_chosen = rt::Value();
    ruvo::PopUpManager::removePopUp(this);
    if (callback && row.isObject()) callback(row);
}

} // namespace views
