// The batch screen's own guards, against the test POS server: statements it
// builds from line ids carry only ids of digits.
#include "BatchFixture.h"

namespace {

using Rows = std::vector<QStringList>;
using testsupport::Box;

class BatchGuards : public BatchFixture {};

// A bill whose answer carries a line id that is not a whole number: the
// held-line statement of that line is never sent; the sound line's is.
TEST_F(BatchGuards, AHeldLineStatementIsSentOnlyForAnIdOfDigits)
{
    addLine(20101, false, {});
    addLine(20102, false, {});
    const QString hostile = QStringLiteral("20102 OR 1=1");
    // the bill as the server answers it, to the order and the batch screen
    for (const char* operation : {"updateGetPosMasterDtoForCo", "getPosMasterDtoByAccnt"}) {
        auto load = server->handler("posMasterFacade", operation);
        ASSERT_TRUE(load) << operation;
        server->setHandler("posMasterFacade", operation, [load, hostile](const fake::PosServer::Call& c) {
            rt::Value answer = load(c);
            if (auto orders = answer.get("list2").asArray())
                for (const rt::Value& o : orders->items())
                    if (auto line = o.asObject(); line && text(line->get("id")) == "20102")
                        line->set("id", rt::Value(hostile));
            return answer;
        });
    }
    auto* v = openBatch();
    ASSERT_TRUE(v);
    tapTab(OrderBatchView::kUnplaced);
    ASSERT_EQ(ids(v->unplacedList()), (QStringList{"20101", hostile}));
    tapRows({20101});
    for (const auto& cell : *batch()->shownList()->helper().usedItemRenderers)
        if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && text(r->data().get("id")) == hostile) {
            ASSERT_TRUE(ui->click(cell));
            settle();
        }
    ASSERT_EQ(selected(v->unplacedList()).size(), 2);
    server->clearRecords();
    pressBatch("不出单");

    QStringList statements;
    for (const auto& c : server->callsTo("updateDataBySql"))
        statements << text(c.arg(0));
    EXPECT_EQ(statements, (QStringList{"UPDATE pos_order SET flag1 = '0000001000' WHERE id = 20101"}));
    EXPECT_EQ(db("SELECT id, flag1 FROM pos_order WHERE accnt = ? ORDER BY id", {rt::Value(kBill)}),
              (Rows{{"20101", "0000001000"}, {"20102", "0000000000"}}));
}

} // namespace
