// A sample that plays on the player's own records (the maze run, the party,
// the wallet, the settings) keeps what they held: while it lives the sample
// writes them as the game does, and when it goes each is put back as it was
// and saved.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/codec/bytes.h"
#include "game/core/records/save_data_interface.h"

namespace app {

class records_kept {
 public:
  explicit records_kept(std::vector<ns_save_data::save_data_interface*> in_records);
  ~records_kept();
  records_kept(const records_kept&) = delete;
  records_kept& operator=(const records_kept&) = delete;

 private:
  std::vector<std::pair<ns_save_data::save_data_interface*, std::optional<engine::byte_buffer>>> kept_;
};

}  // namespace app
