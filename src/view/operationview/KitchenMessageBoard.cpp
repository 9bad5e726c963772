#include "view/operationview/KitchenMessageBoard.h"

#include "component/CusTextInput.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/layout/PaddedLayout.h"
#include "util/cache/PosIpUtil.h"
#include "view/PopUpParts.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kCellWidth = 110, kCellHeight = 45, kGap = 8, kTextHeight = 35;
constexpr int kColumns = 3;

// A message button: the standard picker cell at 110 x 45.
class MessageCell : public widgets::HandListRenderer {
public:
    MessageCell()
    {
        setWidth(kCellWidth);
        setHeight(kCellHeight);
    }
};
} // namespace

KitchenMessageBoard::KitchenMessageBoard() = default;

void KitchenMessageBoard::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_buttons = rt::make<ruvo::ButtonGroup>();
    auto grid = std::make_shared<ruvo::TileLayout>();
    grid->setColumns(kColumns);
    grid->setGap(kGap);
    grid->setHorizontalAlgin(QStringLiteral("left"));
    grid->setVerticalAlgin(QStringLiteral("top"));
    m_buttons->setLayout(grid);
    m_buttons->setItemRendererClass(ruvo::ComponentClass::of<MessageCell>());
    m_buttons->setLabelField(QStringLiteral("descript"));
    m_buttons->setAllowMultipleSelection(true);
    m_buttons->setDataProvider(rt::Array::make());
    addChild(m_buttons);

    m_text = rt::make<widgets::CusTextInput>();
    m_text->setHeight(kTextHeight);
    addChild(m_text);
}

void KitchenMessageBoard::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const int count = m_buttons && m_buttons->dataProvider() ? int(m_buttons->dataProvider()->length()) : 0;
    const int rows = (count + kColumns - 1) / kColumns;
    const double gridW = kColumns * kCellWidth + (kColumns - 1) * kGap;
    const double gridH = rows > 0 ? rows * kCellHeight + (rows - 1) * kGap : 0;
    if (m_buttons) {
        m_buttons->setX(0);
        m_buttons->setY(0);
        m_buttons->setWidth(gridW);
        m_buttons->setHeight(gridH);
    }
    if (m_text) {
        m_text->setX(0);
        m_text->setY(gridH + (rows > 0 ? kGap * 2 : 0));
        m_text->setWidth(std::max(gridW, width()));
    }
}

void KitchenMessageBoard::load(bool builtIn)
{
    if (!initialized())
        initialize();
    auto list = PosIpUtil::getCodeBaseByParentCode(kCodeList);
    if ((!list || list->length() == 0) && builtIn) {
        list = rt::Array::make();
        for (const char* name : {"叫起", "加快", "等叫"}) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(name)));
            list->push(rt::Value(o));
        }
    }
    clearChoice();
    m_buttons->setDataProvider(list ? list : rt::Array::make());
    invalidateDisplayList();
}

void KitchenMessageBoard::clearChoice()
{
    m_buttons->setSelectedIndex(-1);
    m_buttons->setSelectedIndices(std::make_shared<std::vector<int>>());
}

QStringList KitchenMessageBoard::chosen() const
{
    QStringList out;
    for (const rt::Value& item : m_buttons->selectedItems())
        if (!item.isUndefined())
            out << fieldText(item, QStringLiteral("descript"));
    return out;
}

QString KitchenMessageBoard::freeText() const
{
    return m_text ? m_text->text() : QString();
}

QString KitchenMessageBoard::messageText() const
{
    return messageText(chosen(), freeText());
}

QString KitchenMessageBoard::messageText(const QStringList& chosen, const QString& freeText)
{
    QString text;
    for (const QString& d : chosen)
        text += d + QLatin1Char(',');
    if (!freeText.isEmpty())
        return text + freeText;
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

} // namespace views
