// The busy mask's spinner as the cashier sees it: it turns while the mask is
// up, and a mask opened again shows the spinner where its phase has got to,
// whether or not it was on screen meanwhile.
#include "WidgetFixture.h"

#include "component/LoadingView.h"

#include <QImage>

using widgets::LoadingView;
using widgetstest::WidgetTest;

namespace {

class MaskSpinner : public WidgetTest {
protected:
    // The mask's box on the stage.
    QImage box() { return ui.render().copy(412, 284, 201, 201); }
};

} // namespace

TEST_F(MaskSpinner, TurnsOnScreenWhileTheMaskIsUp)
{
    auto* mask = LoadingView::getInstance();
    mask->open();
    flush();
    const QImage first = box();
    ui.stepFrames(2);
    const QImage turned = box();
    EXPECT_NE(first, turned);
    ui.stepFrames(24);   // a whole turn: twelve steps of 30 degrees
    EXPECT_EQ(box(), turned);
    EXPECT_FALSE(ui.savePng(QStringLiteral("loading_mask_spinner")).isEmpty());
    mask->close();
}

TEST_F(MaskSpinner, OpenedAgainShowsThePhaseTheFramesReached)
{
    // all along on screen: eight frames, four steps
    QImage allAlong;
    {
        auto* mask = LoadingView::getInstance();
        mask->open();
        ui.stepFrames(8);
        allAlong = box();
        mask->close();
        LoadingView::reset();
    }
    // on screen for two frames, off for six, then opened with no frame between
    auto* mask = LoadingView::getInstance();
    mask->open();
    ui.stepFrames(2);
    const QImage atClose = box();
    mask->close();
    ui.stepFrames(6);
    mask->open();
    const QImage reopened = box();
    EXPECT_NE(reopened, atClose);
    EXPECT_EQ(reopened, allAlong);
    mask->close();
}
