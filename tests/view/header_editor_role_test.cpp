// The bill header editor under role discounts: a rate beyond the operator's
// role goes to a supervisor, and the editor finishes its save only when the
// supervisor's check has been approved by the server.
#include "HeaderEditorFixture.h"

#include "component/TitleTextInput.h"
#include "view/dialogs/FunctionPasswordView.h"

namespace {

using namespace headereditor;
using views::FunctionPasswordView;

class BillHeaderRole : public BillHeaderFixture {
protected:
    void SetUp() override
    {
        BillHeaderFixture::SetUp();
        if (HasFatalFailure())
            return;
        ScreenRegistry::addPopUp<FunctionPasswordView>(QStringLiteral("FunctionPasswordView"));
        StaticVar::roleDiscounts = QStringLiteral("T");
        auto role = std::make_shared<model::PosRoleDiscounts>();
        role->setFullDsc("0.7");
        role->setMode("M2");
        StaticVar::posRoleDiscounts = role;
    }
    void typeRow(widgets::TitleTextInput* row, const QString& typed)
    {
        ASSERT_TRUE(row && row->textinput);
        row->textinput->setText(QString());
        ui->stepFrame();
        ASSERT_TRUE(ui->click(row->textinput.get()));
        ui->stepFrame();
        ui->type(typed);
        ui->stepFrame();
    }
};

// A rate below the role's floor: the supervisor dialog is asked with the bill
// header kind and the typed rate; once the server approves, the guests' lines
// follow the typed count, the order screen reloads and the editor closes.
TEST_F(BillHeaderRole, ARateBeyondTheRoleIsApprovedByASupervisorThenTheSaveFinishes)
{
    addBill({});
    addSentLine(kAccnt, {{"code", "CWF"}, {"descript", "茶位费"}, {"price", "5"}, {"number", "4"}, {"amount", "20"}});
    addSentLine(kAccnt, {{"code", "0101"}, {"price", "38"}, {"number", "1"}, {"amount", "38"}});
    setOption("gsts_changed_cwf", "T");
    auto* e = openEditor();
    ASSERT_TRUE(e);
    server->clearRecords();
    retype(e->input("人数:"), "6");
    retype(e->input("折扣:"), "0.5");
    leaveField(e);
    press(e->button("保存"));

    auto d = popUp<FunctionPasswordView>();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->isPopUp());
    EXPECT_EQ(d->checkFlag, "1");
    EXPECT_EQ(d->dsc, "0.5");
    EXPECT_FALSE(ui->savePng("lineops2_header_role_check").isEmpty());
    // nothing of the save is sent while the supervisor is asked
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());
    EXPECT_TRUE(server->callsTo("updateCode").isEmpty());
    EXPECT_TRUE(order->headerEditorOpen());

    // the supervisor identifies with the password; the server approves
    const int reloads = int(server->callsTo("updateGetPosMasterDtoForCo").size());
    typeRow(d->codeRow(), "BOSS");
    typeRow(d->passwordRow(), "Boss#2026");
    ASSERT_TRUE(ui->click(d->okButton()));
    settle();
    const auto checks = server->callsTo("updatePosMasterByPosRole");
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(text(checks[0].arg(2)), "10");
    EXPECT_EQ(text(checks[0].arg(4)), "0.5");
    EXPECT_EQ(text(checks[0].arg(0).get("accnt")), kAccnt);
    EXPECT_TRUE(ui->boxes().empty()) << boxesText();
    EXPECT_FALSE(d->isPopUp());

    // the per-person statements went after the approval, and only then
    EXPECT_EQ(server->callsTo("updateDataBySql").size(), 2);
    EXPECT_EQ(db("SELECT code, printf('%d', number) FROM pos_detail WHERE accnt = ? ORDER BY id", {rt::Value(kAccnt)}),
              (Rows{{"CWF", "6"}, {"0101", "1"}}));
    // the server stores the rate under the supervisor's name and role mode
    EXPECT_EQ(bill("printf('%.2f', dsc), mode, reason"), (Rows{{"0.50", "M02", "BOSS"}}));
    // the order screen reloads the bill ("masterChanged") and the editor closes
    EXPECT_GT(int(server->callsTo("updateGetPosMasterDtoForCo").size()), reloads);
    ui->advance(600);
    settle();
    EXPECT_FALSE(order->headerEditorOpen());
}

} // namespace
