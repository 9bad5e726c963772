// The page "类别菜本设置": the menu books of an outlet per bill category,
// replaced by "保存" and removed by "删除".
#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "component/CusDropDownList2.h"
#include "view/settingview/PrinterColumnsRenderer.h"
#include "view/settingview/SettingViewPccodeNoteType.h"

namespace {

// Exercises the assignment page through its two lists and two pickers, and compares the lists and
// the table pos_pccode_note_type after each step. Saving takes an outlet from the outlet list plus
// a category and books from the pickers; deleting takes the outlet from the same list but its
// category from the chosen assignment row.
class SettingsNoteType : public SettingsFixture {
protected:
    views::SettingViewPccodeNoteType* open()
    {
        auto* p = openPage<views::SettingViewPccodeNoteType>("类别菜本设置");
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    // Reads what the list displays from the renderers in use. Renderers of another type or without
    // data are skipped, so an unfilled one does not count as a row.
    std::vector<QStringList> rows(ruvo::PageList* list)
    {
        std::vector<QStringList> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::PrinterColumnsRenderer*>(c.get()); r && !r->data().isNullOrUndefined())
                out.push_back(r->texts());
        return out;
    }
    // Compares the full texts, including the leading position of an assignment row, so a row must
    // be named as it is numbered at that moment. FAIL() leaves this method but not the calling
    // test.
    void clickRow(ruvo::PageList* list, const QStringList& texts)
    {
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::PrinterColumnsRenderer*>(c.get()); r && r->texts() == texts) {
                // Returns right after the press, because the press may change the renderers that
                // the loop is walking over.
                pressButton(c.get());
                return;
            }
        FAIL() << "no row " << texts.join(' ').toStdString();
    }
    // The pickers' choices as "确定" in their pop-ups leaves them.
    void pick(widgets::CusDropDownList2* picker, const std::vector<int>& positions)
    {
        // Both the set and the single index are set: {1, 0} gives the single index 1, and an empty
        // set gives -1.
        picker->setSelectedIndices(std::make_shared<std::vector<int>>(positions));
        picker->setSelectedIndex(positions.empty() ? -1 : positions.front());
        settle();
    }
    // Sorted by outlet, category and book, so the result does not depend on the order in which the
    // rows were inserted.
    std::vector<QStringList> stored()
    {
        return db("SELECT pccode, master_type, note_code, group_code, code_type, is_group, is_halt, list_order "
                  "FROM pos_pccode_note_type ORDER BY pccode, master_type, note_code");
    }
    // picker positions: categories BQ 0, DR 1, TC 2; books ZC 0, JS 1
};

TEST_F(SettingsNoteType, ListsTheAssignmentsAndEveryOutlet)
{
    // Both inserts come before open(), so that the page's first load already finds them.
    server->db().exec("INSERT INTO pos_pccode (id, hotel_group_id, hotel_id, code, descript, exp3) VALUES (39, 1, 11, '300', '宴会厅', 'LOCAL02')");
    // No outlet 999 exists, so this assignment must still be listed, with an empty outlet name.
    server->db().exec("INSERT INTO pos_pccode_note_type (hotel_group_id, hotel_id, pccode, master_type, note_code) VALUES (1, 11, '999', 'TC', 'ZC')");
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(rows(p->assignmentList()), (std::vector<QStringList>{{"0", "", "套餐", "中餐菜谱"},
                                                                   {"1", "中餐厅", "宴会", "酒水单"},
                                                                   {"2", "中餐厅", "宴会", "中餐菜谱"},
                                                                   {"3", "中餐厅", "酒会", "酒水单"}}));
    EXPECT_EQ(rows(p->outletList()), (std::vector<QStringList>{{"100 /名称:中餐厅"}, {"200 /名称:大堂吧"}, {"300 /名称:宴会厅"}}));
    const auto pickers = server->statements().filter("FROM code_base WHERE");
    EXPECT_TRUE(pickers.contains("SELECT code,descript FROM code_base WHERE hotel_group_id = 1 AND hotel_id = 11 AND parent_code = 'pos_menu_type1'"));
    EXPECT_TRUE(pickers.contains("SELECT code,descript FROM code_base WHERE hotel_group_id = 1 AND hotel_id = 11 AND parent_code = 'pos_note'"));
    // The search narrows the outlet list by name, and an empty search brings all three outlets
    // back.
    p->doSearch("宴会");
    settle();
    EXPECT_EQ(rows(p->outletList()), (std::vector<QStringList>{{"300 /名称:宴会厅"}}));
    p->doSearch("");
    settle();
    EXPECT_EQ(rows(p->outletList()).size(), 3u);
    EXPECT_FALSE(ui->savePng("settings_note_types").isEmpty());
}

// The first three presses each lack one more choice than allowed, which fixes the order of the
// checks: outlet, category, book.
TEST_F(SettingsNoteType, SaveReplacesTheBooksOfOneOutletAndCategory)
{
    auto* p = open();
    ASSERT_TRUE(p);
    pressButton(p->saveButton());
    EXPECT_EQ(boxes(), onlyBox("请选择营业点!", "提示"));
    close();
    clickRow(p->outletList(), {"200 /名称:大堂吧"});
    pressButton(p->saveButton());
    EXPECT_EQ(boxes(), onlyBox("请选择餐单类别!", "提示"));
    close();
    pick(p->categoryPicker(), {2});
    pressButton(p->saveButton());
    EXPECT_EQ(boxes(), onlyBox("请选择有效的菜本!", "提示"));
    close();
    // Positions 1 and 0 are JS and ZC, so one save writes two rows for outlet 200 and category TC.
    pick(p->bookPicker(), {1, 0});
    pressButton(p->saveButton());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(stored(), (std::vector<QStringList>{{"100", "BQ", "JS", "", "", "", "F", ""},
                                                   {"100", "BQ", "ZC", "", "", "", "F", ""},
                                                   {"100", "DR", "JS", "", "", "", "F", ""},
                                                   {"200", "TC", "JS", "1", "1", "F", "F", "0"},
                                                   {"200", "TC", "ZC", "1", "1", "F", "F", "0"}}));
    // the delete went first, the save after its answer
    const auto& calls = server->calls();
    int del = -1, ins = -1;
    for (int i = 0; i < calls.size(); ++i) {
        if (calls[i].operation == "updateDataBySql") del = i;
        if (calls[i].operation == "saveCodeCollection") ins = i;
    }
    EXPECT_LT(del, ins);
    // The condition names outlet and category as well as the hotel, which is why the three rows of
    // outlet 100 survive.
    EXPECT_EQ(calls[del].arg(0).toString(),
              "DELETE FROM pos_pccode_note_type WHERE hotel_group_id = 1 AND hotel_id = 11 AND pccode = '200' AND master_type = 'TC'");
    // A successful save clears the choices, so the second save below has to choose outlet,
    // category and book again.
    EXPECT_FALSE(p->chosenOutlet());
    EXPECT_TRUE(p->bookPicker()->selectedItems().empty());
    // again with one book: only that one stays for 200 / TC
    clickRow(p->outletList(), {"200 /名称:大堂吧"});
    pick(p->categoryPicker(), {2});
    pick(p->bookPicker(), {1});
    pressButton(p->saveButton());
    // Five rows, less the two old ones of 200 / TC, plus the one new: four. The new row sorts
    // behind the three of outlet 100, at index 3.
    EXPECT_EQ(stored().size(), 4u);
    EXPECT_EQ(stored()[3], (QStringList{"200", "TC", "JS", "1", "1", "F", "F", "0"}));
}

// A failed delete stops the save: the new rows are not added to the old ones.
TEST_F(SettingsNoteType, AFailedDeleteStopsTheSave)
{
    auto* p = open();
    ASSERT_TRUE(p);
    clickRow(p->outletList(), {"100 /名称:中餐厅"});
    pick(p->categoryPicker(), {0});
    pick(p->bookPicker(), {1});
    // Outlet 100 already has JS and ZC under BQ. Were the save sent in spite of the failed delete,
    // JS would be added to rows that are still there.
    server->scriptFault("updateDataBySql", "Server.Processing", "数据库忙");
    pressButton(p->saveButton());
    ui->answerAll("确定");
    settle();
    EXPECT_TRUE(server->callsTo("saveCodeCollection").isEmpty());
    EXPECT_EQ(stored().size(), 3u);
    // the choices stay; a retry works
    ASSERT_TRUE(p->chosenOutlet());
    // The retry runs without the fault: its delete removes JS and ZC, and the save puts back JS
    // alone.
    pressButton(p->saveButton());
    EXPECT_EQ(db("SELECT note_code FROM pos_pccode_note_type WHERE pccode = '100' AND master_type = 'BQ'"),
              (std::vector<QStringList>{{"JS"}}));
}

// "删除": an outlet's assignments, or only those of the chosen row's
// category; the chosen row stays with its record through the reload.
TEST_F(SettingsNoteType, DeleteRemovesByOutletAndTheChosenRowsCategory)
{
    // Gives outlet 200 one row in each of two categories, so that a delete by category can be told
    // from one by outlet.
    server->db().exec("INSERT INTO pos_pccode_note_type (hotel_group_id, hotel_id, pccode, master_type, note_code) VALUES (1, 11, '200', 'BQ', 'ZC')");
    server->db().exec("INSERT INTO pos_pccode_note_type (hotel_group_id, hotel_id, pccode, master_type, note_code) VALUES (1, 11, '200', 'DR', 'ZC')");
    auto* p = open();
    ASSERT_TRUE(p);
    pressButton(p->deleteButton());
    EXPECT_EQ(boxes(), onlyBox("请选择需要删除的营业点配置!", "提示"));
    close();
    EXPECT_EQ(rows(p->assignmentList()), (std::vector<QStringList>{{"0", "中餐厅", "宴会", "酒水单"},
                                                                   {"1", "中餐厅", "宴会", "中餐菜谱"},
                                                                   {"2", "中餐厅", "酒会", "酒水单"},
                                                                   {"3", "大堂吧", "宴会", "中餐菜谱"},
                                                                   {"4", "大堂吧", "酒会", "中餐菜谱"}}));
    // a row of category 酒会 of another outlet chosen: only 100's 酒会 rows go
    clickRow(p->assignmentList(), {"4", "大堂吧", "酒会", "中餐菜谱"});
    // The outlet comes from this click and the category from the chosen row, although that row
    // belongs to outlet 200. The delete therefore takes 100 / DR, and 200 / DR stays.
    clickRow(p->outletList(), {"100 /名称:中餐厅"});
    pressButton(p->deleteButton());
    EXPECT_EQ(db("SELECT pccode, master_type FROM pos_pccode_note_type ORDER BY id"),
              (std::vector<QStringList>{{"100", "BQ"}, {"100", "BQ"}, {"200", "BQ"}, {"200", "DR"}}));
    // the chosen row is the same record, now one position up
    ASSERT_TRUE(p->chosenRow());
    // The deleted row stood above the chosen one, so the selection moves from position 4 to 3 with
    // its record. Keeping the old position would point past the end of the four rows left.
    ASSERT_EQ(p->assignmentList()->selectedIndex(), 3);
    EXPECT_EQ(rows(p->assignmentList())[3], (QStringList{"3", "大堂吧", "酒会", "中餐菜谱"}));
    // so the next delete of 200 narrows to its category
    clickRow(p->outletList(), {"200 /名称:大堂吧"});
    // The category still comes from the chosen row, so 200 / DR goes, which is the chosen row
    // itself, and 200 / BQ stays.
    pressButton(p->deleteButton());
    EXPECT_EQ(db("SELECT pccode, master_type FROM pos_pccode_note_type ORDER BY id"),
              (std::vector<QStringList>{{"100", "BQ"}, {"100", "BQ"}, {"200", "BQ"}}));
    // the chosen row is gone: no choice; the next delete takes every row of the outlet
    EXPECT_FALSE(p->chosenRow());
    clickRow(p->outletList(), {"100 /名称:中餐厅"});
    // With no row chosen there is no category to narrow by: both BQ rows of outlet 100 go, and
    // outlet 200 keeps its own.
    pressButton(p->deleteButton());
    EXPECT_EQ(db("SELECT pccode, master_type FROM pos_pccode_note_type ORDER BY id"),
              (std::vector<QStringList>{{"200", "BQ"}}));
}

} // namespace
