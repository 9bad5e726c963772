// Registration from the reservation list's detail panel against every kind
// of answer (the table of RegistrationTable.h): the list hears
// "resInfoEvent", hides the panel, shows its buttons and reloads.
#include "view/ReservationFixture.h"
#include "view/RegistrationTable.h"

namespace {

class ListPanelRegistration : public registrationtable::RegistrationTable<ReservationFixture> {
protected:
    views::TableSelectViewReserveInfoView* showPanelOn(const QString& number) override
    {
        if (!opened) {
            opened = openReservations() != nullptr;
            if (!opened)
                return nullptr;
        }
        auto* panel = page()->infoPanel();
        if (panel->visible()) {
            press(panel->button("返回"));
            settle();
        }
        action("刷新");
        // the row stays chosen across reloads: "详情" then asks for it at once
        if (chosenNumber() != number)
            choose(number);
        if (!boxes().empty())
            answer("取消");
        action("详情");
        // the pickers' first loads lift their mask before the operator taps
        waitIdle();
        return panel->visible() ? panel : nullptr;
    }
    bool opened = false;
};

} // namespace

TEST_F(ListPanelRegistration, RegistrationMeetsEveryKindOfAnswer)
{
    runTable();
    // the list shows its buttons again whenever the panel went
    EXPECT_FALSE(page()->buttonBar()->visible()) << "the last case keeps the panel";
    press(page()->infoPanel()->button("返回"));
    settle();
    EXPECT_TRUE(page()->buttonBar()->visible());
}
