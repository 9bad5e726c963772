#include "view/pmsview/SettingViewScan.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/CusLabel.h"
#include "component/PageBar.h"
#include "component/TitleDateInput.h"
#include "component/YesButton.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "util/DateUtils.h"
#include "view/pmsview/ScanHeaderRenderer.h"
#include "view/pmsview/ScanListRenderer.h"
#include "view/settingview/SettingPageParts.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

namespace views {

using namespace settingparts;

namespace {

constexpr double kTabH = 50, kHeaderH = 40, kRowH = 45, kBarH = 50;

struct Tab {
    const char* label;
    const char* code;
};
constexpr Tab kTabs[] = {{"本日所有", "ALL"}, {"支付宝", "ALIPAY"}, {"微信", "WEIXIN"}, {"历史", "HIS"}};

QString field(const std::shared_ptr<rt::Object>& o, const char* name)
{
    const rt::Value v = o ? o->get(QString::fromLatin1(name)) : rt::Value();
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

void SettingViewScan::createChildren()
{
    ruvo::UIComponent::createChildren();
    auto tabData = rt::Array::make();
    for (const Tab& t : kTabs) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(t.label)));
        o->set(QStringLiteral("code"), rt::Value(QString::fromLatin1(t.code)));
        tabData->push(rt::Value(o));
    }
    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<TableSelectViewButtonBarButton>());
    m_tabs->setRequestSelection(true);
    m_tabs->setDataProvider(tabData);
    m_tabs->setSelectedIndex(0);
    m_tabs->setHeight(kTabH);
    // every press of a tab, the selected one included
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabPressed(); });
    addChild(m_tabs);

    m_header = rt::make<ScanHeaderRenderer>();
    m_header->setY(kTabH + 5);
    m_header->setHeight(kHeaderH);
    addChild(m_header);

    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<ScanListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(ROWS);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    m_list->setY(kTabH + 5 + kHeaderH);
    m_list->setHeight(ROWS * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { rowTapped(); });
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_note = caption(*this, QStringLiteral("注:只显示近100条交易记录"), 0, 0, 220, 30, QStringLiteral("left"));
    m_note->setColor(0xFF0000);

    m_date = rt::make<widgets::TitleDateInput>();
    m_date->setLabel(QStringLiteral("日期"));
    m_date->setWidth(220);
    m_date->setHeight(36);
    m_date->setUseSoftKeyBoard(false);
    m_date->setVisible(false);
    addChild(m_date);

    m_check = button(*this, QStringLiteral("核对"), 0, 0);
    m_check->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { check(); });
    m_refresh = button(*this, QStringLiteral("刷新"), 0, 0);
    m_refresh->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { getTheData(m_code); });
    m_query = button(*this, QStringLiteral("查询"), 0, 0);
    m_query->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { query(); });
    m_query->setVisible(false);
}

void SettingViewScan::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width();
    m_tabs->setWidth(w);
    m_header->setWidth(w);
    m_list->setWidth(w);
    const double barY = kTabH + 5 + kHeaderH + ROWS * kRowH + 5;
    place(*m_pager, 0, barY, 300, kBarH - 6);
    place(*m_note, 310, barY + 8, 220, 30);
    place(*m_date, 0, barY + kBarH, 220, 36);
    place(*m_check, w - 220, barY + kBarH, 100, 36);
    place(*m_refresh, w - 110, barY + kBarH, 100, 36);
    place(*m_query, w - 110, barY + kBarH, 100, 36);
}

void SettingViewScan::initPage()
{
    if (!m_tabs)
        return;
    m_tabs->setSelectedIndex(0);
    m_code = QStringLiteral("ALL");
    showForm();
    getTheData(m_code);
}

void SettingViewScan::tabPressed()
{
    const int i = m_tabs->selectedIndex();
    if (i < 0 || i >= int(std::size(kTabs)))
        return;
    m_code = QString::fromLatin1(kTabs[i].code);
    showForm();
    if (m_code == QLatin1String("HIS")) {
        // the last answer stays; nothing shows until a date is queried
        m_chosen.reset();
        m_shown = rt::Array::make();
        m_list->setDataProvider(m_shown);
        m_list->setSelectedIndex(-1);
        return;
    }
    getTheData(m_code);
}

void SettingViewScan::showForm()
{
    const bool history = m_code == QLatin1String("HIS");
    m_date->setVisible(history);
    m_note->setVisible(!history);
    m_query->setVisible(history);
    m_check->setVisible(!history);
    m_refresh->setVisible(!history);
}

void SettingViewScan::getTheData(const QString& code)
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getScanList(code, [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            loaded(e.result());
    });
}

void SettingViewScan::query()
{
    if (m_date->text().isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getScanListWithDate(QStringLiteral("ALL"), DateUtils::parseDateString(m_date->text()),
                                         [this, alive](rt::ResultEvent& e) {
                                             if (!alive.expired())
                                                 loaded(e.result());
                                         });
}

void SettingViewScan::loaded(const rt::Value& answer)
{
    auto rows = answer.asArray();
    m_received = rows ? rows : rt::Array::make();
    m_chosen.reset();
    show(m_received);
}

void SettingViewScan::show(const std::shared_ptr<rt::Array>& rows)
{
    m_shown = rows;
    int at = -1;
    if (m_chosen)
        for (std::size_t i = 0; i < rows->length(); ++i)
            if (rows->at(i).asObject() == m_chosen) {
                at = int(i);
                break;
            }
    m_list->setDataProvider(rows);
    m_list->setSelectedIndex(at);
    if (at < 0)
        m_chosen.reset();
}

void SettingViewScan::doSearch(const QString& key)
{
    if (!m_received)
        return;
    if (key.isEmpty()) {
        show(m_received);
        return;
    }
    if (m_received->length() == 0)
        return;
    const QString k = key.toLower();
    auto found = rt::Array::make();
    for (const rt::Value& v : m_received->items()) {
        auto o = v.asObject();
        if (field(o, "rsv_no").toLower().contains(k) || field(o, "fee").toLower().contains(k) ||
            field(o, "trade_no").toLower().contains(k))
            found->push(v);
    }
    show(found);
}

void SettingViewScan::rowTapped()
{
    const int i = m_list->selectedIndex();
    m_chosen = i < 0 || !m_shown || i >= int(m_shown->length()) ? nullptr : m_shown->at(std::size_t(i)).asObject();
    if (i >= 0 && !m_chosen)
        m_list->setSelectedIndex(-1);
}

void SettingViewScan::check()
{
    if (!m_chosen)
        return;
    if (field(m_chosen, "pay_status") == QLatin1String("SUCCESS") &&
        field(m_chosen, "account_status") == QLatin1String("SUCCESS")) {
        widgets::CusAlert::show(QStringLiteral("数据完整无需核对"), QStringLiteral("提示"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateScanSat(m_chosen, [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            getTheData(m_code);
    });
}

} // namespace views
