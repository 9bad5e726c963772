// Screen navigators, the breadcrumb trail, the palette registry and themed buttons.
#include "WidgetFixture.h"

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/ViewContainer.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "event/ViewEvent.h"
#include "runtime/display/BitmapData.h"
#include "theme/Theme.h"
#include "ruvo/component/Group.h"
#include "ruvo/manager/PopUpManager.h"

using namespace widgets;
using namespace widgetstest;

namespace {

// A view that records its notices.
class RecView : public ruvo::UIComponent {
public:
    // The view listens to itself from construction on, so even the notice of its first showing is
    // logged. The log keeps the order of arrival, which lets a test compare the whole history at
    // once.
    RecView()
    {
        addEventListener(VIEW_SHOW, [this](rt::Event&) { log << QStringLiteral("show"); });
        addEventListener(VIEW_HIDE, [this](rt::Event&) { log << QStringLiteral("hide"); });
    }
    QStringList log;
};
// Empty subclasses are enough: a view is asked for by its class, and trail() tells the entries
// apart by that same class.
class M1 : public RecView {};
class M2 : public RecView {};
class O : public RecView {};

// The home screen: shows its first module in its own root navigator while it is built.
class H : public RecView {
public:
    // Null until createChildren() has run, so a test may use it only after the home screen has
    // been shown.
    std::shared_ptr<ViewContainer> r;
protected:
    // isRoot is set before the first show, so the navigator already counts as a root when M1
    // enters it. This inner show runs inside the outer one that is building H, yet the trail must
    // list H ahead of M1.
    void createChildren() override
    {
        r = rt::make<ViewContainer>();
        r->isRoot = true;
        addChild(r);
        r->show<M1>();
    }
};

// Holds one outer navigator on the stage. The trail it is checked against is static and shared by
// all navigators, so entries made by a nested one turn up in it too.
class NavTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        f = rt::make<ViewContainer>();
        f->setWidth(800);
        f->setHeight(600);
        // Counts each SHOW event that reaches f, both its own and those bubbling up from
        // navigators nested in its views.
        f->addEventListener(model::ViewEvent::SHOW, [this](rt::Event&) { ++shows; });
        ui.root().addChild(f);
        flush();
    }
    // Writes the shared trail in its stored order, one "navigator:view" pair per entry, such as
    // "F:H R:M1". F stands for the fixture's navigator and R for any other; a class not in the
    // list reads "?".
    QString trail() const
    {
        QStringList s;
        for (const auto& d : ViewContainer::viewDatas()) {
            QString cls = d.viewClass == ruvo::ComponentClass::of<H>()    ? "H"
                          : d.viewClass == ruvo::ComponentClass::of<M1>() ? "M1"
                          : d.viewClass == ruvo::ComponentClass::of<M2>() ? "M2"
                          : d.viewClass == ruvo::ComponentClass::of<O>()  ? "O"
                                                                          : "?";
            s << QStringLiteral("%1:%2").arg(d.viewNavigator == f.get() ? "F" : "R", cls);
        }
        return s.join(' ');
    }
    std::shared_ptr<ViewContainer> f;
    int shows = 0;
};

TEST_F(NavTest, AppNavigatorSendsHideAndShow)
{
    auto nav = rt::make<AppViewNavigator>();
    ui.root().addChild(nav);
    auto* a = nav->show<M1>();
    EXPECT_EQ(a->log, QStringList{"show"});
    // Showing the current view again gives back the same instance and sends no second notice.
    EXPECT_EQ(nav->show<M1>(), a);
    EXPECT_EQ(a->log, QStringList{"show"});
    auto* b = nav->show<M2>();
    // The switch sends one notice to each side: "hide" to the view that leaves and "show" to the
    // one that enters.
    EXPECT_EQ(a->log, (QStringList{"show", "hide"}));
    EXPECT_EQ(b->log, QStringList{"show"});
    EXPECT_EQ(nav->show<M1>(), a); // reused
    EXPECT_EQ(a->log, (QStringList{"show", "hide", "show"}));
}

TEST_F(NavTest, TrailGrowsAndIsCutBack)
{
    auto* h = f->show<H>();
    EXPECT_EQ(trail(), "F:H R:M1");
    EXPECT_EQ(shows, 2); // the module's "show" bubbles through F
    // Within one navigator the new module takes the place of the old one in the trail, so R:M1
    // becomes R:M2 and the length stays the same.
    h->r->show<M2>();
    EXPECT_EQ(trail(), "F:H R:M2");
    auto* m2 = dynamic_cast<M2*>(h->r->currentView());
    // A further view in the outer navigator is appended instead, and the entries of the home
    // screen stay in front of it.
    auto* o = f->show<O>();
    EXPECT_EQ(trail(), "F:H R:M2 F:O");
    EXPECT_EQ(h->log, (QStringList{"show", "hide"}));
    EXPECT_EQ(o->log, QStringList{"show"});
    // Hiding H does not pass on to the module inside it: M2 is covered but gets no "hide" of its
    // own.
    EXPECT_EQ(m2->log, QStringList{"show"});
    const int before = shows;
    EXPECT_EQ(f->show<O>(), o);
    EXPECT_EQ(shows, before);
    // H is already in the trail, so the trail is cut right behind it. That drops F:O and also
    // R:M2, the entry of H's own inner navigator.
    EXPECT_EQ(f->show<H>(), h);
    EXPECT_EQ(trail(), "F:H");
}

TEST_F(NavTest, RestoreToRootBringsTheTrailBack)
{
    auto* h = f->show<H>();
    h->r->show<M2>();
    auto* o = f->show<O>();
    const int before = shows;
    // Puts f back on H and returns the view of the inner root navigator. The trail is left whole,
    // F:O included, and neither notices nor SHOW events go out, so the counter must not move.
    auto* shown = ViewContainer::restoreToRoot();
    EXPECT_EQ(f->currentView(), h);
    EXPECT_EQ(o->log, QStringList{"show"}); // restore sends no hide
    EXPECT_EQ(shown, h->r->currentView());
    EXPECT_EQ(trail(), "F:H R:M2 F:O");
    EXPECT_EQ(shows, before);
}

TEST_F(NavTest, RestoreCreatesWithoutNotice)
{
    // Unlike show(), restore() makes the missing view without a notice, a trail entry or a SHOW
    // event.
    auto* m = f->restore<M1>();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->log.isEmpty());
    EXPECT_TRUE(ViewContainer::viewDatas().empty());
    EXPECT_EQ(shows, 0);
}

TEST_F(NavTest, ThemeManagerListsViewsBelowRegisteredRoot)
{
    ThemeManager::register_(f.get());
    auto b = rt::make<YesButton>();
    f->addChild(b);
    ASSERT_EQ(ThemeManager::views().size(), 1u);
    // The list follows the display tree: taking the button out drops it at once, and putting the
    // same button back lists it again.
    f->removeChild(b.get());
    EXPECT_TRUE(ThemeManager::views().empty());
    f->addChild(b);
    EXPECT_EQ(ThemeManager::views().size(), 1u);
    // A pop-up is not below the registered root.
    CusAlert::show(QStringLiteral("x"));
    ruvo::PopUpManager::addPopUp(std::static_pointer_cast<rt::DisplayObject>(rt::make<NoButton>()));
    // The one entry left is still b; neither the alert nor the loose button adds to the count.
    EXPECT_EQ(ThemeManager::views().size(), 1u);
}

TEST_F(NavTest, ThemeManagerForgetsViewsDestroyedWithTheirWholeTree)
{
    // A root of its own is used because the test has to destroy it, while f is held by the
    // fixture.
    auto root = rt::make<ruvo::Group>();
    ThemeManager::register_(root.get());
    auto b = rt::make<YesButton>();
    root->addChild(b);
    ASSERT_EQ(ThemeManager::views().size(), 1u);
    // the tree goes at once, without a "removed" notice to the button
    b.reset();
    // The test's own hold on the button was dropped just before, so the button goes together with
    // the tree. While b was still held it would outlive its parent, and the case would not arise.
    root.reset();
    // Runs with the whole tree gone: it must get through without the destroyed button.
    ThemeManager::update();
    EXPECT_TRUE(ThemeManager::views().empty());
}

TEST_F(NavTest, ThemeBitmapIsNewEachRead)
{
    auto a = Theme::themeBMD(), b = Theme::themeBMD();
    // Each read gives a separate object with equal pixels.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->image(), b->image());
}

TEST_F(NavTest, DialogButtonsKeepTheirSizeAndPressedLook)
{
    auto yes = rt::make<YesButton>();
    // The label is far too long for the button on purpose: the size must stay 90 by 35 and not
    // grow with the text.
    yes->setLabel(QStringLiteral("一个非常非常长的按钮标签文字"));
    auto no = rt::make<NoButton>();
    no->setLabel(QStringLiteral("取消"));
    // Keeps the two buttons apart, so the pixel at x = 210 belongs to this one, 10 px in from its
    // left edge.
    no->setX(200);
    ui.root().addChild(yes);
    ui.root().addChild(no);
    flush();
    EXPECT_DOUBLE_EQ(yes->width(), 90);
    EXPECT_DOUBLE_EQ(yes->height(), 35);
    EXPECT_EQ(ui.pixel(45, 3), 0x2878FBu);
    EXPECT_EQ(ui.pixel(210, 4), 0xFFFFFFu);
    // This is 45 px into the button and about half of its height down, so the press lands in the
    // middle.
    ui.stage().mouseDown(245, 17);
    flush();
    EXPECT_TRUE(no->isDown());
    EXPECT_EQ(ui.pixel(210, 4), 0x307AFBu);
    // The pointer leaves before the release, so the button must return to its idle look although
    // the release happens outside it.
    ui.stage().mouseMove(600, 600);
    ui.stage().mouseUp(600, 600);
    flush();
    EXPECT_FALSE(no->isDown());
    EXPECT_EQ(ui.pixel(210, 4), 0xFFFFFFu);
}

} // namespace
