/*
 * Declares a text input that keeps its items, the chosen index and the cell settings in private
 * fields behind virtual setters. The lifecycle overrides and the mouse and change handlers are
 * protected, so a subclass can replace one step of opening, choosing or closing without reaching
 * the stored state.
 */
#pragma once

#include <memory>

#include "ruvo/component/ComponentClass.h"
#include "ruvo/component/TextInput.h"
#include "runtime/value/Array.h"

namespace ruvo {

class List;

// A text input that shows the label of the chosen item; a press drops a List of
// all items under it as a pop-up, and choosing an item closes it.
class DropDownList : public TextInput {
public:
    DropDownList();
    ~DropDownList() override;

    std::shared_ptr<rt::Array> dataProvider() const { return m_dataProvider; }
    virtual void setDataProvider(const std::shared_ptr<rt::Array>& v);
    bool requestSelection() const { return m_requestSelection; }
    virtual void setRequestSelection(bool v);
    int selectedIndex() const { return m_selectedIndex; }
    virtual void setSelectedIndex(int v);
    const ComponentClass* itemRendererClass() const { return m_itemRendererClass; }
    virtual void setItemRendererClass(const ComponentClass* v);
    rt::Value selectedItem() const;
    QString labelField() const { return m_labelField; }
    virtual void setLabelField(const QString& v);

    virtual void open();
    virtual void close();
    bool isOpened() const { return m_isOpened; }
    // The pointer stays owned by this component and is null as long as no list has been assigned.
    List* listNode() const { return list.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    virtual void this_mouseDownHandler(rt::Event& event);
    virtual void list_changeHandler(rt::Event& event);
    virtual void application_mouseDownHandler(rt::Event& event);

    std::shared_ptr<List> list;

private:
    void updateView();
    void stage_mouseDownHandler(rt::Event& event);

    std::shared_ptr<rt::Array> m_dataProvider;
    bool m_requestSelection = true;
    // Minus one lies outside the item range and stands for nothing chosen, since index 0 is the
    // first item.
    int m_selectedIndex = -1;
    const ComponentClass* m_itemRendererClass;
    QString m_labelField;
    bool m_isOpened = false;
    // Held weakly so that remembering the dispatcher does not keep it alive; lock it and test the
    // result before use.
    std::weak_ptr<rt::EventDispatcher> m_stageListening;
};

} // namespace ruvo
