// The counter's "收款" takes a plain amount only: what a cashier may type
// into it, each value either settled at the amount due with the receipt
// carrying the figures, or refused with "请输入合法的金额！" before anything
// is posted; and the receipt's copies stay within what a printer is asked.
#include "view/FastFoodFixture.h"

#include "entity/BillRules.h"
#include "entity/PlainAmount.h"
#include "util/config/EncryptedLocalStoreUtil.h"

namespace {

class FastFoodTendered : public FastFoodFixture {
protected:
    // A bill of two dishes (50.00) waiting for cash.
    void cashSale()
    {
        ASSERT_TRUE(open());
        fillMenu();
        tapDish("0101");
        tapDish("0201");
        tapType("人民币现金");
        ASSERT_EQ(counter->checkOutAmount(), "50.00");
    }
};

TEST_F(FastFoodTendered, OnlyAPlainAmountIsTaken)
{
    const struct {
        const char* typed;
        const char* change;   // the change question's figure; "" when posted at once, nullptr when refused
    } cases[] = {
        {"100", ""},        {"50.00", ""},     {"50", ""},       {"100.5", ""},     {"20", "-30.00"},
        {"abc", nullptr},   {"１２", nullptr},  {"-100", nullptr}, {"+100", nullptr}, {"1e3", nullptr},
        {"1E2", nullptr},   {"", nullptr},     {"1,000", nullptr}, {"12 ", nullptr}, {"0x10", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        cashSale();
        const QString accnt = counter->accnt;
        tender(QString::fromUtf8(c.typed));
        const int posts = calls("updateCheckOut");
        const int prints = int(service.printed().size());
        press(counter->okButton());
        if (!c.change) {
            EXPECT_EQ(boxes(), onlyBox("请输入合法的金额！", "提示"));
            ui->answerAll("确定");
            settle();
            EXPECT_EQ(calls("updateCheckOut"), posts);
            EXPECT_TRUE(payments(accnt).empty());
            EXPECT_EQ(billCell(accnt, "sta"), "I");
            EXPECT_EQ(counter->accnt, accnt);
            EXPECT_EQ(int(service.printed().size()), prints);
            counter->accnt.clear();
            continue;
        }
        if (*c.change) {
            ASSERT_EQ(boxes().size(), 1u) << boxesText();
            EXPECT_EQ(boxes().at(0).text, QString("找零:") + c.change + "  ,是否继续结账");
            answer("确定");
            settle();
        }
        EXPECT_TRUE(boxes().empty()) << boxesText();
        EXPECT_EQ(calls("updateCheckOut"), posts + 1);
        EXPECT_EQ(payments(accnt), (std::vector<QStringList>{{"9010", "50.00"}}));
        EXPECT_EQ(billCell(accnt, "sta"), "O");
        ASSERT_TRUE(until([&] { return int(service.printed().size()) == prints + 1; }));
        const QJsonObject params = printParams(prints);
        EXPECT_EQ(params.value("shouKuan").toString(), QString::fromUtf8(c.typed));
        EXPECT_EQ(params.value("zhaoLing").toString(),
                  *c.change ? QString::fromUtf8(c.change)
                            : model::bill::fixed2(model::bill::dec(c.typed) - model::bill::dec("50.00")));
        counter->accnt.clear();
    }
}

// The copies the station keeps for the receipt: a count the page would
// refuse, stored all the same, prints one copy; a good one prints as kept.
TEST_F(FastFoodTendered, TheReceiptsCopiesStayWithinNine)
{
    const struct {
        const char* stored;
        const char* copies;
    } cases[] = {{"3", "3"}, {"9", "9"}, {"100000", "1"}, {"2147483647", "1"}, {"99999999999", "1"}, {"-3", "1"},
                 {"abc", "1"}, {"", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.stored + "]");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::POS_BILL_NUM, QString::fromUtf8(c.stored));
        cashSale();
        const int prints = int(service.printed().size());
        press(counter->okButton());
        ASSERT_TRUE(until([&] { return int(service.printed().size()) == prints + 1; }));
        EXPECT_EQ(service.printed().at(prints).copies, QString::fromUtf8(c.copies));
        counter->accnt.clear();
    }
}

} // namespace
