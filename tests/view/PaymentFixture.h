#pragma once
// The checkout's payment side inside the real main window, logged in against
// the test POS server with the local cache downloaded (the seed's payment
// codes 9010 cash, 9020 cheque, 9110 bank card, 9120 terminal, 9210 wallet):
// a bill of its own (P2612276001 at table A02, one placed line of 88.50), the
// checkout's form navigator on the stage, and the fake local interface
// service as the bank-card terminal.

#include "OrderEntryFixture.h"
#include "interfaceservice/InterfaceService.h"

#include "entity/CodeTransaction.h"
#include "entity/PosAccount.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "posInterface/IntSocketUtil.h"
#include "runtime/core/Make.h"
#include "util/cache/PosIpUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/IModeView.h"

#include <map>

class PaymentFixture : public OrderEntryFixture {
protected:
    static inline const QString kBill = QStringLiteral("P2612276001");
    static inline const QString kLinked = QStringLiteral("P2612276002");

    void SetUp() override
    {
        OrderEntryFixture::SetUp();
        if (HasFatalFailure())
            return;
        // the business day as the workstation's calendar reads it
        UserManager::setBizDate(QDateTime(seedBizDate().date(), QTime(0, 0)));
        ASSERT_TRUE(terminal.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, terminal.hostText());
        addBill(kBill, "A02", "88.50");
        addBill(kLinked, "A03", "20.00");
        navigator = rt::make<views::CheckOutViewModeView>();
        navigator->setX(600);
        navigator->setY(60);
        navigator->setWidth(362);
        navigator->setHeight(360);
        ruvo::PopUpManager::addPopUp(navigator);
        ui->stepFrames(2);
    }
    void TearDown() override
    {
        if (navigator)
            ruvo::PopUpManager::removePopUp(navigator.get());
        navigator.reset();
        IntSocketUtil::reset();
        OrderEntryFixture::TearDown();
        terminal.close();
    }

    // A bill in the server's database with one placed line of that amount.
    void addBill(const QString& accnt, const QString& table, const QString& amount)
    {
        server->db().insertRow("pos_master", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                              {"accnt", rt::Value(accnt)}, {"tableno", rt::Value(table)},
                                              {"pccode", rt::Value(QString("100"))}, {"sta", rt::Value(QString("I"))},
                                              {"biz_date", rt::Value(seedBizDate())}});
        server->db().insertRow("pos_detail", {{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                              {"accnt", rt::Value(accnt)}, {"tableno", rt::Value(table)},
                                              {"code", rt::Value(QString("0201"))}, {"sort_code", rt::Value(QString("02"))},
                                              {"descript", rt::Value(QString("拍黄瓜"))}, {"number", rt::Value(QString("1"))},
                                              {"price", rt::Value(amount)}, {"amount", rt::Value(amount)},
                                              {"sta", rt::Value(QString("I"))}, {"orderno", rt::Value(QString("1"))}});
    }
    // A payment line of a bill; the columns given override the defaults.
    qint64 addPayment(const std::map<QString, QString>& columns)
    {
        std::map<QString, rt::Value> row{{"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)},
                                         {"accnt", rt::Value(kBill)},      {"paycode", rt::Value(QString("9020"))},
                                         {"descript", rt::Value(QString("支票"))}, {"credit", rt::Value(QString("10.00"))},
                                         {"sta", rt::Value(QString("I"))},
                                         {"sign", rt::Value(QString("00000000000000000000"))},
                                         {"create_user", rt::Value(QString("ADMIN"))},
                                         {"create_datetime", rt::Value(QDateTime(seedBizDate().date(), QTime(12, 30, 5)))}};
        for (const auto& [k, v] : columns)
            row[k] = k == "id" ? rt::Value(v.toLongLong()) : rt::Value(v);
        return server->db().insertRow("pos_account", row);
    }
    // The payment line as a load hands it to the screens.
    std::shared_ptr<model::PosAccount> line(qint64 id)
    {
        auto r = server->db().query("SELECT id, accnt, paycode, descript, credit, sta, sign, orderno, foliono, reason "
                                    "FROM pos_account WHERE id = ?", {rt::Value(id)});
        auto a = std::make_shared<model::PosAccount>();
        if (r.rows.empty())
            return a;
        const auto& c = r.rows[0];
        a->setId(text(c[0]));
        a->setAccnt(text(c[1]));
        a->setPaycode(text(c[2]));
        a->setDescript(text(c[3]));
        a->setCredit(text(c[4]));
        a->setSta(text(c[5]));
        a->setSign(text(c[6]));
        a->setOrderno(text(c[7]));
        a->setFoliono(text(c[8]));
        a->setReason(text(c[9]));
        return a;
    }
    QString staOf(qint64 id)
    {
        const auto r = db("SELECT sta FROM pos_account WHERE id = ?", {rt::Value(id)});
        return r.empty() ? QStringLiteral("(none)") : r[0][0];
    }
    static std::shared_ptr<model::CodeTransaction> code(const QString& c)
    {
        const auto found = PosIpUtil::getCodeTranSactionByCode(c);
        if (!found || found->length() == 0)
            return nullptr;
        return std::dynamic_pointer_cast<model::CodeTransaction>(found->at(0).asObject());
    }
    std::shared_ptr<model::PosMaster> header(const QString& accnt = kBill)
    {
        auto pm = std::make_shared<model::PosMaster>();
        pm->setHotelGroupId("1");
        pm->setHotelId("11");
        pm->setAccnt(accnt);
        pm->setTableno(accnt == kBill ? "A02" : "A03");
        pm->setPccode("100");
        pm->setSta("I");
        return pm;
    }

    // Shows the form class in the navigator and prepares it as the checkout
    // screen does: amount, accnts, accnt, tableNo, pm, ta; then listens to
    // its "checkOutEvent" (once per instance).
    template <class Form>
    Form* prepare(const QString& className, const QString& payCode, const QString& due = QStringLiteral("88.50"))
    {
        auto* shown = navigator->show(ScreenRegistry::find(className));
        auto* form = dynamic_cast<Form*>(shown);
        auto* fields = dynamic_cast<views::ICheckOutForm*>(shown);
        if (!form || !fields)
            return nullptr;
        fields->setAmount(due);
        fields->setAccnts(kBill + "," + kLinked);
        fields->setAccnt(kBill);
        fields->setTableNo("A02");
        fields->setPm(header());
        fields->setTa(code(payCode));
        if (!listened.count(shown)) {
            listened[shown] = true;
            shown->addEventListener("checkOutEvent", [this](rt::Event& e) {
                billNos << static_cast<model::CheckOutEvent&>(e).billNo;
            });
        }
        ui->stepFrames(2);
        return form;
    }
    // Replaces an input's text as the operator types it.
    void retype(widgets::CusTextInput* input, const QString& text)
    {
        input->setText(QString());
        ui->stepFrame();
        if (text.isEmpty())
            return;
        typeInto(input, text);
    }
    // "入账": the navigator's ok, then the remote work it started.
    void ok()
    {
        navigator->ok();
        settle();
    }
    // The payment lines the server kept for the bill: code, amount, reason,
    // reason text, card number, remark, partial flag.
    std::vector<QStringList> payments(const QString& accnt = kBill)
    {
        return db("SELECT paycode, credit, reason, info1, cardno, info2, flag, sta FROM pos_account WHERE accnt = ? "
                  "ORDER BY id", {rt::Value(accnt)});
    }

    fake::InterfaceService terminal;
    std::shared_ptr<views::CheckOutViewModeView> navigator;
    std::map<rt::DisplayObject*, bool> listened;
    QStringList billNos;
};
