#pragma once

#include <QDateTime>
#include <memory>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/core/UIComponent.h"
#include "runtime/value/Object.h"

namespace ruvo {

class Button;
class Label;
class PageList;

// The item of one calendar cell.
class DateItemData : public rt::Object {
public:
    DateItemData() = default;
    DateItemData(bool name, bool disable, const QString& text, const QDateTime& day = {})
        : isName(name), isDisable(disable), label(text), date(day)
    {
    }

    bool isName = false;
    bool isDisable = false;
    QString label;
    QDateTime date;

    rt::Value get(const QString& name) const override;
    void set(const QString& name, const rt::Value& value) override;
    bool has(const QString& name) const override;
    std::shared_ptr<rt::Object> clone() const override;
};

// A day cell: grey for days of the neighbouring months, and it vetoes its own
// selection when it cannot be chosen.
class DateItemRenderer : public DefaultItemRenderer {
public:
    DateItemRenderer();

protected:
    void commitProperties() override;

private:
    void selectedHandler(rt::Event& event);
};

// A month calendar: previous and next month buttons around a year-month caption
// over a 7 x 7 grid (weekday names and six weeks).
class DateChooser : public UIComponent {
public:
    DateChooser();

    int firstDayOfWeek() const { return m_firstDayOfWeek; }
    virtual void setFirstDayOfWeek(int v);
    int year() const { return m_year; }
    virtual void setYear(int v);
    int month() const { return m_month; }
    virtual void setMonth(int v);
    const ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    virtual void setItemRendererClass(const ComponentClass* v);
    QDateTime selectedDate() const { return m_selectedDate; }
    virtual void setSelectedDate(const QDateTime& v);

    Button* decrement() const { return decrementButton.get(); }
    Button* increment() const { return incrementButton.get(); }
    Label* caption() const { return labelDisplay.get(); }
    PageList* grid() const { return dateList.get(); }

    // Number of lead days before day 1 for the shown month (0 to 6).
    int getOffsetOfPreMonth() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;

    std::shared_ptr<Button> decrementButton;
    std::shared_ptr<Label> labelDisplay;
    std::shared_ptr<Button> incrementButton;
    std::shared_ptr<PageList> dateList;

private:
    void dateList_indexChangedHandler(rt::Event& event);
    void decrementClick(rt::Event& event);
    void incrementClick(rt::Event& event);

    int m_firstDayOfWeek = 0;
    int m_year;
    int m_month;
    const ComponentClass* m_itemRendererClass;
    QDateTime m_selectedDate;
};

} // namespace ruvo
