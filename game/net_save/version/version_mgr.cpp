#include "game/net_save/version/version_mgr.h"

#include "game/core/conf.h"

namespace ns_version {

version_mgr& version_mgr::instance() {
  static version_mgr inst;
  return inst;
}

std::string version_mgr::version_client() const { return conf::CLIENT_VERSION(); }

}  // namespace ns_version
