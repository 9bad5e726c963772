#pragma once
// The steps every login screen shares: endpoints from the stored server
// address, the session context from a login answer, the workstation mode
// flags, the role discounts, the hotel-group change mark.

#include <QString>

#include <functional>
#include <memory>

namespace model {
class UserDto;
}

class LoginSupport {
public:
    LoginSupport() = delete;
    // Clears the shared channel and identity, marks the session valid and
    // sets the endpoints from the stored server address. Without one, shows
    // "请先设置服务器地址" and answers false: nothing may be sent.
    static bool prepareEndpoints();
    // The stored server address with a trailing "/" (empty when none).
    static QString base();
    // Fills the session context and the request identity from the answer.
    static void applyUserDto(const std::shared_ptr<model::UserDto>& dto);
    // Copies the workstation mode flags into the configuration.
    static void applyModeFlags();
    // Reads the option "pos"/"roleDiscounts" into the configuration; when it
    // is "T", loads the discounts of the user's role from the server.
    static void loadRoleDiscounts();
    // Marks a rebuild when the hotel group changed; stores the group and code.
    static void rememberLogin(const QString& hotelOrGroupCode);
    // Opens an address in the system browser, only when it is http or https
    // and names a host.
    static bool openUrl(const QString& url);
};
