// Registration from the detail panel inside the bill header's reservation
// chooser against every kind of answer (the table of RegistrationTable.h):
// the chooser hears "resInfoEvent", hides the panel, shows its buttons and
// reloads; the chooser itself stays open over the order screen.
#include "view/RegistrationTable.h"
#include "view/ReserveChooserFixture.h"

namespace headereditor {

namespace {

class ChooserPanelRegistration : public registrationtable::RegistrationTable<BillHeaderReservation> {
protected:
    // The chooser opened from the bill header's "预订号:" with its list in.
    std::shared_ptr<views::TableSelectViewReserveChooseView> openChooser()
    {
        addBill({});
        auto* e = openEditor();
        if (!e)
            return nullptr;
        EXPECT_TRUE(ui->click(e->input("预订号:")));
        settle();
        ui->advance(views::TableSelectViewReserveChooseView::kSelfLoadMs);
        settle();
        return chooser();
    }
    views::TableSelectViewReserveInfoView* showPanelOn(const QString& number) override
    {
        auto c = chooser() ? chooser() : openChooser();
        if (!c)
            return nullptr;
        auto* panel = c->infoPanel();
        if (panel->visible()) {
            EXPECT_TRUE(ui->click(panel->button("返回")));
            settle();
        }
        EXPECT_TRUE(ui->click(c->button("刷新")));
        settle();
        if (views::reservelist::text(c->list()->selectedItem(), "accnt") != number)
            chooseRow(number);
        EXPECT_TRUE(ui->click(c->button("详情")));
        settle();
        waitIdle();
        return panel->visible() ? panel : nullptr;
    }
};

} // namespace

TEST_F(ChooserPanelRegistration, RegistrationMeetsEveryKindOfAnswer)
{
    runTable();
    auto c = chooser();
    ASSERT_TRUE(c) << "the chooser stays";
    EXPECT_FALSE(c->buttonBar()->visible()) << "the last case keeps the panel";
    ASSERT_TRUE(ui->click(c->infoPanel()->button("返回")));
    settle();
    EXPECT_TRUE(c->buttonBar()->visible());
}

} // namespace headereditor
