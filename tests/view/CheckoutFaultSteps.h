#pragma once
// The posting faults the checkout's fault matrices share, each provoked on
// the press of the checkout page's lower button ("入账"), and what ends each
// row once its calls are over: a fault, a refusal, a time-out after the
// server kept the posting, a refused connection, a double press within the
// guard, and a reload of the page while the posting is out. The matrices'
// own fault kinds carry these names too.

#include "view/FaultRowSteps.h"
#include "view/RefusedConnections.h"

#include "component/LoadingView.h"
#include "runtime/events/InputSwitch.h"
#include "service/RemoteConn.h"
#include "view/checkoutview/OrderViewCheckOutView.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

template <class Fixture>
class CheckoutFaultSteps : public FaultRowSteps<Fixture> {
protected:
    void TearDown() override
    {
        RemoteConn::requestTimeout = savedTimeout;
        RemoteConn::endpoint = this->server->endpoint();
        Fixture::TearDown();
    }
    // Provokes one of the shared faults of "updateCheckOut" on `page`;
    // `press(wait)` presses "入账" once; `refusal` is the server's refusal text.
    template <class Fault>
    void provokePosting(Fault fault, views::OrderViewCheckOutView& page, const QString& refusal,
                        const std::function<void(bool wait)>& press)
    {
        switch (fault) {
        case Fault::ServerFault:
            this->server->scriptFault("updateCheckOut", "Server.Processing", "数据库忙");
            press(true);
            break;
        case Fault::Refusal:
            this->server->scriptAnswer("updateCheckOut", rt::Value(refusal));
            press(true);
            break;
        case Fault::LateKept:
            RemoteConn::requestTimeout = 1;
            this->server->scriptDelay("updateCheckOut", 2500);
            press(false);
            ASSERT_TRUE(this->until([&] { return !this->boxes().empty(); }, 15000)) << "the time-out is shown";
            break;
        case Fault::Refused:
            ASSERT_TRUE(refused.refuse());
            press(true);
            break;
        case Fault::DoublePress:
            press(false);
            this->ui->advance(300);
            this->ui->click(page.lowerButton());
            this->ui->stepFrames(2);
            break;
        case Fault::ReloadBetween:
            this->server->scriptDelay("updateCheckOut", 800);
            press(false);
            ASSERT_TRUE(this->until([&] { return this->server->callsTo("updateCheckOut").size() == 1; }, 15000));
            page.load();
            this->ui->stepFrames(2);
            if (auto* mask = widgets::LoadingView::getInstance())
                mask->close();
            press(false);
            break;
        default:
            FAIL() << "no shared posting fault";
        }
    }
    // After `finish()` of the row: the late answer of a kept posting arrives
    // and changes nothing; a refused connection gives way to the server again
    // and the page loads.
    template <class Fault>
    void endPosting(Fault fault, views::OrderViewCheckOutView& page, const std::function<void()>& finish)
    {
        if (fault == Fault::LateKept) {
            this->waitFor([] { return false; }, 2500);
            RemoteConn::requestTimeout = savedTimeout;
            finish();
        }
        if (fault == Fault::Refused) {
            RefusedConnections::restore(*this->server);
            page.load();
            finish();
        }
    }
    // "" nothing shown; "*" either; "?" some text; otherwise a part of the texts shown.
    void expectShown(const char* expected) const
    {
        const QString shown = QString::fromUtf8(expected);
        const std::string all = this->seen.join(" || ").toStdString();
        if (shown.isEmpty()) {
            EXPECT_TRUE(this->seen.isEmpty()) << all;
        } else if (shown == "?") {
            EXPECT_FALSE(this->seen.isEmpty()) << "the cashier is told";
        } else if (shown != "*") {
            EXPECT_TRUE(this->seen.join(" || ").contains(shown)) << all;
        }
    }

    RefusedConnections refused;
    int savedTimeout = RemoteConn::requestTimeout;
};

} // namespace testsupport
