#pragma once
// Every money field of a bill adds up on the server's rows: the header's
// amount and discount are its live lines', and what the bill costs (amount +
// service charge - discount) is what its live payments took, to the cent.

#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

// `db`: (sql, params) -> rows as texts, as the fixtures' db().
template <class Db>
void expectBillAddsUp(Db&& db, const QString& accnt, const QString& costs)
{
    const rt::Value a(accnt);
    const auto h = db("SELECT printf('%.2f', amount), printf('%.2f', IFNULL(srvamount, 0)), "
                      "printf('%.2f', IFNULL(dscamount, 0)) FROM pos_master WHERE accnt = ?",
                      std::vector<rt::Value>{a});
    ASSERT_EQ(h.size(), 1u);
    const auto lines = db("SELECT printf('%.2f', IFNULL(SUM(amount), 0)), printf('%.2f', IFNULL(SUM(dsc), 0)) "
                          "FROM pos_detail WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'",
                          std::vector<rt::Value>{a});
    const auto paid = db("SELECT printf('%.2f', IFNULL(SUM(credit), 0)) FROM pos_account WHERE accnt = ? AND "
                         "IFNULL(sta, 'I') <> 'X'",
                         std::vector<rt::Value>{a});
    EXPECT_EQ(h[0][0], lines[0][0]) << "amount";
    EXPECT_EQ(h[0][2], lines[0][1]) << "discount";
    const rt::Decimal cost = rt::Decimal::parse(h[0][0]) + rt::Decimal::parse(h[0][1]) - rt::Decimal::parse(h[0][2]);
    EXPECT_EQ(cost.toFixed(2), costs) << "cost";
    EXPECT_EQ(paid[0][0], costs) << "paid";
}

} // namespace testsupport
