// The stage mode of the GAME scene and the stage battle: a region holds
// stages 1 to 10, stage 10 is the boss, and a clear moves the player on and
// gives the pets that fought some experience. The maze is what the game
// plays; this mode is reached only on fallbacks, and its position is not
// kept between runs of the game (the record is not registered).
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/data_struct.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/event/event.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/saved_store.h"
#include "game/units/unit/unit_result_data.h"

namespace engine::ui {
class text;
}

namespace ns_stage {

// Stages are counted from 1 and regions from 0. A position one past STAGE_LAST, 11, stands for a
// cleared region rather than a stage to fight.
class stage_enum {
 public:
  static constexpr int REGION_DEFAULT = 0;
  static constexpr int REGION_MAX = 2;
  static constexpr int PET_RANDOM_COUNT_MAX = 3;
  static constexpr int STAGE_START = 1;
  static constexpr int STAGE_LAST = 10;
  static constexpr int PET_EXP_ADD_CLEAR = 10;
  static constexpr int PET_EXP_ADD_KILL = 3;
  // get_stage_type() gives NORMAL or BOSS only; NONE and END lie outside its answers.
  enum class stage_type : int { NONE = -1, NORMAL = 0, BOSS = 1, END = 2 };
};

class stage_data_pet {
 public:
  // No range check is made here, and the -1 defaults below are always overwritten. There are no
  // setters, so a pet changes only when a whole new object is assigned over it.
  stage_data_pet(int in_pet_index, int in_lv) : pet_index_(in_pet_index), lv_(in_lv) {}
  int pet_index() const { return pet_index_; }
  int lv() const { return lv_; }

 private:
  int pet_index_ = -1;
  int lv_ = -1;
};

class stage_info {
 public:
  static constexpr const char* TAG = "ns_stage.stage_info";
  // A new record starts with pet 0 at level 1 as its base, no random pets and a refresh time of
  // -1. The region number is taken as given, negative ones included.
  explicit stage_info(int in_region) : region_(in_region), pet_base_(0, 1) {}
  int region() const { return region_; }
  const stage_data_pet& pet_base() const { return pet_base_; }
  // Hands out the member itself, not a copy: a change to the list can invalidate iterators and
  // element references a caller still holds.
  const std::vector<stage_data_pet>& pet_random_list() const { return pet_random_list_; }
  std::int64_t pet_random_refresh_time() const { return pet_random_refresh_time_; }
  void set_pet_random_refresh_time(std::int64_t v) { pet_random_refresh_time_ = v; }
  bool reset_pet_random();
  // Refused for a level of 0 or less, a negative pet index or a full list.
  bool add_pet_random(int in_pet_index, int in_lv);

 private:
  int region_ = -1;
  stage_data_pet pet_base_;
  std::vector<stage_data_pet> pet_random_list_;
  std::int64_t pet_random_refresh_time_ = -1;
};

// Holds the region records and the current position. The constructor is private and runs init(),
// so callers only meet an object that has been through it.
class stage_info_mgr final : public ns_save_data::saved_store<stage_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_stage.stage_info_mgr";
  static constexpr const char* SAVE_ID = "save_stage";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::STAGE;

  // The record as this mode keeps it: the region and the stage only.
  struct saved_data : saved_record_interface {
    static constexpr const char* RECORD_TYPE = "ns_stage.stage_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    // Both fields start at -1, which differs from the manager's own start of region 0 and stage 1,
    // so a record nobody filled can be told from a fresh position.
    int current_region = -1;
    int current_stage = -1;
    std::string_view record_type() const override { return RECORD_TYPE; }
    std::uint16_t record_version() const override { return RECORD_VERSION; }
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  static stage_info_mgr& instance();

  void init() override;
  bool reset() override;
  std::string save_to_str() override;
  std::any load_save_data_from_str(const std::string& in_str) override;
  bool save(bool in_is_direct, bool in_is_force) override;
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }
  saved_data make_save_data() const;
  // Loading takes nothing from a record: it only answers whether one was read.
  bool load_from_save_data(const saved_data* in_saved) { return in_saved != nullptr; }

  // The region's record, made (saved, its random pets drawn) when missing.
  std::shared_ptr<stage_info> add_item(int in_region);
  // The const covers the lookup only: the record is shared, so a caller can change it, and it
  // stays alive while the caller holds it.
  std::shared_ptr<stage_info> get_item(int in_region) const;
  std::vector<int> index_list() const;
  int current_region() const { return current_region_; }
  void set_current_region(int in_region);
  int current_stage() const { return current_stage_; }
  void set_current_stage(int in_stage);
  // Also true past the boss. At stage 10 this is true and is_current_region_clear() is false; at
  // stage 11 both are true, so test for the clear first where the two must be told apart.
  bool is_current_boss_battle() const { return current_stage_ > 9; }
  bool is_current_region_clear() const { return current_stage_ > stage_enum::STAGE_LAST; }
  bool check_exception();
  bool set_after_load() { return check_exception(); }

 private:
  // The member initialisers below have run before this body, so init() starts from a null items_,
  // region 0 and stage 1. A virtual call made in a constructor runs this class's own version.
  stage_info_mgr() { init(); }
  // Keyed by region. The table has this one owner, while the records in it are shared with
  // callers.
  std::unique_ptr<data_struct<int, std::shared_ptr<stage_info>>> items_;
  int current_region_ = 0;
  int current_stage_ = 1;
};

// Carries one battle's outcome to the result popup. It is made with the outcome alone and an empty
// list; the fighting pets are added afterwards, one entry at a time.
class stage_data_result {
 public:
  explicit stage_data_result(ns_battle::battle_enum::battle_result in_result) : result_(in_result) {}
  ns_battle::battle_enum::battle_result result() const { return result_; }
  const std::vector<ns_unit::unit_play_result_data>& unit_result_list() const { return unit_result_list_; }
  bool add_unit_result_data(int in_list_index, int in_exp_add);
  const ns_unit::unit_play_result_data* get_unit_result_data(int in_list_index) const;

 private:
  ns_battle::battle_enum::battle_result result_;
  std::vector<ns_unit::unit_play_result_data> unit_result_list_;
};

class util_result {
 public:
  bool set_clear();
  bool set_fail();
};

class util_pet_random_refresh {
 public:
  enum class result : int { OK = 0, FAIL_UNKNOWN = 1 };
  // The record is passed as a plain pointer, so the caller keeps ownership and must keep it alive
  // for the call.
  bool refresh(stage_info* in_stage_info, bool in_is_force);
  int random_pet_index(int in_region) const;
  bool set_fail(result in_result);
};

class util_bg {
 public:
  // Regions share one background: 0, 1 and 2 all give 0, and only a negative region gives -1.
  int find_bg_index(int in_region) const { return in_region < 0 ? -1 : 0; }
};

class util_gold {
 public:
  void init() {}
};

// The entry point to the stage mode, and the sole owner of its four helpers. The static questions
// look only at the number they are given, not at the position kept in stage_info_mgr.
class stage_mgr {
 public:
  static constexpr const char* TAG = "ns_stage.stage_mgr";
  using stage_type = stage_enum::stage_type;
  static stage_mgr& instance();

  // There is no lower or upper bound: 0 or a negative stage counts as NORMAL, and 11 still counts
  // as BOSS.
  static stage_type get_stage_type(int in_stage) { return in_stage > 9 ? stage_type::BOSS : stage_type::NORMAL; }
  static bool is_boss_battle(int in_stage) { return in_stage > 9; }
  static bool is_region_clear(int in_stage) { return in_stage > stage_enum::STAGE_LAST; }
  bool set_clear();
  bool set_fail();
  bool show_result(std::shared_ptr<stage_data_result> in_result);
  bool show_retry();
  std::string str_region(int in_region) const;
  std::string str_region_stage(int in_region, int in_stage) const;
  int find_bg_index(int in_region) const;
  bool refresh_pet_random(stage_info* in_stage_info, bool in_is_force);
  bool is_newbie() const { return false; }
  bool boss_battle_start() { return true; }
  bool show_tip() { return false; }
  bool is_stage_clear_already(int) const { return false; }
  int convert_to_stage_include_chapter(int, int) const { return -1; }
  // Both outputs are set to 0 before the refusal, so a caller that overlooks the answer reads
  // zeros and not leftover values.
  bool convert_to_stage(int, int& out_chapter, int& out_stage) const {
    out_chapter = 0;
    out_stage = 0;
    return false;
  }

  // Both events are public so that listeners can attach to them directly; the dispatch methods
  // below raise them and pass on raise()'s answer.
  ns_event::event<> event_region_refresh;
  ns_event::event<> event_stage_refresh;
  bool dispatch_region_refresh() { return event_region_refresh.raise(); }
  bool dispatch_stage_refresh() { return event_stage_refresh.raise(); }

 private:
  stage_mgr();
  std::unique_ptr<util_gold> util_gold_;
  std::unique_ptr<util_result> util_result_;
  std::unique_ptr<util_bg> util_bg_;
  std::unique_ptr<util_pet_random_refresh> util_pet_random_refresh_;
};

// The stage position as text ("Grasslands-3").
class obj_stage : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_stage.obj_stage";
  engine::ref<engine::ui::text> txt_stage_;
  bool init();
  bool refresh();
  bool add_event() override;
  bool remove_event() override;

 private:
  void onRefresh();
  bool set_stage();
  bool did_init_ = false;
};

}  // namespace ns_stage
