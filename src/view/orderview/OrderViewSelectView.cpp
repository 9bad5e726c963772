/*
 * Lets staff pick a dish for a bill: a category column on the left, a paged dish list beside it,
 * and a keypad for the count. Setting the outlet code starts a rebuild, which loads categories,
 * all dishes and recommended dishes; masterType is read at that moment, so it must be set first,
 * and the children must already exist. A tap goes, by dish flag and configuration, to a form, the
 * quantity panel, the keypad or straight to the event. The outcome is left in public fields such
 * as dishNum before FOOD_CHANGED is dispatched, so listeners read them from there; timed dishes
 * end in FOOD_DETAIL instead.
 */
#include "view/orderview/OrderViewSelectView.h"

#include "component/AppPageList.h"
#include "component/AppSearchTextInput.h"
#include "component/TitleTextInput.h"
#include "component/CalculateView.h"
#include "component/CusAlert.h"
#include "component/ListSupportLevel.h"
#include "component/ModeTitleTextInput.h"
#include "component/PageBar.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "entity/MenuRules.h"
#include "entity/PosPluAll.h"
#include "renderer/CookBookListRenderer.h"
#include "renderer/ItemRendererForCategory2.h"
#include "renderer/OrderViewButtonBarButton.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/value/QueryRows.h"
#include "service/PosSystemFacade.h"
#include "shell/IHomeView.h"
#include "shell/IOpenerFields.h"
#include "shell/IPopUpPage.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/SQLHelper.h"
#include "util/StringUtils.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "view/historyview/KitchenMessageInfoView.h"
#include "view/orderview/FoodNumberSelectPanel.h"
#include "view/orderview/IOpenFoodEntry.h"

#include <QRegularExpression>

#include <map>
#include <stdexcept>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");

// Null and undefined both become a null QString, so a missing field compares and tests as empty
// text.
QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// Lets callers use length() and items() on a lookup result without a null check.
std::shared_ptr<rt::Array> orEmpty(const std::shared_ptr<rt::Array>& a) { return a ? a : rt::Array::make(); }

// Builds a category row that no lookup returns, with the same code and descript fields as the real
// ones.
std::shared_ptr<rt::Object> fixedEntry(const char* code, const char* descript, const char* descriptEn)
{
    auto o = rt::Object::make();
    o->set(QStringLiteral("code"), rt::Value(QString::fromUtf8(code)));
    o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(descript)));
    o->set(QStringLiteral("descriptEn"), rt::Value(QString::fromUtf8(descriptEn)));
    return o;
}

// The dish forms opened through the registry: one instance each, made at first use.
std::map<QString, std::shared_ptr<ruvo::UIComponent>>& forms()
{
    // Shared by all views and kept until reset(), so a form opened twice is the same object and
    // still holds what was set on it before.
    static std::map<QString, std::shared_ptr<ruvo::UIComponent>> m;
    return m;
}

} // namespace

OrderViewSelectView::OrderViewSelectView() = default;

// Clears state shared by all views, not just one: the next openPopUp has to make its form again.
void OrderViewSelectView::reset()
{
    forms().clear();
    FoodNumberSelectPanel::reset();
}
OrderViewSelectView::~OrderViewSelectView() = default;

// Collapses the matching rows into one comma-separated value: note codes A and B come back as
// "A,B", and no match gives NULL. If building the text throws std::invalid_argument, the result is
// empty, which rebuild() takes as "do not ask the server".
QString OrderViewSelectView::noteTypeSql(const QString& pccode, const QString& type)
{
    try {
        // The multi-argument arg() fills all places in one pass, so a "%1" inside a code is not
        // substituted again.
        return QStringLiteral("SELECT GROUP_CONCAT(note_code) AS noteCodes FROM pos_pccode_note_type WHERE "
                              "hotel_group_id = %1 AND hotel_id = %2 AND pccode = %3 AND master_type = %4")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
                 SqlText::literal(pccode), SqlText::literal(type));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

// The pattern must cover the whole text: "2", "-1.5", "3." and ".5" pass, while "", "-", ".", "+2"
// and "1e3" do not.
bool OrderViewSelectView::isQuantity(const QString& t)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)")));
    return re.match(t).hasMatch();
}

// An empty code is stored but leaves the lists as they are. Setting the same code again does
// rebuild, since the old value is not compared.
void OrderViewSelectView::setPcCode(const QString& v)
{
    m_pcCode = v;
    if (!StringUtils::isNotEmpty(v))
        return;
    rebuild();
}

// Only stores the value; commitProperties() hands it to the dish list, so this may be called
// before the children exist.
void OrderViewSelectView::setColumns(int v)
{
    m_columns = v;
    invalidateProperties();
}

void OrderViewSelectView::setRows(int v)
{
    m_rows = v;
    invalidateProperties();
}

void OrderViewSelectView::setVisible(bool v)
{
    // The earlier state is kept so that showing an already visible view does not pull the focus
    // away from another field.
    const bool was = visible();
    ruvo::UIComponent::setVisible(v);
    if (v && !was)
        focusSearch();
}

void OrderViewSelectView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // The mode is read here once and decides both the list class and the way every later rebuild
    // loads its categories.
    m_levelMode = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("plu_use_level")) ==
                  QLatin1String("T");
    // Both entries are kept as members because categoryChanged() recognises them by object
    // identity, not by code; each rebuild must put these same objects into the column.
    m_allEntry = fixedEntry("", "所有", "All food");
    m_recommendEntry = fixedEntry("TJC", "推荐菜", "Chef's Recommendation");

    if (m_levelMode) {
        categoryList = rt::make<widgets::ListSupportLevel>();
        categoryList->setItemRendererClass(ruvo::ComponentClass::of<widgets::ItemRendererForCategory2>());
    } else {
        categoryList = rt::make<widgets::AppPageList>();
        categoryList->setItemRendererClass(ruvo::ComponentClass::of<widgets::OrderViewButtonBarButton>());
    }
    categoryList->setColumns(1);
    categoryList->setRows(15);
    categoryList->setRequestSelection(true);
    categoryList->setDataProvider(rt::Array::make());
    categoryList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { categoryChanged(); });
    addChild(categoryList);
    m_categoryPager = rt::make<widgets::PageBar>();
    m_categoryPager->setPageList(categoryList);
    addChild(m_categoryPager);

    foodList = rt::make<widgets::AppPageList>();
    foodList->setItemRendererClass(ruvo::ComponentClass::of<widgets::CookBookListRenderer>());
    foodList->setRequestSelection(true);
    foodList->setGap(15);
    foodList->setPaddingLeft(10);
    foodList->setPaddingTop(10);
    foodList->setPaddingRight(15);
    foodList->setPaddingBottom(15);
    foodList->setDataProvider(rt::Array::make());
    foodList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { dishTapped(); });
    addChild(foodList);
    m_foodPager = rt::make<widgets::PageBar>();
    m_foodPager->setPageList(foodList);
    addChild(m_foodPager);

    m_back = rt::make<widgets::YesButton>();
    m_back->setLabel(QStringLiteral("返回餐位图"));
    m_kitchen = rt::make<widgets::YesButton>();
    m_kitchen->setLabel(QStringLiteral("厨打信息"));
    for (const auto& b : {m_back, m_kitchen}) {
        b->setWidth(90);
        b->setHeight(40);
        addChild(b);
    }
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { backToTables(); });
    m_kitchen->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { kitchenMessages(); });

    // the inline keypad of touch ordering, over a half-black mask
    m_mask = rt::make<ruvo::UIComponent>();
    m_mask->setVisible(false);
    // Added after the lists and buttons and before the input and keypad, so that it lies between
    // them.
    addChild(m_mask);
    m_keyInput = rt::make<widgets::ModeTitleTextInput>();
    m_keyInput->setBlod(true);
    m_keyInput->setUseSoftKeyBoard(false);
    m_keyInput->setTitleWidth(170);
    m_keyInput->setWidth(320);
    m_keyInput->setHeight(40);
    m_keyInput->setVisible(false);
    addChild(m_keyInput);
    m_keyInput->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { keypadOk(); });
    m_keyInput->addEventListener(QStringLiteral("cancleEvent"), [this](rt::Event&) { closeKeypad(); });
    m_keypad = rt::make<widgets::CalculateView>();
    // The keypad is handed a plain pointer; m_keyInput keeps the ownership.
    m_keypad->setInput(m_keyInput.get());
    m_keypad->setVisible(false);
    addChild(m_keypad);

    // Covers the case where the screen is shown again without a change of its own visible flag.
    addEventListener(widgets::VIEW_SHOW, [this](rt::Event&) { focusSearch(); });
}

void OrderViewSelectView::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // A count of zero or less is raised to 1, so the list is not given an empty grid.
    if (foodList) {
        foodList->setColumns(std::max(1, m_columns));
        foodList->setRows(std::max(1, m_rows));
    }
}

void OrderViewSelectView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    // The lower 100 units hold the pagers and the buttons. With h = 768 the lists end at 668, the
    // pagers fill 668 to 713 and the buttons 720 to 760.
    const double listH = std::max(0.0, h - 100);
    auto& bg = graphics();
    bg.clear();
    bg.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    bg.drawRect(0, 0, w, h);
    bg.endFill();
    categoryList->setX(0);
    categoryList->setY(0);
    categoryList->setWidth(140);
    categoryList->setHeight(listH);
    m_categoryPager->setX(0);
    m_categoryPager->setY(listH);
    m_categoryPager->setWidth(140);
    m_categoryPager->setHeight(45);
    foodList->setX(140);
    foodList->setY(0);
    foodList->setWidth(std::max(0.0, w - 140));
    foodList->setHeight(listH);
    m_foodPager->setWidth(200);
    m_foodPager->setHeight(45);
    // Right-aligned with a margin of 15: w = 1024 gives x = 809 and a right edge of 1009. On a
    // narrow view it stops at 140, the edge of the category column.
    m_foodPager->setX(std::max(140.0, w - 215));
    m_foodPager->setY(listH);
    m_back->setX(10);
    m_back->setY(h - 48);
    m_kitchen->setX(110);
    m_kitchen->setY(h - 48);

    auto& mg = m_mask->graphics();
    mg.clear();
    mg.beginFill(0x000000, 0.5);
    // Reaches down to the end of the pagers only, so the back and kitchen buttons stay uncovered
    // while the keypad is open.
    mg.drawRect(0, 0, w, listH + 45);
    mg.endFill();
    // The input, a gap of 5 and the keypad are centred as one block. A keypad 300 high in h = 768
    // gives a block of 345, the input at 211.5 and the keypad at 256.5.
    const double blockH = 40 + 5 + m_keypad->height();
    m_keyInput->setX((w - 320) / 2);
    m_keyInput->setY((h - blockH) / 2);
    m_keypad->setX((w - m_keypad->width()) / 2);
    m_keypad->setY(m_keyInput->y() + 45);
}

// ---------------------------------------------------------------- rebuilding

void OrderViewSelectView::rebuild()
{
    const QString pc = m_pcCode;
    // Without a menu type the categories come straight from the outlet code and no query is sent.
    if (!StringUtils::isNotEmpty(masterType)) {
        if (m_levelMode)
            rebuildLevels();
        else
            rebuildWith(PosIpUtil::getPosSortAllByPccode(pc));
        return;
    }
    // the menu books of the menu type at this outlet, from the server
    const QString sql = noteTypeSql(pc, masterType);
    // The reply may arrive after this view is destroyed. The weak pointer expires with m_alive, so
    // each callback tests it before touching any member.
    std::weak_ptr<int> alive = m_alive;
    // The common fallback: used when there is no SQL, when the reply holds no books, in level
    // mode, and when the query fails.
    auto own = [this, alive, pc] {
        if (alive.expired())
            return;
        if (m_levelMode)
            rebuildLevels();
        else
            rebuildWith(PosIpUtil::getPosSortAllByPccode(pc));
    };
    if (sql.isEmpty()) {
        own();
        return;
    }
    PosSystemFacade::getDataBySql(
        sql,
        [this, alive, own](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // A NULL from GROUP_CONCAT is not a string, so it ends up as empty books and takes the
            // fallback.
            const rt::Value first = rt::QueryRows::firstValue(e.result());
            const QString books = first.isString() ? first.asString() : QString();
            // In level mode the returned codes are not used, because rebuildLevels() looks up the
            // books itself.
            if (!StringUtils::isNotEmpty(books) || m_levelMode) {
                own();
                return;
            }
            rebuildWith(PosIpUtil::getPosSortAllByPccodeNote(books.trimmed()));
        },
        [own](rt::FaultEvent*) { own(); });
}

// Fills the column, then loads dishes for exactly the category codes put into it. With no
// categories, null or empty, the dishes are looked up by outlet code instead.
void OrderViewSelectView::rebuildWith(const std::shared_ptr<rt::Array>& categories)
{
    // The two fixed entries come first, so index 0, selected below, is the entry for all dishes.
    auto column = rt::Array::make({rt::Value(m_allEntry), rt::Value(m_recommendEntry)});
    QStringList codes;
    if (categories)
        for (const rt::Value& c : categories->items()) {
            column->push(c);
            codes << text(c.get(QStringLiteral("code")));
        }
    categoryList->setDataProvider(column);
    categoryList->setSelectedIndex(0);
    m_allArr = orEmpty(codes.isEmpty() ? PosIpUtil::getPosPluAllByCodeRealitionPccode(m_pcCode)
                                       : PosIpUtil::getPosPluAllByCodeInit(codes));
    m_orgArr = m_allArr;
    m_recommendArr = orEmpty(PosIpUtil::getPosPluAllRecommendBySort(false, codes));
    // With no dishes at all the recommended list is emptied too, so the two fixed entries agree.
    if (m_allArr->length() == 0) {
        m_recommendArr = rt::Array::make();
        ruvo::Alert::show(QStringLiteral("没有菜谱的信息，请及时添加"));
    }
    // Search works over all loaded dishes, whichever category is selected.
    m_search.setDishes(m_allArr);
    showDishes(m_allArr);
}

// Level mode: each menu book becomes a row, with its categories nested under "child". If the
// outlet has no books, a message appears and the lists keep their former content.
void OrderViewSelectView::rebuildLevels()
{
    auto books = PosIpUtil::getPosNotesByPccode(m_pcCode);
    if (!books || books->length() == 0) {
        ruvo::Alert::show(QStringLiteral("菜谱没有定义，请及时定义菜谱额"));
        return;
    }
    auto column = rt::Array::make({rt::Value(m_allEntry), rt::Value(m_recommendEntry)});
    for (const rt::Value& b : books->items()) {
        // A new object is filled rather than the looked-up row, so adding "child" does not alter
        // the source record.
        auto entry = rt::Object::make();
        const QString code = text(b.get(QStringLiteral("code")));
        entry->set(QStringLiteral("code"), rt::Value(code));
        entry->set(QStringLiteral("descript"), rt::Value(text(b.get(QStringLiteral("descript")))));
        auto children = PosIpUtil::getPosSortAllByPccodeNotePad(code);
        // A book without categories gets no "child" field at all, rather than an empty array.
        if (children && children->length() > 0)
            entry->set(QStringLiteral("child"), rt::Value(children));
        column->push(rt::Value(entry));
    }
    categoryList->setDataProvider(column);
    categoryList->setSelectedIndex(0);
    // Dishes are looked up by outlet here, not by category codes, and the recommended dishes are
    // asked for with an empty code list.
    m_allArr = orEmpty(PosIpUtil::getPosPluAllByCodeRealitionPccode(m_pcCode));
    m_orgArr = m_allArr;
    m_recommendArr = orEmpty(PosIpUtil::getPosPluAllRecommendBySort(false, {}));
    if (m_allArr->length() == 0) {
        m_recommendArr = rt::Array::make();
        ruvo::Alert::show(QStringLiteral("没有菜谱的信息，请及时添加"));
    }
    m_search.setDishes(m_allArr);
    showDishes(m_allArr);
}

void OrderViewSelectView::showDishes(const std::shared_ptr<rt::Array>& dishes)
{
    auto list = orEmpty(dishes);
    foodList->setDataProvider(list);
    // The first dish becomes the selected one; -1 clears the selection when there is nothing to
    // select.
    foodList->setSelectedIndex(list->length() > 0 ? 0 : -1);
}

void OrderViewSelectView::categoryChanged()
{
    // The fixed entries show the arrays kept by the last rebuild, while a real category is looked
    // up afresh by its code. A null result is turned into an empty list by showDishes().
    const rt::Value item = categoryList->selectedItem();
    const auto entry = item.asObject();
    if (!entry)
        return;
    if (entry == m_allEntry) {
        showDishes(m_allArr);
    } else if (entry == m_recommendEntry) {
        showDishes(m_recommendArr);
    } else {
        showDishes(PosIpUtil::getPosPluAllByCode(text(entry->get(QStringLiteral("code")))));
    }
}

void OrderViewSelectView::doSearch(const QString& key)
{
    // Null and empty differ: a null key changes nothing, while an empty one, such as a cleared
    // search box, brings back all dishes.
    if (key.isNull())
        return;
    if (key.isEmpty()) {
        showDishes(m_allArr);
        return;
    }
    // With nothing loaded there is nothing to search, and the shown list is left alone.
    if (!m_allArr || m_allArr->length() == 0)
        return;
    showDishes(m_search.search(key));
}

// Gives null before the children exist or when the selected item is not a PosPluAll.
std::shared_ptr<model::PosPluAll> OrderViewSelectView::chosenDish() const
{
    return foodList ? foodList->selectedItem().as<model::PosPluAll>() : nullptr;
}

// Searches all loaded dishes, not just those on display. It walks backwards, so of several dishes
// with the same code the last one wins.
std::shared_ptr<model::PosPluAll> OrderViewSelectView::getPosPluByCode(const QString& code) const
{
    if (!code.isEmpty() && m_allArr)
        for (auto it = m_allArr->items().rbegin(); it != m_allArr->items().rend(); ++it)
            if (text(it->get(QStringLiteral("code"))) == code)
                if (auto dish = it->as<model::PosPluAll>())
                    return dish;
    // No match yields a new blank dish rather than null, so callers must look at its fields to
    // tell that nothing was found.
    return std::make_shared<model::PosPluAll>();
}

// ---------------------------------------------------------------- choosing

void OrderViewSelectView::dishTapped()
{
    const rt::Value dish = foodList->selectedItem();
    if (!dish.isObject())
        return;
    const QString flag = text(dish.get(QStringLiteral("flag")));
    const QString quantity = model::PluFlag::startsAtZero(flag) ? QStringLiteral("0") : QStringLiteral("1");
    // Stored before any form opens, because the last path below raises the event without asking
    // for a count.
    dishNum = quantity;
    // Tested before the input settings, so timed dishes use their own form in every mode. The dish
    // fields other than dishNum are not filled on this path.
    if (model::PluFlag::isTimedDish(flag)) {
        // the form gets a copy: a start names the dish as typed, and the
        // menu's own record keeps its name
        const auto own = dish.as<model::PosPluAll>();
        const rt::Value copy = own ? rt::Value(std::static_pointer_cast<rt::Object>(own->cloneAs<model::PosPluAll>()))
                                   : rt::Value();
        openPopUp(QStringLiteral("TimingFoodControlView"),
                  {{QStringLiteral("isOrder"), rt::Value(true)},
                   {QStringLiteral("sta"), rt::Value(QStringLiteral("0"))},
                   {QStringLiteral("posPlu"), copy},
                   {QStringLiteral("accnt"), rt::Value(accnt)},
                   {QStringLiteral("tableno"), rt::Value(tableno)}},
                  QStringLiteral("initData"), [this](ruvo::UIComponent&) {
                      dispatchEvent(std::make_shared<rt::Event>(FOOD_DETAIL));
                  });
        return;
    }
    // With the keyboard setting on, touch ordering is not looked at: open dishes get the form for
    // name, unit, price and cook, the rest just the quantity panel.
    if (LoadConfig::isUseKeyBoard == QLatin1String("T")) {
        if (model::PluFlag::isOpenDish(flag))
            openPopUp(QStringLiteral("OpenFoodOrderView"),
                      {{QStringLiteral("code"), dish.get(QStringLiteral("code"))},
                       {QStringLiteral("descript"), dish.get(QStringLiteral("descript"))},
                       {QStringLiteral("num"), rt::Value(quantity)}},
                      QStringLiteral("initPage"), [this](ruvo::UIComponent& form) {
                          auto* entry = dynamic_cast<IOpenFoodEntry*>(&form);
                          if (!entry)
                              return;
                          // All five values are copied before the event goes out, since its
                          // listeners can read them only from this view.
                          dishNum = entry->enteredNumber();
                          dishDescript = entry->enteredName();
                          dishUnit = entry->enteredUnit();
                          dishPrice = entry->enteredPrice();
                          dishCook = entry->enteredCook();
                          raiseFoodChanged();
                      });
        else
            openQuantityPanel(dish, quantity);
        return;
    }
    // The keypad raises the event itself, in keypadOk(), once a valid count is confirmed.
    if (EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::IS_TOUCH_ORDER) == QLatin1String("T")) {
        openKeypad(dish, quantity);
        return;
    }
    raiseFoodChanged();
}

void OrderViewSelectView::openModal(const std::shared_ptr<ruvo::UIComponent>& f, const std::function<void()>& entered)
{
    // listened to for this opening only
    std::weak_ptr<int> alive = m_alive;
    // Shared because the closing lambda is built before the listener ids are known; it reads them
    // through this pointer when the form ends.
    auto ids = std::make_shared<std::vector<rt::ListenerId>>();
    auto done = [f, ids, alive, entered, this](bool enter) {
        // Index 0 is the ENTER listener and 1 the CLOSE listener, matching the push order below.
        // Both must go, since the forms are reused and a left-over listener would fire again at
        // the next opening.
        f->removeEventListener(ruvo::UIEvent::ENTER, (*ids)[0]);
        f->removeEventListener(ruvo::UIEvent::CLOSE, (*ids)[1]);
        // The form is taken off the screen even when this view is already gone; only the steps
        // after the check need the view.
        ruvo::PopUpManager::removePopUp(f.get());
        if (alive.expired())
            return;
        // Focus returns to the search box first, so whatever the callback opens or focuses comes
        // later and keeps it.
        focusSearch();
        if (enter && entered)
            entered();
    };
    ids->push_back(f->addEventListener(ruvo::UIEvent::ENTER, [done](rt::Event&) { done(true); }));
    ids->push_back(f->addEventListener(ruvo::UIEvent::CLOSE, [done](rt::Event&) { done(false); }));
    ruvo::PopUpManager::addPopUp(f, nullptr, true);
    ruvo::PopUpManager::centerPopUp(f.get());
}

void OrderViewSelectView::openPopUp(const QString& name, const std::vector<std::pair<QString, rt::Value>>& fields,
                                    const QString& operation, const std::function<void(ruvo::UIComponent&)>& entered)
{
    // Operator [] adds an empty slot for an unknown name, which is why a failed creation erases it
    // again below.
    auto& form = forms()[name];
    if (!form)
        form = ScreenRegistry::makePopUp(name);
    if (!form) {
        forms().erase(name);
        return;
    }
    auto* takes = dynamic_cast<IOpenerFields*>(form.get());
    // Every field has to be accepted before the form is shown; one refusal cancels the opening.
    // Fields set before the refused one stay on the cached form.
    for (const auto& [field, value] : fields)
        if (!takes || !takes->setOpenerField(field, value)) {
            rt::trace(QStringLiteral("%1 has no field %2: nothing opens").arg(name, field));
            return;
        }
    // An own reference for the callback: form refers to a slot in the shared map, which reset()
    // can clear while the form is open.
    auto f = form;
    openModal(form, [f, entered] {
        if (entered)
            entered(*f);
    });
    // Runs once the form is on screen. Forms that do not take the named operation fall back to
    // initPage().
    if (takes && takes->runOpenerOperation(operation))
        return;
    if (auto* page = dynamic_cast<IPopUpPage*>(form.get()))
        page->initPage();
}

void OrderViewSelectView::openQuantityPanel(const rt::Value& dish, const QString& quantity)
{
    auto p = FoodNumberSelectPanel::shared();
    // The panel is shared between openings, so all three values are overwritten each time before
    // it is shown.
    p->pluDec = text(dish.get(QStringLiteral("descript")));
    p->pluPrice = text(dish.get(QStringLiteral("price")));
    p->num = quantity;
    openModal(p, [this, p] {
        dishNum = p->numInput->text();
        raiseFoodChanged();
    });
    // Comes after openModal(), when the panel has been added as a pop-up and can take the focus.
    p->setFocus();
}

// Also answers false before the children are created.
bool OrderViewSelectView::keypadShown() const { return m_keypad && m_keypad->visible(); }

void OrderViewSelectView::openKeypad(const rt::Value& dish, const QString& quantity)
{
    m_keyInput->setLabel(text(dish.get(QStringLiteral("descript"))) + QStringLiteral("："));
    m_keyInput->setText(quantity);
    // With the default count selected, the first key typed replaces it instead of adding to it.
    m_keyInput->selectAll();
    // The casts give the three different pointer types one common type, which the braced list
    // needs.
    for (auto* d : {static_cast<rt::DisplayObject*>(m_mask.get()), static_cast<rt::DisplayObject*>(m_keyInput.get()),
                    static_cast<rt::DisplayObject*>(m_keypad.get())})
        d->setVisible(true);
    // Positions depend on the keypad's height, so they are worked out again for this opening.
    invalidateDisplayList();
}

// On cancel no event is raised, and dishNum keeps the default count that dishTapped() stored.
void OrderViewSelectView::closeKeypad()
{
    for (auto* d : {static_cast<rt::DisplayObject*>(m_mask.get()), static_cast<rt::DisplayObject*>(m_keyInput.get()),
                    static_cast<rt::DisplayObject*>(m_keypad.get())})
        d->setVisible(false);
}

void OrderViewSelectView::keypadOk()
{
    // Either rejection returns with the keypad still open and the text in place, so the count can
    // be corrected.
    const QString typed = m_keyInput->text();
    if (typed.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("数量不允许为空！"), kTitle);
        return;
    }
    // only a number reaches the host as a dish count
    if (!isQuantity(typed)) {
        widgets::CusAlert::show(QStringLiteral("数量输入不正确,请修改或ESC键取消"), kTitle);
        return;
    }
    // The count is stored and the keypad hidden before the event, so a listener sees the new
    // dishNum and keypadShown() already false.
    dishNum = typed;
    closeKeypad();
    raiseFoodChanged();
}

void OrderViewSelectView::raiseFoodChanged() { dispatchEvent(std::make_shared<rt::Event>(FOOD_CHANGED)); }

void OrderViewSelectView::focusSearch()
{
    // The search box is a shared instance that may not exist or may not be on the stage; in both
    // cases the focus stays where it is.
    if (auto* box = widgets::AppSearchTextInput::getInstance(); box && box->stage())
        box->setFocus();
}

// ---------------------------------------------------------------- buttons

void OrderViewSelectView::backToTables()
{
    LoginView::show(QStringLiteral("TableSelectView"));
    IHomeView* home = LoginView::homeView();
    // The home view can be null; the selected table is still released below, only the module
    // changes are skipped.
    if (home)
        home->selectFirstModule();
    PosSystemFacade::deletePosSelectedObject();
    // A value of "T" leads to the table view, any other value to the bill view.
    if (home)
        home->showModule(LoadConfig::isHotel == QLatin1String("T") ? QStringLiteral("TableSelectViewTableView")
                                                                   : QStringLiteral("TableSelectViewBillView"));
}

void OrderViewSelectView::kitchenMessages()
{
    // Requested from the registry at each click and not kept in forms(), unlike the dish forms.
    auto popUp = ScreenRegistry::makePopUp(QStringLiteral("KitchenMessageInfoView"));
    if (!popUp)
        return;
    ruvo::PopUpManager::addPopUp(popUp, nullptr, true);
    ruvo::PopUpManager::centerPopUp(popUp.get());
    // the bill loaded in the order screen
    if (auto* kitchen = dynamic_cast<KitchenMessageInfoView*>(popUp.get()))
        kitchen->accnt = accnt;
    // Must follow the accnt assignment, so that the page already knows its bill when it
    // initialises.
    if (auto* page = dynamic_cast<IPopUpPage*>(popUp.get()))
        page->initPage();
}

} // namespace views
