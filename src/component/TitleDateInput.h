#pragma once
// A titled date field: pressing it opens a month calendar as a modal pop-up
// that a tap outside closes; picking a day writes it as "YYYY-MM-DD" and
// closes the calendar. The date may also be typed.

#include "component/TitleTextInput.h"

namespace ruvo {
class DateChooser;
}

namespace widgets {

class TitleDateInput : public TitleTextInput {
public:
    TitleDateInput();
    ~TitleDateInput() override;
    // Written into the field at once, so that it reads back before the next frame.
    void setText(const QString& v) override;
    // Opens the calendar on the day the field holds (today when none).
    void openCalendar();
    // The calendar while it is open (nullptr otherwise).
    ruvo::DateChooser* calendar() const;

protected:
    void createChildren() override;

private:
    void picked();
    std::shared_ptr<ruvo::DateChooser> m_calendar;
};

} // namespace widgets
