#include "view/settingview/SettingViewPccodeNoteType.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosPccodeNoteType.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosCodeFacade.h"
#include "service/PosSystemFacade.h"
#include "service/PosTableFacade.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "view/settingview/SettingPageParts.h"
#include "view/settingview/SiteCells.h"
#include "view/settingview/SoldOutItems.h"

#include <stdexcept>

namespace views {

using namespace settingparts;
using soldout::text;

namespace {

const QString kTitle = QStringLiteral("提示");

class CategoryHeader : public PrinterColumnsHeader {
public:
    CategoryHeader() : PrinterColumnsHeader(columns()) {}
    static const PrinterColumns& columns()
    {
        static const PrinterColumns c = {{QStringLiteral("餐单类别选择"), QString(), PrinterColumn::Plain, 220}};
        return c;
    }
};
class BookHeader : public PrinterColumnsHeader {
public:
    BookHeader() : PrinterColumnsHeader(columns()) {}
    static const PrinterColumns& columns()
    {
        static const PrinterColumns c = {{QStringLiteral("菜本选择"), QString(), PrinterColumn::Plain, 220}};
        return c;
    }
};
class NoteTypeRowRenderer : public SiteListRenderer {};
class NoteOutletHeader : public PrinterColumnsHeader {
public:
    NoteOutletHeader() : PrinterColumnsHeader(columns()) {}
    static const PrinterColumns& columns()
    {
        static const PrinterColumns c = {{QStringLiteral("营业点"), QStringLiteral("label"), PrinterColumn::Plain, 150}};
        return c;
    }
};
class NoteOutletRenderer : public PrinterColumnsRenderer {
public:
    NoteOutletRenderer() : PrinterColumnsRenderer(NoteOutletHeader::columns()) {}
};

QString ids()
{
    return QStringLiteral("hotel_group_id = %1 AND hotel_id = %2")
        .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
}

std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* cell)
{
    auto l = rt::make<widgets::AppPageList>();
    l->setItemRendererClass(cell);
    l->setRows(SettingViewPccodeNoteType::ROWS);
    l->setColumns(1);
    l->setDisplayItemRendererFull(true);
    l->setDataProvider(rt::Array::make());
    return l;
}

// The position of the record of that field's value in the rows, or -1.
int find(const std::shared_ptr<rt::Array>& rows, const std::shared_ptr<rt::Object>& chosen, const QString& field)
{
    if (!chosen || !rows)
        return -1;
    const QString key = text(chosen->get(field));
    for (std::size_t i = 0; i < rows->length(); ++i)
        if (text(rows->at(i).get(field)) == key)
            return int(i);
    return -1;
}

} // namespace

QString SettingViewPccodeNoteType::listSql()
{
    try {
        const QString g = SqlText::number(UserManager::getHotelGroupId());
        const QString h = SqlText::number(UserManager::getHotelId());
        return QStringLiteral(
                   "SELECT a.id, b.descript AS pccode, c.descript AS masterType, d.descript AS noteCode, a.master_type AS type "
                   "FROM pos_pccode_note_type a "
                   "LEFT JOIN pos_pccode b ON b.hotel_group_id = %1 AND b.hotel_id = %2 AND b.code = a.pccode "
                   "LEFT JOIN code_base c ON c.hotel_group_id = %1 AND c.hotel_id = %2 AND c.parent_code = 'pos_menu_type1' "
                   "AND c.code = a.master_type "
                   "LEFT JOIN code_base d ON d.hotel_group_id = %1 AND d.hotel_id = %2 AND d.parent_code = 'pos_note' "
                   "AND d.code = a.note_code "
                   "WHERE a.hotel_group_id = %1 AND a.hotel_id = %2 ORDER BY pccode, a.master_type, a.note_code")
            .arg(g, h);
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString SettingViewPccodeNoteType::pickerSql(const QString& parent)
{
    try {
        return QStringLiteral("SELECT code,descript FROM code_base WHERE %1 AND parent_code = %2")
            .arg(ids(), SqlText::literal(parent));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString SettingViewPccodeNoteType::replaceSql(const QString& outlet, const QString& category)
{
    try {
        return QStringLiteral("DELETE FROM pos_pccode_note_type WHERE %1 AND pccode = %2 AND master_type = %3")
            .arg(ids(), SqlText::literal(outlet), SqlText::literal(category));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString SettingViewPccodeNoteType::deleteSql(const QString& outlet, const QString& category)
{
    try {
        QString sql = QStringLiteral("DELETE FROM pos_pccode_note_type WHERE %1 AND pccode = %2").arg(ids(), SqlText::literal(outlet));
        if (!category.isNull())
            sql += QStringLiteral(" AND master_type = ") + SqlText::literal(category);
        return sql;
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void SettingViewPccodeNoteType::createChildren()
{
    ruvo::UIComponent::createChildren();
    auto header = rt::make<SiteListHeaderNoteTypeRenderer>();
    place(*header, 5, 10, 360, 50);
    addChild(header);
    m_rowsList = makeList(ruvo::ComponentClass::of<NoteTypeRowRenderer>());
    place(*m_rowsList, 5, 60, 360, ROWS * 45);
    m_rowsList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        m_chosenRow = m_rowsList->selectedIndex() < 0 ? nullptr : m_rowsList->selectedItem().asObject();
    });
    addChild(m_rowsList);
    m_rowsPager = rt::make<widgets::PageBar>();
    m_rowsPager->setPageList(m_rowsList);
    place(*m_rowsPager, 5, 605, 360, 44);
    addChild(m_rowsPager);

    auto outletHeader = rt::make<NoteOutletHeader>();
    place(*outletHeader, 372, 10, 150, 50);
    addChild(outletHeader);
    m_outletList = makeList(ruvo::ComponentClass::of<NoteOutletRenderer>());
    place(*m_outletList, 372, 60, 150, ROWS * 45);
    m_outletList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        m_chosenOutlet = m_outletList->selectedIndex() < 0 ? nullptr : m_outletList->selectedItem().asObject();
    });
    addChild(m_outletList);
    m_outletPager = rt::make<widgets::PageBar>();
    m_outletPager->setPageList(m_outletList);
    place(*m_outletPager, 372, 605, 150, 44);
    addChild(m_outletPager);

    auto catHeader = rt::make<CategoryHeader>();
    place(*catHeader, 530, 10, 220, 50);
    addChild(catHeader);
    m_category = rt::make<widgets::CusDropDownList2>();
    m_category->setLabelField(QStringLiteral("descript"));
    m_category->setTitle(QStringLiteral("餐单类别选择"));
    place(*m_category, 530, 70, 220, 40);
    addChild(m_category);
    m_category->setSql(pickerSql(QStringLiteral("pos_menu_type1")));
    auto bookHeader = rt::make<BookHeader>();
    place(*bookHeader, 530, 130, 220, 50);
    addChild(bookHeader);
    m_books = rt::make<widgets::CusDropDownList2>();
    m_books->setLabelField(QStringLiteral("descript"));
    m_books->setTitle(QStringLiteral("菜本选择"));
    m_books->setAllowMultipleSelection(true);
    place(*m_books, 530, 190, 220, 40);
    addChild(m_books);
    m_books->setSql(pickerSql(QStringLiteral("pos_note")));

    m_save = button(*this, QStringLiteral("保存"), 550, 260, 180, 40);
    m_save->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { save(); });
    m_delete = button(*this, QStringLiteral("删除"), 550, 315, 180, 40);
    m_delete->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { remove(); });

    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            load();
    }, 300);
}

void SettingViewPccodeNoteType::initPage()
{
    if (!m_outletList)
        return;
    m_chosenOutlet.reset();
    m_outletList->setSelectedIndex(-1);
    load();
}

void SettingViewPccodeNoteType::showRows(const std::shared_ptr<rt::Array>& rows)
{
    const int at = find(rows, m_chosenRow, QStringLiteral("id"));
    m_rowsList->setDataProvider(rows);
    m_rowsList->setSelectedIndex(at);
    m_chosenRow = at < 0 ? nullptr : rows->at(std::size_t(at)).asObject();
}

void SettingViewPccodeNoteType::showOutlets(const std::shared_ptr<rt::Array>& entries)
{
    const int at = find(entries, m_chosenOutlet, QStringLiteral("code"));
    m_outletList->setDataProvider(entries);
    m_outletList->setSelectedIndex(at);
    m_chosenOutlet = at < 0 ? nullptr : entries->at(std::size_t(at)).asObject();
}

void SettingViewPccodeNoteType::load()
{
    std::weak_ptr<int> alive = m_alive;
    const QString sql = listSql();
    if (!sql.isEmpty())
        PosSystemFacade::getDataBySql(sql, [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            auto rows = rt::Array::make();
            if (auto list = e.result().asArray())
                for (const rt::Value& r : list->items()) {
                    auto cells = r.asArray();
                    if (!cells)
                        continue;
                    auto o = rt::Object::make();
                    o->set(QStringLiteral("id"), rt::Value(text(cells->at(0))));
                    o->set(QStringLiteral("code"), rt::Value(text(cells->at(1))));
                    o->set(QStringLiteral("descript"), rt::Value(text(cells->at(2))));
                    o->set(QStringLiteral("pccodes"), rt::Value(text(cells->at(3))));
                    o->set(QStringLiteral("type"), rt::Value(text(cells->at(4))));
                    rows->push(rt::Value(o));
                }
            showRows(rows);
        });
    PosTableFacade::getPosPccodeAll([this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        auto entries = rt::Array::make();
        if (auto list = e.result().asArray())
            for (const rt::Value& o : list->items()) {
                auto entry = rt::Object::make();
                const QString code = text(o.get(QStringLiteral("code")));
                entry->set(QStringLiteral("code"), rt::Value(code));
                entry->set(QStringLiteral("label"),
                           rt::Value(code + QStringLiteral(" /名称:") + text(o.get(QStringLiteral("descript")))));
                entries->push(rt::Value(entry));
            }
        m_outlets = entries;
        showOutlets(entries);
    });
}

void SettingViewPccodeNoteType::doSearch(const QString& key)
{
    if (!m_outlets)
        return;
    if (key.isEmpty()) {
        showOutlets(m_outlets);
        return;
    }
    if (m_outlets->length() == 0)
        return;
    auto shown = rt::Array::make();
    const QString k = key.toLower();
    for (const rt::Value& o : m_outlets->items())
        if (text(o.get(QStringLiteral("code"))).toLower().contains(k) ||
            text(o.get(QStringLiteral("label"))).toLower().contains(k))
            shown->push(o);
    showOutlets(shown);
}

void SettingViewPccodeNoteType::save()
{
    if (!m_chosenOutlet)
        return (void)widgets::CusAlert::show(QStringLiteral("请选择营业点!"), kTitle);
    const rt::Value category = m_category->selectedItem();
    if (category.isNullOrUndefined())
        return (void)widgets::CusAlert::show(QStringLiteral("请选择餐单类别!"), kTitle);
    const auto books = m_books->selectedItems();
    if (books.empty())
        return (void)widgets::CusAlert::show(QStringLiteral("请选择有效的菜本!"), kTitle);
    const QString outlet = text(m_chosenOutlet->get(QStringLiteral("code")));
    const QString type = text(category.get(QStringLiteral("code")));
    auto list = rt::Array::make();
    for (const rt::Value& b : books) {
        auto a = std::make_shared<model::PosPccodeNoteType>();
        a->setHotelGroupId(UserManager::getHotelGroupId());
        a->setHotelId(UserManager::getHotelId());
        a->setPccode(outlet);
        a->setMasterType(type);
        a->setNoteCode(text(b.get(QStringLiteral("code"))));
        a->setGroupCode(QStringLiteral("1"));
        a->setCodeType(QStringLiteral("1"));
        a->setIsGroup(QStringLiteral("F"));
        a->setIsHalt(QStringLiteral("F"));
        a->setListOrder(QStringLiteral("0"));
        list->push(rt::Value(std::static_pointer_cast<rt::Object>(a)));
    }
    const QString sql = replaceSql(outlet, type);
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    // the new rows go only once the old ones are gone: after a failed delete nothing is added
    PosSystemFacade::updateDataBySql(sql, [this, alive, list](rt::ResultEvent&) {
        if (alive.expired())
            return;
        PosCodeFacade::saveCodeCollection(list, [this, alive](rt::ResultEvent&) {
            if (!alive.expired())
                done();
        });
    });
}

void SettingViewPccodeNoteType::remove()
{
    if (!m_chosenOutlet)
        return (void)widgets::CusAlert::show(QStringLiteral("请选择需要删除的营业点配置!"), kTitle);
    const QString category = m_chosenRow ? text(m_chosenRow->get(QStringLiteral("type"))) : QString();
    const QString sql = deleteSql(text(m_chosenOutlet->get(QStringLiteral("code"))),
                                  m_chosenRow ? (category.isNull() ? QStringLiteral("") : category) : QString());
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            done();
    });
}

void SettingViewPccodeNoteType::done()
{
    load();
    m_chosenOutlet.reset();
    m_outletList->setSelectedIndex(-1);
    m_category->setSelectedIndices(std::make_shared<std::vector<int>>());
    m_category->setSelectedIndex(-1);
    m_books->setSelectedIndices(std::make_shared<std::vector<int>>());
    m_books->setSelectedIndex(-1);
}

} // namespace views
