// The save file reader: a file's bytes judged for every registered record
// (envelope, checksums, versions, the store named), and the record inside
// applied when it checks out. Half the inputs are sealed first so the inner
// readers are reached, in either version of the save file.
#include "fuzz/fuzz_game.h"
#include "fuzz/seal.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"

CM_FUZZ_TARGET(save_file) {
  cm_fuzz::game();
  auto* mgr = ns_save_data::save_data_mgr::instance();
  const auto types = mgr->index_list();
  if (types.empty() || size < 2) return 0;
  auto* item = mgr->get_item(types[data[0] % types.size()]);
  const auto id = saved_record::peek(*item->save_to_data());
  engine::byte_view rest(data + 2, size - 2);
  engine::byte_buffer file(rest.begin(), rest.end());
  if (data[1] & 1) {
    // A whole file around a record sealed for this manager.
    const engine::byte_buffer inner = cm_fuzz::seal(id.type, static_cast<std::uint16_t>(data[1] >> 5), rest);
    record_writer bytes;
    bytes.write_count(inner.size());
    for (std::uint8_t b : inner) bytes.write_u8(b);
    const std::uint16_t version = (data[1] & 2) ? 2 : 1;
    if (version == 2) {
      bytes.write_text((data[1] & 4) ? "pet" : "user");
      bytes.write_i64(data[1] >> 3);
      bytes.write_count(1);
      bytes.write_text("user");
    }
    file = cm_fuzz::seal(ns_save_data::save_file::RECORD_TYPE, version, bytes.bytes());
  }
  engine::byte_buffer record;
  const auto v = ns_save_data::save_file::judge(file, id.type, id.version, &record, "user");
  if (v.state == saved_record::standing::ok) {
    std::string why;
    if (item->check_data(record, why)) item->load_from_data(record, false);
  }
  auto unwrapped = ns_save_data::save_file::open(file);
  (void)unwrapped;
  return 0;
}
