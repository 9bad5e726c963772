/*
 * Shows read-only details whose set and arrangement depend on a type code. A static table
 * describes the rows for each type; build() turns the matching entry into cells with fractional
 * positions, and updateDisplayList() converts those into pixels. Values arrive by name through
 * setOpenerField(), are stored by setFact() and written to the cell of that name if the current
 * layout has one. Changing the type replaces all the cells.
 */
#include "view/checkoutview/CheckOutPmsAddView.h"

#include "component/CusTextArea.h"
#include "component/FlagLabel.h"
#include "runtime/core/Make.h"
#include "runtime/value/Value.h"

#include <vector>

namespace views {

namespace {

// Right right-aligns the value area, and Label makes a single flag label without caption or area.
// Text and Lines build the same cell; the taller area of Lines comes from the row's height.
enum class Kind { Text, Right, Lines, Label };

struct Item {
    const char* fact;
    const char* caption;   // "" for the AR labels
    Kind kind;
    double height = 0;     // 0: the row's height
};

struct Row {
    std::vector<Item> items;
    double height;
};

struct Layout {
    const char* type;
    std::vector<Row> rows;
};

// The table is static, so the pointer build() takes into it stays valid. A fact named here must
// also be in factNames(), or setOpenerField() turns it down.
const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> all = {
        {"FO",
         {{{{"descript", "名称", Kind::Text}}, 35},
          {{{"amount", "余额", Kind::Right}, {"credit", "信用", Kind::Right}}, 35},
          {{{"market", "市场", Kind::Right}, {"src", "来源", Kind::Right}}, 35},
          {{{"specials", "特殊要求", Kind::Text}}, 35},
          {{{"remark", "备注", Kind::Lines}}, 70},
          {{{"msgcog", "结账提醒", Kind::Lines}}, 70}}},
        {"AR",
         {{{{"descript", "名称", Kind::Text}}, 40},
          {{{"name2", "描述2", Kind::Text}}, 40},
          {{{"linkMan", "联系人", Kind::Text}}, 40},
          {{{"credit", "信用", Kind::Right, 30}, {"isPermanent", "", Kind::Label}, {"limitType", "", Kind::Label}}, 40},
          {{{"remark", "备注", Kind::Lines}}, 100}}},
        {"VP",
         {{{{"cardTypeDes", "会员计划", Kind::Text}, {"cardLevelDes", "会员等级", Kind::Text}}, 35},
          {{{"salesdescript", "销售员", Kind::Text}, {"posModeDescript", "折扣模式", Kind::Text}}, 35},
          {{{"tempCardNo", "临时卡号", Kind::Text}}, 35},
          {{{"remark", "备注", Kind::Lines}}, 145}}},
        {"CAH",
         {{{{"descript", "会员名称", Kind::Text}}, 35},
          {{{"cardNo", "会员卡号", Kind::Text}}, 35},
          {{{"beginDate", "生效时间", Kind::Text}}, 35},
          {{{"endDate", "失效时间", Kind::Text}}, 35},
          {{{"mobile", "联系方式", Kind::Text}}, 35}}},
    };
    return all;
}

constexpr double kPad = 5;
constexpr double kCaptionWidth = 60;

// Only "F" reads as non-permanent and only "1" as unlimited; any other value, an empty one
// included, gives the opposite wording. Every fact except isPermanent is treated as limitType.
QString labelText(const QString& fact, const QString& value)
{
    if (fact == QLatin1String("isPermanent"))
        return value == QLatin1String("F") ? QStringLiteral("非永久账户") : QStringLiteral("永久账户");
    return value == QLatin1String("1") ? QStringLiteral("无限额") : QStringLiteral("有限额");
}

std::shared_ptr<widgets::FlagLabel> flagLabel(const QString& text)
{
    auto l = rt::make<widgets::FlagLabel>();
    l->setText(text);
    l->setFontSize(14);
    l->setBold(false);
    l->setTextAlign(QStringLiteral("right"));
    return l;
}

} // namespace

CheckOutPmsAddView::CheckOutPmsAddView()
{
    setWidth(362);
    setHeight(400);
}

const QStringList& CheckOutPmsAddView::factNames()
{
    static const QStringList names = {
        "descript", "amount",        "credit",          "market",     "src",        "specials",  "remark",
        "msgcog",   "name2",         "linkMan",         "isPermanent", "limitType", "cardTypeDes", "cardLevelDes",
        "salesdescript", "posModeDescript", "tempCardNo", "cardNo",   "beginDate",  "endDate",   "mobile"};
    return names;
}

void CheckOutPmsAddView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // Until this is set, setAddType() only stores the type; the build that follows then uses the
    // latest one.
    m_built = true;
    build();
}

void CheckOutPmsAddView::setAddType(const QString& addType)
{
    m_addType = addType;
    if (m_built)
        build();
}

void CheckOutPmsAddView::build()
{
    removeAllChild();
    // The cells hold the removed children, so they are cleared together with them; otherwise
    // layout and lookups would still reach the old ones.
    m_cells.clear();
    m_order.clear();
    const Layout* layout = nullptr;
    for (const auto& l : layouts())
        if (m_addType == QLatin1String(l.type))
            layout = &l;
    // An unknown type leaves the view empty.
    if (!layout)
        return;
    double y = kPad;
    for (const Row& row : layout->rows) {
        // two facts share a row half and half; the AR labels take a quarter each
        double x = 0;
        for (const Item& item : row.items) {
            // In the AR credit row the spans are 0.5, 0.25 and 0.25, so its cells start at 0, 0.5
            // and 0.75 of the width.
            const double span = item.kind == Kind::Label ? 0.25 : (row.items.size() > 1 ? 0.5 : 1.0);
            const QString fact = QString::fromUtf8(item.fact);
            Cell cell;
            cell.x = x;
            cell.span = span;
            cell.y = y;
            cell.rowHeight = row.height;
            // An item's own height shrinks only the value area: the AR credit area is 30 high,
            // while its caption keeps the row's 40.
            cell.areaHeight = item.height > 0 ? item.height : row.height;
            if (item.kind == Kind::Label) {
                cell.label = flagLabel(QString());
                addChild(cell.label);
            } else {
                cell.caption = flagLabel(QString::fromUtf8(item.caption));
                addChild(cell.caption);
                cell.area = rt::make<widgets::CusTextArea>();
                cell.area->setEditable(false);
                cell.area->setUseSoftKeyBoard(false);
                cell.area->setFontSize(14);
                cell.area->setText(QStringLiteral(""));
                if (item.kind == Kind::Right)
                    cell.area->setTextAlign(QStringLiteral("right"));
                addChild(cell.area);
            }
            // Cells are keyed by fact, so a fact may appear only once per layout; a second one
            // would replace the first cell and leave its children without a position. m_order
            // keeps the table's order, which the keyed container does not.
            m_cells.insert(fact, cell);
            m_order << fact;
            x += span;
        }
        y += row.height + kPad;
    }
    invalidateDisplayList();
}

void CheckOutPmsAddView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    // At width 362, w is 352 and a half-width cell spans 176. Its area is 176 - 60 - 10 = 106 wide
    // and starts 65 after the cell's left edge; the second cell starts at 5 + 176 = 181, and its
    // area ends at 352.
    const double w = width() - 2 * kPad;
    for (const Cell& c : std::as_const(m_cells)) {
        const double left = kPad + c.x * w;
        const double span = c.span * w;
        if (c.label) {
            c.label->setX(left);
            c.label->setY(c.y);
            c.label->setWidth(span - kPad);
            c.label->setHeight(c.rowHeight);
            continue;
        }
        c.caption->setX(left);
        c.caption->setY(c.y);
        c.caption->setWidth(kCaptionWidth);
        c.caption->setHeight(c.rowHeight);
        c.area->setX(left + kCaptionWidth + kPad);
        c.area->setY(c.y);
        c.area->setWidth(span - kCaptionWidth - 2 * kPad);
        c.area->setHeight(c.areaHeight);
    }
}

void CheckOutPmsAddView::setFact(const QString& name, const QString& value)
{
    // The value is stored even when the current layout has no cell for it; show() then does
    // nothing.
    m_facts.insert(name, value);
    show(name);
}

void CheckOutPmsAddView::show(const QString& name)
{
    const auto it = m_cells.constFind(name);
    if (it == m_cells.constEnd())
        return;
    const QString value = m_facts.value(name);
    if (it->label)
        it->label->setText(labelText(name, value));
    else if (it->area)
        it->area->setText(value);
}

bool CheckOutPmsAddView::setOpenerField(const QString& name, const rt::Value& value)
{
    // Null and undefined become empty text, so such a value clears an area, while a label falls to
    // its default wording.
    const QString text = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("addType")) {
        setAddType(text);
        return true;
    }
    // The answer depends on the known names, not on the current layout: a fact of another type is
    // still accepted and returns true.
    if (!factNames().contains(name))
        return false;
    setFact(name, text);
    return true;
}

QStringList CheckOutPmsAddView::captions() const
{
    QStringList out;
    for (const QString& fact : m_order) {
        const Cell& c = m_cells[fact];
        // Label cells have no caption and add an empty string, so the list keeps one entry per
        // cell in layout order.
        out << (c.caption ? c.caption->text() : QString());
    }
    return out;
}

QString CheckOutPmsAddView::shownValue(const QString& name) const
{
    const auto it = m_cells.constFind(name);
    if (it == m_cells.constEnd())
        return QString();
    // For a label this is the displayed wording, not the raw value: "F" for isPermanent comes back
    // as "非永久账户".
    if (it->label)
        return it->label->text();
    return it->area ? it->area->text() : QString();
}

} // namespace views
