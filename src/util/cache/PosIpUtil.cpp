/*
 * Reads menu, payment, outlet and cooking-requirement data of the session's hotel from the local
 * cache. Most queries start from scoped(), which binds hotel group and hotel first; conditions are
 * then appended with a leading "and", and their values are added in the order of the question
 * marks. run() executes the finished text and gives the rows the record class asked for. Code here
 * takes a null list to mean no rows, and several methods return that null to their caller.
 * LocalPlu, at the end, holds state shared by the whole program.
 */
#include "util/cache/PosIpUtil.h"

#include "dto/CondstDto.h"
#include "entity/CodeBase.h"
#include "entity/CodeTransaction.h"
#include "entity/PosConddtl.h"
#include "entity/PosCondst.h"
#include "entity/PosIp.h"
#include "entity/PosPccode.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "util/cache/BaseDaoImpl.h"
#include "util/config/SessionScope.h"
#include "util/StringUtils.h"

namespace {

using List = PosIpUtil::List;

// A builder that starts with the scope of the session's hotel.
SQLHelper scoped(const QString& select)
{
    // The text ends inside a WHERE clause, so later parts begin with "and", and select must bring
    // neither a WHERE nor a question mark of its own. For code "P1", getPosIpByCode ends up with
    // WHERE hotelGroupId = ? and hotelId = ? and code = ?, and with the values group, hotel, "P1".
    SQLHelper sh(select + QStringLiteral(" WHERE hotelGroupId = ? and hotelId = ? "));
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(SessionScope::hotelId());
    return sh;
}

// cls decides the type of the records, not the table read: the menu-book queries join
// PosPccodeNote with CodeBase and still come back as CodeBase.
List run(const SQLHelper& sh, const model::RecordInfo& cls)
{
    BaseDaoImpl dao;
    return dao.findShWithClass(sh, cls);
}

std::vector<rt::Value> valuesOf(const QStringList& codes)
{
    std::vector<rt::Value> v;
    v.reserve(size_t(codes.size()));
    for (const QString& c : codes)
        v.emplace_back(c);
    return v;
}

// Keeps main items and leaves out their variants. With A (no uidCode), B (uidCode B) and B2
// (uidCode B), A and B stay and B2 goes. NULL needs its own test because comparing it with '' is
// never true. The parentheses matter too: "and" binds tighter than "or", so without them the later
// alternatives would escape the hotel scope.
const QString kMain = QStringLiteral(" and (uidCode IS NULL or uidCode = '' or uidCode = code) ");
const QString kNotHalted = QStringLiteral(" and isHalt = 'F' ");

// The outlet's menu books that have a "pos_note" code, in that code's order.
QStringList menuBooksOf(const QString& pccode)
{
    SQLHelper sh(QStringLiteral(
        "SELECT n.noteCode AS code FROM PosPccodeNote n JOIN CodeBase c ON c.code = n.noteCode "
        "and c.parentCode = 'pos_note' and c.hotelGroupId = ? and c.hotelId = ? "
        "WHERE n.hotelGroupId = ? and n.hotelId = ? and n.pccode = ? and n.isHalt = 'F' "
        "ORDER BY c.listOrder, c.code"));
    // The scope is bound twice because question marks are counted through the whole text: two
    // stand in the join condition, then three in the WHERE clause.
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(SessionScope::hotelId());
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(SessionScope::hotelId()).insertValue(pccode);
    QStringList out;
    auto rows = run(sh, model::CodeBase::staticInfo());
    // code() holds the link's noteCode here, through the alias in the SELECT. The inner join has
    // already removed links without a matching "pos_note" code.
    for (auto& r : model::recordsOf<model::CodeBase>(rows))
        out << r->code();
    return out;
}

// With ordered false there is no ORDER BY, and the order of the rows is up to the database.
List conddtlsOf(const QString& condstCode, bool ordered)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosConddtl"));
    sh.appendSql(QStringLiteral(" and condstCode = ? ") + kNotHalted).insertValue(condstCode);
    if (ordered)
        sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosConddtl::staticInfo());
}

// A group whose items are null or empty adds nothing, so the result has no heading without
// entries.
void appendDto(List& out, const QString& descript, const List& items)
{
    if (!items || items->length() == 0)
        return;
    auto dto = std::make_shared<model::CondstDto>();
    dto->setType(descript);
    dto->setList(items);
    out->push(rt::Value(dto));
}

} // namespace

// ------------------------------------------------------------ server rows, code lists

std::shared_ptr<model::PosIp> PosIpUtil::getPosIpByCode(const QString& code)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosIp"));
    sh.appendSql(QStringLiteral(" and code = ? ")).insertValue(code);
    auto rows = run(sh, model::PosIp::staticInfo());
    // If several rows share the code, the first one the database returns is taken, as no order is
    // given.
    return rows ? rows->at(0).as<model::PosIp>() : nullptr;
}

List PosIpUtil::getPosIp()
{
    return run(scoped(QStringLiteral("SELECT * FROM PosIp")), model::PosIp::staticInfo());
}

List PosIpUtil::getCodeBaseByParentCode(const QString& parentCode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM CodeBase"));
    sh.appendSql(QStringLiteral(" and parentCode = ? ") + kNotHalted).insertValue(parentCode);
    return run(sh, model::CodeBase::staticInfo());
}

List PosIpUtil::getCodeBaseByParentCodePad(const QString& parentCode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM CodeBase"));
    sh.appendSql(QStringLiteral(" and parentCode = ? ") + kNotHalted + QStringLiteral(" and codeCategory <> 'PAD-TY' "))
        .insertValue(parentCode);
    return run(sh, model::CodeBase::staticInfo());
}

List PosIpUtil::getPosRemarks()
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM CodeBase"));
    sh.appendSql(QStringLiteral(" and parentCode = 'pos_remark' ") + kNotHalted + QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::CodeBase::staticInfo());
}

// ------------------------------------------------------------ menu books and categories

List PosIpUtil::getPosNotesByPccode(const QString& pccode)
{
    // Unlike in menuBooksOf, the LEFT JOIN keeps a link whose code row is missing; its descript is
    // NULL, and SQLite sorts its NULL listOrder first. The conditions on c have to stay in the ON
    // part: in the WHERE clause they would drop those rows again.
    SQLHelper sh(QStringLiteral(
        "SELECT n.noteCode AS code, c.descript AS descript FROM PosPccodeNote n LEFT JOIN CodeBase c "
        "ON c.code = n.noteCode and c.parentCode = 'pos_note' and c.hotelGroupId = ? and c.hotelId = ? "
        "WHERE n.hotelGroupId = ? and n.hotelId = ? and n.pccode = ? and n.isHalt = 'F' ORDER BY c.listOrder"));
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(SessionScope::hotelId());
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(SessionScope::hotelId()).insertValue(pccode);
    return run(sh, model::CodeBase::staticInfo());
}

List PosIpUtil::getPosSortAll()
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosSortAll"));
    sh.appendSql(kNotHalted);
    return run(sh, model::PosSortAll::staticInfo());
}

// Has three outcomes without an error: an empty pccode gives the categories of all books, an
// outlet without books gives null, and books without categories give an empty array that is not
// null.
List PosIpUtil::getPosSortAllByPccode(const QString& pccode)
{
    if (pccode.isEmpty()) {
        SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosSortAll"));
        sh.appendSql(kNotHalted + QStringLiteral(" ORDER BY listOrder, code"));
        return run(sh, model::PosSortAll::staticInfo());
    }
    const QStringList books = menuBooksOf(pccode);
    if (books.isEmpty())
        return nullptr;
    auto out = rt::Array::make();
    // One query per book keeps the order of the books: for B2, B1 all categories of B2 come first,
    // then those of B1, each run sorted by listOrder. A single query sorted by listOrder would mix
    // them.
    for (const QString& book : books) {
        SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosSortAll"));
        sh.appendSql(QStringLiteral(" and pluCode = ? ") + kNotHalted + QStringLiteral(" ORDER BY listOrder, code"))
            .insertValue(book);
        if (auto rows = run(sh, model::PosSortAll::staticInfo()))
            for (const rt::Value& v : rows->items())
                out->push(v);
    }
    return out;
}

List PosIpUtil::getPosSortAllByPccodePad(const QString& pccode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosSortAll"));
    // ifnull is needed because NULL <> 'PAD-TY' is not true in SQL; without it, categories with no
    // codeType would drop out.
    sh.appendSql(kNotHalted + QStringLiteral(" and ifnull(codeType, '') <> 'PAD-TY' "));
    if (!pccode.isEmpty()) {
        SQLHelper links = scoped(QStringLiteral("SELECT * FROM PosPccodeNote"));
        links.appendSql(QStringLiteral(" and pccode = ? ") + kNotHalted).insertValue(pccode);
        auto notes = model::recordsOf<model::PosPccodeNote>(run(links, model::PosPccodeNote::staticInfo()));
        // Returns before an IN list is built from no codes. The links are taken as they are,
        // without the check against "pos_note" codes that menuBooksOf makes.
        if (notes.empty())
            return nullptr;
        std::vector<rt::Value> codes;
        for (auto& n : notes)
            codes.emplace_back(n->noteCode());
        // One query for all books, so categories of different books are mixed by listOrder, unlike
        // in getPosSortAllByPccode.
        sh.appendInSql(QStringLiteral(" and pluCode"), codes);
    }
    sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosSortAll::staticInfo());
}

List PosIpUtil::getPosSortAllByPccodeNote(const QString& noteCodes)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosSortAll"));
    sh.appendSql(kNotHalted);
    // An empty text means no filter. It must not reach split(), which would turn it into one empty
    // code and match only categories with an empty pluCode. "B1,B2" gives two codes; blanks around
    // the comma are not trimmed and would become part of a code.
    if (!noteCodes.isEmpty())
        sh.appendInSql(QStringLiteral(" and pluCode"), valuesOf(noteCodes.split(QLatin1Char(','))));
    sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosSortAll::staticInfo());
}

List PosIpUtil::getPosSortAllByPccodeNotePad(const QString& noteCodes)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosSortAll"));
    sh.appendSql(kNotHalted + QStringLiteral(" and ifnull(codeType, '') <> 'PAD-TY' "));
    if (!noteCodes.isEmpty())
        sh.appendInSql(QStringLiteral(" and pluCode"), valuesOf(noteCodes.split(QLatin1Char(','))));
    sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosSortAll::staticInfo());
}

// ------------------------------------------------------------ menu items

List PosIpUtil::getPosPluAllByCode(const QString& sortCode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    sh.appendSql(kNotHalted);
    if (!sortCode.isEmpty())
        sh.appendSql(QStringLiteral(" and sortCode = ? ")).insertValue(sortCode);
    // substr counts from 1, so the seventh character of flag has to be '0'. A flag of six
    // characters yields '' and the item is left out.
    sh.appendSql(QStringLiteral(" and substr(flag, 7, 1) = '0' ") + kMain + QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosPluAll::staticInfo());
}

List PosIpUtil::getPosPluAllByCodePad(const QString& sortCode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    // Tests for "not '1'", so a flag shorter than nine characters passes here, whereas the
    // seventh-character test of getPosPluAllByCode wants an exact '0'. kMain is not applied, so
    // variants are listed beside their main items.
    sh.appendSql(kNotHalted + QStringLiteral(" and substr(flag, 9, 1) <> '1' "));
    if (!sortCode.isEmpty())
        sh.appendSql(QStringLiteral(" and sortCode = ? ")).insertValue(sortCode);
    sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosPluAll::staticInfo());
}

List PosIpUtil::getPosPluAllByCodeInit(const QStringList& sortCodes)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    sh.appendSql(kNotHalted);
    sh.appendInSql(QStringLiteral(" and sortCode"), valuesOf(sortCodes));
    // Sorting by sortCode first keeps the items of one category together in the single list that
    // covers all the categories asked for.
    sh.appendSql(kMain + QStringLiteral(" ORDER BY sortCode, listOrder, code"));
    return run(sh, model::PosPluAll::staticInfo());
}

namespace {
// Goes from the outlet's links to the categories of the linked books (s.pluCode = n.noteCode) and
// on to their items (p.sortCode = s.code). An item comes out once per matching pair of category
// and link, so a category code present in two books of the outlet lists its items twice. extra and
// order need the prefixes s, n or p, as the tables share column names.
SQLHelper relationJoin(const QString& pccode, const QString& extra, const QString& order)
{
    SQLHelper sh(QStringLiteral(
        "SELECT p.* FROM PosSortAll s, PosPccodeNote n, PosPluAll p "
        "WHERE s.hotelGroupId = ? and s.hotelId = ? and n.hotelGroupId = ? and n.hotelId = ? and n.pccode = ? "
        "and p.hotelGroupId = ? and p.hotelId = ? and p.sortCode = s.code and s.pluCode = n.noteCode "
        "and p.isHalt = 'F' "));
    const QString g = SessionScope::hotelGroupId(), h = SessionScope::hotelId();
    // Seven values for seven question marks, in the order of the text: scope of s, scope of n,
    // pccode, scope of p. Moving a condition above means moving its value here.
    sh.insertValue(g).insertValue(h).insertValue(g).insertValue(h).insertValue(pccode).insertValue(g).insertValue(h);
    sh.appendSql(extra).appendSql(order);
    return sh;
}
} // namespace

List PosIpUtil::getPosPluAllByCodeRealitionPccode(const QString& pccode)
{
    // Repeats kMain with the prefix p, because a bare code would be ambiguous between s.code and
    // p.code in the join.
    return run(relationJoin(pccode,
                            QStringLiteral(" and (p.uidCode IS NULL or p.uidCode = '' or p.uidCode = p.code) "),
                            QStringLiteral(" ORDER BY s.pluCode, p.sortCode, p.listOrder, p.code")),
               model::PosPluAll::staticInfo());
}

List PosIpUtil::getPosPluAllByCodeInitPad(const QStringList& sortCodes, const QString& pccode)
{
    // Without category codes the outlet decides, through the join; with them pccode plays no part
    // and the items come from those categories alone, sorted by listOrder across them.
    if (sortCodes.isEmpty())
        return run(relationJoin(pccode, QStringLiteral(" and substr(p.flag, 9, 1) <> '1' "),
                                QStringLiteral(" ORDER BY s.pluCode, p.sortCode, p.listOrder, p.code")),
                   model::PosPluAll::staticInfo());
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    sh.appendSql(kNotHalted + QStringLiteral(" and substr(flag, 9, 1) <> '1' "));
    sh.appendInSql(QStringLiteral(" and sortCode"), valuesOf(sortCodes));
    sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosPluAll::staticInfo());
}

List PosIpUtil::getPosPluAllRecommend(bool pad)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    // The sixth character of flag marks the items wanted, and pad adds the test on the ninth.
    // "000001000" is returned either way, "000001001" only when pad is false.
    sh.appendSql(kNotHalted + QStringLiteral(" and substr(flag, 6, 1) = '1' "));
    if (pad)
        sh.appendSql(QStringLiteral(" and substr(flag, 9, 1) <> '1' "));
    sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosPluAll::staticInfo());
}

List PosIpUtil::getPosPluAllRecommendBySort(bool pad, const QStringList& sortCodes)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    sh.appendSql(kNotHalted + QStringLiteral(" and substr(flag, 6, 1) = '1' "));
    if (pad)
        sh.appendSql(QStringLiteral(" and substr(flag, 9, 1) <> '1' "));
    sh.appendInSql(QStringLiteral(" and sortCode"), valuesOf(sortCodes));
    // kMain leaves out variants here, which getPosPluAllRecommend does not do.
    sh.appendSql(kMain + QStringLiteral(" ORDER BY listOrder, code"));
    return run(sh, model::PosPluAll::staticInfo());
}

List PosIpUtil::getPosPluAllManyPriceInfoByAccnt(const QString& mainCode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    // The counterpart of kMain: for main code B it returns the rows whose uidCode is B, that is
    // B2, and B itself if it carries its own code there. A main item with an empty uidCode is not
    // among them. Halted rows are included.
    sh.appendSql(QStringLiteral(" and uidCode = ? ORDER BY listOrder, code")).insertValue(mainCode);
    return run(sh, model::PosPluAll::staticInfo());
}

// Reads item rows by their own code, halted ones included; no PosConddtl row is involved.
List PosIpUtil::getPpluConddtls(const QString& code)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPluAll"));
    sh.appendSql(QStringLiteral(" and code = ? ")).insertValue(code);
    return run(sh, model::PosPluAll::staticInfo());
}

// ------------------------------------------------------------ payment codes

namespace {
SQLHelper payCodes()
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM CodeTransaction"));
    // On a text column the comparison goes character by character: '98' and 'A1' are greater than
    // '9', while '9' and '85' are not. appScope only has to contain a P somewhere, and SQLite's
    // LIKE ignores the case of ASCII letters by default.
    sh.appendSql(QStringLiteral(" and arrangeCode > '9' and appScope LIKE '%P%' ") + kNotHalted);
    return sh;
}
// Kept out of payCodes() because ORDER BY must come last: the variants by code and by catPosting
// first append their own condition to that builder.
const QString kPayOrder = QStringLiteral(" ORDER BY listOrder, categoryCode, code");
} // namespace

List PosIpUtil::getCodeTranSaction()
{
    SQLHelper sh = payCodes();
    sh.appendSql(kPayOrder);
    return run(sh, model::CodeTransaction::staticInfo());
}

List PosIpUtil::getCodeTranSactionByCode(const QString& code)
{
    SQLHelper sh = payCodes();
    sh.appendSql(QStringLiteral(" and code = ? ")).insertValue(code).appendSql(kPayOrder);
    return run(sh, model::CodeTransaction::staticInfo());
}

List PosIpUtil::getCodeTranSactionByCatPosting(const QString& catPosting)
{
    SQLHelper sh = payCodes();
    sh.appendSql(QStringLiteral(" and catPosting = ? ")).insertValue(catPosting).appendSql(kPayOrder);
    return run(sh, model::CodeTransaction::staticInfo());
}

// ------------------------------------------------------------ cooking requirements, outlets

List PosIpUtil::getCondstDto()
{
    auto out = rt::Array::make();
    // Runs one query for the groups and one more for each group. The answer is an array even if no
    // group has details, so it can be empty but not null.
    for (auto& g : model::recordsOf<model::PosCondst>(getCondst1()))
        appendDto(out, g->descript(), conddtlsOf(g->code(), false));
    return out;
}

List PosIpUtil::getCondstRealitonSortCodeDto(int serveType, const QString& itemCode, const QString& sortCode)
{
    Q_UNUSED(itemCode);
    auto out = rt::Array::make();
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosCondst"));
    sh.appendSql(kNotHalted);
    if (serveType == 1)
        sh.appendSql(QStringLiteral(" ORDER BY listOrder, code"));
    for (auto& g : model::recordsOf<model::PosCondst>(run(sh, model::PosCondst::staticInfo()))) {
        // For serveType 1, a group without sortCode fits every category, and one with "01,02" fits
        // "02" but not "03". The test is a plain substring match, so "1" would fit it too. Other
        // values of serveType take all groups, in no set order.
        if (serveType == 1 && !StringUtils::isEmpty(g->sortCode()) && !g->sortCode().contains(sortCode))
            continue;
        appendDto(out, g->descript(), conddtlsOf(g->code(), true));
    }
    return out;
}

List PosIpUtil::getCondst1()
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosCondst"));
    sh.appendSql(kNotHalted);
    return run(sh, model::PosCondst::staticInfo());
}

// Leaves the details unordered; getCondstRealitonSortCodeDto is the one that asks conddtlsOf for
// listOrder.
List PosIpUtil::getCondst2(const QString& condstCode)
{
    return conddtlsOf(condstCode, false);
}

List PosIpUtil::getCondst3()
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosConddtl"));
    sh.appendSql(kNotHalted);
    return run(sh, model::PosConddtl::staticInfo());
}

// Matches pccode against the outlet's own code and has no test on isHalt, so a halted outlet is
// found as well.
List PosIpUtil::getPosPccodeInfoByAccnt(const QString& pccode)
{
    SQLHelper sh = scoped(QStringLiteral("SELECT * FROM PosPccode"));
    sh.appendSql(QStringLiteral(" and code = ? ORDER BY listOrder, code")).insertValue(pccode);
    return run(sh, model::PosPccode::staticInfo());
}

// ------------------------------------------------------------ LocalPlu

std::vector<std::shared_ptr<model::PosOrder>> LocalPlu::list;
QString LocalPlu::codes = QStringLiteral("");
QString LocalPlu::descs = QStringLiteral("");
QString LocalPlu::remark = QStringLiteral("");

// Clears the list and the three texts together, so that none of them describes orders no longer in
// the list. Only this list's shares are given up: an order held elsewhere lives on.
void LocalPlu::reset()
{
    list.clear();
    codes = descs = remark = QStringLiteral("");
}
