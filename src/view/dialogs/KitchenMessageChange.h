#pragma once
// The whole-bill kitchen message: a titled pop-up "厨房消息" (390 x 285) with
// the message buttons (or "叫起", "加快" and "等叫" when the code list has
// none), the free text, "确定" and "取消". The opener sets `accnt`, `tableno`
// and `detailId` and calls getCondDate. "确定" sends updateKitchenMsg for the
// whole bill and shows the server's answer (title "提示信息"); an accepted
// message closes the dialog, a refused one keeps it with its choices.

#include "component/CusPanel.h"
#include "shell/IOpenerFields.h"
#include "view/operationview/OpenerFieldTable.h"

namespace ruvo {
class Button;
}

namespace views {

class KitchenMessageBoard;

class KitchenMessageChange : public widgets::CusPanel, public IOpenerFields {
public:
    KitchenMessageChange();
    ~KitchenMessageChange() override;

    QString accnt;
    QString tableno;
    QString detailId = QStringLiteral("0");

    bool setOpenerField(const QString& name, const rt::Value& value) override { return m_opener.set(name, value); }
    bool runOpenerOperation(const QString& name) override { return m_opener.run(name); }

    void getCondDate();
    void confirm();
    void close();

    KitchenMessageBoard* board() const { return m_board.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    OpenerFieldTable m_opener;
    std::shared_ptr<KitchenMessageBoard> m_board;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
