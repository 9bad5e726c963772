#pragma once

#include "shell/LoginUtilBase.h"

// The staff-card login: the card code in place of the user code.
class CardLoginUtil : public LoginUtilBase {
public:
    using LoginUtilBase::LoginUtilBase;

protected:
    void loginCenter(Ok ok, Fail fail) override;
};
