/*
 * Helpers look up the current view anew on each call, so a tap that changes the screen leaves no
 * old pointer in use. ids() and selected() read the list's data, while shownRows() and
 * panelButtons() read the drawn cells, so the two can be checked against each other. Taps go
 * through the UI driver and then settle(), after which listArg(), arg() and calls() tell what
 * reached the server.
 */
#pragma once
// The batch screen opened from the order screen's 批量处理 on a bill of the
// test POS server: its rows, tabs, header and buttons, the panel's buttons
// and forms read and tapped as the operator does, and the calls the server
// received.
#include "LineOpsFixture.h"


#include "component/ViewContainer.h"
#include "service/PosSystemFacade.h"
#include "runtime/remoting/RemotingEvents.h"
#include "component/AppSearchTextInput.h"
#include "entity/PosRoleDiscounts.h"
#include "renderer/HandListRenderer8.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/RendererItemHeader.h"
#include "ruvo/component/List.h"
#include "util/config/StaticVar.h"
#include "view/batchview/OrderBatchOperationView.h"
#include "view/batchview/OrderBatchView.h"
#include "view/dialogs/FunctionPasswordView.h"
#include "view/orderview/TimingFoodControlView.h"
#include "component/TitleTextInput.h"
#include "component/CusTextInput.h"
#include "view/operationview/OrderViewOperationViewRevokePluBatch.h"
#include "view/operationview/OrderViewOperationViewSix2.h"
#include "view/operationview/OrderViewOperationViewNine.h"
#include "view/operationview/OrderViewOperationViewSeven.h"
#include "component/ModeTitleTextArea.h"
#include "view/operationview/OrderViewOperationViewKitchMsgForBatch.h"
#include "view/operationview/KitchenMessageBoard.h"
#include "view/operationview/TableTileGrid.h"
#include "renderer/TableListRenderer.h"
#include "component/AppPageList.h"
#include "view/operationview/OrderViewOperationViewSixForBatch.h"
#include "view/operationview/OrderViewOperationViewTenForBatch.h"


// Open the screen with openBatch() and check its result first: the row, tab, button and header
// helpers use batch() without a null test, and panelButtons() and pressBatch() do the same with
// batchPanel().
class BatchFixture : public LineOpsFixture {
protected:
    using Rows = std::vector<QStringList>;
    using OrderBatchView = views::OrderBatchView;
    using OrderBatchOperationView = views::OrderBatchOperationView;
    void TearDown() override
    {
        // These are static and outlive the fixture, so a role discount set by one test would
        // otherwise carry over into the next.
        StaticVar::roleDiscounts = QStringLiteral("F");
        StaticVar::posRoleDiscounts.reset();
        LineOpsFixture::TearDown();
    }

    static ruvo::UIComponent* current() { return LoginView::viewNavigator()->currentView(); }

    // The order screen of the bill, then its 批量处理.
    OrderBatchView* openBatch()
    {
        // A null bill is passed on as null, so the caller's check on the result covers both steps.
        auto* v = bill();
        if (!v)
            return nullptr;
        clickButton(v, "批量处理");
        settle();
        // Null when the click led to some other view.
        return dynamic_cast<OrderBatchView*>(current());
    }
    OrderBatchView* batch() const { return dynamic_cast<OrderBatchView*>(current()); }
    OrderBatchOperationView* batchPanel() const { return batch() ? batch()->panel() : nullptr; }

    // The ids of a list's rows in display order.
    static QStringList ids(ruvo::List* list)
    {
        QStringList out;
        // A list without a data provider gives an empty result. Rows that are not drawn are
        // included, unlike in shownRows().
        if (auto data = list->dataProvider())
            for (const rt::Value& v : data->items())
                out << text(v.get("id"));
        return out;
    }
    // The ids of the selected rows in selection order.
    static QStringList selected(ruvo::List* list)
    {
        QStringList out;
        // The indices are display positions, so with rows 11, 12, 13 and taps on 13 and then 11
        // they are 2, 0 and the result is 13, 11. An index outside the data is skipped.
        if (auto indices = list->selectedIndices())
            for (int i : *indices)
                if (auto data = list->dataProvider(); data && i >= 0 && std::size_t(i) < data->length())
                    out << text(data->at(std::size_t(i)).get("id"));
        return out;
    }
    // The rows of the shown list as the operator reads them: number, name,
    // quantity and price, amount.
    Rows shownRows()
    {
        // Each row is kept with its y position, because the order of the renderers in use need not
        // be the order on the screen.
        std::vector<std::pair<double, QStringList>> cells;
        for (const auto& cell : *batch()->shownList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get());
                r && testsupport::UiDriver::isShown(r))
                cells.push_back({r->y(), {r->numberText(), r->nameText(), r->quantityText(), r->amountText()}});
        // Compares y alone, from top to bottom; the texts play no part.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Rows out;
        for (const auto& c : cells)
            out.push_back(c.second);
        return out;
    }
    // A tap on the row of that line in the shown list.
    void tapRow(int id)
    {
        // Finds the row by the id in its data, not by position, so the same call works after
        // sorting or a change of tab. Only a row that has a renderer can be tapped.
        for (const auto& cell : *batch()->shownList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get());
                r && text(r->data().get("id")) == QString::number(id)) {
                // The loop is left right after the tap, since settling may change the set of
                // renderers being walked.
                ASSERT_TRUE(ui->click(cell)) << id;
                settle();
                return;
            }
        // Lists the ids of the whole list, which tells a line that is absent from one that merely
        // has no renderer.
        FAIL() << "no row " << id << " in " << ids(batch()->shownList()).join(",").toStdString();
    }
    void tapRows(std::initializer_list<int> rows)
    {
        // A failed tap ends only its own tapRow() call; the remaining ids are still tapped.
        for (int id : rows)
            tapRow(id);
    }
    void tapTab(const QString& label)
    {
        // Looks for the tab by its exact label among the drawn cells.
        for (const auto& cell : *batch()->tabBar()->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<widgets::HandListRenderer8*>(cell.get()); t && t->labelText() == label) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }
    void tapButton(const QString& label)
    {
        auto* b = batch()->button(label);
        // Checked before the click, so an unknown label is reported by name.
        ASSERT_TRUE(b) << label.toStdString();
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        settle();
    }
    void tapHeader(const QString& label)
    {
        for (const auto& c : batch()->listHeader()->cells())
            if (c->label() == label) {
                ASSERT_TRUE(ui->click(c)) << label.toStdString();
                settle();
                // the operator's next tap is not the second half of a double click
                ui->advance(600);
                return;
            }
        FAIL() << "no column " << label.toStdString();
    }
    QStringList panelButtons()
    {
        QStringList out;
        // The first visible text of a cell is taken as its label; value(0) gives an empty string
        // for a cell without text.
        for (const auto& cell : *batchPanel()->buttonList()->helper().usedItemRenderers)
            if (testsupport::UiDriver::isShown(cell.get()))
                out << ui->visibleTexts(cell.get()).value(0);
        return out;
    }
    void pressBatch(const QString& label)
    {
        // Uses the same label rule as panelButtons(), so a text listed there can be passed in
        // here.
        for (const auto& cell : *batchPanel()->buttonList()->helper().usedItemRenderers)
            if (ui->visibleTexts(cell.get()).value(0) == label) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no button " << label.toStdString() << " in " << panelButtons().join(",").toStdString();
    }
    // Null when there is no panel or when the form shown is of another type, so it also serves to
    // test which form is open.
    template <class F> F* batchForm() const { return batchPanel() ? dynamic_cast<F*>(batchPanel()->currentForm()) : nullptr; }
    // Keys of the keypad of the batch form shown.
    void batchKeys(const QStringList& labels) { keysOf(batchForm<views::OperationForm>(), labels); }
    // Splits the typed text into key labels first, so a test can write an entry as one string.
    void batchKeyIn(const QString& typed) { batchKeys(keyInLabels(typed)); }
    // The list arguments of the last call of an operation, as texts.
    QStringList listArg(const QString& operation, int index) const
    {
        // Only the latest call counts. The result is empty when there was no call, when the
        // argument is not an array and when the array is empty; calls() tells the first case
        // apart.
        const auto calls = server->callsTo(operation);
        QStringList out;
        if (calls.isEmpty())
            return out;
        if (auto a = calls.back().arg(std::size_t(index)).asArray())
            for (const rt::Value& v : a->items())
                out << text(v);
        return out;
    }
    QString arg(const QString& operation, int index) const
    {
        const auto calls = server->callsTo(operation);
        // The marker keeps an operation that was not called distinct from one called with an empty
        // argument.
        return calls.isEmpty() ? QStringLiteral("<no call>") : text(calls.back().arg(std::size_t(index)));
    }
    // Cast to int so that it compares with plain integer literals without a signedness mismatch.
    int calls(const QString& operation) const { return int(server->callsTo(operation).size()); }
};
