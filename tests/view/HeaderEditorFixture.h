#pragma once
// The bill header editor slid in over the order screen on a bill of the test
// POS server, with the operator's inputs as the editor takes them.

#include "OrderFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/CusDropDownList2.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/DropDownListPanel2.h"
#include "component/YesButton.h"
#include "component/ButtonGroupWithMore.h"
#include "entity/CodeBase.h"
#include "entity/PosRoleDiscounts.h"
#include "posInterface/IntSocketUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "runtime/events/KeyboardEvent.h"
#include "renderer/ColumnCells.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/PageList.h"
#include "util/config/StaticVar.h"
#include "view/orderview/OrderViewTableInfoReasonView.h"
#include "view/orderview/OrderViewTableInfoView.h"
#include "view/tableopenview/PosReceiptEditView.h"
#include "view/tableopenview/PosReceiptListView.h"
#include "view/tableopenview/QueryView.h"
#include "view/tableopenview/RemarkTextView.h"

namespace headereditor {

using Rows = std::vector<QStringList>;
using views::OrderViewTableInfoView;
using views::PosReceiptEditView;
using views::PosReceiptListView;
using views::QueryView;
using views::RemarkTextView;

inline const QString kAccnt = QStringLiteral("P2612278501");

class BillHeaderFixture : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        for (const auto& [code, name] : {std::pair{"pos!posCashier!masterEdit", "修改主单"},
                                         std::pair{"pos!posCashier!pluAllDsc", "整单折扣"},
                                         std::pair{"pos!posCashier!revoke", "消单"}}) {
            define(code, QString::fromUtf8(name));
            grant("ADMIN", code);
        }
    }
    void TearDown() override
    {
        StaticVar::roleDiscounts = QStringLiteral("F");
        StaticVar::posRoleDiscounts.reset();
        OrderFixture::TearDown();
    }

    // A bill of the server with these columns over a plain open one on C02.
    void addBill(const std::map<QString, QString>& columns, const QString& accnt = kAccnt)
    {
        std::map<QString, rt::Value> row{{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                         {"accnt", rt::Value(accnt)},      {"tableno", rt::Value(QString("C02"))},
                                         {"pccode", rt::Value(QString("100"))}, {"sta", rt::Value(QString("I"))},
                                         {"shift", rt::Value(QString("1"))}, {"gsts", rt::Value(QString("4"))},
                                         {"biz_date", rt::Value(QString("2026-12-27 00:00:00"))}};
        for (const auto& [column, value] : columns)
            row[column] = rt::Value(value);
        server->db().insertRow("pos_master", row);
    }

    // The order screen on the bill, the editor slid in by a tap on the strip.
    OrderViewTableInfoView* openEditor(const QString& accnt = kAccnt)
    {
        order = open(accnt, "C02");
        if (!order)
            return nullptr;
        EXPECT_TRUE(ui->click(order->header()));
        ui->advance(600);
        settle();
        // the lists fill in the background, without the busy mask
        until([] { return false; }, 300);
        settle();
        EXPECT_TRUE(order->headerEditorOpen());
        return dynamic_cast<OrderViewTableInfoView*>(order->headerEditor());
    }
    void retype(widgets::CusTextInput* in, const QString& text)
    {
        ASSERT_TRUE(in);
        ASSERT_TRUE(ui->click(in));
        ui->stepFrame();
        in->setText(QString());
        ui->stepFrames(2);
        ui->type(text);
        ui->stepFrames(2);
    }
    void press(widgets::YesButton* b)
    {
        ASSERT_TRUE(b);
        ASSERT_TRUE(ui->click(b));
        ui->stepFrames(2);
        settle();
    }
    void clickCell(ruvo::PageList* list, int index)
    {
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == index) {
                ASSERT_TRUE(ui->click(cell));
                ui->stepFrames(2);
                return;
            }
        FAIL() << "no cell for position " << index;
    }
    // Chooses the entries of a picker by their descriptions and confirms.
    void choose(widgets::CusDropDownList2* list, const QStringList& labels)
    {
        ASSERT_TRUE(list);
        ASSERT_TRUE(ui->click(list));
        ui->stepFrames(2);
        auto* panel = list->panel();
        ASSERT_TRUE(panel && panel->isPopUp());
        for (const QString& l : labels) {
            int index = -1;
            const auto data = panel->list()->dataProvider();
            for (std::size_t i = 0; data && i < data->length(); ++i)
                if (text(data->at(i).get("descript")) == l)
                    index = int(i);
            ASSERT_GE(index, 0) << l.toStdString();
            clickCell(panel->list(), index);
        }
        ASSERT_TRUE(ui->click(panel->okButton()));
        ui->stepFrames(3);
    }
    // The shown texts of a paged list's rows (filler rows too).
    static Rows shownRows(ruvo::PageList* list)
    {
        Rows out;
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::ColumnRowRenderer*>(cell.get()); r && cell->visible())
                out.push_back(r->shownTexts());
        return out;
    }
    Rows bill(const QString& columns, const QString& accnt = kAccnt)
    {
        return db("SELECT " + columns + " FROM pos_master WHERE accnt = ?", {rt::Value(accnt)});
    }
    // A reason of a cancelled bill in the local cache, as a download leaves it.
    void cacheReason(const QString& code, const QString& descript)
    {
        model::CodeBase c;
        c.setId(QString::number(++next));
        c.setHotelGroupId("1");
        c.setHotelId("11");
        c.setParentCode("pos_del_reason");
        c.setCode(code);
        c.setDescript(descript);
        c.setIsHalt("F");
        EntityManager::getInstance().save(c);
    }
    // Clicks the toggle cell at that position.
    void toggle(ruvo::ButtonGroup* group, int index)
    {
        for (const auto& cell : *group->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == index) {
                ASSERT_TRUE(ui->click(cell));
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no toggle " << index;
    }
    template <class T> std::shared_ptr<T> popUp() const { return ui->find<T>(); }
    // A system option of catalog "pos" as the local cache holds it, the only one of its item.
    void setOption(const QString& item, const QString& value)
    {
        try {
            EntityManager::getInstance().sqlConnection().execute(
                "DELETE FROM SysOption WHERE catalog = 'pos' and item = ?", {item});
        } catch (const std::exception&) {
            // no option kept yet
        }
        option(item, value);
    }
    // Leaves the field typed last, and closes the warnings its leaving shows.
    void leaveField(OrderViewTableInfoView* e)
    {
        ui->answerAll("确定");
        ui->stepFrames(2);
        ASSERT_TRUE(ui->click(e->input("手机号:"))) << boxesText() << ui->savePng("debug_leave").toStdString();
        ui->stepFrames(2);
        ui->answerAll("确定");
        ui->stepFrames(2);
    }

    views::OrderView* order = nullptr;
};

} // namespace headereditor
