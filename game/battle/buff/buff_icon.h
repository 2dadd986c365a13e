// The small icons of a unit's buffs: one per buff index, placed around the
// unit's body by the buff row's position code and reused through a pool.
// An icon plays "show", rests on "normal" and plays "hide" before it goes
// back to the pool; without those animations it shows and hides at once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/data_struct.h"
#include "game/core/geometry/lib_area.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/model/model_skeleton.h"
#include "game/fx/unit/gauges.h"

namespace engine::ui {
class text;
}

namespace ns_unit {
class unit;
}

namespace ns_buff {

class buff_abstract : public ns_custom::callback::SceneObjectCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SHOW = "show";
  static constexpr const char* ANI_HIDE = "hide";

  ns_event::event<buff_abstract*> event_hide;
  // Told when the object is destroyed (the pool and lists forget it).
  ns_event::event<buff_abstract*> event_destroyed;

  // Set in the template: the skeletal model's object and the body box
  // (centre offset and size) the icon is laid out by.
  engine::ref<engine::game_object> model_obj;
  engine::vec2 rect_offset{};
  engine::vec2 rect_size{};

  void awake() override;
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  bool is_same_index(int in_index) const override;
  engine::game_object* get_game_obj() override { return &owner(); }
  virtual bool init();
  virtual bool set_ratio(float) { return false; }
  virtual const char* TAG() const = 0;

  bool show();
  // Back to "show" when hiding; false otherwise.
  bool show_if_hiding();
  bool hide(bool in_use_ani, bool in_is_dispatch);
  bool hide_internal(bool in_is_dispatch);
  bool set_info(const buff_data* in_row);
  void reset_model_pos(int in_anchor);
  bool play_ani(const std::string& in_name, bool in_is_loop);
  bool resume_ani();
  bool stop_ani();

  int buff_index() const { return buff_data_ ? static_cast<int>(buff_data_->index) : -1; }
  int show_pos() const { return buff_data_ ? buff_data_->show_pos : -1; }
  bool is_visible() const;
  const buff_data* data() const { return buff_data_; }
  // The animation last asked for (played or not).
  const std::string& current_ani() const { return current_ani_; }

 private:
  void set_rect();
  void onAniComplete(const std::string& in_name, bool in_is_loop);

  std::unique_ptr<ns_model::model_skeleton> model_;
  const buff_data* buff_data_ = nullptr;
  lib_area::rect_center rect_;
  std::string current_ani_;
};

class buff_normal : public buff_abstract {
 public:
  const char* TAG() const override { return "ns_buff.buff_normal"; }
};

class buff_shield : public buff_abstract {
 public:
  static constexpr const char* ANI_HURT = "damaged";
  const char* TAG() const override { return "ns_buff.buff_shield"; }
  bool hurt_ani() { return play_ani(ANI_HURT, false); }
};

class buff_slow : public buff_abstract {
 public:
  engine::ref<engine::ui::text> txt;
  const char* TAG() const override { return "ns_buff.buff_slow"; }
  // "-{ratio as a percent}" for a ratio above 0.
  bool set_ratio(float in_ratio) override;
};

// Hidden icons kept for reuse, by buff index.
class buff_pool : public ns_pool::pool_abstract {
 public:
  static buff_pool& instance();
  void forget(buff_abstract* in_item);
};

class buff_factory : public ns_factory::factory_abstract<buff_abstract*> {
 public:
  static constexpr const char* PATH = "prefab/buff/";
  explicit buff_factory(complete_callback in_callback) : factory_abstract(std::move(in_callback)) {}
  const char* TAG() const override { return "ns_buff.buff_factory"; }

  bool make(int in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  // Places the icon by a position code on the unit's body (-1: the row's).
  static bool set_pos(buff_abstract* in_item, const ns_unit::unit* in_unit, int in_pos_code);

 protected:
  void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                      const obj_list& in_obj_list) override;
};

// The icons of one unit; the unit's scene display makes one.
class buff_list : public ns_unit::buff_list_abstract {
 public:
  static constexpr const char* TAG = "ns_buff.buff_list";
  buff_list() { init(); }
  ~buff_list() override;
  void init();

  // The unit display's view of the list.
  engine::game_object* buff_get(int in_buff_index) override {
    buff_abstract* b = get_buff(in_buff_index);
    return b ? &b->owner() : nullptr;
  }
  bool buff_show(int in_buff_index, ns_unit::unit* in_unit, float in_ratio) override {
    return show_buff(in_buff_index, in_unit, in_ratio);
  }
  bool buff_hide(int in_buff_index) override { return hide_buff(in_buff_index); }

  bool show_buff(int in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  bool init_buff(int in_buff_index, ns_unit::unit* in_unit, float in_ratio);
  bool hide_buff(int in_buff_index);
  buff_abstract* get_buff(int in_buff_index) const;
  // Every icon hidden at once, without its hide event, and pooled.
  bool reset() override;
  void dispose() override;
  int count() const { return items_ ? items_->count() : 0; }

 private:
  void onMakeComplete(buff_abstract* in_item);
  bool add_buff(buff_abstract* in_item);
  void onHide(buff_abstract* in_item);
  void onItemDestroyed(buff_abstract* in_item);
  bool push(buff_abstract* in_item);
  buff_abstract* pop(int in_buff_index);

  std::unique_ptr<data_struct<int, buff_abstract*>> items_;
  std::unique_ptr<buff_factory> factory_;
};

// The icon templates of the buff rows that show one.
void register_templates(engine::runtime& rt);

}  // namespace ns_buff
