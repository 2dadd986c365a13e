// The templates of the server-status dialogs, the nickname dialog and the
// two options popups, registered as code under the paths they load by,
// drawn with the interface skin. One layout serves both orientations: every
// panel fits 600 points across and 660 down.
#pragma once

namespace engine {
class runtime;
}

namespace ns_ui {

inline constexpr const char* PATH_SESSION = "prefab/ui/popup/session/";
inline constexpr const char* PATH_OPTION = "prefab/ui/popup/option/";
// The maintenance banner, placed by the login screen.
inline constexpr const char* PATH_MAINTENANCE_NOTICE = "prefab/ui/login/maintenance_notice";

void register_account_templates(engine::runtime& rt);

}  // namespace ns_ui
