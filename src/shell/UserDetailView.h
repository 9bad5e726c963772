#pragma once
// The user pop-up of the home screen: the user code, the shift and the
// user's figures of the shift (bills opened, settled, open, spent, paid).

#include "ruvo/core/UIComponent.h"
#include "shell/IPopUpPage.h"

#include <QString>
#include <memory>
#include <vector>

namespace ruvo {
class Label;
}

class UserDetailView : public ruvo::UIComponent, public IPopUpPage {
public:
    UserDetailView();
    // Asks the server for the figures of the user's shift.
    void initPage() override;
    void getTheDate() { initPage(); }
    // The value shown after a row title such as "付款:" ("" before any answer).
    QString valueOf(const QString& title) const;
    QString debugText() const override;

    static constexpr double HEADER = 15;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void setValue(const QString& title, const QString& value);

    struct Row {
        QString title;
        std::shared_ptr<ruvo::Label> caption, value;
    };
    std::vector<Row> rows_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
