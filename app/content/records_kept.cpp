/*
 * Copies each non-null record's bytes when made; when destroyed, loads back the bytes it has and
 * saves each kept record.
 */
#include "app/content/records_kept.h"

namespace app {

records_kept::records_kept(std::vector<ns_save_data::save_data_interface*> in_records) {
  for (ns_save_data::save_data_interface* r : in_records)
    if (r) kept_.emplace_back(r, r->save_to_data());
}

records_kept::~records_kept() {
  for (auto& [record, bytes] : kept_) {
    if (bytes) record->load_from_data(*bytes, false);
    record->save(true, true);
  }
}

}  // namespace app
