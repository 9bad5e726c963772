#include "view/fastfood/CounterLines.h"

#include "component/AppPageList.h"
#include "component/ModeTitleTextInput.h"
#include "component/PageBar.h"
#include "renderer/HandListRenderer.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "view/orderview/BillColumnParts.h"

namespace views::counter {

LinesArea addLinesArea(ruvo::UIComponent& owner, const std::shared_ptr<rt::Array>& lines, const LinesShape& shape,
                       std::function<void()> changed)
{
    LinesArea a;
    auto header = rt::make<widgets::HaveOrderListHeaderRenderer>();
    header->setY(shape.top);
    header->setWidth(shape.width);
    header->setHeight(shape.headerH);
    a.header = header;
    owner.addChild(a.header);

    a.list = rt::make<ruvo::PageList>();
    a.list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
    a.list->setColumns(1);
    a.list->setRows(shape.rows);
    a.list->setDisplayItemRendererFull(true);
    a.list->setDataProvider(lines);
    a.list->setY(shape.top + shape.headerH);
    a.list->setWidth(shape.width);
    a.list->setHeight(shape.rows * shape.rowH);
    a.list->addEventListener(ruvo::UIEvent::CHANGE, [changed = std::move(changed)](rt::Event&) { changed(); });
    owner.addChild(a.list);

    a.pager = rt::make<widgets::PageBar>();
    a.pager->setPageList(a.list);
    a.pager->setY(shape.top + shape.headerH + shape.rows * shape.rowH);
    a.pager->setWidth(130);
    a.pager->setHeight(shape.pagerH);
    owner.addChild(a.pager);
    return a;
}

void addSettleArea(ruvo::UIComponent& owner, const SettleShape& shape, std::function<void()> payTypeChanged,
                   const SettleArea& a)
{
    auto sumLabel = [&](const QString& text, int i, bool bold) {
        auto l = totalsLabel(text, shape.sumX[i], shape.sumW[i], bold);
        l->setY(shape.sumY + (shape.sumH - 20) / 2);
        owner.addChild(l);
        return l;
    };
    a.sumLabel = sumLabel(QStringLiteral("合计:"), 0, true);
    a.sumQuantity = sumLabel(QStringLiteral("0"), 1, false);
    a.sumAmount = sumLabel(QStringLiteral("0"), 2, false);
    a.sumAmount->setColor(0xFF0000);

    const double payY = shape.sumY + shape.sumH;
    a.payCaption = totalsLabel(QStringLiteral("付款:"), 5, 60, true);
    a.payCaption->setY(payY + 4);
    owner.addChild(a.payCaption);

    a.payList = rt::make<widgets::AppPageList>();
    a.payList->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer>());
    a.payList->setLabelField(QStringLiteral("descript"));
    a.payList->setColumns(2);
    a.payList->setRows(3);
    a.payList->setGap(4);
    a.payList->setPaddingLeft(4);
    a.payList->setPaddingTop(4);
    a.payList->setX(0);
    a.payList->setY(payY + 26);
    a.payList->setWidth(shape.payListW);
    a.payList->setDataProvider(rt::Array::make());
    a.payList->addEventListener(ruvo::UIEvent::CHANGE, [changed = std::move(payTypeChanged)](rt::Event&) { changed(); });
    owner.addChild(a.payList);

    auto fieldRow = [&](const QString& label, bool editable, double y) {
        auto row = rt::make<widgets::ModeTitleTextInput>();
        row->setLabel(label);
        row->setTitleWidth(50);
        row->setEditable(editable);
        row->setUseSoftKeyBoard(false);
        row->setRestrict(shape.fieldRestrict);
        if (shape.zeroText)
            row->setText(QStringLiteral("0"));
        row->setVisible(false);
        row->setX(shape.fieldX);
        row->setY(payY + y);
        row->setWidth(shape.fieldW);
        row->setHeight(shape.fieldH);
        owner.addChild(row);
        return row;
    };
    a.shoukuan = fieldRow(QStringLiteral("收款:"), true, shape.shoukuanY);
    a.zhaoling = fieldRow(QStringLiteral("找零:"), false, shape.zhaolingY);
}

} // namespace views::counter
