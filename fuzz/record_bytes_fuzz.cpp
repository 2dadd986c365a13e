// Every record reader of the saved data, in the bytes form: the input is the
// payload of a record of the chosen manager at the chosen version.
#include "fuzz/fuzz_game.h"
#include "fuzz/seal.h"
#include "game/net_save/save_data/save_data_mgr.h"

CM_FUZZ_TARGET(record_bytes) {
  cm_fuzz::game();
  auto* mgr = ns_save_data::save_data_mgr::instance();
  const auto types = mgr->index_list();
  if (types.empty() || size < 2) return 0;
  auto* item = mgr->get_item(types[data[0] % types.size()]);
  const auto id = saved_record::peek(*item->save_to_data());
  const auto version = static_cast<std::uint16_t>(data[1] % (id.version + 2));
  const engine::byte_buffer bytes = cm_fuzz::seal(id.type, version, engine::byte_view(data + 2, size - 2));
  std::string why;
  const bool checked = item->check_data(bytes, why);
  const bool loaded = item->load_from_data(bytes, false);
  // What loads must also pass the check that a file must pass.
  if (loaded && !checked) __builtin_trap();
  if (loaded) {
    auto again = item->save_to_data();
    if (!again || !item->load_from_data(*again, false)) __builtin_trap();
  }
  return 0;
}
