/*
 * Shows one month as a grid of 49 cells and reports the day picked in it. Year, month, first
 * weekday and selected date are plain state; changing them through a setter or an arrow button
 * requests a commit, which rebuilds all the cells and hands them to the page list. A pick travels
 * the other way: the list's change event updates the selected date and is followed by a change
 * event from the chooser itself. Cells that cannot be chosen veto their own selection through the
 * renderer.
 */
#include "ruvo/component/DateChooser.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ThemeBox.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/util/DateUtil.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"

namespace ruvo {

// ---- DateItemData ----

rt::Value DateItemData::get(const QString& name) const
{
    // The four typed fields are reachable by name like ordinary properties, and other names fall
    // through to the base object. An invalid date reads as null.
    if (name == QLatin1String("isName")) return rt::Value(isName);
    if (name == QLatin1String("isDisable")) return rt::Value(isDisable);
    if (name == QLatin1String("label")) return rt::Value(label);
    if (name == QLatin1String("date")) return date.isValid() ? rt::Value(date) : rt::Value::null();
    return rt::Object::get(name);
}

void DateItemData::set(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("isName")) isName = value.toBool();
    else if (name == QLatin1String("isDisable")) isDisable = value.toBool();
    else if (name == QLatin1String("label")) label = value.toString();
    else if (name == QLatin1String("date")) date = value.isDate() ? value.asDate().toLocalTime() : QDateTime();
    else rt::Object::set(name, value);
}

bool DateItemData::has(const QString& name) const
{
    return name == QLatin1String("isName") || name == QLatin1String("isDisable") || name == QLatin1String("label")
        || name == QLatin1String("date") || rt::Object::has(name);
}

std::shared_ptr<rt::Object> DateItemData::clone() const
{
    // The constructor copies the four typed fields, and copyBaseInto adds what the base object
    // holds.
    auto c = std::make_shared<DateItemData>(isName, isDisable, label, date);
    copyBaseInto(*c);
    return c;
}

// ---- DateItemRenderer ----

DateItemRenderer::DateItemRenderer()
{
    addEventListener(UIEvent::SELECTED, this, &DateItemRenderer::selectedHandler);
}

void DateItemRenderer::commitProperties()
{
    DefaultItemRenderer::commitProperties();
    auto item = m_data.as<DateItemData>();
    // Weekday names are disabled too, but they keep the enabled colour; only disabled day numbers
    // turn grey.
    if (labelDisplay)
        labelDisplay->setColor(item && item->isDisable && !item->isName ? RuvoUI::themeFontDisabledColor
                                                                        : RuvoUI::themeFontEnabledColor);
}

void DateItemRenderer::selectedHandler(rt::Event& event)
{
    auto item = m_data.as<DateItemData>();
    // Items of other types are not vetoed, because the cast then yields null.
    if (item && item->isDisable)
        event.preventDefault();
}

// ---- DateChooser ----

DateChooser::DateChooser()
    : m_year(rt::Clock::wall().date().year())
    , m_month(rt::Clock::wall().date().month() - 1)
    , m_itemRendererClass(ComponentClass::of<DateItemRenderer>())
{
}

void DateChooser::setFirstDayOfWeek(int v)
{
    if (v == m_firstDayOfWeek)
        return;
    m_firstDayOfWeek = v;
    invalidateProperties();
}

void DateChooser::setYear(int v)
{
    if (v == m_year)
        return;
    m_year = v;
    invalidateProperties();
}

void DateChooser::setMonth(int v)
{
    if (v == m_month)
        return;
    m_month = v;
    invalidateProperties();
}

void DateChooser::setItemRendererClass(const ComponentClass* v)
{
    if (v == m_itemRendererClass)
        return;
    m_itemRendererClass = v;
    invalidateProperties();
}

void DateChooser::setSelectedDate(const QDateTime& v)
{
    // Changing the selected date does not touch the year or month, so a date outside the shown
    // month leaves the page where it is.
    if (v == m_selectedDate && v.isValid() == m_selectedDate.isValid())
        return;
    m_selectedDate = v;
    invalidateProperties();
}

void DateChooser::createChildren()
{
    UIComponent::createChildren();
    decrementButton = rt::make<Button>();
    decrementButton->setLabel(QStringLiteral("<"));
    decrementButton->setWidth(40);
    decrementButton->setHeight(40);
    decrementButton->addEventListener(rt::MouseEvent::CLICK, this, &DateChooser::decrementClick);
    addChild(decrementButton);
    labelDisplay = rt::make<Label>();
    labelDisplay->setX(40);
    labelDisplay->setHeight(40);
    addChild(labelDisplay);
    incrementButton = rt::make<Button>();
    incrementButton->setLabel(QStringLiteral(">"));
    incrementButton->setWidth(40);
    incrementButton->setHeight(40);
    incrementButton->addEventListener(rt::MouseEvent::CLICK, this, &DateChooser::incrementClick);
    addChild(incrementButton);
    dateList = rt::make<PageList>();
    dateList->setColumns(7);
    dateList->setRows(7);
    dateList->setY(40);
    dateList->addEventListener(UIEvent::CHANGE, this, &DateChooser::dateList_indexChangedHandler);
    addChild(dateList);
}

int DateChooser::getOffsetOfPreMonth() const
{
    // m_month counts from 0 while QDate counts from 1, hence the added 1 here and in
    // commitProperties.
    const QDate first(m_year, m_month + 1, 1);
    const int weekday = first.dayOfWeek() % 7; // 0 Sunday .. 6 Saturday
    int offset = weekday - m_firstDayOfWeek;
    // September 2024 starts on a Sunday, so weekday is 0. With weeks starting on Monday (1) the
    // difference is -1, which becomes 6 lead days.
    if (offset < 0)
        offset += 7;
    return offset;
}

void DateChooser::commitProperties()
{
    UIComponent::commitProperties();
    if (labelDisplay)
        labelDisplay->setText(QStringLiteral("%1-%2").arg(m_year).arg(m_month + 1));
    if (!dateList)
        return;
    // Reset first, so that a month without the selected day ends up with no selected cell.
    dateList->setSelectedIndex(-1);
    const QDateTime first(QDate(m_year, m_month + 1, 1), QTime(0, 0));
    auto items = rt::Array::make();
    const auto& names = DateUtil::dayNames();
    for (int i = 0; i < 7; ++i) {
        // The remainder of a negative number is negative in C++, so adding 7 and reducing again
        // keeps the index from 0 to 6: -1 becomes 6.
        const int k = ((m_firstDayOfWeek + i) % 7 + 7) % 7;
        items->push(rt::Value(std::make_shared<DateItemData>(true, true, k < int(names.size()) ? names[std::size_t(k)] : QString())));
    }
    const int offset = getOffsetOfPreMonth();
    // Counts down so the days come out in ascending order. With 6 lead days before 1 September
    // 2024, the cells run from 26 to 31 August.
    for (int k = offset; k >= 1; --k) {
        const QDate d = first.date().addDays(-k);
        items->push(rt::Value(std::make_shared<DateItemData>(false, true, QString::number(d.day()))));
    }
    const int days = DateUtil::getMonthDays(m_year, m_month);
    // Compared as a local calendar day, so the time of day in the selected date plays no part.
    const QDate chosen = m_selectedDate.isValid() ? m_selectedDate.toLocalTime().date() : QDate();
    for (int i = 0; i < days; ++i) {
        const QDateTime date = DateUtil::addDay(first, i);
        // The length before the push is the index this day will get. For 1 September 2024 in a
        // Monday-based grid that is 7 names + 6 lead days = 13.
        if (chosen.isValid() && date.date() == chosen)
            dateList->setSelectedIndex(int(items->length()));
        items->push(rt::Value(std::make_shared<DateItemData>(false, false, QString::number(date.date().day()), date)));
    }
    // The days fill six weeks, 42 cells, whatever the month's length. With 6 lead days and 30
    // days, 42 - 6 - 30 leaves 6 cells for 1 to 6 October.
    const int trail = 42 - offset - days;
    for (int i = 0; i < trail; ++i) {
        const QDate d = first.date().addDays(days + i);
        items->push(rt::Value(std::make_shared<DateItemData>(false, true, QString::number(d.day()))));
    }
    dateList->setItemRendererClass(m_itemRendererClass);
    dateList->setDataProvider(items);
}

void DateChooser::measure()
{
    setMeasuredWidth(300);
    setMeasuredHeight(250);
}

void DateChooser::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    drawThemeBox(g, w, h);
    // The caption takes what the two 40-wide buttons leave: at width 300 it gets 220, and the
    // right button sits at x 260.
    if (labelDisplay)
        labelDisplay->setWidth(w - 80);
    if (incrementButton)
        incrementButton->setX(w - 40);
    if (dateList) {
        dateList->setWidth(w);
        dateList->setHeight(h - 40);
    }
}

void DateChooser::dateList_indexChangedHandler(rt::Event& event)
{
    auto& e = static_cast<UIEvent&>(event);
    if (e.newIndex == -1) {
        m_selectedDate = QDateTime();
    } else {
        // The date is stored directly and no commit is requested, so a pick does not rebuild the
        // grid. The new value is in place before listeners are told.
        auto item = dateList->selectedItem().as<DateItemData>();
        m_selectedDate = item ? item->date : QDateTime();
    }
    dispatchEvent(std::make_shared<UIEvent>(UIEvent::CHANGE));
}

void DateChooser::decrementClick(rt::Event&)
{
    // December of the previous year follows January when going back: month 0 of 2024 becomes month
    // 11 of 2023. The fields are written directly, so one commit covers both.
    if (m_month == 0) {
        m_month = 11;
        --m_year;
    } else {
        --m_month;
    }
    invalidateProperties();
}

void DateChooser::incrementClick(rt::Event&)
{
    // The mirror case: month 11 of 2024 becomes month 0 of 2025.
    if (m_month == 11) {
        m_month = 0;
        ++m_year;
    } else {
        ++m_month;
    }
    invalidateProperties();
}

} // namespace ruvo
