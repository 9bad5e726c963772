/*
 * Builds the entry form for opening a table as one column of captioned rows, together with the
 * SELECTs that fill its drop-down lists. createChildren adds the rows from top to bottom through
 * addRow, which keeps the next free position in m_nextY, and then sets the queries that do not
 * depend on the pccode. The statistics list is filled separately by loadStatistics, which needs
 * the form to be built first. The queries are limited to the session's hotel group and hotel.
 */
#include "view/tableopenview/TableOpenBaseInfoView.h"

#include "component/CusDropDownList2.h"
#include "component/CusLabel.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/ToggleButtonWithTheme.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/NumericStepper.h"
#include "ruvo/component/Button.h"
#include "runtime/events/MouseEvent.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"

#include <stdexcept>

namespace views {

namespace {
// The captions end at 20 + 100 = 120, ten before the controls, which end at 490 within the form's
// width of 520.
const double kCaptionX = 20;
const double kCaptionW = 100;
const double kControlX = 130;
const double kControlW = 360;
const double kStep = 8;

// The session's scope as numbers written bare; throws when they are not numbers.
QString scope(const QString& prefix = QString())
{
    // The prefix is used twice, so "b." qualifies both columns. Passing the values in one arg()
    // call fills the places in a single pass, so a percent sign inside a value is not taken for a
    // place.
    return QStringLiteral("%1hotel_group_id = %2 AND %1hotel_id = %3")
        .arg(prefix, SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
}

// Turns a scope that is not numeric into an empty query, so a SELECT without a proper hotel filter
// is never handed out; other exceptions pass through.
template <class F> QString built(F f)
{
    try {
        return f();
    } catch (const std::invalid_argument&) {
        return QString();
    }
}
} // namespace

TableOpenBaseInfoView::TableOpenBaseInfoView()
{
    setWidth(520);
    setHeight(600);
}

TableOpenBaseInfoView::~TableOpenBaseInfoView() = default;

QString TableOpenBaseInfoView::statisticsSql(const QString& pccode)
{
    // A coding with empty or null pccodes applies to any pccode, and a null is_halt counts as not
    // halted.
    return built([&] {
        return QStringLiteral("SELECT code, descript FROM pos_statical_coding WHERE %1 AND (INSTR(pccodes, %2) > 0 "
                              "OR pccodes = '' OR pccodes IS NULL) AND (is_halt IS NULL OR is_halt <> 'T')")
            .arg(scope(), SqlText::literal(pccode));
    });
}

QString TableOpenBaseInfoView::salesmanSql()
{
    return built([] {
        // Both tables are joined, so the scope carries the prefix of sales_man_business, which
        // also supplies the code; the name comes from sales_man.
        return QStringLiteral("SELECT b.sales_man AS code, a.name AS descript FROM sales_man a JOIN sales_man_business b "
                              "ON a.code = b.sales_man WHERE %1 AND b.sta = 'I'")
            .arg(scope(QStringLiteral("b.")));
    });
}

QString TableOpenBaseInfoView::codeSql(const QString& parentCode, bool activeOnly)
{
    // Without activeOnly the third place is filled with nothing and halted codes are listed too.
    return built([&] {
        return QStringLiteral("SELECT code, descript FROM code_base WHERE %1 AND parent_code = %2%3")
            .arg(scope(), SqlText::literal(parentCode),
                 activeOnly ? QStringLiteral(" AND (is_halt IS NULL OR is_halt <> 'T')") : QString());
    });
}

QString TableOpenBaseInfoView::waiterSql()
{
    return built([] {
        // SUBSTR counts from 1, so the third character of extra_flag decides: "001" is listed,
        // "010" is not, nor is a shorter or null flag. The backquotes keep `user` a table name.
        return QStringLiteral("SELECT code, name AS descript FROM `user` WHERE %1 AND SUBSTR(extra_flag, 3, 1) = '1'")
            .arg(scope());
    });
}

double TableOpenBaseInfoView::linkRowY() const { return m_linkRowY; }

std::shared_ptr<widgets::CusDropDownList2> TableOpenBaseInfoView::pickList(const QString& title, bool multiple)
{
    auto l = rt::make<widgets::CusDropDownList2>();
    // The reason why the queries above name their text column descript, by alias where needed.
    l->setLabelField(QStringLiteral("descript"));
    l->setTitle(title);
    l->setAllowMultipleSelection(multiple);
    l->setUseSoftKeyBoard(false);
    return l;
}

void TableOpenBaseInfoView::addRow(const QString& caption, bool bold, const std::shared_ptr<ruvo::UIComponent>& control,
                                   double height)
{
    auto label = rt::make<widgets::CusLabel>();
    label->setText(caption);
    label->setBold(bold);
    label->setFontSize(14);
    label->setTextAlign(QStringLiteral("right"));
    label->setX(kCaptionX);
    // Set 6 lower than the control, to bring the caption level with the text in it.
    label->setY(m_nextY + 6);
    label->setWidth(kCaptionW);
    label->setHeight(22);
    addChild(label);
    control->setX(kControlX);
    control->setY(m_nextY);
    control->setWidth(kControlW);
    control->setHeight(height);
    addChild(control);
    // A control 70 high, such as the remark area, moves the next row down by 78.
    m_nextY += height + kStep;
}

void TableOpenBaseInfoView::createChildren()
{
    widgets::FillGroup::createChildren();
    idNoBody = rt::make<ruvo::Label>();
    idNoBody->setText(QStringLiteral("新开单"));
    idNoBody->setFontSize(14);
    idNoBody->setTextAlign(QStringLiteral("left"));
    addRow(QStringLiteral("订单号:"), false, idNoBody);
    // Adjusted after addRow, which would overwrite these values; the rows below keep their places
    // because m_nextY has already moved on.
    idNoBody->setX(idNoBody->x() + 8);
    idNoBody->setY(idNoBody->y() + 6);
    idNoBody->setHeight(22);

    tableNoBody = rt::make<widgets::CusTextInput>();
    tableNoBody->setUseSoftKeyBoard(false);
    addRow(QStringLiteral("桌号:"), true, tableNoBody);

    // Noted before addRow moves m_nextY past this row, so linkRowY() gives the row's top.
    m_linkRowY = m_nextY;
    tableLinkNoBody = rt::make<widgets::CusTextInput>();
    tableLinkNoBody->setEditable(false);
    tableLinkNoBody->setUseSoftKeyBoard(false);
    addRow(QStringLiteral("辅桌:"), false, tableLinkNoBody);

    personNumBody = rt::make<ruvo::NumericStepper>();
    personNumBody->setMinimum(0);
    personNumBody->setMaximum(5000);
    personNumBody->setStepSize(1);
    personNumBody->setValue(1);
    addRow(QStringLiteral("人数:"), true, personNumBody);

    staticTi = pickList(QStringLiteral("统计码"), false);
    addRow(QStringLiteral("统计码:"), true, staticTi);
    saleTi = pickList(QStringLiteral("销售员"), false);
    addRow(QStringLiteral("销售员:"), true, saleTi);
    marketTi = pickList(QStringLiteral("市场码"), false);
    addRow(QStringLiteral("市场码:"), true, marketTi);
    sourceTi = pickList(QStringLiteral("来源码"), false);
    addRow(QStringLiteral("来源码:"), true, sourceTi);
    type1Ti = pickList(QStringLiteral("餐单类别"), false);
    addRow(QStringLiteral("餐单类别:"), true, type1Ti);
    waiterBody = pickList(QStringLiteral("服务员"), true);
    addRow(QStringLiteral("服务员:"), false, waiterBody);

    isOrderPlu = rt::make<widgets::ToggleButtonWithTheme>();
    isOrderPlu->setLabel(QStringLiteral(""));
    addRow(QStringLiteral("是否排菜:"), false, isOrderPlu);
    // Narrows the button again after addRow has given it the full control width.
    isOrderPlu->setWidth(160);
    isOrderPlu->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        // The label stays blank until the first click and then follows the selected state.
        isOrderPlu->setLabel(isOrderPlu->selected() ? QStringLiteral("需厨师长排菜") : QStringLiteral("不需排菜"));
    });

    waiter2Body = rt::make<widgets::CusTextInput>();
    waiter2Body->setEditable(false);
    waiter2Body->setUseSoftKeyBoard(false);
    waiter2Body->setText(UserManager::getUserCode());
    addRow(QStringLiteral("工号:"), false, waiter2Body);

    noteBody = rt::make<widgets::CusTextArea>();
    addRow(QStringLiteral("备注信息:"), false, noteBody, 70);

    // loaded once, when the form is built
    saleTi->setSql(salesmanSql());
    marketTi->setSql(codeSql(QStringLiteral("pos_market"), true));
    sourceTi->setSql(codeSql(QStringLiteral("pos_source"), true));
    // Unlike the market and source lists, this one keeps halted codes.
    type1Ti->setSql(codeSql(QStringLiteral("pos_menu_type1"), false));
    waiterBody->setSql(waiterSql());
}

void TableOpenBaseInfoView::loadStatistics(const QString& pccode)
{
    // The old choice belongs to the former pccode's list, so it is dropped before the new query is
    // set.
    clearChoice(*staticTi);
    staticTi->setSql(statisticsSql(pccode));
}

void TableOpenBaseInfoView::clearChoice(widgets::CusDropDownList2& list)
{
    list.setSelectedIndex(-1);
    // The single index, the index set and the shown text are reset one by one, so the same helper
    // suits lists with single and multiple choice.
    list.setSelectedIndices(std::make_shared<std::vector<int>>());
    list.setText(QStringLiteral(""));
}

} // namespace views
