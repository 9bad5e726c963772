/*
 * Edits name, quantity, price and unit of an open dish, with a history of earlier names to pick
 * from. The opener sets the fields and runs initPage, which loads the history for the dish code;
 * typing filters it and a click copies an entry into the rows. confirm checks the input, remembers
 * what was sent and raises the answer, but does not write the history. That happens in taken,
 * which relies on the values confirm remembered and is to be called once the rename has succeeded.
 */
#include "view/operationview/OrderViewOperationViewFive.h"

#include "component/CusAlert.h"
#include "component/DropDownListPanel3.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "entity/PosOpenFoodHistory.h"
#include "event/DetailOpraEventFiveOr.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "service/facade/PosPluFacade.h"
#include "view/operationview/LineOperationRules.h"
#include "shell/UserManager.h"
#include "view/PopUpParts.h"

namespace views {

namespace {

// A name of the history: the name over its price, "元/" and its unit.
class OpenFoodCell : public widgets::HandListRenderer {
public:
    OpenFoodCell()
    {
        setWidth(130);
        setHeight(48);
    }

protected:
    void commitProperties() override
    {
        // The base class goes first, so that the text set below is the one that stays. An entry
        // with price 12.00 and unit 份 shows its name over "12.00元/份".
        widgets::HandListRenderer::commitProperties();
        if (m_label)
            m_label->setText(fieldText(data(), QStringLiteral("descript")) + QLatin1Char('\n') +
                             fieldText(data(), QStringLiteral("price")) + QStringLiteral("元/") +
                             fieldText(data(), QStringLiteral("unit")));
    }
};

// Appends to the target without emptying it, so callers pass a fresh array; a null source adds
// nothing.
void copyTo(const std::shared_ptr<rt::Array>& from, const std::shared_ptr<rt::Array>& to)
{
    if (from)
        for (std::size_t i = 0; i < from->length(); ++i)
            to->push(from->at(i));
}

} // namespace

OrderViewOperationViewFive::OrderViewOperationViewFive()
{
    setWidth(440);
    setHeight(729);
    field(QStringLiteral("code"), [this](const QString& v) { setCode(v); });
    field(QStringLiteral("descript"), [this](const QString& v) { setDescript(v); });
    field(QStringLiteral("number"), [this](const QString& v) { setNumber(v); });
    field(QStringLiteral("price"), [this](const QString& v) { setPrice(v); });
    field(QStringLiteral("unit"), [this](const QString& v) { setUnit(v); });
    operation(QStringLiteral("initPage"), [this] { initPage(); });
}

void OrderViewOperationViewFive::createChildren()
{
    OperationForm::createChildren();
    addCaption(QStringLiteral("名称"));
    m_name = addRow(QStringLiteral("名称:"));
    addCaption(QStringLiteral("数量"));
    m_number = addRow(QStringLiteral("数量:"));
    addCaption(QStringLiteral("价格"));
    m_price = addRow(QStringLiteral("价格:"));
    addCaption(QStringLiteral("单位"));
    m_unit = addRow(QStringLiteral("单位:"));
    // The setters may have run before the rows existed and then only stored their text, so the
    // stored values are put into the rows here.
    m_name->setText(m_descript);
    m_number->setText(m_numberText);
    m_price->setText(m_priceText);
    m_unit->setText(m_unitText);
    // Key-up is used because the row's text already contains the typed letter by then.
    m_name->addEventListener(rt::KeyboardEvent::KEY_UP, [this](rt::Event&) { search(); });

    addButtons([this] { confirm(); }, [this] { raiseCancel(); });

    m_history = rt::make<widgets::DropDownListPanel3>();
    m_history->setTitle(QStringLiteral("临时菜"));
    m_history->setColumns(3);
    m_history->setRows(5);
    m_history->setLabelField(QStringLiteral("descript"));
    m_history->setItemRendererClass(ruvo::ComponentClass::of<OpenFoodCell>());
    m_history->setDataProvider(rt::Array::make());
    m_history->setX(kLeft);
    m_history->setY(nextY());
    m_history->setWidth(420);
    m_history->setHeight(300);
    m_history->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { pick(); });
    addChild(m_history);
    // Moves the layout position past the panel: 300 for its height and 6 as a gap before the
    // delete button.
    skip(306);

    m_delete = rt::make<widgets::YesButton>();
    m_delete->setLabel(QStringLiteral("删除记录"));
    // Places the button flush with the panel's right edge: 320 + 100 equals the panel's width of
    // 420.
    m_delete->setX(kLeft + 320);
    m_delete->setY(nextY());
    m_delete->setWidth(100);
    m_delete->setHeight(36);
    m_delete->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { deleteEntry(); });
    addChild(m_delete);
}

void OrderViewOperationViewFive::setDescript(const QString& v)
{
    m_descript = v;
    if (m_name) {
        m_name->setText(v);
        // The whole name is selected so that typing replaces it at once.
        m_name->selectAll();
    }
}

void OrderViewOperationViewFive::setNumber(const QString& v)
{
    m_numberText = v;
    if (m_number)
        m_number->setText(v);
}

void OrderViewOperationViewFive::setPrice(const QString& v)
{
    m_priceText = v;
    if (m_price)
        m_price->setText(v);
}

void OrderViewOperationViewFive::setUnit(const QString& v)
{
    m_unitText = v;
    if (m_unit)
        m_unit->setText(v);
}

// Needs the children to exist, since it writes to the history panel directly. The code and the
// description must be set before, as the title and the request are made from them.
void OrderViewOperationViewFive::initPage()
{
    m_newName = true;
    m_history->setTitle(m_code + QStringLiteral("     ") + m_descript);
    load();
}

void OrderViewOperationViewFive::load()
{
    std::weak_ptr<int> alive = m_alive;
    facade::PosPluFacade::getOpenFoodList(m_code, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // m_all keeps the full history and the panel gets a separate array, so a search can fill
        // the panel anew without losing entries.
        m_all = e.result().asArray() ? e.result().asArray() : rt::Array::make();
        auto shown = rt::Array::make();
        copyTo(m_all, shown);
        m_history->setDataProvider(shown);
        // No entry is chosen after a load, so an entry picked from the former list cannot be
        // confirmed or deleted by mistake.
        m_history->setSelectedIndex(-1);
    });
}

// Filters the loaded history without asking the server again. An empty name, or a history that is
// empty or not loaded yet, shows whatever m_all holds; otherwise an entry stays when its
// description or its helpcode contains the key.
void OrderViewOperationViewFive::search()
{
    const QString typed = m_name->text();
    auto shown = rt::Array::make();
    if (typed.isEmpty() || !m_all || m_all->length() == 0) {
        copyTo(m_all, shown);
    } else {
        const QString key = typed.toUpper();
        for (std::size_t i = 0; i < m_all->length(); ++i) {
            const rt::Value entry = m_all->at(i);
            if (fieldText(entry, QStringLiteral("descript")).contains(key) ||
                fieldText(entry, QStringLiteral("helpcode")).contains(key))
                shown->push(entry);
        }
    }
    m_history->setDataProvider(shown);
    // Typing also ends the choice made by a click, so a name changed by hand is no longer tied to
    // the entry it came from.
    if (auto* l = m_history->list())
        l->setSelectedIndex(-1);
}

void OrderViewOperationViewFive::pick()
{
    const rt::Value entry = m_history->selectedItem();
    // A click beside the entries, with none chosen, leaves the rows alone.
    if (!entry.asObject())
        return;
    m_newName = false;
    m_name->setText(fieldText(entry, QStringLiteral("descript")));
    // Only the name and the unit are taken from the entry; quantity and price keep what the rows
    // hold, as they belong to the line being edited.
    m_unit->setText(fieldText(entry, QStringLiteral("unit")));
    m_name->setFocus();
    m_name->selectAll();
}

void OrderViewOperationViewFive::deleteEntry()
{
    const rt::Value entry = m_history->selectedItem();
    // With nothing chosen no delete is sent and the list is only loaded again.
    if (auto o = entry.asObject())
        facade::PosPluFacade::deleteOpenFoodHistory(o);
    load();
}

void OrderViewOperationViewFive::confirm()
{
    const QString name = m_name->text(), unit = m_unit->text();
    // the quantity and the price as the quantity and price forms check them
    for (const QString& refusal :
         {lineops::quantityRefusal(m_number->text()), lineops::priceRefusal(m_price->text())})
        if (!refusal.isEmpty()) {
            widgets::CusAlert::show(refusal, QStringLiteral("提示"));
            return;
        }
    const rt::Value entry = m_history->selectedItem();
    auto chosen = entry.asObject();
    // A chosen entry whose name and unit both equal the rows counts as reused, even where
    // m_newName still says otherwise.
    if (chosen && fieldText(entry, QStringLiteral("descript")) == name && fieldText(entry, QStringLiteral("unit")) == unit)
        m_newName = false;
    // Stays null for a new name and also when no entry is chosen; taken then stores a new record
    // instead of raising a count.
    m_sentEntry = !m_newName ? chosen : nullptr;
    m_sentName = name;
    m_sentUnit = unit;
    auto e = std::make_shared<model::DetailOpraEventFiveOr>(QStringLiteral("detailOpraEventFiveOr"));
    e->descript = name;
    e->num = m_number->text();
    e->price = m_price->text();
    e->unit = unit;
    // Raised last, because a listener may lead to taken, which reads the three remembered values.
    raise(e);
}

void OrderViewOperationViewFive::taken()
{
    // The entry's count goes up by one: "4" becomes "5". A count that is empty or no number starts
    // again at "1".
    if (m_sentEntry) {
        bool ok = false;
        const int used = fieldText(rt::Value(m_sentEntry), QStringLiteral("number")).toInt(&ok);
        m_sentEntry->set(QStringLiteral("number"), rt::Value(QString::number(ok ? used + 1 : 1)));
        facade::PosPluFacade::updateOpenFoodHistory(m_sentEntry);
    } else {
        auto fresh = std::make_shared<model::PosOpenFoodHistory>();
        fresh->setCode(m_code);
        fresh->setDescript(m_sentName);
        fresh->setUnit(m_sentUnit);
        // The new record is stored with price "0", not the price typed for this line, and with a
        // count of "1" for this first use. It is filed under the dish code, which is what load
        // asks for.
        fresh->set(QStringLiteral("price"), rt::Value(QStringLiteral("0")));
        fresh->setNumber(QStringLiteral("1"));
        fresh->setCook(QString());
        fresh->set(QStringLiteral("hotelGroupId"), rt::Value(UserManager::getHotelGroupId()));
        fresh->set(QStringLiteral("hotelId"), rt::Value(UserManager::getHotelId()));
        facade::PosPluFacade::saveOpenFoodHistory(fresh);
    }
    // Forgetting the entry keeps a later call from counting it a second time. The rows are emptied
    // only here, so after a failed rename the input is still there to be sent again.
    m_sentEntry.reset();
    m_name->setText(QString());
    m_number->setText(QString());
    m_price->setText(QString());
}

} // namespace views
