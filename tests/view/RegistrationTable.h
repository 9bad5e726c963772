#pragma once
// Registration from a reservation's detail panel against every kind of
// answer, run the same way for each owner of the panel (the reservation
// list, the bill header's chooser): a bill number opens the success box and
// at most one bill, a first piece of two characters or fewer is a refusal
// shown whole, a fault and a time-out show the common notice and keep the
// panel; a second tap while the first is outstanding meets the mask. The
// owner hears "resInfoEvent" once for every answer it reads, none for a
// fault, and hides the panel on it.

#include "component/LoadingView.h"
#include "component/YesButton.h"
#include "runtime/events/Event.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

#include <gtest/gtest.h>

#include <QString>

namespace registrationtable {

enum class Meets { Real, Scripted, Fault, TimeOut, SecondTap };

struct Case {
    const char* name;
    Meets meets;
    const char* answer; // the scripted answer
    int bills;          // bills of the reservation on the server afterwards
    const char* sta;    // the reservation's state afterwards
    const char* title;  // of the one box; "" for the common fault notice
    const char* text;   // nullptr: not compared
    int infoEvents;     // "resInfoEvent" heard by the owner
    bool panelOpen;
};

inline const Case kCases[] = {
    {"<accnt>,<table>", Meets::Real, "", 1, "I", "登记成功", nullptr, 1, false},
    {"second tap", Meets::SecondTap, "", 1, "I", "登记成功", nullptr, 1, false},
    {"0,…", Meets::Scripted, "0,该预订已登记", 0, "G", "登记失败", "提示信息:0,该预订已登记", 1, false},
    {"AB", Meets::Scripted, "AB", 0, "G", "登记失败", "提示信息:AB", 1, false},
    {"empty", Meets::Scripted, "", 0, "G", "登记失败", "提示信息:", 1, false},
    {"server fault", Meets::Fault, "", 0, "G", "", nullptr, 0, true},
    {"time-out", Meets::TimeOut, "", 0, "G", "", nullptr, 0, true},
};

// The reservation every case registers: "G" at L07, outlet 200, shift 2.
inline const QString kNumber = QStringLiteral("R2612270105");

// Mixed into an owner's fixture, which says how its panel is shown on a
// reservation and whether the panel stands.
template <class Base> class RegistrationTable : public Base {
protected:
    void TearDown() override
    {
        RemoteConn::requestTimeout = m_savedTimeout;
        Base::TearDown();
    }

    // The owner's panel shown on that reservation, freshly read from the server.
    virtual views::TableSelectViewReserveInfoView* showPanelOn(const QString& number) = 0;
    // The owner's list reloads, as the server counts them.
    int listLoads() const { return int(this->server->callsTo("getResList").size()); }

    static bool maskShown()
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    void waitIdle()
    {
        ASSERT_TRUE(this->until([] { return Service::num == 0 && !maskShown(); }, 15000));
        this->settle();
    }

    QString firstCell(const QString& sql) const
    {
        const auto rows = this->db(sql);
        return rows.empty() || rows[0].isEmpty() ? QString() : rows[0][0];
    }

    void runTable()
    {
        views::TableSelectViewReserveInfoView* listened = nullptr;
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            this->server->db().exec("UPDATE pos_res SET sta = 'G' WHERE accnt = 'R2612270105'");
            this->server->db().exec("DELETE FROM pos_master WHERE resno = 'R2612270105'");
            auto* panel = showPanelOn(kNumber);
            ASSERT_TRUE(panel);
            ASSERT_EQ(panel->rowText("预订号:"), kNumber);
            if (panel != listened) {
                listened = panel;
                panel->addEventListener(views::TableSelectViewReserveInfoView::RES_INFO_EVENT,
                                        [this](rt::Event&) { ++heard_; });
            }
            heard_ = 0;
            this->server->clearRecords();
            switch (c.meets) {
            case Meets::Real:
            case Meets::SecondTap:
                break;
            case Meets::Scripted:
                this->server->scriptAnswer("updateResNewMaster", rt::Value(QString::fromUtf8(c.answer)));
                break;
            case Meets::Fault:
                this->server->scriptFault("updateResNewMaster", "Server.Processing", "数据库忙");
                break;
            case Meets::TimeOut:
                RemoteConn::requestTimeout = 1;
                this->server->scriptDelay("updateResNewMaster", 2500);
                break;
            }
            auto* registerButton = panel->button("登记");
            ASSERT_TRUE(registerButton);
            if (c.meets == Meets::SecondTap) {
                this->server->scriptDelay("updateResNewMaster", 400);
                ASSERT_TRUE(this->ui->click(registerButton));
                ASSERT_TRUE(this->until([] { return maskShown(); }, 3000));
                this->ui->stepFrames(2);
                EXPECT_FALSE(this->ui->click(registerButton)) << "the mask takes the tap";
                this->ui->stepFrames(2);
            } else {
                ASSERT_TRUE(this->ui->click(registerButton));
            }
            waitIdle();
            EXPECT_FALSE(maskShown());
            EXPECT_EQ(this->server->callsTo("updateResNewMaster").size(), 1);
            const auto shown = this->boxes();
            ASSERT_EQ(shown.size(), 1u) << this->boxesText();
            if (QString(c.title).isEmpty()) {
                EXPECT_NE(shown[0].title, "登记成功");
                EXPECT_NE(shown[0].title, "登记失败");
            } else {
                EXPECT_EQ(shown[0].title, c.title);
            }
            if (c.text) {
                EXPECT_EQ(shown[0].text, c.text);
            }
            if (QString(c.title) == "登记成功") {
                EXPECT_EQ(shown[0].text, "订单号：" + firstCell("SELECT accnt FROM pos_master WHERE resno = 'R2612270105'") +
                                             " 是否开始点菜?");
                EXPECT_EQ(shown[0].buttons, (QStringList{"是", "否"}));
            }
            // heard while the box stands, before the operator answers it
            EXPECT_EQ(heard_, c.infoEvents);
            // the owner reloads its list on the event
            EXPECT_EQ(listLoads(), c.infoEvents);
            EXPECT_EQ(panel->visible(), c.panelOpen);
            this->ui->answerAll(QString(c.title) == "登记成功" ? "否" : "确定");
            this->settle();
            RemoteConn::requestTimeout = m_savedTimeout;
            if (c.meets == Meets::TimeOut) {
                // the late answer arrives: the server kept the registration, the client reads nothing
                this->waitFor([] { return false; }, 2000);
                this->settle();
                EXPECT_TRUE(this->boxes().empty()) << this->boxesText();
            } else {
                EXPECT_EQ(int(this->db("SELECT accnt FROM pos_master WHERE resno = 'R2612270105'").size()), c.bills);
                EXPECT_EQ(firstCell("SELECT sta FROM pos_res WHERE accnt = 'R2612270105'"), c.sta);
            }
            EXPECT_EQ(heard_, c.infoEvents) << "no event after the box is answered";
            EXPECT_EQ(panel->visible(), c.panelOpen);
            EXPECT_FALSE(maskShown());
        }
    }

private:
    int m_savedTimeout = RemoteConn::requestTimeout;
    // "resInfoEvent"s the panel sent in the current case; a member, since the
    // listener stays on the panel after the table has run
    int heard_ = 0;
};

} // namespace registrationtable
