#include "dto/CondstDto.h"
#include "dto/FerrowBusinessItemDto.h"
#include "dto/PosPluDto.h"
#include "dto/PosReceiptListDto.h"
#include "entity/BillDefine.h"
#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/CodeTransaction.h"
#include "entity/ModelAliases.h"
#include "entity/PosCondst.h"
#include "entity/PosPrinter.h"
#include "entity/PosRes.h"
#include "entity/PosSignRequisitions.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/ClassRegistry.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

class ModelAliases : public ::testing::Test {
protected:
    void SetUp() override { registerModelAliases(); }
};

struct AliasCase {
    const char* alias;
    const char* className;
};

// Every record alias the client registers at start (the runtime's own
// util/vo classes are registered by their layers).
const AliasCase kStartAliases[] = {
    {"com.zarvelle.dto.LoginAppDto", "LoginAppDto"},
    {"com.zarvelle.dto.UserDto", "UserDto"},
    {"com.zarvelle.entity.App", "App"},
    {"com.zarvelle.entity.HotelGroup", "HotelGroup"},
    {"com.zarvelle.entity.WorkStation", "WorkStation"},
    {"com.zarvelle.entity.Hotel", "Hotel"},
    {"com.zarvelle.entity.User", "User"},
    {"com.zarvelle.entity.CodeTransaction", "CodeTransaction"},
    {"com.zarvelle.entity.PosCondst", "PosCondst"},
    {"com.zarvelle.entity.PosConddtl", "PosConddtl"},
    {"com.zarvelle.entity.PosPccodeNote", "PosPccodeNote"},
    {"com.zarvelle.entity.PosPccodeNoteType", "PosPccodeNoteType"},
    {"com.zarvelle.entity.PosDetail", "PosDetail"},
    {"com.zarvelle.entity.PosOrder", "PosOrder"},
    {"com.zarvelle.entity.PosSortAll", "PosSortAll"},
    {"com.zarvelle.entity.PosPluAll", "PosPluAll"},
    {"com.zarvelle.entity.PosAccess", "PosAccess"},
    {"com.zarvelle.entity.PosStation", "PosStation"},
    {"com.zarvelle.entity.PosVirtualStation", "PosVirtualStation"},
    {"com.zarvelle.entity.CodeBase", "CodeBase"},
    {"com.zarvelle.entity.CodeCache", "CodeCache"},
    {"com.zarvelle.entity.SysOption", "SysOption"},
    {"com.zarvelle.entity.PosIp", "PosIp"},
    {"com.zarvelle.entity.PosAccount", "PosAccount"},
    {"com.zarvelle.entity.PosPay", "PosPay"},
    {"com.zarvelle.entity.PosRes", "PosRes"},
    {"com.zarvelle.entity.PosMaster", "PosMaster"},
    {"com.zarvelle.entity.WeChatPosMaster", "WeChatPosMaster"},
    {"com.zarvelle.entity.MrtReport", "MrtReport"},
    {"com.zarvelle.entity.PosCouponType", "PosCouponType"},
    {"com.zarvelle.entity.PosCouponUserDetail", "PosCouponUserDetail"},
    {"com.zarvelle.entity.EdmVerify", "EdmVerify"},
    {"com.zarvelle.dto.PosMasterDto", "PosMasterDto"},
    {"com.zarvelle.dto.CondstDto", "CondstDto"},
    {"com.zarvelle.dto.OrderPageDto", "OrderPageDto"},
    {"com.zarvelle.dto.PosPluDto", "PosPluDto"},
    {"com.zarvelle.dto.POSInterfaceScanDto", "POSInterfaceScanDto"},
    {"com.zarvelle.dto.PosCheckOutInfoDto", "PosCheckOutInfoDto"},
    {"com.zarvelle.entity.UserPosAuth", "UserPosAuth"},
    {"com.zarvelle.entity.UserPosAuthUserAuth", "UserPosAuthUserAuth"},
    {"com.zarvelle.dto.SessionDto", "SessionDto"},
    {"com.zarvelle.entity.PosHotelTransfer", "PosHotelTransfer"},
    {"com.zarvelle.entity.PosOpenFoodHistory", "PosOpenFoodHistory"},
    {"com.zarvelle.entity.PosPrinter", "PosPrinter"},
    {"com.zarvelle.dto.PosReceiptListDto", "PosReceiptListDto"},
    // Results the callers take as typed records: aliases of the same form.
    {"com.zarvelle.entity.PosPluTimeRule", "PosPluTimeRule"},
    {"com.zarvelle.entity.PosDishcard", "PosDishcard"},
    {"com.zarvelle.entity.PosRoleDiscounts", "PosRoleDiscounts"},
    {"com.zarvelle.entity.BillDefine", "BillDefine"},
    {"com.zarvelle.entity.PosSignRequisitions", "PosSignRequisitions"},
    {"com.zarvelle.entity.PosPccode", "PosPccode"},
    {"com.zarvelle.entity.FerrowInvoiceInfo", "FerrowInvoiceInfo"},
    {"com.zarvelle.dto.FerrowBusinessItemDto", "FerrowBusinessItemDto"},
    {"com.zarvelle.dto.FerrowInvoiceQueryDto", "FerrowInvoiceQueryDto"},
};

} // namespace

TEST_F(ModelAliases, EveryAliasBuildsItsRecordClass)
{
    for (const AliasCase& c : kStartAliases) {
        const QString alias = QString::fromLatin1(c.alias);
        const auto obj = rt::ClassRegistry::create(alias);
        ASSERT_TRUE(obj) << c.alias;
        const auto rec = std::dynamic_pointer_cast<Record>(obj);
        ASSERT_TRUE(rec) << c.alias;
        EXPECT_EQ(rec->recordInfo().name, QString::fromLatin1(c.className)) << c.alias;
        EXPECT_EQ(rec->className(), alias);
    }
    // An unknown alias is no record.
    EXPECT_FALSE(std::dynamic_pointer_cast<Record>(rt::ClassRegistry::create(QStringLiteral("com.zarvelle.entity.Nope"))));
}

TEST_F(ModelAliases, DefaultsAndCacheTags)
{
    CodeBase cb;
    EXPECT_EQ(cb.isSys(), QStringLiteral("F"));
    EXPECT_EQ(cb.listOrder(), QStringLiteral("0"));
    EXPECT_EQ(cb.maxLen(), QStringLiteral("30"));
    EXPECT_EQ(cb.isHalt(), QStringLiteral(""));
    EXPECT_FALSE(cb.selected());
    EXPECT_TRUE(cb.isAbsent(QStringLiteral("id")));
    EXPECT_EQ(cb.hotelGroupId(), QStringLiteral("0"));

    SysOption opt;
    EXPECT_TRUE(opt.setValue().isNull());
    EXPECT_EQ(opt.isMod(), QStringLiteral("F"));
    EXPECT_EQ(opt.isHalt(), QStringLiteral("F"));
    CodeTransaction ct;
    EXPECT_TRUE(ct.code().isNull());
    EXPECT_EQ(ct.catPosting(), QStringLiteral(""));
    EXPECT_EQ(ct.isGroup(), QStringLiteral("F"));
    PosPluAll plu;
    EXPECT_EQ(plu.isSellOff(), QStringLiteral("F"));
    EXPECT_EQ(plu.itemNum(), QStringLiteral(""));
    EXPECT_TRUE(plu.price().isNull());
    EXPECT_EQ(PosSortAll().itemNum(), QStringLiteral("0"));
    EXPECT_EQ(PosCondst().itemNum(), 0);
    PosReceiptListDto receipt;
    EXPECT_EQ(receipt.accnt(), QStringLiteral(""));
    EXPECT_TRUE(receipt.amount().isNull());
    BillDefine bd;
    EXPECT_EQ(bd.listOrder(), 100.0);
    EXPECT_EQ(bd.isDefault(), QStringLiteral("F"));
    EXPECT_FALSE(PosPrinter().available());

    // Names that are C++ keywords travel under their own names.
    PosSignRequisitions voucher;
    voucher.setOperator(QStringLiteral("U01"));
    EXPECT_EQ(voucher.get(QStringLiteral("operator")).toString(), QStringLiteral("U01"));
    EXPECT_TRUE(voucher.sealedMembers().contains(QStringLiteral("operator")));
    bd.set(QStringLiteral("template"), rt::Value("<report/>"));
    EXPECT_EQ(bd.template_(), QStringLiteral("<report/>"));

    const auto& cache = CodeCache::staticInfo();
    ASSERT_EQ(cache.indexes.size(), 2u);
    EXPECT_EQ(cache.indexes[0].key, QStringLiteral("index_1"));
    EXPECT_EQ(cache.indexes[0].columns, QStringLiteral("hotelGroupId,hotelId,modifyDatetime"));
    EXPECT_EQ(cache.indexes[1].columns, QStringLiteral("hotelGroupId,hotelId,entityName"));
    ASSERT_TRUE(CodeTransaction::staticInfo().idField());
    EXPECT_EQ(CodeTransaction::staticInfo().idField()->name, QStringLiteral("id"));
    EXPECT_EQ(CodeTransaction::staticInfo().indexes.size(), 2u);
    EXPECT_EQ(SysOption::staticInfo().indexes.at(0).columns, QStringLiteral("hotelGroupId,hotelId,catalog,item"));
    EXPECT_TRUE(PosPluAll::staticInfo().indexes.empty());

    // Fields keep their declared order, inherited ones first.
    const auto& f = PosRes::staticInfo().fields();
    EXPECT_EQ(f.front().name, QStringLiteral("id"));
    EXPECT_EQ(f[7].name, QStringLiteral("accnt"));
    EXPECT_EQ(f.back().name, QStringLiteral("qrCode"));
    EXPECT_EQ(PosRes::staticInfo().field(QStringLiteral("bizDate"))->kind, FieldKind::DateTime);
}

TEST_F(ModelAliases, MenuBundleRoundTripsThroughAmf)
{
    auto a = std::make_shared<PosPluAll>();
    a->setId(QStringLiteral("11"));
    a->setCode(QStringLiteral("A1"));
    a->setDescript(QStringLiteral("宫保鸡丁"));
    a->setPrice(QStringLiteral("38.50"));
    a->setFlag(QStringLiteral("00000000000001"));
    a->setUidCode(QStringLiteral(""));
    a->setItemClear(true);                   // client only: not sent
    a->set(QStringLiteral("serverOnly"), rt::Value("kept"));
    auto b = std::make_shared<PosPluAll>();
    b->setCode(QStringLiteral("A2"));
    b->setCreateDatetime(QDateTime::fromMSecsSinceEpoch(1709600823000LL, Qt::UTC));
    auto dto = std::make_shared<PosPluDto>();
    dto->setList1(listOf<PosPluAll>({a, b}));
    dto->setList2(std::make_shared<rt::Array>());

    const rt::Value back = rt::amf3Decode(rt::amf3Encode(rt::Value(dto)));
    const auto got = back.as<PosPluDto>();
    ASSERT_TRUE(got);
    const auto items = recordsOf<PosPluAll>(got->list1());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id(), QStringLiteral("11"));
    EXPECT_EQ(items[0]->descript(), QStringLiteral("宫保鸡丁"));
    EXPECT_EQ(items[0]->price(), QStringLiteral("38.50"));
    EXPECT_EQ(items[0]->flag(), QStringLiteral("00000000000001"));
    EXPECT_EQ(items[0]->uidCode(), QStringLiteral(""));     // empty, not absent
    EXPECT_TRUE(items[1]->uidCode().isNull());               // absent stays absent
    EXPECT_FALSE(items[0]->itemClear());
    EXPECT_EQ(items[0]->get(QStringLiteral("serverOnly")).toString(), QStringLiteral("kept"));
    EXPECT_EQ(items[1]->createDatetime().toMSecsSinceEpoch(), 1709600823000LL);
    ASSERT_TRUE(got->list2());
    EXPECT_TRUE(got->list2()->items().empty());
}

TEST_F(ModelAliases, CookingTabRoundTripsThroughAmf)
{
    auto c = std::make_shared<PosConddtl>();
    c->setCode(QStringLiteral("C1"));
    c->setPrice(QStringLiteral("2"));
    c->setDate(QDateTime::fromMSecsSinceEpoch(1700000000123LL, Qt::UTC));
    auto tab = std::make_shared<CondstDto>();
    tab->setType(QStringLiteral("做法"));
    tab->setList(listOf<PosConddtl>({c, c}));

    const auto got = rt::amf3Decode(rt::amf3Encode(rt::Value(tab))).as<CondstDto>();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->type(), QStringLiteral("做法"));
    const auto list = recordsOf<PosConddtl>(got->list());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], list[1]); // one object sent twice arrives as one object
    EXPECT_EQ(list[0]->date().toMSecsSinceEpoch(), 1700000000123LL);
    EXPECT_EQ(list[0]->hotelGroupId(), QStringLiteral("0"));
}
