/*
 * Joins a typed date field to a calendar pop-up that is built at the first click and then reused.
 * A click runs openCalendar, which picks the month and the place and adds the pop-up; a change in
 * the calendar runs picked, which writes the day and removes it. Whether the calendar counts as
 * open is read from its parent, so no separate flag has to be kept in step.
 */
#include "component/TitleDateInput.h"

#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/component/DateChooser.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/time/Clock.h"


namespace widgets {

namespace {
constexpr double kCalendarW = 280, kCalendarH = 260, kStageH = 769;
}

TitleDateInput::TitleDateInput() { setTitleWidth(70); }

TitleDateInput::~TitleDateInput()
{
    // The calendar's change listener holds this row's pointer, so an open one must not outlive the
    // row.
    if (m_calendar && m_calendar->parent())
        ruvo::PopUpManager::removePopUp(m_calendar.get());
}

void TitleDateInput::setText(const QString& v)
{
    TitleTextInput::setText(v);
    if (textinput)
        textinput->setText(v);
}

void TitleDateInput::createChildren()
{
    TitleTextInput::createChildren();
    // The input exists only after the base has created it.
    textinput->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { openCalendar(); });
}

ruvo::DateChooser* TitleDateInput::calendar() const
{
    return m_calendar && m_calendar->parent() ? m_calendar.get() : nullptr;
}

void TitleDateInput::openCalendar()
{
    if (calendar())
        return;
    // Built once, so the change listener is added once and a pick is handled once.
    if (!m_calendar) {
        m_calendar = rt::make<ruvo::DateChooser>();
        m_calendar->setWidth(kCalendarW);
        m_calendar->setHeight(kCalendarH);
        m_calendar->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { picked(); });
    }
    // Text that is no real date, such as "2024-13-01", falls back to today.
    const QDate typed = QDate::fromString(text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    const QDate day = typed.isValid() ? typed : rt::Clock::wall().date();
    m_calendar->setYear(day.year());
    // QDate counts months from 1, the calendar from 0: March goes in as 2.
    m_calendar->setMonth(day.month() - 1);
    // under the field's input (over it where the window ends first), in
    // the field's own coordinates, taken when the pop-up is added
    const double bottom = localToGlobal(QPointF(0, height())).y();
    m_calendar->setX(titleWidth());
    // With the row's bottom at 500, 760 fits within 769 and the calendar goes below; at 520, 780
    // does not, so it goes above at -260.
    m_calendar->setY(bottom + kCalendarH <= kStageH ? height() : -kCalendarH);
    ruvo::PopUpManager::addPopUp(m_calendar, this, true, true);
}

void TitleDateInput::picked()
{
    const QDateTime d = m_calendar ? m_calendar->selectedDate() : QDateTime();
    // Without a valid day the text stays and the calendar remains open.
    if (!d.isValid())
        return;
    setText(d.date().toString(QStringLiteral("yyyy-MM-dd")));
    ruvo::PopUpManager::removePopUp(m_calendar.get());
}

} // namespace widgets
