/*
 * Forwards account and role calls by name to the host's login manager, whose class is fixed in the
 * constructor. Without that class, actions do nothing, isLogin and isRealNameAuth answer false,
 * and getUserInfo gives an empty text.
 */
#pragma once

#include "services/bridge/HostBridge.h"

namespace dralm {

/// The publisher's account manager on the host, method for method.
class BrenvikCurrentcySingle final : public HostBridge {
    using Name = const std::string&;

public:
    BrenvikCurrentcySingle() : HostBridge("com.brenvik.coresdk.core.LoginManager") {}

    void getInstance() const { Call("getInstance"); }
    void init(const std::string& appSecret) const { Call("init", appSecret); }
    // Capitalised because "register" is a reserved word in C++; the host method keeps the small
    // letter.
    void Register() const { Call("register"); }
    void login() const { Call("login"); }
    // Server first, then role, each as id before name. All four are texts, so a wrong order
    // compiles.
    void notifyZone(Name serverId, Name serverName, Name roleId, Name roleName) const {
        Call("notifyZone", serverId, serverName, roleId, roleName);
    }
    void createRole(Name role, Name roleId) const { Call("createRole", role, roleId); }
    void setAccountListener() const { Call("setAccountListener"); }
    std::string getUserInfo() const { return Ask<std::string>("getUserInfo"); }
    bool isLogin() const { return Ask<bool>("isLogin"); }
    void logout() const { Call("logout"); }
    bool isRealNameAuth() const { return Ask<bool>("isRealNameAuth"); }
    void exit() const { Call("exit"); }
    void destroy() const { Call("destroy"); }
};

}  // namespace dralm
