/*
 * Takes a dish typed in by hand, with name, quantity, price, unit and cooking note, beside a list
 * of entries stored earlier for the same code. The opener fills code, descript and num through
 * setOpenerField() and then runs "initPage", which resets the form and calls load(). The reply is
 * kept whole in m_entries, and show() puts all of it or the part found by doSearch() into the
 * list. confirm() checks the form, stores the entry and raises ENTER, after which the host reads
 * the texts through the entered...() methods.
 */
#include "view/orderview/OpenFoodOrderView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/MenuRules.h"
#include "entity/PosOpenFoodHistory.h"
#include "renderer/OpenFoodRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/facade/PosPluFacade.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"

#include <QRegularExpression>

namespace views {

namespace {
const QString kTitle = QStringLiteral("信息提醒");
// kListX is the right edge of the input block, 20 + 350, plus a gap of 10, so it has to follow a
// change of kBlockX or kBlockW.
constexpr double kBlockX = 20, kBlockY = 15, kBlockW = 350, kBlockH = 310, kListX = 350 + 20 + 10;

// Empty reads as 0; otherwise a plain decimal number.
bool readsAsNumber(const QString& t)
{
    // Allows a sign, outer spaces and a point at either end: "-1", " 3 ", "2." and ".5" pass,
    // while ".", "1e3" and "1,5" do not.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\s*")));
    return t.trimmed().isEmpty() || re.match(t).hasMatch();
}
} // namespace

OpenFoodOrderView::OpenFoodOrderView()
{
    setWidth(820);
    setHeight(400);
}

OpenFoodOrderView::~OpenFoodOrderView() = default;

std::shared_ptr<OpenFoodOrderView> OpenFoodOrderView::shared()
{
    if (!s_instance)
        s_instance = rt::make<OpenFoodOrderView>();
    return s_instance;
}

void OpenFoodOrderView::reset() { s_instance.reset(); }

void OpenFoodOrderView::createChildren()
{
    widgets::CusPanel::createChildren();
    const char* const labels[5] = {"菜名:", "数量:", "价格:", "单位:", "口味:"};
    // Holds the addresses of the members so that the loop can store each new input in its own one;
    // the order must match that of the labels.
    std::shared_ptr<widgets::TitleTextInput>* inputs[5] = {&nameTi, &numberTi, &priceTi, &unitTi, &cookTi};
    for (int i = 0; i < 5; ++i) {
        auto in = rt::make<widgets::TitleTextInput>();
        in->setLabel(QString::fromUtf8(labels[i]));
        in->setUseSoftKeyBoard(false);
        in->setTitleWidth(60);
        in->setX(kBlockX + 25);
        // The rows start at 40 and step by 55, so the fifth runs from 260 to 300, within the
        // block's lower edge of 15 + 310 = 325.
        in->setY(kBlockY + 25 + i * (40 + 15));
        in->setWidth(kBlockW - 50);
        in->setHeight(40);
        addChild(in);
        *inputs[i] = in;
    }
    nameTi->textinput->addEventListener(rt::KeyboardEvent::KEY_UP, [this](rt::Event&) {
        const QString typed = nameTi->text();
        // As long as the name still reads as the preset descript, key presses do not search, so
        // the list is not narrowed to a name nobody typed.
        if (typed != descript)
            doSearch(typed);
    });

    m_header = rt::make<widgets::OpenFoodHeaderRenderer>();
    m_header->setX(kListX);
    m_header->setY(kBlockY);
    addChild(m_header);
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::OpenFoodRenderer>());
    m_list->setColumns(1);
    m_list->setRows(7);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(rt::Array::make());
    m_list->setX(kListX);
    m_list->setY(kBlockY + 30);
    m_list->setWidth(449);
    m_list->setHeight(7 * 36);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { entryTapped(); });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setX(kListX);
    m_pager->setY(kBlockY + 30 + 7 * 36);
    m_pager->setWidth(200);
    m_pager->setHeight(36);
    addChild(m_pager);

    auto button = [this](std::shared_ptr<ruvo::Button> b, const char* label, double x, double y,
                         std::function<void()> fn) {
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(90);
        b->setHeight(36);
        b->setX(x);
        b->setY(y);
        b->addEventListener(rt::MouseEvent::CLICK, [fn](rt::Event&) { fn(); });
        addChild(b);
        return b;
    };
    const double bottom = kBlockY + kBlockH + 12;
    m_ok = button(rt::make<widgets::YesButton>(), "确定", kBlockX + 70, bottom, [this] { confirm(); });
    m_reset = button(rt::make<widgets::NoButton>(), "重置", kBlockX + 190, bottom, [this] { resetForm(); });
    m_delete = button(rt::make<widgets::NoButton>(), "删除记录", kListX + 449 - 90, kBlockY + 30 + 7 * 36,
                      [this] { deleteEntry(); });
    m_cancel = button(rt::make<widgets::NoButton>(), "取消", kListX + 449 - 90, bottom, [this] {
        dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CLOSE));
    });
}

void OpenFoodOrderView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // the grey block under the five inputs
    auto& g = graphics();
    // There is no clear() before this, since it would also wipe anything the base class has just
    // drawn into the same graphics.
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(kBlockX, headerHeight() + kBlockY, kBlockW, kBlockH);
    g.endFill();
}

bool OpenFoodOrderView::setOpenerField(const QString& name, const rt::Value& value)
{
    // A null or undefined value is stored as an empty text, not as whatever its toString() would
    // give.
    const QString v = value.isNullOrUndefined() ? QString() : value.toString();
    if (name == QLatin1String("code"))
        code = v;
    else if (name == QLatin1String("descript"))
        descript = v;
    else if (name == QLatin1String("num"))
        num = v;
    else
        return false;
    return true;
}

bool OpenFoodOrderView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

// These five getters answer with an empty text as long as the inputs have not been created.
QString OpenFoodOrderView::enteredName() const { return nameTi ? nameTi->text() : QString(); }
QString OpenFoodOrderView::enteredNumber() const { return numberTi ? numberTi->text() : QString(); }
QString OpenFoodOrderView::enteredPrice() const { return priceTi ? priceTi->text() : QString(); }
QString OpenFoodOrderView::enteredUnit() const { return unitTi ? unitTi->text() : QString(); }
QString OpenFoodOrderView::enteredCook() const { return cookTi ? cookTi->text() : QString(); }

void OpenFoodOrderView::initPage()
{
    // Has to come first, because resetForm() and load() use the inputs and the list that
    // createChildren() makes.
    initialize();
    setTitle(code + QString(25, QLatin1Char(' ')) + descript);
    resetForm();
    load();
}

void OpenFoodOrderView::resetForm()
{
    nameTi->setText(descript);
    cookTi->setText(QString());
    priceTi->setText(QStringLiteral("0"));
    numberTi->setText(num);
    unitTi->setText(QStringLiteral("份"));
    // Only the selection is dropped; the list keeps the rows it shows, even if a search has
    // narrowed them.
    m_list->setSelectedIndex(-1);
    m_lastIndex = -1;
}

void OpenFoodOrderView::load()
{
    std::weak_ptr<int> alive = m_alive;
    facade::PosPluFacade::getOpenFoodList(code, [this, alive](rt::ResultEvent& e) {
        // A reply for a view that is already destroyed is dropped here, before the captured this
        // is used.
        if (alive.expired())
            return;
        std::vector<std::shared_ptr<model::PosOpenFoodHistory>> entries;
        // A result that is not an array gives an empty list, and rows of another type are skipped.
        if (auto rows = e.result().asArray())
            for (const rt::Value& r : rows->items())
                if (auto h = r.as<model::PosOpenFoodHistory>())
                    entries.push_back(h);
        setDataProvider(entries);
        nameTi->setFocus();
        // With the whole name selected, the first key typed replaces it.
        nameTi->selectAll();
    });
}

void OpenFoodOrderView::setDataProvider(const std::vector<std::shared_ptr<model::PosOpenFoodHistory>>& entries)
{
    // The full list is kept apart from what is shown, so each search starts from all entries:
    // shortening the key from "abc" to "ab" can bring rows back.
    m_entries = entries;
    show(m_entries);
}

void OpenFoodOrderView::show(const std::vector<std::shared_ptr<model::PosOpenFoodHistory>>& entries)
{
    auto data = rt::Array::make();
    for (const auto& h : entries)
        data->push(rt::Value(std::static_pointer_cast<rt::Object>(h)));
    // The old index is dropped before the rows change; otherwise highlighted() could return an
    // entry the operator did not pick, and deleteEntry() would delete that one.
    m_list->setSelectedIndex(-1);
    m_lastIndex = -1;
    m_list->setDataProvider(data);
}

void OpenFoodOrderView::doSearch(const QString& key)
{
    // A null key leaves the list alone, whereas an empty one, from a cleared name field, brings
    // back all entries.
    if (key.isNull())
        return;
    if (key.isEmpty()) {
        show(m_entries);
        return;
    }
    if (m_entries.empty())
        return;
    show(model::filterOpenFoodHistory(m_entries, key));
}

std::shared_ptr<model::PosOpenFoodHistory> OpenFoodOrderView::highlighted() const
{
    // Returns null when nothing is selected; callers use that to tell a picked entry from a name
    // typed freely.
    return m_list->selectedIndex() >= 0 ? m_list->selectedItem().as<model::PosOpenFoodHistory>() : nullptr;
}

void OpenFoodOrderView::entryTapped()
{
    const auto h = highlighted();
    m_lastIndex = m_list->selectedIndex();
    if (!h)
        return; // the highlighted entry tapped again: the form stays
    // The search hangs on the key event and not on the text, so filling in the name here does not
    // narrow the list under the operator's finger. Price and quantity go back to their defaults,
    // while the cooking note stays as typed.
    nameTi->setText(h->descript());
    priceTi->setText(QStringLiteral("0"));
    numberTi->setText(num);
    unitTi->setText(h->unit());
    nameTi->setFocus();
    nameTi->selectAll();
}

void OpenFoodOrderView::confirm()
{
    // The checks run in the order name, quantity, price and stop at the first failure, so the
    // focus lands in the field to correct and nothing has been stored or raised by then.
    if (nameTi->text().isEmpty()) {
        nameTi->setFocus();
        widgets::CusAlert::show(QStringLiteral("必须输入菜名"), kTitle);
        return;
    }
    if (!readsAsNumber(numberTi->text())) {
        numberTi->setFocus();
        numberTi->selectAll();
        widgets::CusAlert::show(QStringLiteral("输入的数量必须为数字"), kTitle);
        return;
    }
    if (!readsAsNumber(priceTi->text())) {
        priceTi->setFocus();
        priceTi->selectAll();
        widgets::CusAlert::show(QStringLiteral("输入的价格必须为数字"), kTitle);
        return;
    }
    // The highlighted entry may be null. Typing a name other than descript after tapping an entry
    // runs doSearch(), which clears the selection, so the edited name arrives here without that
    // entry. isNew then decides between saving and updating.
    const auto use = model::useOpenFoodName(highlighted(), code, nameTi->text(), unitTi->text(),
                                            UserManager::getHotelGroupId(), UserManager::getHotelId());
    if (use.isNew)
        facade::PosPluFacade::saveOpenFoodHistory(use.entry);
    else
        facade::PosPluFacade::updateOpenFoodHistory(use.entry);
    // Raised without looking at the outcome of the save, so the order does not depend on the
    // history being stored. The inputs are not cleared here and keep their texts for the host to
    // read.
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::ENTER));
}

void OpenFoodOrderView::deleteEntry()
{
    // The entry has to be fetched before resetForm(), which clears the selection. With nothing
    // highlighted, the button only resets the form and loads the list again.
    if (const auto h = highlighted())
        facade::PosPluFacade::deleteOpenFoodHistory(h);
    resetForm();
    load();
}

} // namespace views
