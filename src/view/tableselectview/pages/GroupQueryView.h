#pragma once
// The outlet-and-shift query of the reservation lists: all outlets and all
// shifts, each list closed by an entry with code "" ("所有营业点",
// "所有班次"), one choice per row; a tap on the chosen entry clears it.
// "确定" sets `pccode` and `shift` ("" for none), calls callBackFunction and
// closes; "取消" closes.

#include "view/tableselectview/pages/ChoiceQueryPanel.h"

namespace views {

class GroupQueryView : public ChoiceQueryPanel {
public:
    GroupQueryView();
    ~GroupQueryView() override;

    void initPage();
    void confirm() override;

protected:
    void createChildren() override;
    void updateDisplayList() override;
};

} // namespace views
