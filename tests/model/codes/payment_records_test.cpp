/*
 * Pins the rules behind payment records: scan payments, card terminal replies, receipts, invoices
 * and the update decision for cached code tables. The tests fill entities by hand, pass them to
 * free functions and compare the returned text, flag or step. Amounts travel as decimal strings,
 * so an expected "120.50" fixes the number of decimals as well as the value. Within a test the
 * same objects are often changed between checks, so the order of the lines matters; between tests
 * nothing is shared.
 */
#include "entity/CacheVersionRules.h"
#include "entity/InvoiceRules.h"
#include "entity/PaymentRecordRules.h"

#include <gtest/gtest.h>

using namespace model;

TEST(ScanPayRecords, CellsSearchAndReconcile)
{
    POSInterfaceScanDto r;
    r.setRsv_no(QStringLiteral("P001"));
    r.setFee(QStringLiteral("58.00"));
    r.setTrade_no(QStringLiteral("wx420000ABC"));
    r.setPay_status(QStringLiteral("SUCCESS"));
    // SUCCESS for the payment with FAIL for the account is the mismatch that calls for
    // reconciling. Once both statuses say SUCCESS, the same record no longer needs it.
    r.setAccount_status(QStringLiteral("FAIL"));
    EXPECT_TRUE(scanNeedsReconcile(r));
    r.setAccount_status(QStringLiteral("SUCCESS"));
    EXPECT_FALSE(scanNeedsReconcile(r));
    EXPECT_EQ(scanChannelText(QStringLiteral("WEIXIN")), QStringLiteral("微信"));
    EXPECT_EQ(scanChannelText(QStringLiteral("ALIPAY")), QStringLiteral("支付宝"));
    // A channel without a name of its own gets the catch-all text, not an empty string or the raw
    // code.
    EXPECT_EQ(scanChannelText(QStringLiteral("UNION")), QStringLiteral("其他"));
    EXPECT_EQ(scanStatusText(QStringLiteral("FAIL")), QStringLiteral("失败"));
    EXPECT_EQ(scanFeeColor(r), 0x00BB00u);
    // The refund id alone switches the colour: both statuses still say SUCCESS when 0x00BB00
    // becomes 0xFF0000.
    r.setRefund_id(QStringLiteral("R1"));
    EXPECT_EQ(scanFeeColor(r), 0xFF0000u);
    // The search ignores case and accepts a part of a field: "abc" hits the end of wx420000ABC,
    // "p00" the start of P001 and "58.0" the fee 58.00.
    EXPECT_TRUE(scanMatches(r, QStringLiteral("abc")));
    EXPECT_TRUE(scanMatches(r, QStringLiteral("p00")));
    EXPECT_TRUE(scanMatches(r, QStringLiteral("58.0")));
    // R1 was stored as the refund id above, so this shows that the refund id is not a searched
    // field.
    EXPECT_FALSE(scanMatches(r, QStringLiteral("R1")));
}

TEST(TerminalVouchers, ReplyFields)
{
    // Passing today in as a fixed date keeps the results independent of the day the test runs.
    const QDate today(2024, 3, 5);
    EXPECT_EQ(voucherDealDatetime(QStringLiteral("20231231"), QStringLiteral("235958"), today),
              QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
    // A six-digit date has a two-digit year that is always read as 20xx: "99" becomes 2099, not
    // 1999, and "00" becomes 2000.
    EXPECT_EQ(voucherDealDatetime(QStringLiteral("991231"), QStringLiteral("080000"), today),
              QDateTime(QDate(2099, 12, 31), QTime(8, 0)));
    EXPECT_EQ(voucherDealDatetime(QStringLiteral("000102"), QStringLiteral("080000"), today),
              QDateTime(QDate(2000, 1, 2), QTime(8, 0)));
    // Four digits carry no year, so today has to supply it; here the result is today at 10:10:10.
    EXPECT_EQ(voucherDealDatetime(QStringLiteral("0305"), QStringLiteral("101010"), today),
              QDateTime(today, QTime(10, 10, 10)));

    // 301 characters is one more than the limit, the smallest input that must be cut. Shorter text
    // passes unchanged.
    const QString longText(301, QLatin1Char('x'));
    EXPECT_EQ(voucherText(longText).size(), 300);
    EXPECT_EQ(voucherText(QStringLiteral("abc")), QStringLiteral("abc"));
    // The amount arrives as a whole number of hundredths, possibly zero-padded: 000000012345 gives
    // 123.45. A single digit still needs its leading zeros, so "5" gives 0.05.
    EXPECT_EQ(voucherAmount(QStringLiteral("000000012345")), QStringLiteral("123.45"));
    EXPECT_EQ(voucherAmount(QStringLiteral("5")), QStringLiteral("0.05"));
    // Text made of blanks counts as missing. The first and third arguments are tested one at a
    // time, so either one alone prevents saving.
    EXPECT_FALSE(voucherCanBeSaved(QStringLiteral(" "), QStringLiteral("1.00"), QStringLiteral("R")));
    EXPECT_FALSE(voucherCanBeSaved(QStringLiteral("6222"), QStringLiteral("1.00"), QStringLiteral("  ")));
    EXPECT_TRUE(voucherCanBeSaved(QStringLiteral("6222"), QStringLiteral("1.00"), QStringLiteral("R")));

    const auto q = voucherQuery(QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("P001"), QStringLiteral("000123"));
    // None of the arguments is "P", so voucherQuery sets this account type itself. The voucher
    // number stays text, which keeps its leading zeros.
    EXPECT_EQ(q->accntType(), QStringLiteral("P"));
    EXPECT_EQ(q->voucherNo(), QStringLiteral("000123"));
    EXPECT_EQ(q->hotelId(), QStringLiteral("9"));
}

TEST(Receipts, TotalLeavesOutVoidInvoices)
{
    auto valid = newReceipt(QStringLiteral("P1"), QStringLiteral(""), QStringLiteral("A01"));
    valid->setAmount(QStringLiteral("120.5"));
    auto voided = newReceipt(QStringLiteral("P1"), QStringLiteral(""), QStringLiteral("A01"));
    voided->setAmount(QStringLiteral("80"));
    voided->setSta(QStringLiteral("X"));
    EXPECT_EQ(valid->sta(), QStringLiteral("I"));
    // Adding the X receipt would give 200.50. Leaving it out gives 120.5, which is then padded to
    // two decimals; an empty list still yields a printable 0.00.
    EXPECT_EQ(receiptTotal({valid, voided}), QStringLiteral("120.50"));
    EXPECT_EQ(receiptTotal({}), QStringLiteral("0.00"));
    // A minus sign is accepted, while a comma as decimal mark is not.
    EXPECT_TRUE(isReceiptAmountText(QStringLiteral("-12.50")));
    EXPECT_FALSE(isReceiptAmountText(QStringLiteral("12,50")));

    PosCouponUserDetail c;
    c.setNo(QStringLiteral("QX2024"));
    EXPECT_TRUE(couponMatches(c, QStringLiteral("qx20")));
    EXPECT_FALSE(couponMatches(c, QStringLiteral("QY")));
}

TEST(Invoices, ItemsAmountsAndAnswer)
{
    auto item = std::make_shared<FerrowBusinessItemDto>();
    item->setItemDesc(QStringLiteral("餐费"));
    item->setCharge(QStringLiteral("100.00"));
    item->setHasInvoiceMoney(QStringLiteral("30.00"));
    // The remaining amount is the charge less what was invoiced before: 100.00 - 30.00 = 70.00.
    EXPECT_EQ(invoiceRemaining(*item), QStringLiteral("70.00"));
    // A request above the remaining 70.00 is lowered to it. A request that fits is returned as
    // typed, so "50" does not become "50.00".
    EXPECT_EQ(capInvoiceMoney(*item, QStringLiteral("80")), QStringLiteral("70.00"));
    EXPECT_EQ(capInvoiceMoney(*item, QStringLiteral("50")), QStringLiteral("50"));
    // Zero and negative quantities fall back to 1, so an invoice line never carries less than one
    // unit.
    EXPECT_EQ(invoiceQuantity(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(invoiceQuantity(QStringLiteral("-2")), QStringLiteral("1"));
    EXPECT_EQ(invoiceQuantity(QStringLiteral("3")), QStringLiteral("3"));

    auto fresh = std::make_shared<FerrowBusinessItemDto>();
    // The default is "0" rather than empty, and the totals below rely on it because this item
    // never gets an invoiced amount.
    EXPECT_EQ(fresh->hasInvoiceMoney(), QStringLiteral("0"));
    fresh->setItemDesc(QStringLiteral("酒水"));
    fresh->setCharge(QStringLiteral("20.5"));
    item->setInvoiceMoney(QStringLiteral("70.00"));
    fresh->setInvoiceMoney(QStringLiteral("20.50"));
    // Expected sums: charge 100.00 + 20.5 = 120.50, invoiced 30.00 + 0 = 30.00, remaining 120.50 -
    // 30.00 = 90.50.
    const InvoiceTotals t = invoiceTotals({item, fresh});
    EXPECT_EQ(t.charge, QStringLiteral("120.50"));
    EXPECT_EQ(t.invoiced, QStringLiteral("30.00"));
    EXPECT_EQ(t.remaining, QStringLiteral("90.50"));
    // Two blanks follow each entry, the last one included, so the trailing blanks belong to the
    // expected text.
    EXPECT_EQ(chosenItemsLine({item, fresh}), QStringLiteral("餐费: 70.00  酒水: 20.50  "));

    // The answer must split at the comma into exactly two parts, and the second is the link. No
    // comma, or a second comma as in "1,a,b", gives a null string.
    EXPECT_EQ(invoiceLinkFromAnswer(QStringLiteral("1,https://inv.example.com/q?id=7")),
              QStringLiteral("https://inv.example.com/q?id=7"));
    EXPECT_TRUE(invoiceLinkFromAnswer(QStringLiteral("https://inv.example.com")).isNull());
    EXPECT_TRUE(invoiceLinkFromAnswer(QStringLiteral("1,a,b")).isNull());

    auto title = rt::Object::make();
    title->set(QStringLiteral("customerName"), rt::Value("某某公司"));
    title->set(QStringLiteral("customerTaxpayerId"), rt::Value("91110000"));
    title->set(QStringLiteral("customerAddress"), rt::Value("北京路1号"));
    title->set(QStringLiteral("customerPhone"), rt::Value("010-1234"));
    title->set(QStringLiteral("customerBank"), rt::Value("工商银行"));
    // The header has to exist before fillBuyerFromTitle can write the buyer's data into it. An
    // invalid QTime beside a valid date makes QDateTime use midnight.
    auto header = invoiceRequestHeader(QStringLiteral("P1"), QDateTime(QDate(2024, 3, 5), QTime()), true,
                                       QStringLiteral(" 甲 "), QString(), QString(), QString());
    fillBuyerFromTitle(*header, *title);
    EXPECT_EQ(header->company(), QStringLiteral("某某公司"));
    // Address and phone share one field, joined by a blank.
    EXPECT_EQ(header->address(), QStringLiteral("北京路1号 010-1234"));
    EXPECT_EQ(header->bank(), QStringLiteral("工商银行"));
    // The title object has no entry for this field or the four below, so these checks pin values
    // that do not come from the buyer's title.
    EXPECT_EQ(header->accnt(), QStringLiteral("0"));
    EXPECT_EQ(header->invoiceType(), QStringLiteral("2"));
    EXPECT_EQ(header->isEle(), QStringLiteral("T"));
    EXPECT_EQ(header->sourceFlag(), QStringLiteral("POS"));
    EXPECT_EQ(header->isEarly(), QStringLiteral("F"));
}

TEST(CacheVersions, StepPerServerRow)
{
    // The time of day is fixed at 8:00, so the day alone decides which of two rows is newer.
    auto row = [](const char* entity, int day) {
        auto c = std::make_shared<CodeCache>();
        c->setEntityName(QString::fromUtf8(entity));
        c->setModifyDatetime(QDateTime(QDate(2024, 3, day), QTime(8, 0)));
        return c;
    };
    const auto plu = row("com.zarvelle.entity.PosPluAll", 5);
    const auto note = row("com.zarvelle.entity.PosPccodeNote", 5);
    const auto opt = row("com.zarvelle.entity.SysOption", 5);
    // These two stand for the locally stored version. Their entity name "x" shows that the step
    // takes its table name from the server row.
    const auto older = row("x", 4);
    const auto same = row("x", 5);

    // Without a local version the step is an insert. PosPluAll must also be dropped first, while
    // SysOption in the same situation drops nothing.
    CacheStep s = cacheStepFor(*plu, nullptr, false);
    EXPECT_EQ(s.action, CacheStep::InsertVersion);
    EXPECT_EQ(s.dropFirst, QStringList{QStringLiteral("PosPluAll")});
    s = cacheStepFor(*opt, nullptr, false);
    EXPECT_EQ(s.action, CacheStep::InsertVersion);
    EXPECT_TRUE(s.dropFirst.isEmpty());
    // The local row is from day 4 and the server row from day 5, so the version is updated and the
    // old data dropped.
    s = cacheStepFor(*note, older.get(), false);
    EXPECT_EQ(s.action, CacheStep::UpdateVersion);
    EXPECT_EQ(s.dropFirst, QStringList{QStringLiteral("PosPccodeNote")});
    // Equal timestamps mean nothing to do, unless the third argument is true: then the same pair
    // gives an update with a drop.
    EXPECT_EQ(cacheStepFor(*opt, same.get(), false).action, CacheStep::Skip);
    s = cacheStepFor(*opt, same.get(), true);
    EXPECT_EQ(s.action, CacheStep::UpdateVersion);
    EXPECT_EQ(s.dropFirst, QStringList{QStringLiteral("SysOption")});
    // PosMaster is skipped although it has no local version and the flag is true, so the entity
    // name is a condition that the flag does not override.
    EXPECT_EQ(cacheStepFor(*row("com.zarvelle.entity.PosMaster", 9), nullptr, true).action, CacheStep::Skip);
    // Extending or shortening the list of cached entities means changing this count too.
    EXPECT_EQ(cachedEntityNames().size(), 12);
}
