#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewShared.h"

#include "component/CusTextArea.h"
#include "component/DropDownListPanel4.h"
#include "event/ChangeTableEvent.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/core/Application.h"
#include "ruvo/manager/PopUpManager.h"
#include "shell/KeyboardManager.h"
#include "shell/ScreenRegistry.h"
#include "view/orderview/IBillHeaderEditor.h"

// The header strip, with its editor sliding out beside it, and the whole-bill
// remark.

namespace views {

using namespace order_view;

QString OrderView::remarkText() const { return m_remark ? m_remark->text() : QString(); }
void OrderView::setRemarkText(const QString& v)
{
    if (m_remark)
        m_remark->setText(v);
}


// ---- the header strip and the remark ----

void OrderView::headerClick()
{
    // the header editor slides out beside the strip once it is registered
    if (!m_editor) {
        ScreenRegistry::find(kEditor);
        return;
    }
    if (!m_editorMoving)
        slideEditor(!m_editorOpen);
}

void OrderView::slideEditor(bool open)
{
    // closed, the editor's right edge stands under the left column's edge
    if (auto* editor = dynamic_cast<IBillHeaderEditor*>(m_editor.get()))
        editor->initView();
    const double ew = std::max(0.0, width() - LEFT_WIDTH);
    if (open) {
        m_editor->setX(-ew);
        m_editor->setVisible(true);
        KeyboardManager::operationEnabled = false;
    }
    // while it slides it takes no pointer: its clipped part stands over the left column
    m_editorMoving = true;
    m_editorHolder->setMouseChildren(false);
    m_editorTween = std::make_shared<ruvo::Tween>(m_editor, 500);
    m_editorTween->animate(QStringLiteral("x"), open ? 0 : -ew);
    std::weak_ptr<int> alive = m_alive;
    m_editorTween->onComplete = [this, alive, open] {
        if (alive.expired())
            return;
        m_editorMoving = false;
        m_editorHolder->setMouseChildren(true);
        m_editorOpen = open;
        if (!open) {
            m_editor->setVisible(false);
            keyboardSwitch();
        }
    };
    ruvo::Juggler::add(m_editorTween);
}

void OrderView::remarkClick()
{
    const QString sql = remarkSql();
    if (sql.isEmpty())
        return;
    if (!m_remarkPicker) {
        m_remarkPicker = rt::make<widgets::DropDownListPanel4>();
        m_remarkPicker->addEventListener(QStringLiteral("remarksSure"), [this](rt::Event& e) {
            if (auto* c = dynamic_cast<model::ChangeTableEvent*>(&e))
                m_remark->setText(c->tableNo);
        });
    }
    m_remarkPicker->setTitle(QStringLiteral("整单备注"));
    m_remarkPicker->setAllowMultipleSelection(true);
    m_remarkPicker->setLabelField(QStringLiteral("descript"));
    // centred across the window, at y 80
    if (auto* app = ruvo::PopUpManager::application())
        m_remarkPicker->setX((app->width() - m_remarkPicker->width()) / 2);
    m_remarkPicker->setY(80);
    if (!m_remarkPicker->isPopUp())
        ruvo::PopUpManager::addPopUp(m_remarkPicker, nullptr, false, true);
    m_remarkPicker->setSql(sql);
}

} // namespace views
