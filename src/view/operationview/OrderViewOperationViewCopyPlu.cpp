/*
 * Shows a searchable grid of tables and, on a click, opens a dialog that receives the chosen table
 * as copy target. The opener fills the named fields first and then runs initPage, which creates
 * the children if needed and loads the grid. Searching only changes which of the loaded rows are
 * shown. A click packs the target table and the source bill into the dialog's fields; this form
 * itself makes no copy request.
 */
#include "view/operationview/OrderViewOperationViewCopyPlu.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/SearchTextInput.h"
#include "entity/PosMaster.h"
#include "entity/TableMapRow.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/ScreenRegistry.h"
#include "view/PopUpParts.h"
#include "view/operationview/TableTileGrid.h"
#include "view/tableselectview/TableSession.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kPad = 10, kSearchWidth = 250, kSearchHeight = 32;
constexpr unsigned kEnter = 13;
} // namespace

OrderViewOperationViewCopyPlu::OrderViewOperationViewCopyPlu()
{
    // These names are the opener's only handle on the form, so they must match the strings it
    // sets; the fields only store their value, and nothing loads until initPage runs.
    field(QStringLiteral("tableno"), [this](const rt::Value& v) { tableno = textOf(v); });
    field(QStringLiteral("data"), [this](const rt::Value& v) { data = v; });
    field(QStringLiteral("type"), [this](const rt::Value& v) { type = textOf(v); });
    operation(QStringLiteral("initPage"), [this] { initPage(); });
}

OrderViewOperationViewCopyPlu::~OrderViewOperationViewCopyPlu() = default;

void OrderViewOperationViewCopyPlu::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_search = rt::make<widgets::SearchTextInput>();
    m_search->setPrompt(QStringLiteral("输入桌号搜索"));
    m_search->setWidth(kSearchWidth);
    m_search->setHeight(kSearchHeight);
    m_search->clearEnabled = false;
    // The search runs on Enter alone, not at each letter, and surrounding blanks are cut first, so
    // a field holding only blanks counts as empty and brings all loaded tables back.
    m_search->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
        if (key && key->keyCode == kEnter)
            search(m_search->text().trimmed());
    });
    addChild(m_search);
    m_grid = std::make_shared<TableTileGrid>(3, 6);
    addChild(m_grid);
    m_grid->list()->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { gridClicked(); });
}

void OrderViewOperationViewCopyPlu::updateDisplayList()
{
    OpenerForm::updateDisplayList();
    if (m_search) {
        m_search->setX(kPad);
        m_search->setY(kPad);
    }
    if (m_grid) {
        m_grid->setX(kPad);
        m_grid->setY(2 * kPad + kSearchHeight);
        m_grid->setWidth(std::max(0.0, width() - 2 * kPad));
        // The grid takes what is left under the search field: at height 500 it starts at y 52 and
        // is 500 - 30 - 32 = 438 high, ending 10 above the bottom edge. The clamp keeps a form
        // smaller than its paddings from giving a negative size.
        m_grid->setHeight(std::max(0.0, height() - 3 * kPad - kSearchHeight));
    }
}

void OrderViewOperationViewCopyPlu::initPage()
{
    // The opener may call this before the form is on the stage; m_grid and m_search exist only
    // once createChildren has run.
    if (!initialized())
        initialize();
    // A table chosen at an earlier opening must not stay chosen, or the next click could be taken
    // for it.
    m_grid->clearChoice();
    m_grid->load(TableMapQuery::forDishCopy(tableSession(), tableno));
    m_search->setFocus();
}

void OrderViewOperationViewCopyPlu::search(const QString& key)
{
    // Filtering starts from the kept rows each time, not from those shown, so a second search is
    // not narrowed by the first. The key may stand anywhere in the code or the description, in
    // either case: "a1" finds "A12".
    const auto kept = m_grid->keptRows();
    if (key.isEmpty()) {
        m_grid->show(kept);
        return;
    }
    auto shown = rt::Array::make();
    for (const rt::Value& item : kept->items()) {
        const model::TableMapRow row(item);
        if (row.tableCode().contains(key, Qt::CaseInsensitive) || row.tableDescript().contains(key, Qt::CaseInsensitive))
            shown->push(item);
    }
    m_grid->show(shown);
}

void OrderViewOperationViewCopyPlu::gridClicked()
{
    const rt::Value chosen = m_grid->chosen();
    // A table row is an array value, so anything else here means that no table is chosen.
    if (!chosen.asArray()) {
        widgets::CusAlert::show(QStringLiteral("请选择复制菜品的目标桌号"), QStringLiteral("提示"));
        return;
    }
    const model::TableMapRow row(chosen);
    auto dialog = ScreenRegistry::makePopUp(kCopiesDialog);
    auto* fields = dynamic_cast<IOpenerFields*>(dialog.get());
    if (!fields)
        return;
    // The target header is built from the grid row and carries just the account, the table code
    // and the pccode; the dialog must not expect its other fields to be filled.
    auto target = std::make_shared<model::PosMaster>();
    target->setAccnt(row.accnt());
    target->setTableno(row.tableCode());
    target->setPccode(row.pccode());
    const auto bill = data.as<model::PosMaster>();
    fields->setOpenerField(QStringLiteral("message"),
                           rt::Value(QStringLiteral("确定要复制菜品到") + row.tableCode() + QStringLiteral("桌？")));
    fields->setOpenerField(QStringLiteral("posMaster"), rt::Value(target));
    // "accnt" and "tableno" describe the bill copied from, while "posMaster" above is the one
    // copied to. Both become empty when data holds no PosMaster.
    fields->setOpenerField(QStringLiteral("accnt"), rt::Value(bill ? bill->accnt() : QString()));
    fields->setOpenerField(QStringLiteral("tableno"), rt::Value(bill ? bill->tableno() : QString()));
    fields->setOpenerField(QStringLiteral("type"), rt::Value(type));
    ruvo::PopUpManager::addPopUp(dialog, nullptr, false, true);
    // initData runs after all the fields are set, since it can only work with what they hold by
    // then.
    fields->runOpenerOperation(QStringLiteral("initData"));
    ruvo::PopUpManager::centerPopUp(dialog.get());
    // Held weakly, so the form does not keep a closed dialog alive and dialog() gives null once it
    // is gone.
    m_dialog = dialog;
}

} // namespace views
