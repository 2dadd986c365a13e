#include "game/net_save/maintenance/maintenance_mgr.h"

namespace ns_maintenance {

maintenance_mgr& maintenance_mgr::instance() {
  static maintenance_mgr inst;
  return inst;
}

}  // namespace ns_maintenance
