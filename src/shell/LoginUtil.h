#pragma once

#include "shell/LoginUtilBase.h"

// The password login.
class LoginUtil : public LoginUtilBase {
public:
    using LoginUtilBase::LoginUtilBase;

protected:
    void loginCenter(Ok ok, Fail fail) override;
};
