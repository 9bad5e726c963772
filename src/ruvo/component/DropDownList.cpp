/*
 * Implements a text field that opens a list below itself and shows the label of the chosen item.
 * The provider, index, renderer class and label field are kept here and copied to the list on each
 * commit, after which a deferred step refreshes the text. Opening adds press listeners to the
 * stage and shows the list as a popup; closing undoes both. A choice in the list flows back into
 * the index and text, is passed on as an event and closes the popup.
 */
#include "ruvo/component/DropDownList.h"

#include "ruvo/component/ItemRenderer.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace ruvo {

DropDownList::DropDownList()
    : m_itemRendererClass(ComponentClass::of<DefaultItemRenderer>())
{
    setTextAlign(QStringLiteral("center"));
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DropDownList::this_mouseDownHandler);
}

DropDownList::~DropDownList() = default; // listeners owned by this object go with it

void DropDownList::stage_mouseDownHandler(rt::Event& event)
{
    // The capture listener already handles presses on nodes below the stage. Without this phase
    // test, such a press would be handled again when it bubbles up.
    if (event.eventPhase() == rt::AT_TARGET)
        application_mouseDownHandler(event);
}

void DropDownList::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    // Stored without an equality test, so setting the same array again after editing it refreshes
    // the list and the text.
    m_dataProvider = v;
    invalidateProperties();
}

void DropDownList::setRequestSelection(bool v)
{
    if (v == m_requestSelection)
        return;
    m_requestSelection = v;
    invalidateProperties();
}

void DropDownList::setSelectedIndex(int v)
{
    if (v == m_selectedIndex)
        return;
    m_selectedIndex = v;
    invalidateProperties();
}

void DropDownList::setItemRendererClass(const ComponentClass* v)
{
    if (v == m_itemRendererClass)
        return;
    m_itemRendererClass = v;
    invalidateProperties();
}

void DropDownList::setLabelField(const QString& v)
{
    if (v == m_labelField && v.isNull() == m_labelField.isNull())
        return;
    m_labelField = v;
    invalidateProperties();
}

rt::Value DropDownList::selectedItem() const
{
    // An index of -1 or one past the end gives an empty value, so the index may be set before a
    // provider that makes it valid.
    if (!m_dataProvider || m_selectedIndex < 0 || m_selectedIndex >= int(m_dataProvider->length()))
        return rt::Value();
    return m_dataProvider->at(std::size_t(m_selectedIndex));
}

void DropDownList::createChildren()
{
    TextInput::createChildren();
    // The list is not added as a child here; it is displayed only through the popup manager, which
    // is why its presses need a separate test in application_mouseDownHandler.
    list = rt::make<List>();
    list->addEventListener(UIEvent::CHANGE, this, &DropDownList::list_changeHandler);
}

void DropDownList::commitProperties()
{
    TextInput::commitProperties();
    if (list) {
        list->setDataProvider(m_dataProvider);
        list->setSelectedIndex(m_selectedIndex);
        list->setRequestSelection(m_requestSelection);
        list->setItemRendererClass(m_itemRendererClass);
        list->setLabelField(m_labelField);
    }
    callLater([this] { updateView(); }).descript = QStringLiteral("updateView()");
}

void DropDownList::updateView()
{
    const rt::Value item = selectedItem();
    if (!m_dataProvider || m_selectedIndex < 0 || m_selectedIndex >= int(m_dataProvider->length())) {
        setText(QString());
        return;
    }
    auto o = item.asObject();
    // An object's label field takes precedence over the item's own text. An item that offers
    // neither clears the field.
    if (!m_labelField.isEmpty() && o && o->has(m_labelField))
        setText(o->get(m_labelField).toString());
    else if (item.isString())
        setText(item.asString());
    else
        setText(QString());
}

void DropDownList::updateDisplayList()
{
    TextInput::updateDisplayList();
    if (list)
        list->setWidth(width());
}

void DropDownList::this_mouseDownHandler(rt::Event&)
{
    if (m_isOpened)
        close();
    else
        open();
}

void DropDownList::open()
{
    if (!list)
        return;
    if (auto* s = stage()) {
        s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DropDownList::application_mouseDownHandler, true);
        // A press on no node targets the stage itself, which capture listeners never see.
        s->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DropDownList::stage_mouseDownHandler);
        // Remembers the stage that got the listeners, so close() removes them from that one even
        // if this control has since left it. Being weak, the pointer does not keep the stage
        // alive.
        m_stageListening = s->weak_from_this();
    }
    list->setX(0);
    list->setY(height());
    PopUpManager::addPopUp(list, this, false, false);
    m_isOpened = true;
}

void DropDownList::close()
{
    // If the stage is gone the lock fails and there is nothing to remove; the popup is still taken
    // down below.
    if (auto s = m_stageListening.lock()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DropDownList::application_mouseDownHandler, true);
        s->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DropDownList::stage_mouseDownHandler);
    }
    m_stageListening.reset();
    if (list)
        PopUpManager::removePopUp(list);
    m_isOpened = false;
}

void DropDownList::application_mouseDownHandler(rt::Event& event)
{
    auto* node = dynamic_cast<rt::DisplayObject*>(event.target());
    // A press on the field itself must not close here, or this_mouseDownHandler would then find
    // the list closed and open it again.
    const bool inSelf = node && (node == this || contains(node));
    // Presses inside the list are left alone so that it stays open long enough to register the
    // choice.
    const bool inList = node && list && (node == list.get() || list->contains(node));
    if (!inSelf && !inList)
        close();
}

void DropDownList::list_changeHandler(rt::Event& event)
{
    // Index and text are updated before the event is passed on, so listeners read the new choice
    // from this control. The popup closes after they have run.
    m_selectedIndex = list->selectedIndex();
    updateView();
    dispatchEvent(event);
    close();
}

} // namespace ruvo
