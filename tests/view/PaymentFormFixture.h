#pragma once
// A payment form in the checkout screen's form navigator, on the stage of
// the real main window over the home frame, logged in against the test POS
// server, with the fake local interface service as the bank-card terminal.
// The form is prepared as the checkout screen prepares a plain form (amount,
// accnts, accnt, tableNo, pm, ta) and "入账" is the navigator's ok().

#include "support/AppFixture.h"

#include "interfaceservice/InterfaceService.h"

#include "component/CusPanel.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "entity/SysOption.h"
#include "event/CheckOutEvent.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "runtime/events/InputSwitch.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/LoginView.h"
#include "util/cache/EntityManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/IModeView.h"

class PaymentFormFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        ASSERT_TRUE(answered("getTableMap", 1));
        settle();
        host = rt::make<widgets::CusPanel>();
        host->setTitle(QStringLiteral("结账"));
        host->setWidth(440);
        host->setHeight(560);
        nav = rt::make<views::CheckOutViewModeView>();
        nav->setWidth(420);
        nav->setHeight(500);
        host->addChild(nav);
        ruvo::PopUpManager::addPopUp(host, frame);
        ruvo::PopUpManager::centerPopUp(host);
        ui->stepFrames(2);
    }
    void TearDown() override
    {
        PosMisService::reset();
        StaticVar::socket303 = false;
        rt::InputSwitch::setEnabled(true);
        nav.reset();
        host.reset();
        frame = nullptr;
        AppFixture::TearDown();
        service.close();
    }

    // A system option in the local copy, as a login's cache load leaves it.
    static void setOption(const QString& id, const QString& catalog, const QString& item, const QString& value)
    {
        auto option = std::make_shared<model::SysOption>();
        option->setId(id);
        option->setHotelGroupId("1");
        option->setHotelId("11");
        option->setCatalog(catalog);
        option->setItem(item);
        option->setSetValue(value);
        option->set("isHalt", rt::Value("F"));
        EntityManager::getInstance().save(*option);
    }

    static std::shared_ptr<model::CodeTransaction> code(const QString& code, const QString& descript,
                                                       const QString& extraCategroy2 = {})
    {
        auto ta = std::make_shared<model::CodeTransaction>();
        ta->setCode(code);
        ta->setDescript(descript);
        ta->setExtraCategroy2(extraCategroy2);
        return ta;
    }
    // The header of a seed bill as the checkout screen's last load holds it.
    static std::shared_ptr<model::PosMaster> bill(const QString& accnt, const QString& tableNo,
                                                  const QString& sta = QStringLiteral("I"))
    {
        auto pm = std::make_shared<model::PosMaster>();
        pm->setHotelGroupId("1");
        pm->setHotelId("11");
        pm->setAccnt(accnt);
        pm->setTableno(tableNo);
        pm->setSta(sta);
        return pm;
    }

    // Shows the form class and sets the six fields in the checkout screen's order.
    template <class Form>
    Form* prepare(const QString& amount, const std::shared_ptr<model::PosMaster>& pm,
                  const std::shared_ptr<model::CodeTransaction>& ta)
    {
        auto* form = dynamic_cast<Form*>(nav->show(ruvo::ComponentClass::of<Form>()));
        if (!form)
            return nullptr;
        form->setAmount(amount);
        form->setAccnts(pm->accnt());
        form->setAccnt(pm->accnt());
        form->setTableNo(pm->tableno());
        form->setPm(pm);
        form->setTa(ta);
        if (listened.insert(form).second)
            form->addEventListener(QStringLiteral("checkOutEvent"), [this](rt::Event& e) {
                billNos << static_cast<model::CheckOutEvent&>(e).billNo;
            });
        ui->stepFrames(2);
        return form;
    }
    // "入账" as the checkout screen passes it on.
    void ok()
    {
        nav->ok();
        ui->stepFrames(2);
    }

    // The payment rows the server kept for a bill.
    std::vector<QStringList> payments(const QString& accnt)
    {
        return db("SELECT paycode, credit FROM pos_account WHERE accnt = ? ORDER BY id", {rt::Value(accnt)});
    }
    // (pay, reasonDesc, cardno) of every posting the server received.
    std::vector<QStringList> postings() const
    {
        std::vector<QStringList> out;
        for (const auto& c : server->callsTo("updateCheckOut"))
            out.push_back({c.arg(0).toString(), c.arg(5).toString(), c.arg(7).toString(), c.arg(8).toString()});
        return out;
    }

    LoginView* frame = nullptr;
    std::shared_ptr<widgets::CusPanel> host;
    std::shared_ptr<views::CheckOutViewModeView> nav;
    fake::InterfaceService service;
    std::set<rt::EventDispatcher*> listened;
    QStringList billNos;
};
