// The mission screen: one popup with three tabs (daily missions, repeat
// missions, achievements), each a list of rows with title, reward, progress
// gauge and take button, and one take-all button for the tab shown; the
// three red-dot badges that tell a family has something to take; and two
// small widgets no screen places yet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/core/reward/reward_data.h"
#include "game/economy/mission/achievement/achievement.h"
#include "game/economy/mission/daily/mission_daily.h"
#include "game/economy/mission/repeat/mission_repeat.h"
#include "game/ui/alarm/alarm.h"
#include "game/ui/popup/popup.h"
#include "game/ui/tab/tab.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class image;
class text;
}  // namespace engine::ui
class gauge;
namespace ns_item {
class list_item;
}

namespace ns_mission::manage {

// Registers the popup's two layouts and its row template.
void register_mission_templates(engine::runtime& rt);

// The row of every list: title, reward, progress gauge, take button and the
// taken mark.
class list_quest_mission : public engine::component {
 public:
  static constexpr const char* TAG = "ns_mission.manage.list_quest_mission";
  enum class state : int { STRANGE = 0, ING = 1, COMPLETE = 2, RECEIVED = 3 };

  ns_event::event<list_quest_mission*> event_take_click;
  ns_event::event<list_quest_mission*> event_test_complete_click;

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<gauge> progress_gauge_;
  engine::ref<ns_item::list_item> reward_item_;
  // The amount under the reward's picture (the tile itself shows none).
  engine::ref<engine::ui::text> txt_reward_value_;
  engine::ref<engine::game_object> game_obj_btn_take_;
  engine::ref<engine::game_object> game_obj_complete_;
  engine::ref<engine::game_object> game_obj_btn_test_complete_;

  bool init();
  // The test-complete button stays hidden whatever is asked.
  bool set_visible_test_complete(bool in_is_visible);
  void onTakeClick();
  void onTestCompleteClick() {}
  bool set_title(const std::string& in_str);
  bool set_reward_item(const std::shared_ptr<ns_reward::reward_data>& in_reward_data);
  // "count/max", not capped at max; false for a max of 0 or less.
  bool set_progress(int in_count, int in_count_max);
  bool set_state(state in_state);
  state current_state() const { return state_; }
  engine::game_object* get_game_obj() { return &owner(); }
  void on_destroy() override;

 private:
  bool did_init_ = false;
  state state_ = state::STRANGE;
};

// "current / target", and the taken text; no screen places them yet.
class mission_progress : public engine::component {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission_progress";
  engine::ref<engine::ui::text> txt_;
  bool set_info(int in_value_current, int in_value_target);
  bool set_receive();
};

class btn_take : public engine::component {
 public:
  static constexpr const char* TAG = "ns_mission.manage.btn_take";
  engine::ref<engine::ui::image> img_cost_;
  engine::ref<engine::ui::text> txt_cost_;
  bool set_info(const std::shared_ptr<ns_reward::reward_data>& in_reward_data);
  bool set_text(const std::shared_ptr<ns_reward::reward_data>& /*in_reward_data*/) { return false; }
};

// What a row does with its widget: it is made once per row, joins the
// widget's take event and gives the click to its family.
class list_item_abstract : public engine::component {
 public:
  engine::ref<list_quest_mission> item_;
  bool init();
  engine::game_object* get_game_obj() { return &owner(); }
  virtual void onTakeClick(list_quest_mission* in_item) = 0;
  void onTestCompleteClick(list_quest_mission* /*in_item*/) {}

 protected:
  bool init_item();
  // The widget is there and the list is still.
  bool can_take(const list_quest_mission* in_item) const;

 private:
  bool did_init_ = false;
};

// What every list does: destroy its rows and make one from the template for
// each sort entry, in order.
class list_abstract : public engine::component {
 public:
  engine::ref<engine::game_object> prefab_item_;
  std::string prefab_path_;
  engine::ref<engine::game_object> transform_parent_;

  bool init();
  bool make_items();
  bool dispose_items();
  int item_count() const { return static_cast<int>(items_.size()); }
  // The row at a position, in list order; none past the end.
  list_item_abstract* get_item(int in_pos) const;

 protected:
  // Builds the entries and fills a made row with the entry at in_pos;
  // false when there are none.
  virtual int make_data_count() = 0;
  virtual bool set_item(list_item_abstract* in_row, int in_pos) = 0;

 private:
  std::vector<engine::ref<list_item_abstract>> items_;
  bool did_init_ = false;
};

// What every tab part does: rebuild on its first refresh after it is shown
// and on every refresh event of its family while it is shown; a hidden part
// only marks itself for rebuilding.
class part_mission_abstract : public part_abstract {
 public:
  void init() override;
  bool refresh(const obj_list& in_obj_list) override;
  virtual bool make_list() = 0;

 protected:
  void on_family_refresh();
  virtual list_abstract* list_base() const = 0;
  virtual void after_refresh() {}
};

// A family's list: its sort entries, built anew on every rebuild, each
// handed to a row of the family.
template <class Entry, class Row>
class list_family : public list_abstract {
 public:
  virtual std::unique_ptr<std::vector<Entry>> make_data_list() const = 0;

 protected:
  virtual bool fill(Row* in_row, const Entry& in_entry) const = 0;
  int make_data_count() override {
    data_list_ = make_data_list();
    return data_list_ ? static_cast<int>(data_list_->size()) : 0;
  }
  bool set_item(list_item_abstract* in_row, int in_pos) override {
    auto* row = dynamic_cast<Row*>(in_row);
    if (!row || !data_list_ || in_pos < 0 || in_pos >= static_cast<int>(data_list_->size())) return false;
    return fill(row, (*data_list_)[static_cast<std::size_t>(in_pos)]);
  }

 private:
  std::unique_ptr<std::vector<Entry>> data_list_;
};

// A family's tab part: it listens to the family's refresh event.
template <class List, class Index>
class part_family : public part_mission_abstract {
 public:
  engine::ref<List> list_;

  bool add_event() override {
    if (!part_abstract::add_event()) return false;
    family_event().add(this, &part_family::onRefresh);
    return true;
  }
  bool remove_event() override {
    if (!part_abstract::remove_event()) return false;
    family_event().remove(this, &part_family::onRefresh);
    return true;
  }
  void onRefresh(Index /*in_index*/) { on_family_refresh(); }
  bool make_list() override { return list_.get() && list_->make_items(); }

 protected:
  virtual ns_event::event<Index>& family_event() const = 0;
  list_abstract* list_base() const override { return list_.get(); }
};

namespace daily {

using ::ns_mission::daily::mission_daily_data;
using ::ns_mission::daily::mission_daily_info;

class sort_data {
 public:
  sort_data(std::shared_ptr<mission_daily_data> in_data, std::shared_ptr<mission_daily_info> in_info)
      : data_(std::move(in_data)), info_(std::move(in_info)) {}
  const std::shared_ptr<mission_daily_data>& data() const { return data_; }
  // May be absent: not reported today.
  const std::shared_ptr<mission_daily_info>& info() const { return info_; }
  // Claimable, no record, in progress, taken.
  int rank() const;

 private:
  std::shared_ptr<mission_daily_data> data_;
  std::shared_ptr<mission_daily_info> info_;
};

class list_item_daily : public list_item_abstract {
 public:
  static constexpr const char* TAG = "ns_mission.manage.daily.list_item_daily";
  bool set_info(const std::shared_ptr<mission_daily_data>& in_mission_daily_data);
  bool set_title();
  bool set_reward();
  bool set_state();
  void onTakeClick(list_quest_mission* in_item) override;
  const std::shared_ptr<mission_daily_data>& data() const { return mission_daily_data_; }

 private:
  std::shared_ptr<mission_daily_data> mission_daily_data_;
};

class list : public list_family<sort_data, list_item_daily> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.daily.list";
  // The table's rows with their records, in the screen's order; none when
  // there are none.
  std::unique_ptr<std::vector<sort_data>> make_data_list() const override;

 protected:
  bool fill(list_item_daily* in_row, const sort_data& in_entry) const override {
    return in_row->set_info(in_entry.data());
  }
};

class part_daily : public part_family<list, ::ns_mission::daily::index_t> {
 public:
  static constexpr const char* TAG_NAME = "ns_mission.manage.daily.part_daily";
  engine::ref<engine::ui::text> txt_time_;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  const char* tag() const override { return TAG_NAME; }
  // The time left to the daily reset; hidden when none is left.
  void onResetDailyTimeRefresh(float in_remain_sec);

 protected:
  ns_event::event<::ns_mission::daily::index_t>& family_event() const override;
  void after_refresh() override;
};

}  // namespace daily

namespace repeat {

using ::ns_mission::repeat::mission_repeat_data;
using ::ns_mission::repeat::mission_repeat_info;

class sort_data {
 public:
  sort_data(std::shared_ptr<mission_repeat_data> in_data, std::shared_ptr<mission_repeat_info> in_info)
      : data_(std::move(in_data)), info_(std::move(in_info)) {}
  const std::shared_ptr<mission_repeat_data>& data() const { return data_; }
  const std::shared_ptr<mission_repeat_info>& info() const { return info_; }
  int index() const { return data_ ? data_->index() : -1; }
  // Completions to take first.
  int rank() const;

 private:
  std::shared_ptr<mission_repeat_data> data_;
  std::shared_ptr<mission_repeat_info> info_;
};

class list_item_repeat : public list_item_abstract {
 public:
  static constexpr const char* TAG = "ns_mission.manage.repeat.list_item_repeat";
  bool set_info(const std::shared_ptr<mission_repeat_data>& in_mission_repeat_data,
                const std::shared_ptr<mission_repeat_info>& in_mission_repeat_info);
  bool set_title();
  bool set_reward();
  bool set_state();
  // "{0} {1}": the title and the level; nothing calls it.
  std::string str_title(const std::string& in_str, int in_lv) const;
  void onTakeClick(list_quest_mission* in_item) override;

 private:
  std::shared_ptr<ns_reward::reward_data> reward_shown() const;
  std::shared_ptr<mission_repeat_data> mission_repeat_data_;
  std::shared_ptr<mission_repeat_info> mission_repeat_info_;
};

class list : public list_family<sort_data, list_item_repeat> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.repeat.list";
  std::unique_ptr<std::vector<sort_data>> make_data_list() const override;

 protected:
  bool fill(list_item_repeat* in_row, const sort_data& in_entry) const override {
    return in_row->set_info(in_entry.data(), in_entry.info());
  }
};

class part_repeat : public part_family<list, ::ns_mission::repeat::index_t> {
 public:
  static constexpr const char* TAG_NAME = "ns_mission.manage.repeat.part_repeat";
  const char* tag() const override { return TAG_NAME; }

 protected:
  ns_event::event<::ns_mission::repeat::index_t>& family_event() const override;
};

}  // namespace repeat

namespace achievement {

using ::ns_achievement::achievement_data;
using ::ns_achievement::achievement_info;

class sort_data {
 public:
  sort_data(std::shared_ptr<achievement_data> in_data, std::shared_ptr<achievement_info> in_info)
      : data_(std::move(in_data)), info_(std::move(in_info)) {}
  const std::shared_ptr<achievement_data>& data() const { return data_; }
  const std::shared_ptr<achievement_info>& info() const { return info_; }
  int index() const { return data_ ? data_->index() : -1; }
  // Claimable, not complete, complete.
  int rank() const;

 private:
  std::shared_ptr<achievement_data> data_;
  std::shared_ptr<achievement_info> info_;
};

class list_item_achievement : public list_item_abstract {
 public:
  static constexpr const char* TAG = "ns_mission.manage.achievement.list_item_achievement";
  bool set_info(const std::shared_ptr<achievement_data>& in_achievement_data,
                const std::shared_ptr<achievement_info>& in_achievement_info);
  bool set_title();
  bool set_reward();
  bool set_state();
  void onTakeClick(list_quest_mission* in_item) override;

 private:
  // The level row of the record's level, or the last one once every level
  // was taken.
  ::ns_achievement::detail_ptr detail_shown() const;
  std::shared_ptr<achievement_data> achievement_data_;
  std::shared_ptr<achievement_info> achievement_info_;
};

class list : public list_family<sort_data, list_item_achievement> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.achievement.list";
  std::unique_ptr<std::vector<sort_data>> make_data_list() const override;

 protected:
  bool fill(list_item_achievement* in_row, const sort_data& in_entry) const override {
    return in_row->set_info(in_entry.data(), in_entry.info());
  }
};

class part_achievement : public part_family<list, ::ns_achievement::index_t> {
 public:
  static constexpr const char* TAG_NAME = "ns_mission.manage.achievement.part_achievement";
  const char* tag() const override { return TAG_NAME; }

 protected:
  ns_event::event<::ns_achievement::index_t>& family_event() const override;
};

}  // namespace achievement

class mission_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission_manage";
  enum class type : int { DAILY = 0, REPEAT = 1, ACHIEVEMENT = 2 };

  engine::ref<engine::game_object> transform_tab_list_;
  engine::ref<engine::game_object> transform_part_;

  bool init() override;
  // Opens the first family with something to take.
  bool set_info(const obj_list& in_obj_list) override;
  // Open: the tabs and the take-all button answer from now on.
  bool show_complete() override;
  void dispose() override;
  void onTabClick(type in_type);
  bool set_part(type in_type);
  void onTakeAllClick();
  type current_type() const { return part_base_ ? part_base_->current_type() : type::DAILY; }
  // Daily, repeat, achievements: the first with a reward to take; daily
  // when none has.
  type find_type_init() const;

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

// --- badges ---------------------------------------------------------------------------------------------

// A family's badge: the reward icon while the family has something to take,
// looked at again on every refresh event of the family.
template <class Index>
class alarm_family : public ns_alarm::alarm {
 public:
  bool add_event() override {
    if (!alarm::add_event()) return false;
    engine::ref<alarm_family> self(this);
    family_event().add(this, [self](Index) {
      if (auto* a = self.get()) a->refresh();
    });
    return true;
  }
  bool remove_event() override {
    if (!alarm::remove_event()) return false;
    family_event().remove(this);
    return true;
  }
  ns_alarm::alarm_enum::type alarm_type() override {
    return check_icon_exist() && take_enable_count() > 0 ? ns_alarm::alarm_enum::type::REWARD
                                                         : ns_alarm::alarm_enum::type::NONE;
  }

 protected:
  virtual ns_event::event<Index>& family_event() const = 0;
  virtual int take_enable_count() const = 0;
};

class alarm_daily : public alarm_family<::ns_mission::daily::index_t> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.alarm_daily";

 protected:
  const char* tag() const override { return TAG; }
  ns_event::event<::ns_mission::daily::index_t>& family_event() const override;
  int take_enable_count() const override;
};

class alarm_repeat : public alarm_family<::ns_mission::repeat::index_t> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.alarm_repeat";

 protected:
  const char* tag() const override { return TAG; }
  ns_event::event<::ns_mission::repeat::index_t>& family_event() const override;
  int take_enable_count() const override;
};

class alarm_achievement : public alarm_family<::ns_achievement::index_t> {
 public:
  static constexpr const char* TAG = "ns_mission.manage.alarm_achievement";

 protected:
  const char* tag() const override { return TAG; }
  ns_event::event<::ns_achievement::index_t>& family_event() const override;
  int take_enable_count() const override;
};

// The red dot a badge shows, for the templates that place badges.
ns_alarm::alarm_icon* make_alarm_dot(engine::game_object& in_parent);

}  // namespace ns_mission::manage
