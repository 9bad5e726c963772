#pragma once
// The text the login centre answers a form post with: a token on success, or
// ";"-separated "name=value" fields of a fault.

#include "runtime/remoting/Messages.h"

#include <QString>

#include <memory>

class LoginCenterReply {
public:
    LoginCenterReply() = delete;
    // False and `error` filled (the named error-message fields, extended
    // data {from: "ZV"}) for a fault reply; true for any other text.
    static bool parse(const QString& reply, std::shared_ptr<rt::ErrorMessage>* error);
};
