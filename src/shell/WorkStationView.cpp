#include "shell/WorkStationView.h"

#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "ruvo/layout/VerticalLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/WorkStationStatusFacadeService.h"
#include "shell/ShellAlert.h"
#include "shell/UserManager.h"

WorkStationView::WorkStationView()
{
    setWidth(400);
    setHeight(300);
    setTitle(QStringLiteral("请填写工作站基本资料"));
    auto layout = std::make_shared<ruvo::VerticalLayout>();
    layout->setGap(10);
    layout->setHorizontalAlgin(QStringLiteral("center"));
    layout->setVerticalAlgin(QStringLiteral("middle"));
    setLayout(layout);
}

void WorkStationView::createChildren()
{
    widgets::CusPanel::createChildren();
    const QStringList rows = {QStringLiteral("工作站代码"), QStringLiteral("中文描述"), QStringLiteral("负责人"),
                              QStringLiteral("电话")};
    std::shared_ptr<widgets::TitleTextInput>* fields[] = {&codeInput, &descInput, &personInput, &phoneInput};
    for (int i = 0; i < rows.size(); ++i) {
        auto row = rt::make<widgets::TitleTextInput>();
        row->setLabel(rows[i]);
        row->setTitleWidth(90);
        row->setWidth(320);
        row->setHeight(35);
        if (i == 0) {
            row->setText(UserManager::getWorkStationCode());
            row->setEditable(false);
        }
        addChild(row);
        *fields[i] = row;
    }
    auto ok = rt::make<widgets::YesButton>();
    ok->setLabel(QStringLiteral("确定"));
    ok->setWidth(100);
    ok->setHeight(40);
    ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { save(); });
    addChild(ok);
}

void WorkStationView::save()
{
    const QString description = descInput ? descInput->text().trimmed() : QString();
    const QString person = personInput ? personInput->text().trimmed() : QString();
    const QString phone = phoneInput ? phoneInput->text().trimmed() : QString();
    if (description.isEmpty()) {
        ShellAlert::show(QStringLiteral("必须输入站点描述!"), QStringLiteral("提示"));
        return;
    }
    std::weak_ptr<rt::DisplayObject> self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    WorkStationStatusFacadeService::updateWorkStationDescript(
        UserManager::getWorkStationId(), description, QString(), person, phone, [self](rt::ResultEvent&) {
            if (auto p = self.lock())
                ruvo::PopUpManager::removePopUp(p.get());
        });
}
