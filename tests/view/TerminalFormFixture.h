#pragma once
// A payment form on a code paid on the bank-card terminal of the fake local
// interface service: the request-mode choice on show, buttons pressed, the
// purchase requests the terminal received, the voucher number kept, and the
// terminal procedure waited out.

#include "PaymentFormFixture.h"

#include "ruvo/component/Button.h"
#include "service/Service.h"
#include "util/config/StaticVar.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"

class TerminalFormFixture : public PaymentFormFixture {
protected:
    std::shared_ptr<views::PosCheckOutModeSelected> choice() const
    {
        auto c = ui->find<views::PosCheckOutModeSelected>();
        return c && testsupport::UiDriver::isShown(c.get()) ? c : nullptr;
    }
    void press(ruvo::Button* b)
    {
        ASSERT_TRUE(b);
        ASSERT_TRUE(ui->click(b)) << b->label().toStdString();
        ui->stepFrames(2);
    }
    // The purchase requests the terminal received (the record after "303|").
    QStringList purchases() const
    {
        QStringList out;
        for (const QString& b : service.bodies())
            if (b.startsWith(QLatin1String("303|")))
                out << b.mid(4);
        return out;
    }
    QString voucherNo()
    {
        const auto rows = db("SELECT voucher_no FROM pos_sign_requisitions ORDER BY id");
        return rows.empty() ? QString() : rows.back().at(0);
    }
    // The outcome reached: no request out, every call answered.
    void finish()
    {
        until([] { return !StaticVar::socket303 && Service::num == 0; });
        settle();
    }
};
