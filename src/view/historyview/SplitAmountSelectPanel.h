#pragma once
// The split-bill screen's amount pop-up of "按金额分": an amount above 0 and
// below `totleAmount` reaches `callBackFunction` with two decimals.

#include "view/NumberInputPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace views {

class SplitAmountSelectPanel : public NumberInputPanel {
public:
    SplitAmountSelectPanel();

    QString totleAmount;
    std::function<void(const QString&)> callBackFunction;

    static QString refusal(const QString& typed, const QString& bound);

    void setFocus() override;

protected:
    void createChildren() override;

private:
    void ok() override;
};

} // namespace views
