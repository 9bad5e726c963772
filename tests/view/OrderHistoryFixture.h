#pragma once
// The closed-bill screen opened from the bill list's 详情 in 历史 on the
// test server's closed day 2026-12-24 (a bill with discounted, zero-price,
// zero-quantity, voided and set-menu lines and payments of several states;
// a linked pair; a bill without zero lines on a table the map does not have).

#include "BillListFixture.h"

#include "renderer/PosAccountListRenderer.h"
#include "renderer/PosDetailListRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/PageList.h"
#include "view/ScreenHandover.h"
#include "view/historyview/OrderHistoryView.h"
#include "view/historyview/OrderHistoryViewButtonBarButton.h"
#include "view/historyview/OrderHistoryViewTableCountView.h"
#include "view/historyview/OrderHistoryViewTableHeader.h"
#include "view/historyview/OrderHistoryViewTableInfoView.h"

#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"

#include <QTimeZone>

#include <algorithm>

class OrderHistoryFixture : public BillListFixture {
protected:
    // 详情 on the bill in the history list of 2026-12-24.
    views::OrderHistoryView* openDetail(const QString& accnt)
    {
        if (!m_home) {
            if (!openBillList()) return nullptr;
            m_home = true;
        }
        LoginView::show(QStringLiteral("TableSelectView"));
        ui->stepFrames(2);
        if (!page() && !pressRail(QStringLiteral("账单"))) return nullptr;
        tab("历史");
        page()->dateField()->textinput->setText("2026-12-24");
        action("查询");
        choose(accnt);
        action("详情");
        settle();
        return detail();
    }
    // The bill handed to the screen as the bill list hands it, for numbers
    // the list cannot show.
    views::OrderHistoryView* handOver(const QString& accnt, const QString& table = QString())
    {
        auto* screen = LoginView::show(QStringLiteral("OrderHistoryView"));
        EXPECT_TRUE(views::ScreenHandover::handBill(QStringLiteral("OrderHistoryView"), screen, {accnt, table, "100", true}));
        views::ScreenHandover::enter(QStringLiteral("OrderHistoryView"), screen);
        settle();
        return detail();
    }
    views::OrderHistoryView* detail() const
    {
        return dynamic_cast<views::OrderHistoryView*>(LoginView::viewNavigator()->currentView());
    }
    template <class Cell> std::vector<QStringList> rowsOf(ruvo::PageList* list)
    {
        auto cells = tiles<Cell>(list);
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        std::vector<QStringList> out;
        for (const auto& c : cells)
            if (!c->data().isNullOrUndefined()) out.push_back(c->texts());
        return out;
    }
    std::vector<QStringList> lines() { return rowsOf<widgets::PosDetailListRenderer>(detail()->linesList()); }
    std::vector<QStringList> payments() { return rowsOf<widgets::PosAccountListRenderer>(detail()->paymentsList()); }
    void pressTab(const QString& label)
    {
        for (const auto& b : ui->findAll<views::OrderHistoryViewButtonBarButton>(detail()))
            if (b->label() == label) {
                press(b.get());
                return;
            }
        ADD_FAILURE() << "no tab " << label.toStdString();
    }
    void pressButton(const QString& label)
    {
        auto* b = detail()->button(label);
        ASSERT_TRUE(b) << label.toStdString();
        // an operator's pace: two presses within 500 ms would be a double click
        ui->advance(600);
        press(b);
    }
    // A time of the server (the hotel's UTC+8) as the workstation shows it.
    static QString local(const char* t, const char* format)
    {
        QDateTime d = QDateTime::fromString(QString::fromLatin1(t), "yyyy-MM-dd HH:mm:ss");
        d.setTimeZone(QTimeZone(8 * 3600));
        return d.toLocalTime().toString(QString::fromLatin1(format));
    }
    bool m_home = false;

    // Takes a cached grant of the operator away, as a login without it leaves the cache.
    void withoutGrant(const QString& right)
    {
        server->db().exec("DELETE FROM user_pos_auth_user_auth WHERE auth_code = ? AND user_code = 'ADMIN'", {rt::Value(right)});
        auto& em = EntityManager::getInstance();
        const auto grants = em.findAll(model::UserPosAuthUserAuth::staticInfo());
        ASSERT_TRUE(grants);
        for (const rt::Value& g : grants->items())
            if (auto rec = g.as<model::UserPosAuthUserAuth>(); rec && rec->authCode() == right && rec->userCode() == "ADMIN")
                em.remove(*rec);
    }
    // The cached definition of a right with that supervisor flag.
    void flagRight(const QString& right, const QString& flag)
    {
        auto& em = EntityManager::getInstance();
        const auto defs = em.findAll(model::UserPosAuth::staticInfo());
        ASSERT_TRUE(defs);
        for (const rt::Value& d : defs->items())
            if (auto rec = d.as<model::UserPosAuth>(); rec && rec->code() == right) {
                rec->setAuthFlag(flag);
                em.update(*rec);
            }
    }

    QStringList sqlSent() const
    {
        QStringList out;
        for (const auto& c : server->callsTo("getDataBySql")) out << c.arg(0).toString();
        return out;
    }
};
