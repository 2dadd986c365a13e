// The health and mana displays of a creature and the sorting part of its
// model pieces:
//   world_fill_bar  a sprite drawn in the world that fills from its left
//                   edge (the fill of the world HP bar)
//   hp_gauge        the HP bar over a unit, coloured by side, filling
//                   towards the current ratio
//   hp_gauge_ani    a two-layer animated HP bar (lagging bar and real bar)
//   hp_gauge_hud    the HUD HP gauge of a side's fighting unit with its
//                   "{0}/{1}" text that counts to the new value
//   mp_gauge_hud    the HUD MP gauge of a side's fighting unit
//   ui_scene        the per-unit holder of the world HP bar and buff icons
//   unit_layer      a model piece's sorting order above a base, and layer
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/units/unit/unit_view.h"

namespace ns_unit {

struct hp_gauge_type {
  static constexpr int MY_TEAM = 0;
  static constexpr int ENEMY_TEAM = 1;
};

// hp / hp max clamped to 0..1; 0 for a max of 0 or less.
float hp_ratio(std::int64_t in_hp, std::int64_t in_hp_max);

class world_fill_bar : public engine::component {
 public:
  // Width of the full bar in world units.
  float width = 1.0f;
  float height = 0.1f;

  float fill_amount() const { return fill_; }
  void set_fill_amount(float v);
  engine::sprite_renderer* renderer() const { return owner().get_component<engine::sprite_renderer>(); }

 private:
  float fill_ = 1.0f;
};

class hp_gauge : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.hp_gauge";

  // Set on the template.
  engine::ref<world_fill_bar> img_gauge_;
  std::shared_ptr<const engine::sprite> sprite_my_team_;
  std::shared_ptr<const engine::sprite> sprite_enemy_team_;
  float ani_sec_ = 1.0f;

  bool init();
  bool set_type(int in_type);
  std::shared_ptr<const engine::sprite> get_sprite(int in_type) const {
    return in_type == hp_gauge_type::ENEMY_TEAM ? sprite_enemy_team_ : sprite_my_team_;
  }
  bool set_ratio(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max);
  bool set_ratio_internal(float in_ratio);
  float fill() const { return img_gauge_ ? img_gauge_->fill_amount() : 0.0f; }
  bool did_init() const { return did_init_; }

 private:
  bool did_init_ = false;
};

class hp_gauge_ani : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.hp_gauge_ani";

  engine::ref<engine::ui::image> img_gauge_;
  engine::ref<engine::ui::image> img_gauge_real_;
  float ani_sec_ = 1.0f;

  virtual bool init();
  virtual engine::game_object* get_game_obj() { return &owner(); }
  bool refresh(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max);
  bool reset(std::int64_t in_hp, std::int64_t in_hp_max) { return refresh(in_hp, in_hp, in_hp_max); }
  bool set_ratio(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max);
  bool set_ratio_ani(std::int64_t in_hp, std::int64_t in_hp_prev, float in_ratio);
  static bool set_ratio_internal(engine::ui::image* in_img, float in_ratio);
  int unit_id() const { return unit_id_; }
  void set_unit_id(int v) { unit_id_ = v; }

 private:
  int unit_id_ = -1;
  bool did_init_ = false;
};

class hp_gauge_hud : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_unit.hp_gauge_hud";

  int team_ = -1;
  engine::ref<hp_gauge_ani> gauge_;
  engine::ref<engine::ui::text> txt_hp_;

  void awake() override { init(); }
  bool init();
  bool add_event() override;
  bool remove_event() override;
  void onPetHpRefresh(int in_team, int in_hp, int in_hp_prev, int in_hp_max);
  bool set_info(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max);
  bool reset();
  bool set_gauge(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max);
  bool set_text(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max);
  bool set_text_internal(std::int64_t in_hp, std::int64_t in_hp_max);
  int team() const { return team_; }

 private:
  bool did_init_ = false;
  int listen_key_ = -1;
};

class mp_gauge_hud : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_unit.mp_gauge_hud";

  int team_ = -1;
  // The gauge: a fill image and its text.
  engine::ref<engine::ui::image> img_fill_;
  engine::ref<engine::ui::text> txt_;

  void awake() override { init(); }
  bool init();
  bool add_event() override;
  bool remove_event() override;
  void onPetMpRefresh(int in_team, int in_mp, int in_mp_max);
  bool set_info(std::int64_t in_mp, std::int64_t in_mp_max) { return set_gauge(in_mp, in_mp_max) || true; }
  bool reset();
  bool set_gauge(std::int64_t in_mp, std::int64_t in_mp_max);
  int team() const { return team_; }

 private:
  bool did_init_ = false;
  int listen_key_ = -1;
};

// A unit's buff icons (made by the battle's buff display when installed).
class buff_list_abstract {
 public:
  virtual ~buff_list_abstract() = default;
  virtual engine::game_object* buff_get(int in_buff_index) = 0;
  virtual bool buff_show(int in_buff_index, unit* in_unit, float in_ratio) = 0;
  virtual bool buff_hide(int in_buff_index) = 0;
  virtual bool reset() = 0;
  virtual void dispose() = 0;
};

class ui_scene final : public ui_scene_abstract {
 public:
  // Makes a unit's buff list; none installed: the unit shows no buff icon.
  static std::function<std::unique_ptr<buff_list_abstract>()>& buff_list_maker();

  ui_scene() { init(); }
  ~ui_scene() override;

  void init();
  bool init_hp_gauge(int in_type, engine::game_object* in_bar) override;
  bool init_hp_gauge(int in_type, hp_gauge* in_bar);
  bool refresh_hp_gauge(std::int64_t in_hp, std::int64_t in_hp_prev, std::int64_t in_hp_max) override;
  bool set_hp_gauge_visible(bool in_is_visible) override;
  engine::game_object* buff_get(int in_buff_index) const override {
    return buff_list_ ? buff_list_->buff_get(in_buff_index) : nullptr;
  }
  bool buff_show(int in_buff_index, unit* in_unit, float in_ratio) override {
    return buff_list_ && buff_list_->buff_show(in_buff_index, in_unit, in_ratio);
  }
  bool buff_hide(int in_buff_index) override { return buff_list_ && buff_list_->buff_hide(in_buff_index); }
  bool reset_buff() override { return buff_list_ && buff_list_->reset(); }
  engine::game_object* buff_get_shield() const { return nullptr; }
  void dispose() override;
  buff_list_abstract* buff_list() const { return buff_list_.get(); }
  hp_gauge* gauge() const { return hp_gauge_.get(); }

 private:
  engine::ref<hp_gauge> hp_gauge_;
  std::unique_ptr<buff_list_abstract> buff_list_;
};

class unit_layer : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.unit_layer";

  // The piece's order above the model's base order (-1: take the renderer's).
  int order_ = -1;

  void awake() override { init(); }
  bool init();
  // A negative order takes the renderer's own.
  bool init_order();
  bool refresh_order(int in_base_order);
  int order() const { return order_; }
  std::string layer_name() const;
  void set_layer_name(const std::string& in_name);

 private:
  engine::ref<engine::drawable> renderer_;
  bool did_init_ = false;
};

}  // namespace ns_unit
