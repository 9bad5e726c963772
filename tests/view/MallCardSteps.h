#pragma once
// The mall counter on the listed bill P2612279101: 宫保鸡丁 38.00 and
// 拍黄瓜 12.00, unsent, with its real children (the menu browser, the line
// panel and the quick cashier's member-card panel).

#include "view/MallFixture.h"

class MallCardSteps : public MallFixture {
protected:
    void SetUp() override
    {
        MallFixture::SetUp();
        if (HasFatalFailure())
            return;
        seedBill("P2612279101", "I", {{"0101", "1", "38.00"}, {"0201", "1", "12.00"}});
    }
};
