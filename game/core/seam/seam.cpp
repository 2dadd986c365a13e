/*
 * Keeps the list of declared seams in declaration order, reaching each one through its entry's
 * function pointers, so no interface type is needed here.
 */
#include "game/core/seam/seam.h"

#include <algorithm>

namespace ns_seam {

registry& registry::instance() {
  static registry inst;
  return inst;
}

bool registry::add(seam_entry in_entry) {
  if (is_declared(in_entry.name)) return false;
  entries_.push_back(std::move(in_entry));
  return true;
}

bool registry::is_declared(const std::string& in_name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const seam_entry& e) { return e.name == in_name; });
}

std::vector<std::string> registry::unanswered() const {
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (!e.is_answered()) out.push_back(e.name);
  return out;
}

void registry::clear_all() {
  // Drops the installed answers only; the entries stay declared.
  for (const auto& e : entries_) e.clear();
}

}  // namespace ns_seam
