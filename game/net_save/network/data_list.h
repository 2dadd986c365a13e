// The form fields of one packet, in the order added.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/data_struct.h"

namespace lib_network {

class data_list {
 public:
  // False (nothing added) for an empty key or value; an existing key keeps
  // its place and takes the new value.
  bool add_item(std::string_view in_key, std::string_view in_value) {
    if (in_key.empty() || in_value.empty()) return false;
    items_.add(std::string(in_key), std::string(in_value));
    return true;
  }
  std::string get_item(std::string_view in_key) const {
    if (in_key.empty()) return {};
    return items_.get_item(std::string(in_key));
  }
  const std::vector<std::string>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  // "k=v" pairs joined by "&" (for diagnostics).
  std::string str_debug() const {
    std::string out;
    for (const auto& k : items_.index_list()) out += (out.empty() ? "" : "&") + k + "=" + items_.get_item(k);
    return out;
  }

 private:
  data_struct<std::string, std::string> items_;
};

}  // namespace lib_network
