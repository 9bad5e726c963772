#pragma once
// The home frame against the test server with the whole-bill discount
// dialogs, the treat form and the supervisor dialogs opened by name, as
// their openers open them: fields set through IOpenerFields, then shown,
// centred and initialised.

#include "HomeFixture.h"

#include "component/CalculateView.h"
#include "component/TitleTextInput.h"
#include "entity/PosRoleDiscounts.h"
#include "event/RoleSuccessEvent.h"
#include "ruvo/component/Button.h"
#include "shell/IOpenerFields.h"
#include "view/dialogs/SupervisorCheckPanel.h"

#include <map>

class DiscountFixture : public HomeFixture {
protected:
    using Fields = std::map<QString, rt::Value>;

    void SetUp() override
    {
        HomeFixture::SetUp();
        installAssets();
        ASSERT_TRUE(enterHome());
        settle();
        server->clearRecords();
    }
    void TearDown() override
    {
        StaticVar::roleDiscounts = QStringLiteral("F");
        StaticVar::posRoleDiscounts.reset();
        HomeFixture::TearDown();
    }

    // A pop-up made by name with its fields set, shown (modal or not, closed
    // by a press outside), centred, then its init operation run.
    template <class T>
    std::shared_ptr<T> open(const QString& name, const Fields& fields, const QString& init, bool modal,
                            const QStringList& events = {})
    {
        auto p = std::dynamic_pointer_cast<T>(ScreenRegistry::makePopUp(name));
        EXPECT_TRUE(p) << name.toStdString();
        if (!p)
            return p;
        auto* f = dynamic_cast<IOpenerFields*>(p.get());
        EXPECT_TRUE(f);
        for (const auto& [field, value] : fields)
            EXPECT_TRUE(f->setOpenerField(field, value)) << field.toStdString();
        for (const QString& type : events)
            p->addEventListener(type, [this, type](rt::Event& e) {
                raised << type;
                if (auto* r = dynamic_cast<model::RoleSuccessEvent*>(&e))
                    raised << "code:" + r->code;
            });
        ruvo::PopUpManager::addPopUp(p, nullptr, modal, true);
        ruvo::PopUpManager::centerPopUp(p.get());
        ui->stepFrames(2);
        EXPECT_TRUE(f->runOpenerOperation(init));
        settle();
        return p;
    }
    static bool shown(const rt::DisplayObject* p) { return p && testsupport::UiDriver::isShown(p); }

    // Presses a component and lets the work it starts finish.
    void press(const rt::DisplayObject* node)
    {
        ASSERT_TRUE(node);
        ASSERT_TRUE(ui->click(node)) << testsupport::UiDriver::visibleText(node).toStdString() << " at "
                                     << rectOf(node).x() << "," << rectOf(node).y() << " shown "
                                     << testsupport::UiDriver::isShown(node);
        settle();
    }
    // Types into a form row as the operator: a tap into its input, then the keys.
    void typeInto(widgets::TitleTextInput* row, const QString& text)
    {
        ASSERT_TRUE(row && row->textinput);
        row->textinput->setText(QStringLiteral(""));   // what was typed before, cleared
        ui->stepFrame();
        ASSERT_TRUE(ui->click(row->textinput.get()));
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
        ASSERT_EQ(row->text(), text);
    }
    // Presses where a text is drawn below a component (a cell's label does not take the pointer itself).
    void tapText(const QString& text, const rt::DisplayObject* within)
    {
        auto hit = ui->findByText(text, within);
        ASSERT_TRUE(hit && testsupport::UiDriver::isShown(hit.get())) << text.toStdString();
        const QPointF c = testsupport::UiDriver::centreOf(hit.get());
        ui->clickAt(c.x(), c.y());
        settle();
    }
    // Taps the keys of a keypad, one label after the other.
    void keys(widgets::CalculateView* pad, const QStringList& labels)
    {
        for (const QString& k : labels) {
            auto hit = ui->findByText(k, pad);
            ASSERT_TRUE(hit) << k.toStdString();
            ASSERT_TRUE(ui->click(hit)) << k.toStdString();
            ui->stepFrame();
        }
        settle();
    }

    // A supervisor identifies himself in a check dialog and confirms.
    void byPassword(views::SupervisorCheckPanel& d, const QString& code, const QString& password)
    {
        if (d.cardMode())
            press(d.modeButton());
        typeInto(d.codeRow(), code);
        typeInto(d.passwordRow(), password);
        press(d.okButton());
    }
    void byCard(views::SupervisorCheckPanel& d, const QString& card)
    {
        if (!d.cardMode())
            press(d.modeButton());
        typeInto(d.cardRow(), card);
        ui->key(13, 13);   // Enter in the card input confirms
        settle();
    }

    // Role discounts on, with these limits (none when `fullDsc` is null).
    void roleLimits(const QString& fullDsc, const QString& mode = QString(), const QString& quotaEnt = QString(),
                    const QString& quotaDsc = QString())
    {
        StaticVar::roleDiscounts = QStringLiteral("T");
        if (fullDsc.isNull()) {
            StaticVar::posRoleDiscounts.reset();
            return;
        }
        auto r = std::make_shared<model::PosRoleDiscounts>();
        r->setFullDsc(fullDsc);
        r->setMode(mode);
        r->setQuotaEnt(quotaEnt);
        r->setQuotaDsc(quotaDsc);
        StaticVar::posRoleDiscounts = r;
    }

    // Takes a cached grant of the operator away, as a login without it leaves the cache.
    void withoutGrant(const QString& right)
    {
        server->db().exec("DELETE FROM user_pos_auth_user_auth WHERE auth_code = ?", {rt::Value(right)});
        auto& em = EntityManager::getInstance();
        const auto grants = em.findAll(model::UserPosAuthUserAuth::staticInfo());
        ASSERT_TRUE(grants);
        for (const rt::Value& g : grants->items())
            if (auto rec = g.as<model::UserPosAuthUserAuth>(); rec && rec->authCode() == right)
                em.remove(*rec);
    }

    // One row of the test server's bills: dsc, dscamount, mode, reason.
    QStringList bill(const QString& accnt)
    {
        const auto r = db("SELECT IFNULL(dsc, ''), IFNULL(dscamount, ''), IFNULL(mode, ''), IFNULL(reason, '') FROM "
                          "pos_master WHERE accnt = ?",
                          {rt::Value(accnt)});
        return r.empty() ? QStringList() : r[0];
    }
    // The lines of a bill as "id:amount5/dsc".
    QStringList lines(const QString& accnt)
    {
        QStringList out;
        for (const auto& r : db("SELECT id, IFNULL(amount5, ''), IFNULL(dsc, '') FROM pos_detail WHERE accnt = ? "
                                "ORDER BY id",
                                {rt::Value(accnt)}))
            out << r[0] + ":" + r[1] + "/" + r[2];
        return out;
    }
    // The arguments of the calls of an operation, each as texts (records as their alias).
    QList<QStringList> argsOf(const QString& operation)
    {
        QList<QStringList> out;
        for (const auto& c : server->callsTo(operation)) {
            QStringList a;
            for (const auto& v : c.args)
                a << (v.isNullOrUndefined() ? QString() : v.toString());
            out << a;
        }
        return out;
    }

    QStringList raised;
};
