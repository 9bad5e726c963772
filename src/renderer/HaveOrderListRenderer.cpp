/*
 * Turns one bill line into a row of five labels and a flag tag. commitProperties reads the line's
 * fields, sets texts and colours and keeps the unsent and no-ticket states; updateDisplayList then
 * draws the selection, stroke and separator and places the labels. Whether there is a cooking note
 * or a visible tag changes the layout, so each commit ends by asking for a new one. The column
 * widths are shared with the header row.
 */
#include "renderer/HaveOrderListRenderer.h"

#include "component/WidgetServices.h"
#include "entity/BillLine.h"
#include "renderer/HaveOrderListRendererFlag.h"
#include "renderer/ListCellSupport.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"

namespace widgets {

namespace {

constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kDarkGrey = 0x666666;
constexpr unsigned kCookOrange = 0xD94600;

// Reads a field as text; a missing or null value becomes an empty string, so callers need no check
// of their own.
QString field(const rt::Value& line, const char* name)
{
    const rt::Value v = line.get(QString::fromLatin1(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// A number other than 0 (an empty or unreadable text is none).
bool nonZero(const QString& s)
{
    const rt::Decimal d = rt::Decimal::parse(s);
    return !s.trimmed().isEmpty() && !d.isNaN() && !d.isZero();
}

std::shared_ptr<ruvo::Label> makeLabel(int fontSize, const QString& align)
{
    auto l = rt::make<ruvo::Label>();
    l->setFontSize(fontSize);
    l->setTextAlign(align);
    l->setMouseEnabled(false);
    return l;
}

} // namespace

HaveOrderListRenderer::HaveOrderListRenderer()
{
    setWidth(100);
    setHeight(50);
}

// The set-menu test comes first, so a line that meets both conditions gets "**" and no indent.
QString HaveOrderListRenderer::nameOf(const rt::Value& line)
{
    const QString descript = field(line, "descript");
    if (nonZero(field(line, "inumber")))
        return QStringLiteral("**") + descript;
    const QString anumber = field(line, "anumber");
    // An indented line has equal tnumber and anumber. The nonZero test is needed because two empty
    // or two "0" fields are equal as well and would indent ordinary lines.
    if (field(line, "tnumber") == anumber && nonZero(anumber))
        return QString(7, QLatin1Char(' ')) + descript;
    return descript;
}

QString HaveOrderListRenderer::amountOf(const rt::Value& line, bool packageDetailAmount)
{
    // The product is worked out from the line's own fields: number 2 at price 12.5 gives "25.00".
    // Other lines show their stored amount unchanged, without rounding to two decimals.
    if (packageDetailAmount && model::bill::flagOn(field(line, "flag"), model::bill::F_SET_COMPONENT))
        return model::bill::fixed2(model::bill::dec(field(line, "number")) * model::bill::dec(field(line, "price")));
    return field(line, "amount");
}

void HaveOrderListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    const QString left = QStringLiteral("left"), centre = QStringLiteral("center");
    m_number = makeLabel(12, centre);
    m_name = makeLabel(13, left);
    m_cook = makeLabel(11, left);
    m_cook->setColor(kCookOrange);
    m_quantity = makeLabel(11, centre);
    m_quantity->setWordWrap(true);
    m_amount = makeLabel(12, centre);
    for (const auto& l : {m_number, m_name, m_cook, m_quantity, m_amount})
        addChild(l);
    m_flag = rt::make<HaveOrderListRendererFlag>();
    m_flag->setVisible(false);
    // Added after the labels, so the tag lies on top of them.
    addChild(m_flag);
}

void HaveOrderListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    // Without an object there is no line: the running number still shows, but the rest is blanked.
    // Both state flags below also become false, so no stroke or red text is left from an earlier
    // line.
    const bool has = m_data.asObject() != nullptr;
    m_number->setText(QString::number(m_index + 1));
    // An orderno of exactly "0" marks a line not yet sent; an empty one counts as sent.
    m_unsent = has && field(m_data, "orderno") == QLatin1String("0");
    m_noTicket = has && model::bill::noTicket(field(m_data, "flag1"));
    if (!has) {
        for (const auto& l : {m_name, m_cook, m_quantity, m_amount})
            l->setText(QString());
        m_number->setColor(kBlack);
        m_flag->setVisible(false);
        invalidateDisplayList();
        return;
    }
    m_name->setText(nameOf(m_data));
    m_cook->setText(field(m_data, "cook"));
    // Two lines in one label: number 2, price 12 and unit "份" give "2" above "12/份".
    m_quantity->setText(field(m_data, "number") + QLatin1Char('\n') + field(m_data, "price") + QLatin1Char('/') +
                        field(m_data, "unit"));
    // The option is read again on each commit, so a change shows once the row is committed anew.
    // Only the exact text "T" turns it on.
    const bool packageAmount =
        WidgetServices::get().sysOption(QStringLiteral("pos"), QStringLiteral("show_amount_package_detail")) ==
        QLatin1String("T");
    m_amount->setText(amountOf(m_data, packageAmount));
    // Both colours are set each time, since the same labels may have shown an unsent line before.
    const unsigned text = m_unsent ? kRed : kBlack;
    m_number->setColor(text);
    m_name->setColor(text);
    m_amount->setColor(text);
    m_quantity->setColor(m_unsent ? kRed : kDarkGrey);
    const QString tag = model::bill::badge(field(m_data, "flag"), field(m_data, "flag1"), field(m_data, "srv0"));
    m_flag->setText(tag);
    // A tag of one character fits the 20-wide square; longer ones get 40. The width also decides
    // how far the name moves right.
    m_flag->setWidth(tag.size() > 1 ? 40 : 20);
    m_flag->setVisible(!tag.isEmpty());
    invalidateDisplayList();
}

void HaveOrderListRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    // The fill comes before the stroke and separator so that it does not cover them.
    fillSelected(g, w, h, m_selected);
    if (m_noTicket) {
        g.beginFill(kBlack, 1);
        // The stroke runs from x 12 to 29, inside the 40-wide number column, and is centred on the
        // row's height.
        g.drawRect(12, h / 2 - 0.5, 17, 1);
        g.endFill();
    }
    drawSeparator(g, w, h);

    const double nameX = NUMBER_WIDTH, quantityX = nameX + NAME_WIDTH, amountX = quantityX + QUANTITY_WIDTH;
    const bool cook = m_cook && !m_cook->text().isEmpty();
    // Sizes are held at 0 or more, because the amount column gets a negative width when the row is
    // narrower than 240.
    auto place = [](ruvo::Label& l, double x, double y, double lw, double lh) {
        l.setX(x);
        l.setY(y);
        l.setWidth(std::max(0.0, lw));
        l.setHeight(std::max(0.0, lh));
    };
    place(*m_number, 0, (h - 20) / 2, NUMBER_WIDTH, 20);
    // the name in the middle of the row, or above the cooking note; a tag
    // stands over the start of the column and the name follows it
    const double nameY = cook ? h - 18 - 20 : (h - 20) / 2;
    // The tag's width plus a gap of 4: a 20-wide tag moves the name from x 40 to 64 and cuts its
    // width from 150 to 126, so the column's right edge stays at 190.
    const double tagW = m_flag->visible() ? m_flag->width() + 4 : 0;
    place(*m_name, nameX + tagW, nameY, NAME_WIDTH - tagW, 20);
    // At height 50 the note takes 32 to 50 and the name above it 12 to 32; without a note the name
    // starts at 15.
    place(*m_cook, nameX, h - 18, NAME_WIDTH, 18);
    m_cook->setVisible(cook);
    place(*m_quantity, quantityX, (h - 34) / 2, QUANTITY_WIDTH, 34);
    place(*m_amount, amountX, (h - 20) / 2, w - amountX, 20);
    m_flag->setX(nameX);
    m_flag->setY(nameY - 2);
}

QString HaveOrderListRenderer::numberText() const { return m_number ? m_number->text() : QString(); }
QString HaveOrderListRenderer::nameText() const { return m_name ? m_name->text() : QString(); }
QString HaveOrderListRenderer::cookText() const { return m_cook ? m_cook->text() : QString(); }
QString HaveOrderListRenderer::quantityText() const { return m_quantity ? m_quantity->text() : QString(); }
QString HaveOrderListRenderer::amountText() const { return m_amount ? m_amount->text() : QString(); }
QString HaveOrderListRenderer::flagText() const
{
    // A hidden tag counts as none, as an emptied row hides the tag without clearing its text.
    return m_flag && m_flag->visible() ? m_flag->text() : QString();
}

} // namespace widgets
