// Labels of the sort and filter drop-downs: language texts by key, and a few
// names from other managers.
#pragma once

#include <functional>
#include <string>

namespace ns_sort {

struct sort_enum {
  enum class type : int {
    NONE = -1,
    PARTY = 0,
    DPS = 1,
    LV = 2,
    TYPE = 3,
    GRADE = 4,
    STAR = 5,
    AWAKENING = 6,
    PROPERTY = 7,
    HAVE = 8,
    CARD = 9,
    STAT_OVERVIEW = 10,
    STAT_ATK = 11,
    STAT_HP = 12,
    STAT_ATK_SPEED = 13,
    STAT_CRITICAL_RATIO = 14,
    STAT_CRITICAL_PROB = 15,
    SCENE_GAME = 16,
    ATTACK = 17,
    DEFENSE = 18,
    END = 19,
  };
};

class sort_mgr {
 public:
  static constexpr const char* TAG = "ns_sort.sort_mgr";
  // Stat indexes of ns_unit.stat_enum.index that sorting uses.
  static constexpr int STAT_ATTACK = 0;
  static constexpr int STAT_HP = 4;
  static constexpr int STAT_ATTACK_SPEED = 7;

  static sort_mgr& instance();

  std::string str_type(sort_enum::type in_type) const;
  // The stat a sort type orders by; -1 for every other type.
  int get_stat_index(sort_enum::type in_type) const;

  // The display name of a stat (ns_unit.stat_mgr.str_name); the units
  // subsystem installs it. Without one, stat labels are empty.
  static void set_stat_name_source(std::function<std::string(int in_stat_index)> in_source);

 private:
  sort_mgr() = default;
};

}  // namespace ns_sort

namespace ns_filter {

struct filter_enum {
  enum class type : int {
    NONE = -1,
    STAGE = 0,
    DUNGEON_CN = 1,
    PVP = 2,
    REPORT_NONE = 3,
    REPORT_ABUSE = 4,
    REPORT_SPAM = 5,
    REPORT_AD = 6,
    END = 7,
  };
};

class filter_mgr {
 public:
  static constexpr const char* TAG = "ns_filter.filter_mgr";
  static filter_mgr& instance();
  std::string str_type(filter_enum::type in_type) const;

 private:
  filter_mgr() = default;
};

}  // namespace ns_filter
