#include "game/units/pet/pet_mgr.h"

namespace ns_unit::pet {

pet_mgr& pet_mgr::instance() {
  static pet_mgr inst;
  return inst;
}

}  // namespace ns_unit::pet
