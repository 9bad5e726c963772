// The bank-card terminal record as the terminal sees it: the request text
// field by field (places counted from 1), the reply text the terminal
// answers, the amount in whole cents, and the transaction codes.

#include "posInterface/Vyt2MisConstant.h"
#include "posInterface/Vyt2MisEvent.h"
#include "posInterface/Vyt2MisSt.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using rt::Decimal;

// Splits the request text at its separators, keeping empty pieces, so the field at place p sits at
// index p - 1. A record that cannot be written fails the expectation but does not stop the caller,
// who then gets a list with one empty piece.
QStringList requestFields(const Vyt2MisSt& st)
{
    const std::optional<QString> text = st.toString();
    EXPECT_TRUE(text.has_value());
    return text.value_or(QString()).split(QLatin1Char('^'));
}

TEST(Vyt2MisSt, EmptyRecordWritesTwentyOneFieldsWithZeroAmount)
{
    const std::optional<QString> text = Vyt2MisSt().toString();
    ASSERT_TRUE(text);
    // Eleven separators, the twelve-digit amount, then nine more: 20 separators in all, so 21
    // fields with the amount at place 12 and no separator after the last field.
    EXPECT_EQ(*text, QString(11, QLatin1Char('^')) + QString(12, QLatin1Char('0')) + QString(9, QLatin1Char('^')));
}

TEST(Vyt2MisSt, RequestFieldsStandAtTheirPlaces)
{
    Vyt2MisSt st;
    // Place 12 is missing from the table because the amount is padded on writing and cannot hold a
    // marker such as "f12". It is checked by itself at index 11.
    const struct {
        Vyt2MisSt::Field Vyt2MisSt::*field;
        int place;  // counted from 1
    } cases[] = {
        {&Vyt2MisSt::hotelGroupCode, 1}, {&Vyt2MisSt::hotelCode, 2},   {&Vyt2MisSt::accnt, 3},
        {&Vyt2MisSt::rmno, 4},           {&Vyt2MisSt::name, 5},        {&Vyt2MisSt::currentDatetime, 6},
        {&Vyt2MisSt::taCode, 7},         {&Vyt2MisSt::transFlag, 8},   {&Vyt2MisSt::transType, 9},
        {&Vyt2MisSt::cardNo, 10},        {&Vyt2MisSt::validDate, 11},  {&Vyt2MisSt::traceNo, 13},
        {&Vyt2MisSt::authNo, 14},        {&Vyt2MisSt::referNo, 15},    {&Vyt2MisSt::transTime, 16},
        {&Vyt2MisSt::transDate, 17},     {&Vyt2MisSt::terminalId, 18}, {&Vyt2MisSt::cardType, 19},
        {&Vyt2MisSt::cardTypeDescript, 20}, {&Vyt2MisSt::message, 21},
    };
    // Each field holds its own place number, so two fields written in swapped order cannot pass
    // unnoticed.
    for (const auto& c : cases)
        st.*c.field = QStringLiteral("f%1").arg(c.place);
    // Fields that only the reply carries are not written.
    for (auto f : {&Vyt2MisSt::merchantName, &Vyt2MisSt::merchantNo, &Vyt2MisSt::batchNo, &Vyt2MisSt::transCheck,
                   &Vyt2MisSt::reservedInfo, &Vyt2MisSt::returnCode, &Vyt2MisSt::returnMsg})
        st.*f = QStringLiteral("reply only");
    st.amount = QStringLiteral("1234");

    const QStringList fields = requestFields(st);
    // The size is asserted, not just expected, because at() below needs the index to exist. It
    // also catches a reply-only field that is written as an extra piece.
    ASSERT_EQ(fields.size(), 21);
    for (const auto& c : cases)
        EXPECT_EQ(fields.at(c.place - 1), QStringLiteral("f%1").arg(c.place));
    EXPECT_EQ(fields.at(11), QStringLiteral("000000001234"));
}

TEST(Vyt2MisSt, VoidCarriesTheStoredReplyUnescapedInItsLastField)
{
    Vyt2MisSt st;
    st.transType = Vyt2MisConstant::DEAL_04;
    st.amount = QStringLiteral("8850");
    st.traceNo = QStringLiteral("000123");
    st.message = QStringLiteral("05^商户^123");
    const QString text = *st.toString();
    // section() from index 20 without an end returns the rest of the text, separators included.
    // The stored reply holds two separators of its own, so splitting this request would give 23
    // pieces instead of 21; that stays readable because the message is the last field.
    EXPECT_EQ(text.section(QLatin1Char('^'), 20), QStringLiteral("05^商户^123"));
    EXPECT_EQ(text.section(QLatin1Char('^'), 12, 12), QStringLiteral("000123"));
}

TEST(Vyt2MisSt, AmountIsWrittenInTwelveDigitsOfWholeCents)
{
    // An unset or empty amount is written as zeros, yet an explicit "0" gives no request.
    // Fractions of a cent round half up and the limits hold for the rounded value: "0.5" becomes 1
    // and passes, "0.4" becomes 0 and is refused; "999999999999.4" still fits in twelve digits,
    // while ".5" would round up to thirteen.
    const struct {
        std::optional<QString> amount;
        std::optional<QString> written;  // nothing: no request text at all
    } cases[] = {
        {std::nullopt, "000000000000"},
        {"", "000000000000"},
        {"1234", "000000001234"},
        {"12.5", "000000000013"},
        {"12.49", "000000000012"},
        {"0.5", "000000000001"},
        {"999999999999", "999999999999"},
        {"999999999999.4", "999999999999"},
        {"999999999999.5", std::nullopt},
        {"1000000000000", std::nullopt},
        {"0", std::nullopt},
        {"0.4", std::nullopt},
        {"-5", std::nullopt},
        {"12a", std::nullopt},
        {"1e3", "000000001000"},
    };
    for (const auto& c : cases) {
        Vyt2MisSt st;
        st.amount = c.amount;
        // A second field is set so that the test also shows the padded amount leaves the other
        // places where they were.
        st.hotelCode = QStringLiteral("H001");
        QString error;
        const std::optional<QString> text = st.toString(&error);
        const QString label = c.amount.value_or(QStringLiteral("(unset)"));
        if (!c.written) {
            EXPECT_FALSE(text) << label.toStdString();
            // A refusal must come with an error text, whatever the reason for it.
            EXPECT_FALSE(error.isEmpty()) << label.toStdString();
            // With no text there is nothing to take sections from, so the checks below are passed
            // over.
            continue;
        }
        ASSERT_TRUE(text) << label.toStdString();
        EXPECT_EQ(text->section(QLatin1Char('^'), 11, 11), *c.written) << label.toStdString();
        EXPECT_EQ(text->section(QLatin1Char('^'), 1, 1), QStringLiteral("H001"));
    }
    Vyt2MisSt tooLong;
    tooLong.amount = QStringLiteral("1234567890123");
    QString error;
    EXPECT_FALSE(tooLong.toString(&error));
    // The wording is compared exactly, including the blanks at both ends.
    EXPECT_EQ(error, QStringLiteral(" The value's length is bigger than num ! "));
}

TEST(Vyt2MisSt, YuanBecomeCentsExactly)
{
    // Several of these values go wrong in binary floating point: as a double, 0.29 * 100 falls
    // just under 29 and 1.005 * 100 just under 100.5. In decimal they are exact, so 1.005 yuan is
    // 100.5 cents and rounds up to 101, and 0.125 yuan is 12.5 cents and rounds up to 13.
    const struct {
        const char* yuan;
        const char* cents;
    } cases[] = {
        {"0.29", "29"},       {"88.5", "8850"},     {"0.01", "1"},     {"1.005", "101"},
        {"0.125", "13"},      {"19.99", "1999"},    {"1234567.89", "123456789"},
        {"0", "0"},           {"4.35", "435"},      {"0.07", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vyt2MisSt::yuanToCents(Decimal::parse(c.yuan)).toString(), QString::fromLatin1(c.cents)) << c.yuan;
        Vyt2MisSt st;
        st.setAmountYuan(Decimal::parse(c.yuan));
        // The record keeps the cents as plain digits, "29" for 0.29 yuan; the padding to twelve
        // digits happens in toString. Zero yuan is stored as "0", which the amount test above
        // expects toString to refuse.
        EXPECT_EQ(st.amount, QString::fromLatin1(c.cents)) << c.yuan;
    }
    Vyt2MisSt st;
    st.setAmountYuan(Decimal::parse(QStringLiteral("0.29")));
    EXPECT_EQ(requestFields(st).at(11), QStringLiteral("000000000029"));
    st.setAmountYuan(Decimal::parse(QStringLiteral("10000000000")));  // 13 digits of cents
    // Setting the amount reports nothing; the refusal shows when the request text is asked for.
    EXPECT_FALSE(st.toString());
    // Text that is no number stays NaN through the conversion instead of turning into zero cents.
    EXPECT_TRUE(Vyt2MisSt::yuanToCents(Decimal::parse(QStringLiteral("x"))).isNaN());
}

// A reply of n pieces "p1^p2^...".
QString reply(int n)
{
    QStringList pieces;
    for (int i = 1; i <= n; ++i)
        pieces << QStringLiteral("p%1").arg(i);
    // Separators stand between pieces and not after the last, so reply(18) has 17 of them. The
    // edge cases append "^..." to it to write the nineteenth piece, the message, by hand.
    return pieces.join(QLatin1Char('^'));
}

// Entry i is the field that takes piece i + 1. The order differs from the request's: the amount is
// the sixth piece here but the twelfth field there, and returnCode at index 13 takes "p14".
const Vyt2MisSt::Field Vyt2MisSt::* const kReplyOrder[] = {
    &Vyt2MisSt::transType,  &Vyt2MisSt::merchantName, &Vyt2MisSt::merchantNo, &Vyt2MisSt::cardNo,
    &Vyt2MisSt::validDate,  &Vyt2MisSt::amount,       &Vyt2MisSt::batchNo,    &Vyt2MisSt::traceNo,
    &Vyt2MisSt::authNo,     &Vyt2MisSt::referNo,      &Vyt2MisSt::transTime,  &Vyt2MisSt::transDate,
    &Vyt2MisSt::terminalId, &Vyt2MisSt::returnCode,   &Vyt2MisSt::returnMsg,  &Vyt2MisSt::cardType,
    &Vyt2MisSt::cardTypeDescript, &Vyt2MisSt::reservedInfo, &Vyt2MisSt::message,
};

TEST(Vyt2MisSt, ReplyPiecesFillTheirFields)
{
    // The counts cover short replies, one lacking just the message, an exact one, and one with six
    // pieces too many. With 25 pieces the message must still be "p19", so the surplus is dropped
    // and not joined on.
    for (int n : {1, 10, 18, 19, 25}) {
        Vyt2MisSt st;
        ASSERT_TRUE(st.fromString(reply(n))) << n;
        for (int i = 0; i < 19; ++i) {
            if (i < n)
                EXPECT_EQ(st.*kReplyOrder[i], QStringLiteral("p%1").arg(i + 1)) << n << " " << i;
            else
                EXPECT_FALSE(st.*kReplyOrder[i]) << n << " " << i;
        }
        // The reply has no place for these fields, so reading one must leave them unset at every
        // length.
        for (auto f : {&Vyt2MisSt::hotelGroupCode, &Vyt2MisSt::hotelCode, &Vyt2MisSt::accnt, &Vyt2MisSt::taCode,
                       &Vyt2MisSt::transFlag, &Vyt2MisSt::transCheck, &Vyt2MisSt::currentDatetime})
            EXPECT_FALSE(st.*f) << n;
    }
}

TEST(Vyt2MisSt, ReplyEdges)
{
    // Eighteen separators make nineteen empty pieces, so the fields are set to empty text and not
    // left unset. From the message one carriage return and one line feed are taken out, the first
    // of each wherever it stands: "o\r\nk\r\n" becomes "ok\r\n", and "\n\r" becomes empty. In
    // "a\nb^c" the "c" is a twentieth piece and is lost.
    const struct {
        std::optional<QString> text;
        bool answer;
        Vyt2MisSt::Field returnCode;
        Vyt2MisSt::Field message;
    } cases[] = {
        {std::nullopt, false, std::nullopt, std::nullopt},
        {"", true, std::nullopt, std::nullopt},
        {QString(18, QLatin1Char('^')), true, "", ""},
        {reply(18) + "^ok\r\n", true, "p14", "ok"},
        {reply(18) + "^o\r\nk\r\n", true, "p14", "ok\r\n"},
        {reply(18) + "^\n\r", true, "p14", ""},
        {reply(18) + "^a\nb^c", true, "p14", "ab"},
    };
    for (const auto& c : cases) {
        Vyt2MisSt st;
        // The earlier value shows whether a missing reply leaves the record untouched.
        st.message = QStringLiteral("before");
        const QString label = c.text.value_or(QStringLiteral("(missing)"));
        EXPECT_EQ(st.fromString(c.text), c.answer) << label.toStdString();
        if (!c.answer) {
            EXPECT_EQ(st.message, QStringLiteral("before"));
            continue;
        }
        if (c.text->isEmpty()) {
            // The field is optional, so this passes only if it was set to an empty text; an unset
            // field would not compare equal.
            EXPECT_EQ(st.transType, QString());
            continue;
        }
        EXPECT_EQ(st.returnCode, c.returnCode) << label.toStdString();
        EXPECT_EQ(st.message, c.message) << label.toStdString();
    }
}

TEST(Vyt2MisSt, AnApprovedReplyReadsLikeTheTerminalWroteIt)
{
    // Nineteen pieces, with the eighteenth empty between two separators. That makes reservedInfo
    // set but empty, and the message loses its line end.
    const QString text = QStringLiteral("05^某某酒店^898310048161234^6222021234567890^2812^8850^000001^000123^"
                                        "A12345^123456789012^143005^20261228^12345678^00^交易成功^01^借记卡^^签购单\r\n");
    Vyt2MisSt st;
    ASSERT_TRUE(st.fromString(text));
    EXPECT_EQ(st.transType, Vyt2MisConstant::DEAL_05);
    EXPECT_EQ(st.amount, QStringLiteral("8850"));
    EXPECT_EQ(st.traceNo, QStringLiteral("000123"));
    EXPECT_EQ(st.returnCode, QStringLiteral("00"));
    EXPECT_EQ(st.returnMsg, QStringLiteral("交易成功"));
    EXPECT_EQ(st.cardTypeDescript, QStringLiteral("借记卡"));
    EXPECT_EQ(st.reservedInfo, QString());
    EXPECT_EQ(st.message, QStringLiteral("签购单"));
}

TEST(Vyt2MisConstant, TypeAndProgressTexts)
{
    const struct {
        QString code;
        QString type;
    } cases[] = {
        {Vyt2MisConstant::DEAL_09, "签到"},       {Vyt2MisConstant::DEAL_10, "余额查询"},
        {Vyt2MisConstant::DEAL_05, "消费"},       {Vyt2MisConstant::DEAL_04, "撤销/退货"},
        {Vyt2MisConstant::DEAL_12, "分期付款交易"}, {Vyt2MisConstant::DEAL_19, "积分兑奖"},
        {Vyt2MisConstant::DEAL_13, "重打印"},     {Vyt2MisConstant::DEAL_21, "快速消费"},
        {Vyt2MisConstant::DEAL_15, "结算"},       {Vyt2MisConstant::DEAL_01, "预授权"},
        {Vyt2MisConstant::DEAL_02, "预授权完成"}, {Vyt2MisConstant::DEAL_03, "预授权撤销"},
        {Vyt2MisConstant::DEAL_06, "预授权追加"}, {Vyt2MisConstant::DEAL_07, "预授权完成撤销"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Vyt2MisConstant::getTransTypeByCode(c.code), c.type) << c.code.toStdString();
        // The progress text is built around the type text, so a changed type name must show up in
        // both.
        EXPECT_EQ(Vyt2MisConstant::getMsgByCode(c.code), "正在进行" + c.type + "，请稍候...") << c.code.toStdString();
    }
    EXPECT_EQ(Vyt2MisConstant::getTransTypeByCode(QStringLiteral("52")), QStringLiteral("其它"));
    // Code 52 stands outside the table because its progress text has an extra word after the type
    // text.
    EXPECT_EQ(Vyt2MisConstant::getMsgByCode(QStringLiteral("52")), QStringLiteral("正在进行其它操作，请稍候..."));
    // Codes without a text give an empty string from both functions. "20" has a constant but no
    // text, and "5" is not taken for "05": the match is on the whole code.
    for (const QString& code : {QStringLiteral("20"), QStringLiteral("99"), QStringLiteral("5"), QString()}) {
        EXPECT_EQ(Vyt2MisConstant::getTransTypeByCode(code), QString()) << code.toStdString();
        EXPECT_EQ(Vyt2MisConstant::getMsgByCode(code), QString()) << code.toStdString();
    }
    EXPECT_EQ(Vyt2MisConstant::DEAL_20, QStringLiteral("20"));
    EXPECT_EQ(Vyt2MisConstant::DEAL_52, QStringLiteral("52"));
}

TEST(Vyt2MisConstant, RequestKindsGiveCodeAndTypeText)
{
    const struct {
        const char* kind;
        QString code;
    } cases[] = {
        {"consumeLow", "05"},
        {"consumeCancel", "04"},
        {"creditCardAuthorization", "01"},
        {"creditCardAuthorizationFinish", "02"},
        {"creditCardAuthorizationCancel", "03"},
        {"creditCardAuthorizationFinishCancel", "07"},
    };
    // The sizes are fixed so that a kind added to either map must be added to this table too.
    EXPECT_EQ(Vyt2MisConstant::wantType.size(), 6);
    EXPECT_EQ(Vyt2MisConstant::transName.size(), 6);
    for (const auto& c : cases) {
        EXPECT_EQ(Vyt2MisConstant::wantType.value(c.kind), c.code) << c.kind;
        // The names are held in a map of their own, so this keeps them in step with the texts
        // given by code.
        EXPECT_EQ(Vyt2MisConstant::transName.value(c.kind), Vyt2MisConstant::getTransTypeByCode(c.code)) << c.kind;
    }
}

TEST(Vyt2MisEvent, CopiesKeepTypeRecordAndFlags)
{
    Vyt2MisSt st;
    st.returnCode = QStringLiteral("00");
    const Vyt2MisEvent plain(Vyt2MisEvent::VYT2_SUCCESS, st);
    EXPECT_EQ(plain.type(), QStringLiteral("vyt2_success"));
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());

    // Both flags are true here, the opposite of the defaults checked above, so a clone that fell
    // back to the defaults would fail.
    const Vyt2MisEvent flagged(Vyt2MisEvent::VYT2_FAILED, st, true, true);
    // The cast gives access to the record and proves that the clone kept its derived type.
    const auto copy = std::dynamic_pointer_cast<Vyt2MisEvent>(flagged.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), QStringLiteral("vyt2_failed"));
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->vyt2MisSt.returnCode, QStringLiteral("00"));
}

} // namespace
