#include "ShellFixture.h"

#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"
#include "shell/QrLoginPoller.h"

#include <QBuffer>
#include <QImage>

namespace {

class QrPolling : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        clock = std::make_unique<rt::TestClock>();
        QrLoginPoller::Calls c;
        c.generateQRCode = [this](const QString& hotel, const QString&, QrLoginPoller::Answer ok,
                                  QrLoginPoller::Fault) {
            ++fetches;
            generated.push_back(ok);
            (void)hotel;
        };
        c.getLoginStatus = [this](const QString& hotel, const QString& id, QrLoginPoller::Answer ok,
                                  QrLoginPoller::Fault) {
            askedHotels.push_back(hotel);
            asked.push_back(id);
            statusAnswers.push_back(ok);
        };
        qr.setCalls(c);
        qr.onCaption = [this](const QString& t) { caption = t; };
        qr.onConfirmed = [this](const QString& u) { confirmed = u; };
    }
    void TearDown() override
    {
        qr.stop();
        clock.reset();
        ShellFixture::TearDown();
    }
    static rt::Value code(const QString& id)
    {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::black);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        auto o = rt::Object::make();
        o->set("qrcodeId", rt::Value(id));
        o->set("qrCodeByte", rt::Value(rt::ByteArray::make(png)));
        return rt::Value(o);
    }
    static rt::Value status(const QString& id, const QString& st, const QString& user = {})
    {
        auto o = rt::Object::make();
        o->set("qrcodeId", rt::Value(id));
        o->set("status", rt::Value(st));
        o->set("userCode", rt::Value(user));
        return rt::Value(o);
    }

    std::unique_ptr<rt::TestClock> clock;
    QrLoginPoller qr;
    int fetches = 0;
    std::vector<QrLoginPoller::Answer> generated, statusAnswers;
    QStringList asked, askedHotels;
    QString caption, confirmed;
};

TEST_F(QrPolling, AsksOnceASecondUntilConfirmed)
{
    qr.fetch(" H001 ");
    generated.back()(code("Q1"));
    EXPECT_EQ(caption, "综合收银扫码登录");
    clock->advance(999);
    EXPECT_TRUE(asked.isEmpty());
    clock->advance(1);
    ASSERT_EQ(asked.size(), 1);
    statusAnswers.back()(rt::Value::null());          // no record: again
    statusAnswers.back()(status("OLD", "success"));   // another code: again, not acted on
    EXPECT_TRUE(confirmed.isEmpty());
    clock->advance(1000);
    ASSERT_EQ(asked.size(), 2);
    statusAnswers.back()(status("Q1", "scan"));
    clock->advance(1000);
    ASSERT_EQ(asked.size(), 3);
    statusAnswers.back()(status("Q1", "success", "admin"));
    EXPECT_EQ(confirmed, "ADMIN");
    clock->advance(5000);
    EXPECT_EQ(asked.size(), 3);
    EXPECT_FALSE(qr.polling());
}

TEST_F(QrPolling, OneChainAtATimeAndStopEndsIt)
{
    qr.fetch("H001");
    generated.back()(code("Q1"));
    qr.fetch("H001");                 // focus left the code input again
    generated[0](code("Q0"));         // a late answer of the first fetch: ignored
    generated.back()(code("Q2"));
    clock->advance(1000);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Q2");
    statusAnswers.back()(status("Q2", "error"));
    qr.stop();                        // the panel went away
    clock->advance(10000);
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(QrPolling, TerminalAnswersAndMissingPicture)
{
    qr.fetch("H001");
    generated.back()(rt::Value(rt::Object::make()));
    EXPECT_EQ(caption, "酒店二维码获取失败");
    clock->advance(3000);
    EXPECT_TRUE(asked.isEmpty());

    qr.fetch("H001");
    generated.back()(code("Q3"));
    clock->advance(1000);
    statusAnswers.back()(status("Q3", "new"));
    EXPECT_EQ(caption, "未查询到扫码记录，请用账号登录.");
    clock->advance(3000);
    EXPECT_EQ(asked.size(), 1);
}

// A picture that cannot be decoded counts as no picture: nothing is asked.
// The status requests name the hotel code as the code input holds it then.
TEST_F(QrPolling, UnreadablePictureAndTheHotelCodeOfTheStatusRequests)
{
    qr.onImage = [](const QByteArray& b) { return b.isEmpty() || !QImage::fromData(b).isNull(); };
    QString codeInput = "H001";
    qr.hotelCodeNow = [&] { return codeInput; };
    qr.fetch("H001");
    auto unreadable = code("Q1");
    unreadable.asObject()->set("qrCodeByte", rt::Value(rt::ByteArray::make(QByteArray("not a picture"))));
    generated.back()(unreadable);
    EXPECT_EQ(caption, "酒店二维码获取失败");
    clock->advance(3000);
    EXPECT_TRUE(asked.isEmpty());

    qr.fetch("H001");
    generated.back()(code("Q2"));
    EXPECT_EQ(caption, "综合收银扫码登录");
    codeInput = "H002";
    clock->advance(1000);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(askedHotels[0], "H002");
}

} // namespace
