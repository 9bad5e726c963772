/*
 * Shows one day's coupon totals as a paged table. initPage builds the SQL text from the session's
 * hotel and business date, sends it off, and turns each answered row, an array of cells, into a
 * record with named fields. The same records go into m_rows and into the list's data provider, so
 * both hold the same objects. The list exists only after createChildren, and an answer that comes
 * before that is dropped.
 */
#include "view/tableselectview/pages/PosCouponStaticView.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/sql/SqlText.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "view/tableselectview/pages/CouponColumns.h"

#include <stdexcept>

namespace views {

namespace {
constexpr double kW = 700, kH = 450, kHeaderH = 32, kRowH = 32;
// The names stand in the order of the SELECT's columns, because cells are matched to them by
// position. A column added to or moved in the query needs the same change here, or values land
// under the wrong name.
const char* const kFields[] = {"pccodeDescript", "shift", "couponCode", "couponDescript",
                               "sta",            "number", "gsts",      "amount"};
}

PosCouponStaticView::PosCouponStaticView()
{
    setWidth(kW);
    setHeight(kH);
    setHeaderHeight(0);
}

QString PosCouponStaticView::statisticsSql()
{
    try {
        return QStringLiteral("SELECT pccode_descript as pccodeDescript,shift,coupon_code,coupon_descript,sta,count(*) as "
                              "number,SUM(gsts) AS gsts,SUM(amount) AS amount FROM pos_coupon_user_detail WHERE "
                              "hotel_group_id = ") +
               SqlText::number(UserManager::getHotelGroupId()) + QStringLiteral(" AND hotel_id = ") +
               SqlText::number(UserManager::getHotelId()) + QStringLiteral(" AND biz_date = '") +
               DateUtils::formatDate(UserManager::bizDate()) + QStringLiteral("'") +
               QStringLiteral(" GROUP BY pccode,shift,sta,coupon_code,coupon_descript ORDER BY pccode,shift,sta");
    } catch (const std::invalid_argument&) {
        // A value that SqlText::number refuses ends up here as an empty string, which initPage
        // takes as the sign not to ask.
        return {};
    }
}

void PosCouponStaticView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_header = rt::make<PosCouponStaticHeaderRenderer>();
    addChild(m_header);
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<PosCouponStaticListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    // The pager works on this list, so the list has to be made first.
    m_pager->setPageList(m_list);
    addChild(m_pager);
    m_back = rt::make<widgets::YesButton>();
    m_back->setLabel(QStringLiteral("返回"));
    m_back->setWidth(100);
    m_back->setHeight(40);
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { back(); });
    addChild(m_back);
}

void PosCouponStaticView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = width();
    m_header->setX(10);
    m_header->setY(10);
    m_header->setWidth(w - 20);
    m_header->setHeight(kHeaderH);
    m_list->setX(10);
    m_list->setY(10 + kHeaderH);
    m_list->setWidth(w - 20);
    m_list->setHeight(kRows * kRowH);
    // The bar starts 15 below the last row: 10 + 32 + 10 * 32 + 15 = 377, so the 40-high button
    // ends at 417 of the panel's 450.
    const double y = 10 + kHeaderH + kRows * kRowH + 15;
    m_pager->setX(10);
    m_pager->setY(y + 5);
    m_pager->setWidth(130);
    m_pager->setHeight(30);
    m_back->setX(w - 110);
    m_back->setY(y);
}

void PosCouponStaticView::initPage()
{
    const QString sql = statisticsSql();
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("coupon statistics: the session's hotel ids are no numbers; nothing is asked"));
        return;
    }
    // The answer can come after the view is gone. m_alive dies with the view, so the weak pointer
    // tells the handler whether `this` may still be used; it has to be tested before m_list, which
    // is itself a member.
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::getDataBySql(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired() || !m_list)
            return;
        // Each answer replaces the earlier rows; one that is no array leaves both the rows and the
        // list empty.
        m_rows.clear();
        auto data = rt::Array::make();
        if (const auto answer = e.result().asArray())
            for (const rt::Value& row : answer->items()) {
                const auto cells = row.asArray();
                auto o = rt::Object::make();
                for (std::size_t i = 0; i < std::size(kFields); ++i) {
                    // A row with fewer cells than names, or one that is no array, yields undefined
                    // for the rest; extra cells are ignored.
                    const rt::Value v = cells && i < cells->length() ? cells->at(i) : rt::Value();
                    // Values are stored as text and null becomes an empty string, so every record
                    // carries all the fields. A count of 3 is kept as "3".
                    o->set(QString::fromLatin1(kFields[i]), v.isNullOrUndefined() ? rt::Value(QString()) : rt::Value(v.toString()));
                }
                m_rows.push_back(rt::Value(o));
                data->push(rt::Value(o));
            }
        m_list->setDataProvider(data);
    });
}

void PosCouponStaticView::back() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
