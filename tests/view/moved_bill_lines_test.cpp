// A bill moved to another table and then linked with a third keeps lines the
// line-operation panel can act on: the seed's sent lines carry what a real
// server stores with every sent line (its order number and the dish's flags),
// so a tap on one opens the panel with the buttons of a sent dish.
#include "LineOpsFixture.h"

#include "service/PosMasterFacade.h"

namespace {

class MovedBillLines : public LineOpsFixture {
protected:
    // The calls the table map's 换桌 and 联单 pop-ups send, with their answers.
    QString changeTable(const QString& bill, const QString& from, const QString& to)
    {
        QString answer;
        PosMasterFacade::updateTableNoByAccnt("2026-12-27", bill, "1", from, to,
                                                       [&](rt::ResultEvent& e) { answer = text(e.result()); });
        settle();
        PosMasterFacade::updatePosAccntSyncByPosMasterChanged("1", "11", bill);
        settle();
        return answer;
    }
    QString link(const QString& oldAccnts, const QString& newAccnts, const QString& bill, const QString& group)
    {
        QString answer;
        PosMasterFacade::updateMasterByLink(oldAccnts, newAccnts, bill, group,
                                                     [&](rt::ResultEvent& e) { answer = text(e.result()); });
        settle();
        return answer;
    }
};

TEST_F(MovedBillLines, ASentLineOfAMovedAndLinkedBillOffersTheButtonsOfASentDish)
{
    const QString bill = "P2612270001";   // A02
    ASSERT_EQ(changeTable(bill, "A02", "A03"), "换桌成功: A02 -> A03");
    ASSERT_EQ(link("", "P2612270002,", bill, ""), "联单成功");   // A05 joins
    EXPECT_EQ(db("SELECT tableno, IFNULL(pcrec, '') FROM pos_master WHERE accnt = ?", {rt::Value(bill)}),
              (std::vector<QStringList>{{"A03", bill}}));

    m_view = open(bill, "A03", "100");
    ASSERT_TRUE(m_view);
    menu(m_view);
    const QStringList sentDish{"折扣", "收服务费", "免服务费", "退菜", "赠送", "转菜", "厨房消息", "加菜", "冲销菜品", "复制"};
    for (int id : {9101, 9102}) {
        auto* p = tapLine(id);
        ASSERT_TRUE(p) << id;
        EXPECT_TRUE(p->isPopUp()) << id;
        EXPECT_EQ(shownButtons(), sentDish) << id;
    }
    EXPECT_FALSE(ui->savePng("moved_linked_bill_line_panel").isEmpty());
}

} // namespace
