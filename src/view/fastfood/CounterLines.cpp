/*
 * Builds the left side of a counter screen and carries out its steps on a bill: opening, sending,
 * voiding, adding dishes and showing the pop-up for a chosen line. The functions keep no state of
 * their own; the caller lends its owner component, its line array and its `pending` flags, and
 * gets results through callbacks. Opening, sending and voiding raise the flag, and their handlers
 * test `alive` before they touch the caller, which may be gone by then. A dish goes from
 * chosenItem() through saveDish() to takeNewLines(), which puts the answered lines in the array
 * the list shows.
 */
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
#include "component/CusAlert.h"
#include "component/TitleTextInput.h"
#include "dto/PosMasterDto.h"
#include "entity/BillLine.h"
#include "entity/BillRules.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"

namespace views::counter {

// Each y is the sum of the heights above it. With top 60, headerH 30 and 8 rows of 50 the list
// runs from 90 to 490 and the pager starts at 490. CounterScreen::addCounterParts() works out the
// same 490 for its totals, so this arithmetic has to change in both places.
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
    // The list and the caller share this one array; a caller that replaces its array must hand the
    // new one over again.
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

// `a` is const but its members are references, so each assignment lands in the screen's own
// pointer. The bottom of the totals' row is the origin for all that follows: with sumY 490 and
// sumH 30 it is 520, the payment list starts at 546, and a shoukuanY of 10 puts that field at 530.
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

// ---- the bill ----

std::shared_ptr<widgets::TitleTextInput> headerRow(const QString& label, bool editable, double titleWidth,
                                                   unsigned color, double height)
{
    auto row = rt::make<widgets::TitleTextInput>();
    row->setLabel(label);
    row->setTitleWidth(titleWidth);
    row->setEditable(editable);
    row->setUseSoftKeyBoard(false);
    row->setBackgroundAlpah(editable ? 0.2 : 0);
    row->setBorderAlpha(editable ? 0.6 : 0);
    row->setBorderRadius(4);
    row->setColor(color);
    row->setHeight(height);
    return row;
}

QString openedAccnt(const rt::Value& answer)
{
    const QString text = answer.isNullOrUndefined() ? QString() : answer.toString();
    const QString number = model::PosMaster::accntFromOpeningAnswer(text);
    if (number.isEmpty())
        widgets::CusAlert::show(text, QStringLiteral("提示"));
    return number;
}

// `pending` is captured by reference, so it has to live as long as the object behind `alive`. It
// is cleared before `sent` runs, so `sent` may start another call that raises it again. A fault
// clears the flag and runs no callback.
void sendUnsent(const std::shared_ptr<model::PosMaster>& master, const QString& tableNo,
                const std::weak_ptr<int>& alive, bool& pending, std::function<void()> sent)
{
    pending = true;
    service::PosPluFacade::updateOrderToDetail(
        master, tableNo, QString(""),
        [alive, &pending, sent](rt::ResultEvent&) {
            if (alive.expired())
                return;
            pending = false;
            sent();
        },
        [alive, &pending](rt::FaultEvent*) {
            if (!alive.expired())
                pending = false;
        });
}

// Guards `pending` as sendUnsent() does. Nothing here judges the answer: `answered` gets the raw
// result and has to read it.
void voidBill(const QString& accnt, const QString& reason, const std::weak_ptr<int>& alive, bool& pending,
              std::function<void(const rt::Value&)> answered)
{
    pending = true;
    PosMasterFacade::updateMasterRevoke(
        true, accnt, UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(), reason,
        [alive, &pending, answered](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            pending = false;
            answered(e.result());
        },
        [alive, &pending](rt::FaultEvent*) {
            if (!alive.expired())
                pending = false;
        });
}

void openBill(const std::shared_ptr<model::PosMaster>& request, const std::weak_ptr<int>& alive, bool& pending,
              std::function<bool()> current, std::function<void(const QString&)> opened)
{
    pending = true;
    PosMasterFacade::savePosMaster(
        request, UserManager::getWorkStationId(),
        [alive, &pending, current, opened](rt::ResultEvent& e) {
            // `alive` comes first because `current` may itself read the caller. Both stand before
            // the flag is cleared: when opening A is replaced by B, the late answer of A would
            // otherwise clear `pending` while B is still under way.
            if (alive.expired() || !current())
                return;
            pending = false;
            if (const QString number = openedAccnt(e.result()); !number.isEmpty())
                opened(number);
        },
        [alive, &pending, current](rt::FaultEvent*) {
            if (!alive.expired() && current())
                pending = false;
        });
}

std::shared_ptr<model::PosPluAll> lineDish(IOrderMenu& menu, const rt::Value& line, bool unsent)
{
    const rt::Value code = line.get(unsent ? QStringLiteral("pluCode") : QStringLiteral("code"));
    auto dish = menu.getPosPluByCode(code.isNullOrUndefined() ? QString() : code.toString());
    // A dish with an empty code counts as not found, so callers need to test for null only.
    return dish && !dish->code().isEmpty() ? dish : nullptr;
}

int menuColumns()
{
    const rt::Decimal c =
        rt::Decimal::parse(EncryptedLocalStoreUtil::getItem(QStringLiteral("KAICAN_ORDER_NUM")).trimmed());
    // The whole part is cut off, not rounded: "5.9" gives 5, while "0.5" gives 0 and so falls back
    // to 4, as text that is no number does.
    const int columns = c.isNaN() ? 4 : int(c.toDouble());
    return columns >= 1 ? columns : 4;
}

std::shared_ptr<rt::Array> billLines(const model::PosMasterDto& dto)
{
    auto lines = rt::Array::make();
    for (const auto& l : dto.placedLines())
        lines->push(rt::Value(l));
    for (const auto& l : dto.unplacedLines())
        lines->push(rt::Value(l));
    return lines;
}

std::shared_ptr<model::PosPluAll> chosenItem(IOrderMenu* menu)
{
    auto dish = menu ? menu->chosenDish() : nullptr;
    if (!dish)
        return nullptr;
    // Any other dish is returned as the menu's own object, not as a copy.
    if (!model::bill::flagOn(dish->flag(), model::bill::F_OPEN_DISH) || LoadConfig::isUseKeyBoard != QLatin1String("T"))
        return dish;
    // The typed values go on a clone; written to `dish` they would stay on the menu's own object.
    // The cooking gets a leading "#", so without a typed one "#" stands alone.
    auto item = dish->cloneAs<model::PosPluAll>();
    item->setDescript(menu->chosenDescript());
    item->setUnit(menu->chosenUnit());
    item->setPrice(menu->chosenPrice());
    item->setCondgp1(QStringLiteral("#") + menu->chosenCook());
    return item;
}

// `quantity` is not used when `one` is set and may then be empty. The handlers have to guard
// themselves against a caller gone meanwhile, as those of CounterScreen::addDish() do.
void saveDish(const std::shared_ptr<model::PosMaster>& master, const QString& tableNo,
              const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one,
              std::function<void(rt::ResultEvent&)> done, std::function<void(rt::FaultEvent*)> failed)
{
    if (one)
        service::PosPluFacade::savePosOrder(master, tableNo, item, std::move(done), std::move(failed));
    else
        service::PosPluFacade::savePosOrderNew(master, tableNo, item, quantity, std::move(done), std::move(failed));
}

// An answer that is no array adds nothing, and entries that are no PosOrder are skipped. `each`
// runs after the push, so it finds the line already in `lines`. Duplicates are not looked for.
void takeNewLines(const rt::Value& answer, rt::Array& lines, const std::function<void(const rt::Value&)>& each)
{
    if (const auto added = answer.asArray())
        for (const rt::Value& v : added->items())
            if (v.as<model::PosOrder>()) {
                lines.push(v);
                if (each)
                    each(v);
            }
}

QString negatedQuantity(const QString& number)
{
    const rt::Decimal n = rt::Decimal::parse(number.trimmed());
    if (number.trimmed().isEmpty() || n.isNaN())
        return QString();
    // Subtracting from zero, unlike setting a "-" in front, also turns a negative quantity round:
    // "-2" gives "2".
    return (rt::Decimal::parse(QStringLiteral("0")) - n).toString();
}

// `wire` runs only when the panel is made, so later calls do not add the listeners again. Bill and
// line are set on each call, also while the pop-up is up, so choosing another line refreshes it in
// place. initPage() comes last, once they are set.
void showLinePanel(ruvo::UIComponent& owner, double leftWidth, std::shared_ptr<ruvo::UIComponent>& panel,
                   const LinePanelBill& bill, const std::function<void(ruvo::UIComponent&)>& wire)
{
    if (!panel) {
        panel = ScreenRegistry::makePopUp(QStringLiteral("OrderOperationView"));
        if (!panel)
            return;
        wire(*panel);
    }
    if (auto* p = dynamic_cast<IOrderOperationPanel*>(panel.get())) {
        if (bill.fastFood)
            p->setIsFastFood(*bill.fastFood);
        p->setPm(bill.master);
        p->setTableNo(bill.tableNo);
        p->setSelItem(bill.line);
        p->setOrderarr(bill.lines);
    }
    if (!panel->isPopUp()) {
        // over the right side, below the home frame's header bar
        const QPointF corner = owner.localToGlobal(QPointF(leftWidth, 0));
        panel->setX(corner.x());
        panel->setY(corner.y());
        ruvo::PopUpManager::addPopUp(panel, nullptr, false, false);
    }
    if (auto* p = dynamic_cast<IOrderOperationPanel*>(panel.get()))
        p->initPage();
}

// The caller's pointer stays filled, so the next showLinePanel() reuses the panel with its
// listeners. Closing one that is not up does nothing.
void closeLinePanel(const std::shared_ptr<ruvo::UIComponent>& panel)
{
    if (panel && panel->isPopUp())
        ruvo::PopUpManager::removePopUp(panel.get());
}

} // namespace views::counter
