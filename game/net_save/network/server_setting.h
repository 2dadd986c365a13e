// Where the game server is. The address is a setting, never part of the
// code: the environment variable CM_GAME_SERVER, else the first line of the
// file "server_address.txt" in the data folder. It must be an https address
// whose path ends in "/game_server/" (plain http is accepted only for a
// server on this machine, for tests and local development). Without one
// nothing is sent: the channels have no address and refuse every packet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ns_network {

struct server_setting {
  static constexpr const char* ENV_NAME = "CM_GAME_SERVER";
  static constexpr const char* FILE_NAME = "server_address.txt";

  // The configured base address ("https://host/game_server/"), or none with
  // the reason in out_why when none is configured or it is not acceptable.
  static std::optional<std::string> base_address(std::string* out_why = nullptr);
  // Whether a text is an acceptable base address.
  static bool is_acceptable(std::string_view in_address, std::string* out_why = nullptr);
  // The rule every server address of the game follows, whatever its path:
  // https (plain http only to this machine), no user name or password, no
  // query or fragment. The reason names the address as in_what ("the server
  // address").
  static bool is_acceptable_server_url(std::string_view in_address, std::string_view in_what,
                                       std::string* out_why = nullptr);
  // Overrides the setting for this process (tests); an empty text removes the
  // override.
  static void set_override(std::string in_address);
};

}  // namespace ns_network
