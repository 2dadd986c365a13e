/*
 * Turns sort and filter types into display labels, and a few sort types into stat indexes. Most
 * labels are looked up by language key at each call, so no text is kept here. Stat names come from
 * a callback that another subsystem installs, and the stage filter borrows a scene's name through
 * the seam. The installed callback is the shared state, and until it is set the stat labels are
 * empty.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/scene_helpers/sort_filter.h"

#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"

namespace ns_sort {

namespace {
// Built on first use, so a source can be installed even while other files' static objects are
// still being initialised.
std::function<std::string(int)>& stat_names() {
  static std::function<std::string(int)> f;
  return f;
}
std::string text(const char* key) { return lang_mgr::instance().get_text(key); }
// Calling an empty std::function throws, hence the test before the call.
std::string stat_name(int index) { return stat_names() ? stat_names()(index) : std::string(); }
}  // namespace

sort_mgr& sort_mgr::instance() {
  static sort_mgr inst;
  return inst;
}

// Replaces the earlier source; an empty function makes stat labels empty again.
void sort_mgr::set_stat_name_source(std::function<std::string(int)> in_source) { stat_names() = std::move(in_source); }

std::string sort_mgr::str_type(sort_enum::type in_type) const {
  using t = sort_enum::type;
  switch (in_type) {
    case t::PARTY: return text("SORT_PARTY");
    case t::DPS: return text("SORT_DPS");
    case t::LV: return text("SORT_LV");
    case t::TYPE: return text("SORT_TYPE");
    case t::GRADE: return text("GRADE");
    case t::STAR: return text("STAR");
    case t::AWAKENING: return text("AWAKENING");
    case t::PROPERTY: return text("PROPERTY");
    case t::HAVE: return text("HAVE");
    case t::CARD: return text("CARD");
    case t::STAT_OVERVIEW: return text("OVERVIEW");
    // STAT_ATK asks the callback for stat 0, while ATTACK below reads a language key and needs no
    // callback.
    case t::STAT_ATK: return stat_name(STAT_ATTACK);
    case t::STAT_HP: return stat_name(STAT_HP);
    case t::STAT_ATK_SPEED: return stat_name(STAT_ATTACK_SPEED);
    case t::ATTACK: return text("PROPERTY_ATK2");
    case t::DEFENSE: return text("PROPERTY_DEF2");
    default: return {};
  }
}

// STAT_HP, sort value 12, gives stat 4. Callers must test for -1, because 0 is a real stat.
int sort_mgr::get_stat_index(sort_enum::type in_type) const {
  switch (in_type) {
    case sort_enum::type::STAT_ATK: return STAT_ATTACK;
    case sort_enum::type::STAT_HP: return STAT_HP;
    case sort_enum::type::STAT_ATK_SPEED: return STAT_ATTACK_SPEED;
    default: return -1;
  }
}

}  // namespace ns_sort

namespace ns_filter {

filter_mgr& filter_mgr::instance() {
  static filter_mgr inst;
  return inst;
}

std::string filter_mgr::str_type(filter_enum::type in_type) const {
  auto text = [](const char* key) { return lang_mgr::instance().get_text(key); };
  switch (in_type) {
    case filter_enum::type::STAGE:
      return ns_seam::ask<ns_scene::scene_questions>().str_name(ns_scene::scene_enum::index::GAME_M);
    case filter_enum::type::REPORT_NONE: return text("REPORT_REASON_NONE");
    case filter_enum::type::REPORT_ABUSE: return text("REPORT_REASON_ABUSE");
    case filter_enum::type::REPORT_SPAM: return text("REPORT_REASON_SPAM");
    case filter_enum::type::REPORT_AD: return text("REPORT_REASON_AD");
    // PVP and DUNGEON_CN, for example, end here with an empty label.
    default: return {};
  }
}

}  // namespace ns_filter
