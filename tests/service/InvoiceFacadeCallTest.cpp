// The electronic-invoice gateway and the generic list service as the test
// server receives them: destination, operation, arguments in order with
// their kinds, and whether the busy mask went up.

#include "RemotingFixture.h"
#include "WireText.h"

#include "dto/FerrowInvoiceQueryDto.h"
#include "entity/FerrowInvoiceInfo.h"
#include "service/facade/FCommonFacadeService.h"
#include "service/ferrow/FerrowInvoiceFacade.h"

#include "runtime/value/Array.h"

namespace {

QString s(const char* t) { return QStringLiteral("s:") + QString::fromUtf8(t); }
// Decodes UTF-8 into a plain QString for the arguments passed in, whereas s() builds the expected
// wire text. Mixing them up would put the "s:" prefix into the request itself.
QString q(const char* t) { return QString::fromUtf8(t); }

// Has the same name as the struct in the facade call test, but with an extra member. Both sit in
// unnamed namespaces, so each source file keeps its own type.
struct WireCase {
    const char* name;
    std::function<void()> call;
    const char* destination;
    const char* operation;
    QStringList args;
    // True when the call must put up the busy mask exactly once, false when it must not touch it.
    bool mask;
};

const QString QD = QStringLiteral("o:com.zarvelle.dto.FerrowInvoiceQueryDto");
const QString INFO = QStringLiteral("o:com.zarvelle.entity.FerrowInvoiceInfo");

std::shared_ptr<model::FerrowInvoiceQueryDto> query() { return std::make_shared<model::FerrowInvoiceQueryDto>(); }
std::shared_ptr<model::FerrowInvoiceInfo> info() { return std::make_shared<model::FerrowInvoiceInfo>(); }
// Turns literals into one list value holding strings in the given order; texts({"G1", "G2"}) is
// described on the wire as "[s:G1,s:G2]".
RecList texts(std::initializer_list<const char*> l)
{
    std::vector<rt::Value> v;
    for (const char* t : l) v.emplace_back(QString::fromUtf8(t));
    return rt::Array::make(std::move(v));
}

} // namespace

TEST_F(RemotingTest, InvoiceAndListFacadesSendTheirArgumentsInOrder)
{
    // Callers may leave out trailing arguments, but the wire always carries the full list:
    // findBizObjBySyslistMetaCode(1, 11, "pos_bill") also sends "1", "0" and an empty string. An
    // omitted filter of listBySyslistMeta goes as null instead.
    const std::vector<WireCase> cases = {
        {"postInvoiceDataByCondition", [] { FerrowInvoiceFacade::postInvoiceDataByCondition(q("tax"), q("9133")); },
         "ferrowInvoiceFacade", "postInvoiceDataByCondition", {s("tax"), s("9133")}, true},
        {"listPosInvoiceInfo", [] { FerrowInvoiceFacade::listPosInvoiceInfo(query()); },
         "ferrowInvoiceFacade", "listPosInvoiceInfo", {QD}, true},
        {"listPosSettlement", [] { FerrowInvoiceFacade::listPosSettlement(query()); },
         "ferrowInvoiceFacade", "listPosSettlement", {QD}, true},
        {"updateInvalidInvoice", [] {
             FerrowInvoiceFacade::updateInvalidInvoice(q("1"), q("11"), q("N001"), q("C001"), q("T"));
         }, "ferrowInvoiceFacade", "updateInvalidInvoice", {s("1"), s("11"), s("N001"), s("C001"), s("T")}, true},
        {"deletePosInvoiceHander", [] { FerrowInvoiceFacade::deletePosInvoiceHander(q("1"), q("11"), q("P1"), q("G1")); },
         "ferrowInvoiceFacade", "deletePosInvoiceHander", {s("1"), s("11"), s("P1"), s("G1")}, true},
        {"updateInvoiceSettlement", [] { FerrowInvoiceFacade::updateInvoiceSettlement(q("1"), q("11"), q("G1"), q("X")); },
         "ferrowInvoiceFacade", "updateInvoiceSettlement", {s("1"), s("11"), s("G1"), s("X")}, true},
        {"saveInoviceByGroupid", [] {
             FerrowInvoiceFacade::saveInoviceByGroupid(q("1"), q("11"), texts({"G1", "G2"}), q("P1"));
         }, "ferrowInvoiceFacade", "saveInoviceByGroupid", {s("1"), s("11"), QStringLiteral("[s:G1,s:G2]"), s("P1")}, true},
        {"listInvoiceDetail", [] { FerrowInvoiceFacade::listInvoiceDetail(q("1"), q("11"), q("77")); },
         "ferrowInvoiceFacade", "listInvoiceDetail", {s("1"), s("11"), s("77")}, true},
        {"saveInvoceByItemWithHander", [] {
             // An empty list must arrive as "[]". The next row passes a null pointer and expects
             // "null", so the two stay distinguishable for the server.
             FerrowInvoiceFacade::saveInvoceByItemWithHander(q("1"), q("11"), info(), rt::Array::make({}));
         }, "ferrowInvoiceFacade", "saveInvoceByItemWithHander", {s("1"), s("11"), INFO, QStringLiteral("[]")}, true},
        {"saveEleInvoceInterface", [] {
             FerrowInvoiceFacade::saveEleInvoceInterface(q("1"), q("11"), info(), nullptr);
         }, "ferrowInvoiceFacade", "saveEleInvoceInterface", {s("1"), s("11"), INFO, QStringLiteral("null")}, true},
        {"updateGetWxCustomerScan", [] { FerrowInvoiceFacade::updateGetWxCustomerScan(q("1"), q("11"), q("wx:扫码")); },
         "ferrowInvoiceFacade", "updateGetWxCustomerScan", {s("1"), s("11"), s("wx:扫码")}, true},
        // the defaults of the list-meta operations are sent, the ids as numbers, no mask
        {"findBizObjBySyslistMetaCode defaults", [] { FCommonFacadeService::findBizObjBySyslistMetaCode(1, 11, q("pos_bill")); },
         "superFCommonFacadeService", "findBizObjBySyslistMetaCode",
         {QStringLiteral("i:1"), QStringLiteral("i:11"), s("pos_bill"), s("1"), s("0"), s("")}, false},
        {"findBizObjBySyslistMetaCode paged", [] {
             FCommonFacadeService::findBizObjBySyslistMetaCode(1, 11, q("pos_bill"), q("3"), q("20"), q(" and sta = 'O'"));
         }, "superFCommonFacadeService", "findBizObjBySyslistMetaCode",
         {QStringLiteral("i:1"), QStringLiteral("i:11"), s("pos_bill"), s("3"), s("20"), s(" and sta = 'O'")}, false},
        {"listBySyslistMeta unset filter", [] { FCommonFacadeService::listBySyslistMeta(1, 11, q("pos_bill")); },
         "superFCommonFacadeService", "listBySyslistMeta",
         {QStringLiteral("i:1"), QStringLiteral("i:11"), s("pos_bill"), QStringLiteral("null")}, false},
        {"listByFunction", [] { FCommonFacadeService::listByFunction(q("up_pos_rep"), texts({"2026-12-27", "100"})); },
         "superFCommonFacadeService", "listByFunction", {s("up_pos_rep"), QStringLiteral("[s:2026-12-27,s:100]")}, true},
        {"listBySql", [] { FCommonFacadeService::listBySql(q("select 1 as a")); },
         "superFCommonFacadeService", "listBySql", {s("select 1 as a")}, true},
    };
    for (const auto& c : cases) {
        server->clearRecords();
        // Reset for every row, because the expected count is per call; left alone, the second
        // masked call would already show 2.
        maskAdds = maskRemoves = 0;
        c.call();
        ASSERT_TRUE(waitFor([&] { return server->calls().size() == 1 && Service::num == 0; })) << c.name;
        const auto& got = server->calls()[0];
        EXPECT_EQ(got.destination, QString::fromLatin1(c.destination)) << c.name;
        EXPECT_EQ(got.operation, QString::fromLatin1(c.operation)) << c.name;
        EXPECT_EQ(describeArgs(got.args), c.args.join(QLatin1Char('|')).toStdString()) << c.name;
        EXPECT_EQ(maskAdds, c.mask ? 1 : 0) << c.name;
        // By now Service::num is zero again, so a mask that went up must also have come down.
        EXPECT_EQ(maskAdds, maskRemoves) << c.name;
    }
}

TEST_F(RemotingTest, InvoiceTitlesAreFoundByTaxIdOrCompanyNameAndUncalledOperationsFault)
{
    struct Case {
        const char* type;
        const char* condition;
        QStringList names;
    };
    // The second row gives only the start of a tax id and expects both titles sharing it, in this
    // order. A name fragment is enough as well. No match and an empty condition both give an empty
    // list, not a fault and not every title.
    const std::vector<Case> cases = {
        {"tax", "91330100MA2B3C4D5E", {q("杭州西湖餐饮有限公司")}},
        {"tax", "91330100", {q("杭州西湖餐饮有限公司"), q("杭州西湖旅游集团")}},
        {"companyName", "宁波", {q("宁波港口物流有限公司")}},
        {"companyName", "无此公司", {}},
        {"tax", "", {}},
    };
    for (const auto& c : cases) {
        rt::Value answer;
        bool done = false;
        // The answer is copied out of the event so that it can be examined after the callback has
        // returned.
        FerrowInvoiceFacade::postInvoiceDataByCondition(q(c.type), q(c.condition), [&](rt::ResultEvent& e) {
            answer = e.result();
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done; })) << c.condition;
        QStringList names;
        for (const auto& r : answer.asArray()->items()) names << r.get(QStringLiteral("customerName")).toString();
        EXPECT_EQ(names, c.names) << c.condition;
        // Rows without expected titles have no first element to read. For the others, the invoice
        // fields of the first title must be filled in, not just its name.
        if (!c.names.isEmpty()) {
            const rt::Value first = answer.asArray()->at(0);
            for (const char* f : {"customerTaxpayerId", "customerAddress", "customerPhone", "customerBank",
                                  "customerBankAccount"})
                EXPECT_FALSE(first.get(QString::fromLatin1(f)).toString().isEmpty()) << f;
        }
    }
    // an operation the server does not offer reaches the fault callback
    bool faulted = false;
    // The flag is set only for a fault event that is not null, so a callback run without one would
    // let the wait fail.
    FerrowInvoiceFacade::listInvoiceDetail(q("1"), q("11"), q("1"), {}, [&](rt::FaultEvent* e) { faulted = e != nullptr; });
    ASSERT_TRUE(waitFor([&] { return faulted; }));
}

TEST_F(RemotingTest, ListMetaIdsThatDoNotFitAreRefusedUnsent)
{
    int faults = 0;
    // 4294967297 would be cut to 1, a valid-looking id. The defaults are spelled out only to reach
    // the fault handler behind them.
    FCommonFacadeService::findBizObjBySyslistMetaCode((qint64(1) << 32) + 1, 11, q("x"), q("1"), q("0"), q(""), {},
                                                      [&](rt::FaultEvent*) { ++faults; });
    // Here the second id is out of range, on the negative side; its low 32 bits are all zero, so a
    // cut would send 0. Each id therefore needs its own check.
    FCommonFacadeService::listBySyslistMeta(1, -(qint64(1) << 33), q("x"), QString(), {}, [&](rt::FaultEvent*) { ++faults; });
    EXPECT_EQ(faults, 2);
    // The faults were already counted without waiting; this pause only lets a wrongly sent request
    // show up at the server.
    settle(100);
    EXPECT_TRUE(server->calls().isEmpty());
}
