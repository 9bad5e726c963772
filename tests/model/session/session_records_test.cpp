// Session identity records: defaults, QR results and binding states.

#include "dto/UserDto.h"
#include "entity/PlumoraPolling.h"
#include "entity/QRCodeRSDto.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

TEST(SessionRecords, Defaults)
{
    WorkStation ws;
    EXPECT_EQ(ws.isHalt(), "F");
    EXPECT_EQ(ws.listOrder(), "100");
    EXPECT_EQ(ws.codeType(), "");
    EXPECT_TRUE(ws.code().isNull());
    Hotel h;
    EXPECT_TRUE(h.id().isNull());
    EXPECT_EQ(h.hotelGroupId(), "0");
    EXPECT_EQ(h.onlineCheck(), "T");
    EXPECT_EQ(Hotel::staticInfo().idField()->name, "id");
    EXPECT_EQ(HotelGroup::staticInfo().idField(), nullptr) << "the group's id is no identity column";
    EXPECT_FALSE(HotelGroup::staticInfo().field(QStringLiteral("hotelGroupId")));
    EXPECT_TRUE(App().createUser().isEmpty());
    EXPECT_FALSE(App().createUser().isNull());
    QRCodeRSDto qr;
    EXPECT_EQ(qr.resultCode(), 0);
    EXPECT_EQ(qr.toJson(), R"({"resultCode":0,"expireSeconds":0,"sceneId":0})");
    PlumoraPolling poll;
    EXPECT_TRUE(std::isnan(poll.sceneId()));
}

TEST(SessionRecords, IdentityHoldsItsPartsByReference)
{
    auto dto = std::make_shared<UserDto>();
    auto user = std::make_shared<User>();
    dto->setUser(user);
    user->setCashier(QStringLiteral("3"));
    EXPECT_EQ(dto->user()->cashier(), "3");
    EXPECT_EQ(dto->user().get(), user.get());
}

TEST(QrCode, BindingCodeValidity)
{
    QRCodeRSDto qr;
    const QDateTime t0(QDate(2024, 3, 5), QTime(8, 0, 0), Qt::UTC);
    EXPECT_FALSE(qr.isValidAt(t0)) << "no creation time";
    qr.setCreateDatetime(t0);
    qr.setExpireSeconds(600);
    EXPECT_TRUE(qr.isValidAt(t0.addSecs(599)));
    EXPECT_FALSE(qr.isValidAt(t0.addSecs(600)));
    qr.setQrcodeId(QStringLiteral("Q1"));
    EXPECT_TRUE(qr.concerns(QStringLiteral("Q1")));
    EXPECT_FALSE(qr.concerns(QStringLiteral("Q2")));
    EXPECT_FALSE(qr.shouldReportSuccess());
    qr.setCode(QStringLiteral("C"));
    EXPECT_TRUE(qr.shouldReportSuccess());
}

TEST(Plumora, BindStates)
{
    using S = PlumoraPolling::BindState;
    struct {
        QString code;
        S state;
    } cases[] = {{QString(), S::Pending},         {QStringLiteral(""), S::Pending},
                 {QStringLiteral("1304"), S::Pending}, {QStringLiteral("0"), S::Bound},
                 {QStringLiteral("1306"), S::BoundNoNote}, {QStringLiteral("1303"), S::Expired},
                 {QStringLiteral("1305"), S::Expired}, {QStringLiteral("9"), S::ScanError}};
    for (const auto& c : cases)
        EXPECT_EQ(PlumoraPolling::bindState(c.code), c.state) << c.code.toStdString();
}

} // namespace
