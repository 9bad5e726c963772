// The pop-up of a guest profile's special requests over the settings module,
// in the real main class against the test server and the fake local print
// service: its title, the requests in the server's order, and what "打印"
// sends the print service (the profile's personal data, then each request's
// remark under its code).
#include "SettingsFixture.h"

#include "component/ListWithMouseWheel.h"
#include "component/LoadingView.h"
#include "component/NoButton.h"
#include "component/YesButton.h"
#include "interfaceservice/InterfaceService.h"
#include "posInterface/BillUtil.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PrintUtil.h"
#include "ruvo/component/Label.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/files/Files.h"
#include "runtime/storage/Folders.h"
#include "runtime/value/Object.h"
#include "shell/IPopUpPage.h"
#include "shell/ScreenRegistry.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/pmsview/PmsQuerySpecialsRenderer.h"
#include "view/pmsview/SettingViewPmsGuestSpecial.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using views::PmsQuerySpecialsRenderer;
using views::SettingViewPmsGuestSpecial;

// A guest profile row as the profile lookup answers it.
std::shared_ptr<rt::Object> profile(const QString& accnt, const QString& name, const QString& sex,
                                    const QDate& birth = {})
{
    auto o = rt::Object::make();
    o->set("accnt", rt::Value(accnt));
    o->set("name", rt::Value(name));
    o->set("sex", rt::Value(sex));
    if (birth.isValid())
        o->set("birth", rt::Value(QDateTime(birth, QTime(0, 0))));
    o->set("mobil", rt::Value(QStringLiteral("13800001111")));
    o->set("companyName", rt::Value(QStringLiteral("海川贸易")));
    o->set("city", rt::Value(QStringLiteral("杭州")));
    o->set("title", rt::Value(QStringLiteral("先生")));
    o->set("occupation", rt::Value(QStringLiteral("工程师")));
    return o;
}

class GuestSpecials : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(service.listen());
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
        ASSERT_TRUE(openMore());
        settle();
    }
    void TearDown() override
    {
        SettingsFixture::TearDown();
        service.close();
    }

    // The pop-up opened for a profile row over the settings frame, as the
    // profile query's "更多..." opens it.
    SettingViewPmsGuestSpecial* openSpecialsFor(const std::shared_ptr<rt::Object>& row)
    {
        auto popUp = ScreenRegistry::makePopUp(QStringLiteral("SettingViewPmsGuestSpecial"));
        auto* specials = dynamic_cast<SettingViewPmsGuestSpecial*>(popUp.get());
        if (!specials)
            return nullptr;
        specials->guestId = row->get("accnt").toString();
        specials->guestName = row->get("name").toString();
        specials->gustInfo = row;
        specials->initPage();
        ruvo::PopUpManager::addPopUp(popUp, module(), true, false);
        ruvo::PopUpManager::centerPopUp(popUp.get());
        ui->stepFrames(2);
        return specials;
    }
    SettingViewPmsGuestSpecial* shown() const { return ui->find<SettingViewPmsGuestSpecial>().get(); }

    // The requests shown, "descript|remark" top down (lines with a record).
    QStringList lines(SettingViewPmsGuestSpecial* p)
    {
        std::vector<PmsQuerySpecialsRenderer*> cells;
        for (const auto& c : *p->specialList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<PmsQuerySpecialsRenderer*>(c.get()); r && r->visible())
                cells.push_back(r);
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QStringList out;
        for (auto* r : cells)
            if (!r->texts().join("").isEmpty())
                out << r->texts().join('|');
        return out;
    }
    // "打印" pressed; the parameters of the one new 850 request the print service took.
    QJsonObject printed(SettingViewPmsGuestSpecial* p)
    {
        const auto before = service.printed().size();
        pressButton(p->printButton());
        ui->advance(IntSocketUtil::kPaceMs);
        settle();
        EXPECT_TRUE(until([&] { return service.printed().size() == before + 1; }, 5000));
        if (service.printed().size() != before + 1)
            return {};
        const auto& job = service.printed().constLast();
        EXPECT_EQ(job.kind, "2");
        EXPECT_EQ(job.code, "850");
        EXPECT_EQ(job.copies, "1");
        return QJsonDocument::fromJson(job.params.toUtf8()).object();
    }
    static QJsonObject personal(const QString& name, const QString& sex, const QJsonValue& birthday)
    {
        return QJsonObject{{"NAME", name},          {"SEX", sex},         {"BIRTHDAY", birthday},
                           {"MOBILE", "13800001111"}, {"COMPANYNAME", "海川贸易"}, {"CITY", "杭州"},
                           {"TITLE", "先生"},         {"OCCUPATION", "工程师"}};
    }
    bool maskShown() const
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }

    fake::InterfaceService service;
};

TEST_F(GuestSpecials, ListsTheRequestsInTheServersOrderUnderTheGuestsName)
{
    auto* p = openSpecialsFor(profile("G0001", "王大明", "1", QDate(1985, 3, 9)));
    ASSERT_TRUE(p);
    settle();
    ASSERT_EQ(server->callsTo("getGuestSpecials").size(), 1);
    EXPECT_EQ(server->callsTo("getGuestSpecials")[0].arg(0).toString(), "G0001");
    EXPECT_EQ(server->callsTo("getGuestSpecials")[0].arg(1).toString(), "POS");
    EXPECT_EQ(shown(), p);
    ASSERT_TRUE(p->header());
    EXPECT_EQ(p->header()->text(), "王大明");
    // the requests the hotel keeps for the POS, in its order; the one
    // without a remark shows its name only
    EXPECT_EQ(lines(p), (QStringList{"枕头|荞麦枕，两个", "饮食禁忌|不吃香菜、少辣", "过敏|", "称呼|王总", "饮品|热茶",
                                     "饮品|温水，不加冰"}));
    // centred over the settings frame, and a click outside leaves it open
    const QRectF r = rectOf(p), frame = rectOf(module());
    EXPECT_NEAR(r.center().x(), frame.center().x(), 1);
    EXPECT_NEAR(r.center().y(), frame.center().y(), 1);
    ui->clickAt(8, 760);
    ui->stepFrames(2);
    EXPECT_EQ(shown(), p);
    EXPECT_FALSE(ui->savePng("pms_guest_specials").isEmpty());

    // a profile without requests shows an empty list
    pressButton(p->backButton());
    ui->stepFrames(2);
    auto* other = openSpecialsFor(profile("G0002", "李娜", "2"));
    ASSERT_TRUE(other);
    settle();
    EXPECT_EQ(other->header()->text(), "李娜");
    EXPECT_TRUE(lines(other).isEmpty());
}

// What "打印" sends: the personal keys with "SEX" as the stored code and
// "BIRTHDAY" as YYYY-MM-DD or without a value, then the remarks under their
// codes (a request's code over a personal key, a later request over an
// earlier one, "" for none); the pop-up stays open.
TEST_F(GuestSpecials, PrintSendsThePersonalDataAndTheRemarksUnderTheirCodes)
{
    struct Case {
        const char* what;
        std::shared_ptr<rt::Object> row;
        QJsonObject expected;
    };
    QJsonObject g1 = personal("王大明", "1", "1985-03-09");
    g1["NAME"] = "王总";
    g1["PILLOW"] = "荞麦枕，两个";
    g1["FOOD"] = "不吃香菜、少辣";
    g1["ALLERGY"] = "";
    g1["DRINK"] = "温水，不加冰";
    const Case cases[] = {
        {"specials", profile("G0001", "王大明", "1", QDate(1985, 3, 9)), g1},
        {"none, no birth date", profile("G0002", "李娜", "2"), personal("李娜", "2", QJsonValue())},
        {"a sex code of its own", profile("G0003", "Alex", "", QDate(2000, 12, 31)), personal("Alex", "", "2000-12-31")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* p = openSpecialsFor(c.row);
        ASSERT_TRUE(p);
        settle();
        EXPECT_EQ(printed(p), c.expected);
        EXPECT_EQ(shown(), p) << "the pop-up stays open";
        EXPECT_TRUE(boxes().empty()) << boxesText();
        pressButton(p->backButton());
        ui->stepFrames(2);
        EXPECT_FALSE(shown());
        EXPECT_FALSE(maskShown());
    }
}

// "打印" before the answer, after a fault of the lookup and after an answer
// without a list prints the personal data only; the fault leaves the list
// empty and no mask; a pop-up closed before its answer is left alone by it.
TEST_F(GuestSpecials, BeforeTheAnswerOrWithoutRequestsOnlyThePersonalDataPrint)
{
    server->scriptDelay("getGuestSpecials", 1500);
    auto* p = openSpecialsFor(profile("G0001", "王大明", "1", QDate(1985, 3, 9)));
    ASSERT_TRUE(p);
    // the lookup is still out: the press prints what is there
    const auto before = service.printed().size();
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->printButton()));
    ui->advance(IntSocketUtil::kPaceMs);
    ASSERT_TRUE(waitFor([&] { return service.printed().size() == before + 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(service.printed().constLast().params.toUtf8()).object(),
              personal("王大明", "1", "1985-03-09"));
    settle();
    EXPECT_EQ(lines(p).size(), 6);
    pressButton(p->backButton());
    ui->stepFrames(2);

    // closed before its answer: the answer finds no pop-up to fill
    server->scriptDelay("getGuestSpecials", 800);
    p = openSpecialsFor(profile("G0001", "王大明", "1", QDate(1985, 3, 9)));
    ASSERT_TRUE(p);
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->backButton()));
    ui->stepFrames(2);
    EXPECT_FALSE(shown());
    ASSERT_TRUE(answered("getGuestSpecials", 2));
    settle();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(maskShown());

    server->scriptFault("getGuestSpecials", "Server.Processing", "数据库忙");
    p = openSpecialsFor(profile("G0001", "王大明", "1", QDate(1985, 3, 9)));
    ASSERT_TRUE(p);
    settle();
    ui->answerAll("确定");
    settle();
    EXPECT_FALSE(maskShown());
    EXPECT_EQ(shown(), p);
    EXPECT_TRUE(lines(p).isEmpty());
    EXPECT_EQ(printed(p), personal("王大明", "1", "1985-03-09"));
    pressButton(p->backButton());
    ui->stepFrames(2);

    // an answer without a list: no requests
    server->scriptAnswer("getGuestSpecials", rt::Value::null());
    p = openSpecialsFor(profile("G0001", "王大明", "1", QDate(1985, 3, 9)));
    ASSERT_TRUE(p);
    settle();
    EXPECT_TRUE(lines(p).isEmpty());
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(printed(p), personal("王大明", "1", "1985-03-09"));
}

// In the print-server mode the server's PDF of bill code 850 is kept as
// printTemp/850.pdf and the local service gets nothing.
TEST_F(GuestSpecials, InThePrintServerModeThePdfIsKept)
{
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, BillUtil::PRINT_SERVER_MODE);
    rt::Folders::setDocumentsDir(dir.path() + "/documents");
    QList<QStringList> requests;
    PrintUtil::sink = [&](const QStringList& r) { requests << r; };
    auto* p = openSpecialsFor(profile("G0001", "王大明", "1", QDate(1985, 3, 9)));
    ASSERT_TRUE(p);
    settle();
    pressButton(p->printButton());
    ASSERT_TRUE(until([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].value(1), BillUtil::pdfPath("850"));
    EXPECT_TRUE(BillUtil::pdfPath("850").endsWith("printTemp/850.pdf"));
    const auto pdf = rt::files::readAll(BillUtil::pdfPath("850"));
    ASSERT_TRUE(pdf.has_value());
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    ASSERT_EQ(server->callsTo("getPdfFormat").size(), 1);
    EXPECT_EQ(server->callsTo("getPdfFormat")[0].arg(1).toString(), "850");
    EXPECT_TRUE(service.frames().isEmpty());
    PrintUtil::sink = {};
}

} // namespace
