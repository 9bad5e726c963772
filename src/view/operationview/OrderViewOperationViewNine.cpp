/*
 * Asks for a quantity and a target table in order to move a placed line. The opener's quantity is
 * shown in the row and kept as the upper limit, and initPage loads the tables into the grid. A tap
 * on a tile checks the quantity, asks for confirmation and, on OK, dispatches the quantity and
 * target, leaving the transfer itself to the listener. Two virtual switches let a subclass drop
 * the quantity check and the kept choice.
 */
#include "view/operationview/OrderViewOperationViewNine.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "component/ViewNotices.h"
#include "entity/TableMapRow.h"
#include "event/DetailOpraEventNine.h"
#include "runtime/core/Make.h"
#include "runtime/time/Timer.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "view/operationview/TableTileGrid.h"
#include "view/tableselectview/TableSession.h"
#include "component/AppPageList.h"

#include <QRegularExpression>

#include <algorithm>

namespace views {

namespace {
constexpr double kPad = 10, kRowHeight = 40;
} // namespace

OrderViewOperationViewNine::OrderViewOperationViewNine()
{
    field(QStringLiteral("num"), [this](const rt::Value& v) { setNum(textOf(v)); });
    operation(QStringLiteral("initPage"), [this] { initPage(); });
    addEventListener(widgets::VIEW_SHOW, [this](rt::Event&) { selectQuantity(); });
}

OrderViewOperationViewNine::~OrderViewOperationViewNine() = default;

void OrderViewOperationViewNine::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_quantity = rt::make<widgets::ModeTitleTextInput>();
    m_quantity->setLabel(QStringLiteral("数量:"));
    m_quantity->setHeight(kRowHeight);
    m_quantity->setEditable(movesTyped());
    m_quantity->setText(m_num);
    addChild(m_quantity);
    m_grid = std::make_shared<TableTileGrid>(4, 6);
    addChild(m_grid);
    m_grid->list()->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event& e) {
        // A tap on the chosen tile would take the choice away and ask nothing:
        // after a refused, failed or cancelled transfer the table shown chosen
        // could then not be taken again. It stays chosen and asks again.
        auto* change = dynamic_cast<ruvo::UIEvent*>(&e);
        // A new index below 0 after an old one of 0 or more marks a tap that took the choice away.
        // With old index 5, both the index list (5) and the single index 5 are put back.
        if (change && change->newIndex < 0 && change->oldIndex >= 0) {
            m_grid->list()->setSelectedIndices(std::make_shared<std::vector<int>>(1, change->oldIndex));
            m_grid->list()->setSelectedIndex(change->oldIndex);
        }
        // Runs after the choice is restored, because it reads the chosen tile from the grid.
        tileChanged();
    });
    selectQuantity();
}

void OrderViewOperationViewNine::updateDisplayList()
{
    OpenerForm::updateDisplayList();
    if (m_quantity) {
        m_quantity->setX(kPad);
        m_quantity->setY(kPad);
        m_quantity->setWidth(std::max(0.0, width() - 2 * kPad));
    }
    if (m_grid) {
        m_grid->setX(kPad);
        m_grid->setY(kPad + kRowHeight + kPad);
        m_grid->setWidth(std::max(0.0, width() - 2 * kPad));
        m_grid->setHeight(std::max(0.0, height() - 3 * kPad - kRowHeight));
    }
}

void OrderViewOperationViewNine::setNum(const QString& v)
{
    // m_num is the limit used by quantityFits, so it keeps the line's quantity while the user
    // edits the row.
    m_num = v;
    if (m_quantity) {
        m_quantity->setText(v);
        selectQuantity();
    }
}

void OrderViewOperationViewNine::selectQuantity()
{
    if (!m_quantity)
        return;
    // The timeout runs after this method has returned, when the form may be gone, so the weak
    // pointer is tested before any member is read.
    std::weak_ptr<int> alive = m_alive;
    // after the row has taken its text
    rt::setTimeout([this, alive] {
        if (alive.expired() || !m_quantity)
            return;
        m_quantity->validateNow();
        m_quantity->setFocus();
        m_quantity->selectAll();
    }, 0);
}

void OrderViewOperationViewNine::initPage()
{
    // The grid is made in createChildren, so it exists only once the form is initialized.
    if (!initialized())
        initialize();
    if (!keepsChoice())
        m_grid->clearChoice();
    m_grid->load(TableMapQuery::forLineTransfer(tableSession()));
}

// For a line of 3, "2.5" and " 3 " fit, while "0", "3.5", "-1", "1." and an empty text do not. The
// pattern rejects signs, exponents and a bare decimal point before anything is parsed. A line
// quantity that parses to NaN lets nothing through.
bool OrderViewOperationViewNine::quantityFits(const QString& typed, const QString& line)
{
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?$"));
    const QString t = typed.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    const rt::Decimal q = rt::Decimal::parse(t);
    const rt::Decimal most = rt::Decimal::parse(line.trimmed());
    if (q.isNaN() || most.isNaN() || q.isZero() || q.isNegative())
        return false;
    return q <= most;
}

void OrderViewOperationViewNine::tileChanged()
{
    const rt::Value chosen = m_grid->chosen();
    // Without an array there is no table row to read, so nothing is asked.
    if (!chosen.asArray())
        return;
    const model::TableMapRow row(chosen);
    const QString typed = m_quantity->text();
    // The batch form skips this check, since its row shows a total that the user cannot edit.
    if (movesTyped() && !quantityFits(typed, m_num)) {
        // The choice is dropped along with the refused quantity, so the table is picked anew once
        // the quantity is corrected.
        m_grid->clearChoice();
        widgets::CusAlert::show(kBadQuantity, QStringLiteral("提示"));
        return;
    }
    // The question stays open after this method returns. The handler holds its own copy of the
    // typed text, so the answer carries the quantity that was checked, whatever the row shows by
    // then.
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("确定要转菜到") + row.tableCode() + QStringLiteral("桌？"), QStringLiteral("提示"),
                            ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, [this, alive, row, typed](ruvo::UIEvent& e) {
                                if (alive.expired() || e.detail != ruvo::UIEvent::OK)
                                    return;
                                auto answer = std::make_shared<model::DetailOpraEventNine>(ANSWER);
                                answer->num = typed;
                                answer->accnt = row.accnt();
                                answer->tableNo = row.tableCode();
                                answer->pccode = row.pccode();
                                dispatchEvent(answer);
                            });
}

} // namespace views
