// The settings pages' sending actions under a server fault, a refused
// connection and a login marked invalid: no success of the page, no mask
// left on the screen, the page's state as its failure rules say, and a
// retry that works once the server answers again.
#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "component/CalculateView.h"
#include "component/CalculatorRenderer.h"
#include "component/ModeTitleTextInput.h"
#include "component/CusDropDownList2.h"
#include "component/LoadingView.h"
#include "component/TitleTextInput.h"
#include "ruvo/component/ButtonGroup.h"
#include "service/RemoteConn.h"
#include "util/config/StaticVar.h"
#include "view/settingview/PrinterColumnsRenderer.h"
#include "view/settingview/SettingViewFour.h"
#include "view/settingview/SettingViewOne.h"
#include "view/settingview/SettingViewOnePanel.h"
#include "view/settingview/SettingViewPassword.h"
#include "view/settingview/SettingViewPccodeNoteType.h"
#include "view/settingview/SettingViewThree.h"
#include "view/settingview/SettingViewWechatManage.h"
#include "view/settingview/SettingOneRenderer.h"

#include <optional>

namespace {

// The three differ in whether the call arrives: a Fault is a call the server takes and answers
// with an error, while Refused and SessionInvalid must leave the server's list of calls unchanged.
// run() counts 1 for the first and 0 for the other two.
enum class Failure { Fault, Refused, SessionInvalid };
const Failure kFailures[] = {Failure::Fault, Failure::Refused, Failure::SessionInvalid};
const char* nameOf(Failure f)
{
    return f == Failure::Fault ? "server fault" : f == Failure::Refused ? "refused connection" : "session invalid";
}

// One sending action of a page: made ready, sent, and what the page holds after.
struct Action {
    // The name goes into the trace together with the failure's name, so a failed check tells which
    // action and which of the three rounds it came from.
    const char* name;
    // For a single call this name both gets the scripted fault and is counted in the server's
    // calls. For a chain it is the second call, not the first.
    const char* operation;                 // the operation that fails
    // Runs once per failure, so three times in a test. It must put back the database rows that the
    // retry of the round before has changed, or failedState would meet the new values.
    std::function<void()> prepare;          // open the page, make the choices
    // Runs twice per round: after prepare, and again as the retry with no new prepare in between.
    // It must therefore work from the state that the failed attempt leaves on the page.
    std::function<void()> send;             // the press that sends
    // Called when the boxes of the failure have been answered and recover() has run, but before
    // the retry. A box that is still open here came up late.
    std::function<void()> failedState;      // the page and the server after a failure
    // Called while the boxes of the retry are still open, so it can check the success message.
    // run() answers them afterwards.
    std::function<void()> succeeded;        // the page and the server after the retry
    // For the second call of a chain: the failure strikes once this operation
    // of that destination has been answered (a server fault is scripted on
    // `operation` itself).
    const char* afterDestination = nullptr;
    // Null means a single call, and afterDestination is then not read. When it is set, the pair
    // must name a handler the server already has, because run() wraps that one.
    const char* after = nullptr;
};

class SettingsReliability : public SettingsFixture {
protected:
    // Brings the failure about for the calls that follow. The operation is read for a Fault alone,
    // which is why the wrapped handler in run() can pass an empty name for the other two.
    void fail(Failure f, const char* operation)
    {
        switch (f) {
        case Failure::Fault:
            server->scriptFault(operation, "Server.Processing", "数据库忙");
            break;
        case Failure::Refused:
            // A second server is started just to get a real endpoint and is stopped again, so
            // nothing listens there when the page connects. The channel set is cleared after the
            // endpoint has changed, here as in recover().
            gone = std::make_unique<fake::PosServer>();
            ASSERT_TRUE(gone->start());
            RemoteConn::endpoint = gone->endpoint();
            gone->stop();
            Service::clearChannelSet();
            break;
        case Failure::SessionInvalid:
            Service::session_invalid = true;
            break;
        }
    }
    // Undoes the refused connection and the invalid session alike, whichever was set, so run()
    // need not tell them apart. A scripted fault is not taken back here: the retry counts on it
    // being used up by the one failed call.
    void recover()
    {
        RemoteConn::endpoint = server->endpoint();
        Service::clearChannelSet();
        Service::session_invalid = false;
        gone.reset();
    }
    // There may be no mask object at all, which counts as no mask shown.
    bool maskShown() const
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    // Each round is prepare, failing send, checks, recover, failedState, retry, succeeded. Calls
    // add up over the rounds, so counts are compared with a number taken just before each send.
    // With an operation nothing else sends, the Fault round adds two calls (0 to 1, then 2) and
    // the other rounds one each, their retry: 3, then 4.
    void run(const Action& a)
    {
        // a failure that strikes once the first call of a chain is answered
        fake::PosServer::Handler original;
        if (a.after) {
            original = server->handler(a.afterDestination, a.after);
            // The wrapper below calls this handler for the answer, so an empty one has to stop the
            // run here.
            ASSERT_TRUE(original) << a.after;
            server->setHandler(a.afterDestination, a.after, [this, original](const fake::PosServer::Call& c) {
                // The first call is really carried out before the failure is set up, so its effect
                // on the database stands. The failure is in place before the answer goes back, so
                // the next call of the chain is the one that meets it.
                rt::Value answer = original(c);
                if (armed) {
                    const Failure f = *armed;
                    // Disarmed before the failure is set, so it strikes once and the first call of
                    // the retry passes through unharmed. The value is copied out beforehand
                    // because reset() empties it.
                    armed.reset();
                    fail(f, "");
                }
                return answer;
            });
        }
        for (Failure f : kFailures) {
            SCOPED_TRACE(std::string(a.name) + " / " + nameOf(f));
            a.prepare();
            const auto sentBefore = server->callsTo(a.operation).size();
            // Setting a refusal or an invalid session at once would stop the first call of a
            // chain, so these two wait in armed for its answer. A fault needs no waiting even in a
            // chain, since it is scripted on the second operation itself.
            if (a.after && f != Failure::Fault)
                armed = f;
            else
                fail(f, a.operation);
            a.send();
            // Waits for the count of calls to return to 0 as well as for the mask to go; looking
            // at the mask alone could end the wait while a call still runs.
            ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
            settle();
            EXPECT_FALSE(maskShown());
            // If armed still holds a value, the wrapped handler never ran and no failure was set.
            // Without this check the round would look like a refused call though none had been
            // tried.
            EXPECT_FALSE(armed) << "the first call of the chain was not sent";
            // the failed call reached the server at most once (not at all when refused or gated)
            const auto failedSends = server->callsTo(a.operation).size() - sentBefore;
            EXPECT_EQ(failedSends, f == Failure::Fault ? 1 : 0);
            // whatever the common routing shows, the page says no success
            for (const auto& b : boxes())
                EXPECT_FALSE(b.text.contains("成功") || b.text.contains("完成")) << b;
            // The boxes of the failure must be gone before the retry, or succeeded would find them
            // among its own when it expects exactly one box.
            ui->answerAll("确定");
            settle();
            recover();
            a.failedState();
            // Taken anew after the failed attempt, so that a Fault's one call is not counted as
            // the retry's.
            const auto retryBefore = server->callsTo(a.operation).size();
            a.send();
            ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000));
            EXPECT_FALSE(maskShown());
            a.succeeded();
            // the retry sent once
            EXPECT_EQ(server->callsTo(a.operation).size(), retryBefore + 1);
            ui->answerAll("确定");
            settle();
        }
        // Puts the server's own handler back, as the wrapper serves this run only.
        if (a.after)
            server->setHandler(a.afterDestination, a.after, original);
    }
    std::vector<QStringList> cells(ruvo::PageList* list, const QString& first)
    {
        std::vector<QStringList> out;
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::PrinterColumnsRenderer*>(c.get()); r && r->texts().value(0) == first)
                out.push_back(r->texts());
        return out;
    }
    // Presses the first tile of that name and stops there, because the page then has a chosen
    // tile. If one was chosen before, nothing is pressed, whichever it is, so a caller that needs
    // a certain dish checks its code afterwards.
    void chooseTile(views::SettingViewOne* p, const QString& name)
    {
        for (const auto& t : tiles<views::SettingOneRenderer>(p->grid()))
            if (t->name() == name && !p->chosen())
                pressButton(t.get());
        ASSERT_TRUE(p->chosen());
    }
    // A panel that exists but is not popped up counts as not shown, so both are asked.
    bool panelShown(views::SettingViewOne* p) { return p->panel() && p->panel()->isPopUp(); }
    // The stopped server whose endpoint stands in for a refused connection; held from fail() until
    // recover().
    std::unique_ptr<fake::PosServer> gone;
    // The failure waiting for the first call of a chain to be answered. run() sets it and the
    // wrapped handler empties it; with single calls it stays empty.
    std::optional<Failure> armed;
};

TEST_F(SettingsReliability, PasswordChange)
{
    views::SettingViewPassword* p = nullptr;
    // The two passwords move on after each successful retry: 123456 to pw-1, pw-1 to pw-1x, pw-1x
    // to pw-1xx. The new one must differ from the old each time, since the page refuses an
    // unchanged password without sending.
    QString next = "pw-1";
    QString current = "123456";
    run({"password", "updateUserPassword",
         [&] {
             p = openPage<views::SettingViewPassword>("密码修改");
             ASSERT_TRUE(p);
             p->oldInput()->setText(current);
             p->newInput()->setText(next);
             p->confirmInput()->setText(next);
         },
         [&] { pressButton(p->okButton()); },
         [&] {
             EXPECT_EQ(db("SELECT password FROM user WHERE id = 1001")[0][0], current);
             EXPECT_EQ(p->newInput()->text(), next);
         },
         [&] {
             EXPECT_EQ(boxes(), onlyBox("密码修改成功", "密码修改"));
             EXPECT_EQ(db("SELECT password FROM user WHERE id = 1001")[0][0], next);
             current = next;
             next += "x";
         }});
}

TEST_F(SettingsReliability, ScanOrderingAddress)
{
    views::SettingViewWechatManage* p = nullptr;
    run({"scan ordering", "updatePosWecheatUrl",
         [&] {
             p = openPage<views::SettingViewWechatManage>("扫码点菜配置");
             ASSERT_TRUE(p);
             // The retry of the round before has written this row, and failedState expects the
             // table to be empty.
             server->db().exec("DELETE FROM pos_wechat_url");
             pressButton(p->editButton());
             p->addressInput()->setText("58.33.12.7");
             p->portInput()->setText("8090");
             settle();
         },
         [&] {
             // After prepare the page is already being edited, but a failure locks the fields
             // while keeping their text. The retry therefore has to press the edit button first,
             // and the typed address need not be entered again.
             if (testsupport::UiDriver::isShown(p->editButton()))
                 pressButton(p->editButton());
             pressButton(p->saveButton());
         },
         [&] {
             EXPECT_TRUE(db("SELECT id FROM pos_wechat_url").empty());
             EXPECT_FALSE(p->addressInput()->editable());
             EXPECT_EQ(p->addressInput()->text(), "58.33.12.7");
         },
         [&] { EXPECT_EQ(db("SELECT server_ip, port FROM pos_wechat_url"), (std::vector<QStringList>{{"58.33.12.7", "8090"}})); }});
}

TEST_F(SettingsReliability, ServiceSettingsPropertiesSave)
{
    views::SettingViewFour* p = nullptr;
    run({"service properties", "saveSyncProperties",
         [&] {
             StaticVar::isCloud = false;
             p = openPage<views::SettingViewFour>("服务设置");
             ASSERT_TRUE(p);
             settle();
             // The edit button is pressed only if it is shown, so a page that is already in
             // editing is left as it is.
             if (testsupport::UiDriver::isShown(p->propertiesEditButton()))
                 pressButton(p->propertiesEditButton());
             p->cloudInput()->setText("new.cn:81");
             settle();
         },
         [&] {
             pressButton(p->propertiesSaveButton());
             // The save button alone does not finish the action: the question has to be answered
             // with 确定, in the failing attempt and in the retry alike.
             ASSERT_TRUE(boxShown("是否确定修改参数配置文件？")) << boxesText();
             ASSERT_TRUE(ui->answer("确定"));
             settle();
         },
         [&] {
             EXPECT_EQ(db("SELECT properties FROM pos_sync_properties")[0][0], "cloud.zarvelle.com:8080,1,11");
             EXPECT_TRUE(p->cloudInput()->editable());
             EXPECT_EQ(p->cloudInput()->text(), "new.cn:81");
         },
         [&] {
             EXPECT_TRUE(boxShown("修改完成!")) << boxesText();
             // Only the first part of the stored text comes from the changed field; the 1 and 11
             // behind it must survive the save.
             EXPECT_EQ(db("SELECT properties FROM pos_sync_properties")[0][0], "new.cn:81,1,11");
             // Restores the text that failedState of the next round compares with.
             server->db().exec("UPDATE pos_sync_properties SET properties = 'cloud.zarvelle.com:8080,1,11'");
         }});
}

TEST_F(SettingsReliability, SoldOutLift)
{
    server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, 'WS01', '100,200')");
    views::SettingViewOne* p = nullptr;
    run({"sold-out lift", "updateDataBySql",
         [&] {
             p = openPage<views::SettingViewOne>("沽清设置");
             ASSERT_TRUE(p);
             settle();
             // Adds the limit only when there is none, so the dish never gets a second row. The
             // first round needs it, and so does each later one, because the retry before it has
             // lifted the limit.
             server->db().exec("INSERT INTO pos_access (hotel_group_id, hotel_id, plu_code, plu_unit, number) "
                               "SELECT 1, 11, '0103', '份', '3' WHERE NOT EXISTS (SELECT 1 FROM pos_access WHERE plu_code = '0103')");
             // The row went in behind the page's back after it was opened, so the page is loaded
             // again before the dish is chosen.
             p->initPage();
             settle();
             for (const auto& t : tiles<views::SettingOneRenderer>(p->grid()))
                 if (t->name() == "麻婆豆腐" && !p->chosen())
                     pressButton(t.get());
             ASSERT_TRUE(p->chosen());
         },
         [&] {
             // The entries are found by the label in their data, and the search ends at the first
             // match so that one press is made.
             for (const auto& c : ui->findAll<ruvo::UIComponent>(p->actions()))
                 if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get()); r && r->data().get("label").toString() == "取消沽清") {
                     pressButton(c.get());
                     return;
                 }
         },
         [&] {
             EXPECT_EQ(db("SELECT COUNT(*) FROM pos_access WHERE plu_code = '0103'")[0][0], "1");
             ASSERT_TRUE(p->chosen());
             EXPECT_EQ(p->chosen()->get("code").toString(), "0103");
         },
         [&] {
             EXPECT_TRUE(boxShown("取消沽清成功！")) << boxesText();
             EXPECT_EQ(db("SELECT COUNT(*) FROM pos_access WHERE plu_code = '0103'")[0][0], "0");
         }});
}

TEST_F(SettingsReliability, StationSave)
{
    server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, 'WS01', '100')");
    server->db().exec("INSERT INTO work_station (id, hotel_group_id, hotel_id, code, descript) VALUES (509, 1, 11, 'WS01', '前台一号')");
    views::SettingViewThree* p = nullptr;
    run({"station save", "updateDataBySql",
         [&] {
             p = openPage<views::SettingViewThree>("站点管理");
             ASSERT_TRUE(p);
             settle();
             // The last retry saved 100,200. Back at 100, the click on outlet 200 is again an
             // addition, and an unsaved change can be told from a saved one.
             server->db().exec("UPDATE pos_station SET pccodes = '100' WHERE code = 'WS01'");
             p->initPage();
             settle();
             clickColumnRow(p->workstationList(), "WS01 /名称:前台一号");
             clickColumnRow(p->outletList(), "200 /名称:大堂吧");
         },
         [&] { pressButton(p->saveButton()); },
         [&] {
             EXPECT_EQ(db("SELECT pccodes FROM pos_station WHERE code = 'WS01'")[0][0], "100");
             ASSERT_TRUE(p->chosenWorkstation());
             // The page keeps the choice 100,200 while the database still holds 100, so the retry
             // is just another press of the save button.
             EXPECT_EQ(p->selectedOutlets(), (QStringList{"100", "200"}));
         },
         [&] { EXPECT_EQ(db("SELECT pccodes FROM pos_station WHERE code = 'WS01'")[0][0], "100,200"); }});
}

TEST_F(SettingsReliability, MenuBookSave)
{
    views::SettingViewPccodeNoteType* p = nullptr;
    // Here the first of the two calls of a save fails, the delete. The failure of the second,
    // which adds the rows, has its own test further down.
    run({"menu book save", "updateDataBySql",
         [&] {
             p = openPage<views::SettingViewPccodeNoteType>("类别菜本设置");
             ASSERT_TRUE(p);
             settle();
             server->db().exec("DELETE FROM pos_pccode_note_type WHERE pccode = '200'");
             clickColumnRow(p->outletList(), "200 /名称:大堂吧");
             // Entry 2 of the categories and entry 0 of the books are the ones that end up as TC
             // and ZC in the saved row.
             p->categoryPicker()->setSelectedIndex(2);
             p->bookPicker()->setSelectedIndices(std::make_shared<std::vector<int>>(std::vector<int>{0}));
             p->bookPicker()->setSelectedIndex(0);
             settle();
         },
         [&] { pressButton(p->saveButton()); },
         [&] {
             EXPECT_TRUE(db("SELECT id FROM pos_pccode_note_type WHERE pccode = '200'").empty());
             EXPECT_TRUE(p->chosenOutlet());
         },
         [&] { EXPECT_EQ(db("SELECT master_type, note_code FROM pos_pccode_note_type WHERE pccode = '200'"),
                         (std::vector<QStringList>{{"TC", "ZC"}})); }});
}

// 沽清: the quantity pop-up's OK sends the limit; after a failure the pop-up
// stays with its quantity, and its OK sends again.
TEST_F(SettingsReliability, SoldOutPut)
{
    server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, 'WS01', '100,200')");
    views::SettingViewOne* p = nullptr;
    run({"sold-out put", "saveAccess",
         [&] {
             // The retry stores a limit of 5 for this dish, so it is removed before the page is
             // loaded, and the next round again starts from a dish without one.
             server->db().exec("DELETE FROM pos_access WHERE plu_code = '0103'");
             p = openPage<views::SettingViewOne>("沽清设置");
             ASSERT_TRUE(p);
             settle();
             p->initPage();
             settle();
             chooseTile(p, "麻婆豆腐");
             EXPECT_EQ(p->chosen()->get("code").toString(), "0103");
             clickAction(p, "沽清");
             ASSERT_TRUE(panelShown(p));
             soldOutKey(p, "5");
             ASSERT_EQ(p->panel()->quantityInput()->text(), "5");
         },
         [&] { soldOutKey(p, "OK"); },
         [&] {
             EXPECT_TRUE(db("SELECT id FROM pos_access WHERE plu_code = '0103'").empty());
             // The pop-up must still be there with its 5, because the retry presses nothing but
             // OK; a closed pop-up would leave it nothing to send.
             ASSERT_TRUE(panelShown(p));
             EXPECT_EQ(p->panel()->quantityInput()->text(), "5");
         },
         [&] {
             EXPECT_FALSE(panelShown(p));
             EXPECT_EQ(db("SELECT plu_unit, number FROM pos_access WHERE plu_code = '0103'"),
                       (std::vector<QStringList>{{"份", "5"}}));
         }});
}

// 微信菜项重建: the page says nothing of a rebuild that did not happen.
TEST_F(SettingsReliability, SoldOutCacheRebuild)
{
    server->db().exec("INSERT INTO pos_station (hotel_group_id, hotel_id, code, pccodes) VALUES (1, 11, 'WS01', '100,200')");
    views::SettingViewOne* p = nullptr;
    // Used for the failing press and for the retry. A missing entry is reported at once instead of
    // showing up later as a wrong count of calls.
    const auto clickRebuild = [&] {
        for (const auto& c : ui->findAll<ruvo::UIComponent>(p->filters()))
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get()); r && r->data().get("label").toString() == "微信菜项重建") {
                pressButton(c.get());
                return;
            }
        FAIL() << "no rebuild entry";
    };
    // The retry ends in a message that no interface address was found, not in a success. That box
    // still proves the server's answer reached the page, while after a failure no box of the page
    // may appear.
    run({"sold-out cache rebuild", "wchatPluAllSync",
         [&] {
             p = openPage<views::SettingViewOne>("沽清设置");
             ASSERT_TRUE(p);
             settle();
         },
         clickRebuild,
         [&] { EXPECT_TRUE(boxes().empty()) << boxesText(); },
         [&] { EXPECT_EQ(boxes(), onlyBox("未获取到微信接口地址！", "提示")); }});
}

// 保存 of the menu books, its second call failing: the delete went, nothing
// was added; the choices stay and 保存 again writes the rows.
TEST_F(SettingsReliability, MenuBookSaveSecondCall)
{
    views::SettingViewPccodeNoteType* p = nullptr;
    Action a{"menu book save, the rows' call", "saveCodeCollection",
             [&] {
                 server->db().exec("DELETE FROM pos_pccode_note_type WHERE pccode = '200'");
                 // An old row with book JS makes the delete visible: after the failure no row is
                 // left, so the first call did its work. After the retry the book is ZC, which
                 // cannot be mistaken for the old row.
                 server->db().exec("INSERT INTO pos_pccode_note_type (hotel_group_id, hotel_id, pccode, master_type, note_code) "
                                   "VALUES (1, 11, '200', 'TC', 'JS')");
                 p = openPage<views::SettingViewPccodeNoteType>("类别菜本设置");
                 ASSERT_TRUE(p);
                 settle();
                 clickColumnRow(p->outletList(), "200 /名称:大堂吧");
                 p->categoryPicker()->setSelectedIndex(2);
                 p->bookPicker()->setSelectedIndices(std::make_shared<std::vector<int>>(std::vector<int>{0}));
                 p->bookPicker()->setSelectedIndex(0);
                 settle();
             },
             [&] { pressButton(p->saveButton()); },
             [&] {
                 EXPECT_TRUE(db("SELECT id FROM pos_pccode_note_type WHERE pccode = '200'").empty());
                 EXPECT_TRUE(p->chosenOutlet());
             },
             [&] {
                 EXPECT_EQ(db("SELECT master_type, note_code FROM pos_pccode_note_type WHERE pccode = '200'"),
                           (std::vector<QStringList>{{"TC", "ZC"}}));
                 EXPECT_FALSE(p->chosenOutlet());
             }};
    // With these two set, a refusal or an invalid session strikes between the delete and the
    // adding of the rows. The retry sends both calls again, and its delete then finds no rows for
    // this outlet.
    a.afterDestination = "posSystemFacade";
    a.after = "updateDataBySql";
    run(a);
}

// 删除 of an outlet's menu books: after a failure the rows and the chosen
// outlet stay.
TEST_F(SettingsReliability, MenuBookDelete)
{
    views::SettingViewPccodeNoteType* p = nullptr;
    run({"menu book delete", "updateDataBySql",
         [&] {
             // Deleting before inserting gives each round exactly one row, whether or not the
             // round before has left any.
             server->db().exec("DELETE FROM pos_pccode_note_type WHERE pccode = '200'");
             server->db().exec("INSERT INTO pos_pccode_note_type (hotel_group_id, hotel_id, pccode, master_type, note_code) "
                               "VALUES (1, 11, '200', 'BQ', 'ZC')");
             p = openPage<views::SettingViewPccodeNoteType>("类别菜本设置");
             ASSERT_TRUE(p);
             settle();
             clickColumnRow(p->outletList(), "200 /名称:大堂吧");
         },
         [&] { pressButton(p->deleteButton()); },
         [&] {
             EXPECT_EQ(db("SELECT master_type FROM pos_pccode_note_type WHERE pccode = '200'"),
                       (std::vector<QStringList>{{"BQ"}}));
             EXPECT_TRUE(p->chosenOutlet());
         },
         [&] {
             EXPECT_TRUE(db("SELECT id FROM pos_pccode_note_type WHERE pccode = '200'").empty());
             // A successful delete also clears the chosen outlet, so prepare has to click it again
             // in the next round; after a failure it stays chosen and the retry can press delete
             // directly.
             EXPECT_FALSE(p->chosenOutlet());
         }});
}

} // namespace
