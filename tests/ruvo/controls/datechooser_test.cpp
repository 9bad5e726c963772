// DateChooser and DateUtil, including a month with a daylight-saving change.
#include "ControlsFixture.h"

#include <cstdlib>
#include <ctime>

#include "ruvo/component/Button.h"
#include "ruvo/component/DateChooser.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"

namespace ctl {
namespace {

using namespace ruvo;

TEST(DateUtilTest, MonthLengths)
{
    struct Case { int year, month, days; };
    // Months count from 0, so 1 is February: 29 days in 2024 and in 2000, which divides by 400,
    // but 28 in 2100. The values 12 and -1 lie outside the year and are accepted with 31 days.
    const Case cases[] = {
        {2024, 1, 29}, {2000, 1, 29}, {2100, 1, 28}, {2023, 1, 28}, {2024, 3, 30}, {2024, 5, 30},
        {2024, 8, 30}, {2024, 10, 30}, {2024, 0, 31}, {2024, 11, 31}, {2024, 12, 31}, {2024, -1, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtil::getMonthDays(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DateUtilTest, AbsoluteArithmeticAndCalendarDays)
{
    const QDateTime d(QDate(2024, 6, 15), QTime(10, 30));
    // Three days are 3 × 86400000 = 259200000 ms. This equality holds because no clock change
    // falls between 12 and 15 June; the daylight-saving test below shows a day that is shorter.
    EXPECT_EQ(DateUtil::addDay(d, -3).toMSecsSinceEpoch(), d.toMSecsSinceEpoch() - 259200000LL);
    EXPECT_EQ(DateUtil::addHour(d, 5).toMSecsSinceEpoch(), d.toMSecsSinceEpoch() + 5 * 3600000LL);
    EXPECT_EQ(DateUtil::addMinute(d, -7).toMSecsSinceEpoch(), d.toMSecsSinceEpoch() - 7 * 60000LL);
    EXPECT_EQ(DateUtil::addSecond(d, 42).toMSecsSinceEpoch(), d.toMSecsSinceEpoch() + 42000LL);
    EXPECT_EQ(d, QDateTime(QDate(2024, 6, 15), QTime(10, 30))); // the argument is not changed
}

// Runs a block under a time zone with daylight saving, then restores the zone.
class ZoneGuard {
public:
    // Keeps the old value as a string copy, because the pointer from getenv need not stay valid
    // once setenv has replaced the variable. The call to tzset makes the C library read the new
    // zone.
    explicit ZoneGuard(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            m_had = true;
            m_old = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard()
    {
        // A zone that was not set before is removed again, since an empty TZ does not mean the
        // same as none.
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

class DateChooserTest : public ControlsTest {
protected:
    // The month counts from 0, as in DateUtil. The properties are set before adding, so the grid
    // is first built for the wanted month.
    std::shared_ptr<DateChooser> chooser(int year, int month, int firstDay = 0)
    {
        auto c = rt::make<DateChooser>();
        c->setYear(year);
        c->setMonth(month);
        c->setFirstDayOfWeek(firstDay);
        add(c);
        flush();
        return c;
    }
    // Reads the grid's data and not its renderers: seven weekday names, then the lead days of the
    // month before, the month itself and the trail days of the next.
    std::vector<std::shared_ptr<DateItemData>> items(DateChooser& c)
    {
        std::vector<std::shared_ptr<DateItemData>> v;
        for (const auto& i : c.grid()->dataProvider()->items())
            v.push_back(i.as<DateItemData>());
        return v;
    }
    // Looks up the renderer by data index, on the same numbering as items; it returns null when no
    // renderer in use has that index.
    UIComponent* cell(DateChooser& c, int index)
    {
        for (const auto& r : *c.grid()->helper().usedItemRenderers)
            if (asItemRenderer(r.get())->index() == index)
                return r.get();
        return nullptr;
    }
    // Both flags must match. Name and disabled picks weekday names, neither picks days of the
    // month, and disabled alone picks the grey days around it.
    static int count(const std::vector<std::shared_ptr<DateItemData>>& v, bool name, bool disable)
    {
        int n = 0;
        for (const auto& i : v)
            n += (i->isName == name && i->isDisable == disable) ? 1 : 0;
        return n;
    }
};

TEST_F(DateChooserTest, GridShapes)
{
    struct Case { int year, month, firstDay, lead, days, trail; const char* firstName; };
    // Each row fills 7 names + 42 days = 49 cells; for February 2024 that is 7 + 4 + 29 + 9.
    // Moving the first weekday from Sunday to Monday turns a lead of 0 into 6 for a month that
    // begins on a Sunday.
    const Case cases[] = {
        {2024, 8, 0, 0, 30, 12, "日"}, // September 2024 begins on a Sunday
        {2024, 8, 1, 6, 30, 6, "一"},
        {2025, 2, 0, 6, 31, 5, "日"}, // March 2025 begins on a Saturday
        {2024, 1, 0, 4, 29, 9, "日"},
    };
    for (const auto& c : cases) {
        auto dc = chooser(c.year, c.month, c.firstDay);
        const auto v = items(*dc);
        ASSERT_EQ(v.size(), 49u);
        EXPECT_EQ(v[0]->label, QString::fromUtf8(c.firstName));
        EXPECT_EQ(count(v, true, true), 7);
        EXPECT_EQ(count(v, false, false), c.days);
        EXPECT_EQ(count(v, false, true), c.lead + c.trail);
        EXPECT_EQ(v[std::size_t(7 + c.lead)]->label, QStringLiteral("1"));
        // The trail days count up from 1, so the label of the last cell equals their number.
        EXPECT_EQ(v.back()->label, QString::number(c.trail));
        app->removeChild(dc.get());
    }
    auto monday = chooser(2024, 8, 1);
    EXPECT_EQ(items(*monday)[6]->label, QStringLiteral("日"));
    EXPECT_EQ(monday->caption()->text(), QStringLiteral("2024-9"));
}

TEST_F(DateChooserTest, OnlyDaysOfTheMonthCanBeChosenAndChosenDayToggles)
{
    auto dc = chooser(2024, 2); // March 2024: starts on a Friday, 5 lead days
    int changes = 0;
    dc->addEventListener(UIEvent::CHANGE, [&](rt::Event&) { ++changes; });
    ui.click(cell(*dc, 0));       // weekday name
    ui.click(cell(*dc, 7));       // lead day of February
    ui.click(cell(*dc, 48));      // trail day of April
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(dc->selectedDate().isValid());
    // Index of the 15th: 7 names, 5 lead days and 14 days before it, so 26.
    const int fifteenth = 7 + 5 + 14;
    ASSERT_TRUE(ui.click(cell(*dc, fifteenth)));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dc->selectedDate(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    flush();
    EXPECT_TRUE(asItemRenderer(cell(*dc, fifteenth))->selected());
    ui.click(cell(*dc, fifteenth));
    EXPECT_EQ(changes, 2);
    // A second click on the chosen day clears the choice. It counts as a change too, and the date
    // becomes invalid instead of keeping the old day.
    EXPECT_FALSE(dc->selectedDate().isValid());
    // Grey days are drawn in the disabled colour, names in the normal one.
    EXPECT_EQ(dynamic_cast<DefaultItemRenderer*>(cell(*dc, 7))->label()->color(), RuvoUI::themeFontDisabledColor);
    EXPECT_EQ(dynamic_cast<DefaultItemRenderer*>(cell(*dc, 0))->label()->color(), RuvoUI::themeFontEnabledColor);
}

TEST_F(DateChooserTest, MonthButtonsWrapTheYearAndKeepTheChoice)
{
    // Month 11 is December, so one step forward has to carry into the next year.
    auto dc = chooser(2024, 11);
    dc->setSelectedDate(QDateTime(QDate(2024, 12, 25), QTime(0, 0)));
    flush();
    EXPECT_EQ(dc->grid()->selectedIndex(), 7 + 0 + 24); // December 2024 begins on a Sunday
    ui.click(dc->increment());
    flush();
    EXPECT_EQ(dc->caption()->text(), QStringLiteral("2025-1"));
    EXPECT_EQ(dc->year(), 2025);
    EXPECT_EQ(dc->month(), 0);
    // January 2025 begins on a Wednesday and shows only 29 to 31 December as lead days, so the
    // chosen 25th has no cell. The date itself is kept, and index 31 returns with the month.
    EXPECT_EQ(dc->grid()->selectedIndex(), -1);
    ui.click(dc->decrement());
    flush();
    EXPECT_EQ(dc->caption()->text(), QStringLiteral("2024-12"));
    EXPECT_EQ(dc->grid()->selectedIndex(), 31);
    EXPECT_DOUBLE_EQ(dc->width(), 300);
    EXPECT_DOUBLE_EQ(dc->grid()->itemRendererHeight(), 30);
    EXPECT_DOUBLE_EQ(dc->grid()->itemRendererWidth(), 300.0 / 7);
}

TEST_F(DateChooserTest, DaylightSavingChangeNeitherRepeatsNorSkipsADay)
{
    // Comes before the dates are made, so that their midnights belong to this zone, and restores
    // the old zone when the test ends.
    ZoneGuard zone("America/New_York");
    struct Case { int month; int lead; };
    const Case cases[] = {{2, 5}, {10, 5}}; // March 2024 (clocks forward on the 10th), November 2024 (back on the 3rd)
    for (const auto& c : cases) {
        auto dc = chooser(2024, c.month);
        const auto v = items(*dc);
        const int days = DateUtil::getMonthDays(2024, c.month);
        // Adding a fixed 24 hours per cell would fail here: from midnight on 3 November it gives
        // 23:00 on the same day, repeating the 3rd, and from 10 March it gives 01:00 on the 11th.
        for (int i = 0; i < days; ++i) {
            const auto& item = v[std::size_t(7 + c.lead + i)];
            EXPECT_EQ(item->label, QString::number(i + 1)) << c.month << " " << i;
            EXPECT_EQ(item->date.date(), QDate(2024, c.month + 1, i + 1));
            EXPECT_EQ(item->date.time(), QTime(0, 0));
        }
        // Choosing the day after the change gives that day at midnight.
        ASSERT_TRUE(ui.click(cell(*dc, 7 + c.lead + 11)));
        // Index 7 + 5 + 11 = 23 is the 12th in both months, as both begin on a Friday.
        EXPECT_EQ(dc->selectedDate().date(), QDate(2024, c.month + 1, 12));
        EXPECT_EQ(dc->selectedDate().time(), QTime(0, 0));
        app->removeChild(dc.get());
    }
    const QDateTime before(QDate(2024, 3, 9), QTime(0, 0));
    EXPECT_EQ(DateUtil::addDay(before, 2), QDateTime(QDate(2024, 3, 11), QTime(0, 0)));
    // The step goes by calendar days: midnight on the 9th to midnight on the 11th is only 47
    // hours, or 169200 seconds, because the clocks go forward in between.
    EXPECT_EQ(before.secsTo(DateUtil::addDay(before, 2)), 2 * 86400 - 3600);
}

} // namespace
} // namespace ctl
