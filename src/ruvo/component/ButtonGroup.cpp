/*
 * Builds a row of buttons from a data array and keeps their captions and selection in step with
 * it. A property change leads to a commit, which discards the existing buttons, creates new ones
 * from the renderer class and then fills them. A selection change takes a shorter path: it only
 * schedules the filling step, so the buttons themselves survive. Child position is the link
 * between a button and its item.
 */
#include "ruvo/component/ButtonGroup.h"

#include "ruvo/component/Label.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/layout/PaddedLayout.h"
#include "runtime/value/Object.h"

namespace ruvo {

namespace {

// The constructor installs this layout through Group while initialising m_helper, so the layout is
// in place before the helper is built.
std::shared_ptr<LayoutBase> defaultRow()
{
    auto l = std::make_shared<HorizontalLayout>();
    l->setHorizontalAlgin(QStringLiteral("left"));
    l->setVerticalAlgin(QStringLiteral("middle"));
    return l;
}

} // namespace

// ---- ButtonGroupButton ----

void ButtonGroupButton::setData(const rt::Value& v)
{
    // Comparing the kind as well lets through values that compare equal but differ in type, which
    // matters because the caption depends on the type.
    if (v == m_data && v.kind() == m_data.kind())
        return;
    m_data = v;
    invalidateProperties();
}

void ButtonGroupButton::setLabelField(const QString& v)
{
    // QString treats null and empty as equal, so the extra isNull comparison is what detects a
    // change between them.
    if (v == m_labelField && v.isNull() == m_labelField.isNull())
        return;
    m_labelField = v;
    invalidateProperties();
}

void ButtonGroupButton::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    invalidateDisplayList();
}

void ButtonGroupButton::commitProperties()
{
    Button::commitProperties();
    auto o = m_data.asObject();
    // A field found on an object comes first, then an item that is itself text; anything else
    // clears the caption, so a reused button shows no old label.
    if (o && !m_labelField.isEmpty() && o->has(m_labelField))
        setLabel(o->get(m_labelField).toString());
    else if (m_data.isString())
        setLabel(m_data.asString());
    else
        setLabel(QString());
}

void ButtonGroupButton::updateDisplayList()
{
    Button::updateDisplayList();
    if (m_selected)
        drawFace(RuvoUI::themeSelectedColor);
}

// ---- ButtonGroup ----

ButtonGroup::ButtonGroup()
    : m_itemRendererClass(ComponentClass::of<ButtonGroupButton>())
    , m_helper((Group::setLayout(defaultRow()), this))
{
}

ButtonGroup::~ButtonGroup() = default;

void ButtonGroup::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    // There is no equality test, so passing the same array again after editing it rebuilds the
    // buttons.
    m_dataProvider = v;
    invalidateProperties();
}

void ButtonGroup::setItemRendererClass(const ComponentClass* v)
{
    if (v == m_itemRendererClass)
        return;
    m_itemRendererClass = v;
    invalidateProperties();
}

void ButtonGroup::setLabelField(const QString& v)
{
    if (v == m_labelField && v.isNull() == m_labelField.isNull())
        return;
    m_labelField = v;
    invalidateProperties();
}

void ButtonGroup::setLayout(const std::shared_ptr<LayoutBase>& layout)
{
    Group::setLayout(layout);
}

void ButtonGroup::selectionChanged()
{
    callLater([this] { updateButtons(); }).descript = QStringLiteral("updateButtons()");
}

void ButtonGroup::commitProperties()
{
    Group::commitProperties();
    createButtons();
    updateButtons();
}

void ButtonGroup::createButtons()
{
    removeAllChild();
    invalidateDisplayList(); // a rebuild to fewer (or no) buttons is arranged and measured again
    if (!m_dataProvider || !m_itemRendererClass)
        return;
    m_helper.usedItemRenderers = std::make_shared<std::vector<std::shared_ptr<UIComponent>>>();
    for (std::size_t i = 0; i < m_dataProvider->length(); ++i) {
        auto cell = m_itemRendererClass->create();
        // All cells come from one class, so it is normally all or none that pass this test, and
        // child i stays matched with item i.
        if (!asItemRenderer(cell.get()))
            continue;
        addChild(cell);
        m_helper.add(cell);
    }
}

void ButtonGroup::updateButtons()
{
    prepareSelection();
    const int n = numChildren();
    for (int i = 0; i < n; ++i) {
        auto* r = asItemRenderer(getChildAt(i).get());
        if (!r)
            continue;
        r->setLabelField(m_labelField);
        // The array may have been shortened in place since the buttons were made. With three
        // buttons and two items left, the button at index 2 gets an empty value and so an empty
        // caption.
        r->setData(m_dataProvider && std::size_t(i) < m_dataProvider->length() ? m_dataProvider->at(std::size_t(i))
                                                                              : rt::Value());
        r->setIndex(i);
    }
    m_helper.updateSelected();
}

} // namespace ruvo
