// Sprite atlases by type and sprites by name; grey and intensity materials
// for interface images (drawn by engine::ui::image's material); and the named properties of the sprite shader used
// on creature models (outline, strong tint, alpha dissolve, hologram).
//
// The engine draws effects without custom shaders: a material here is a set
// of named properties over the engine's effect values (engine::material),
// which sprite drawing applies.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/draw.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/data_struct.h"

namespace ns_atlas {

struct atlas_enum {
  enum class type : int {
    NONE = -1,
    COMMON = 0,
    EQUIPMENT_WEAPON_PIC = 1,
    EQUIPMENT_ACC_PIC = 2,
    EQUIPMENT_ARMOR_PIC = 3,
    EQUIPMENT_RING_PIC = 4,
    TROPHY_PIC = 5,
    SOLDIER_PIC = 6,
    SOLDIER_BIG_PIC = 7,
    SOLDIER_WEAPON = 8,
    SKILL_PIC = 9,
    MONSTER_PIC = 10,
    HERO_BIG_PIC = 11,
    PROFILE_PIC = 12,
    SHOP_GOODS = 13,
    FISHING = 14,
    RELIC = 15,
    END = 16,
  };
};

class atlas_info {
 public:
  atlas_info(std::string in_path, std::string in_filename) : path_(std::move(in_path)), filename_(std::move(in_filename)) {}
  const std::string& path() const { return path_; }
  const std::string& filename() const { return filename_; }

 private:
  std::string path_;
  std::string filename_;
};

class atlas_info_mgr {
 public:
  static atlas_info_mgr& instance();
  std::shared_ptr<atlas_info> get_item(atlas_enum::type in_type) const;
  std::string get_path(atlas_enum::type in_type) const;
  std::string get_filename(atlas_enum::type in_type) const;
  const data_struct<atlas_enum::type, std::shared_ptr<atlas_info>>& items() const { return items_; }

 private:
  atlas_info_mgr();
  data_struct<atlas_enum::type, std::shared_ptr<atlas_info>> items_;
};

class atlas_mgr {
 public:
  static atlas_mgr& instance();
  // Loads the atlas of a type (cached; never unloaded); null without an entry.
  std::shared_ptr<engine::atlas> load(atlas_enum::type in_type);
  // "atlas/{path}/{filename}" (the path left out when empty), through the cache.
  std::shared_ptr<engine::atlas> load(atlas_enum::type in_type, const std::string& in_path, const std::string& in_filename);
  // A sprite of an already loaded atlas; never loads.
  std::shared_ptr<engine::sprite> get_sprite(atlas_enum::type in_type, const std::string& in_name) const;
  // Forgets every cached atlas (tests; the game keeps them for the process).
  void clear() { items_.clear(); }

 private:
  atlas_mgr() = default;
  std::map<atlas_enum::type, std::shared_ptr<engine::atlas>> items_;
};

// The names of sprites inside the atlases, by group. A name that ends in
// "_" or a digit stem is completed by the caller (a row or grade number).
class sprite_name_common {
 public:
  // Goods (COMMON).
  static constexpr const char* GOLD = "gold";
  static constexpr const char* GOLD_INGAME = "gold_ingame";
  static constexpr const char* RUBY = "ruby";
  static constexpr const char* KEY_DUNGEON_DAY = "key_dungeon_day";
  static constexpr const char* PVP_COIN = "pvp_coin";
  // The game title, by language (COMMON).
  static constexpr const char* TITLE_EN = "title_en";
  static constexpr const char* TITLE_CHINESE_SIMPLIFY = "title_chinese_simplify";
  static constexpr const char* TITLE_CHINESE = "title_chinese";
  static constexpr const char* TITLE_JAPANESE = "title_japanese";
  static constexpr const char* TITLE_THAI = "title_thai";
  // Content unlocks (COMMON).
  static constexpr const char* UNLOCK_PICK_WEAPON = "unlock_pick_weapon";
  static constexpr const char* UNLOCK_PICK_SKILL = "unlock_pick_skill";
  static constexpr const char* UNLOCK_PICK_NECKLACE = "unlock_pick_necklace";
  static constexpr const char* UNLOCK_PICK_RING = "unlock_pick_ring";
  static constexpr const char* UNLOCK_PICK_HELMET = "unlock_pick_helmet";
  static constexpr const char* UNLOCK_PICK_RELIC = "unlock_pick_relic";
  static constexpr const char* UNLOCK_REBIRTH = "unlock_rebirth";
  static constexpr const char* UNLOCK_TROPHY = "unlock_trophy";
  static constexpr const char* UNLOCK_SKILL_SLOT = "unlock_skill_slot";
  static constexpr const char* UNLOCK_DUNGEON_AD = "unlock_dungeon_ad";
  static constexpr const char* UNLOCK_DUNGEON_WEEKLY = "unlock_dungeon_weekly";
  static constexpr const char* UNLOCK_DUNGEON_CN = "unlock_dungeon_cn";
  static constexpr const char* UNLOCK_DUNGEON_PVP = "unlock_dungeon_pvp";
  static constexpr const char* UNLOCK_DUNGEON_CONSTELLATION = "unlock_dungeon_constellation";
  static constexpr const char* UNLOCK_DUNGEON_TRIAL = "unlock_dungeon_trial";
  static constexpr const char* UNLOCK_CONSTELLATION = "unlock_constellation";
  static constexpr const char* UNLOCK_FISHING = "unlock_fishing";
  static constexpr const char* UNLOCK_ALLY_SKIN = "unlock_ally_skin";
  // Trophy backgrounds by kind (COMMON).
  static constexpr const char* TROPHY_BG_EQUIP_RED = "TrophyBgEquipRed";
  static constexpr const char* TROPHY_BG_EQUIP_BLUE = "TrophyBgEquipBlue";
  static constexpr const char* TROPHY_BG_EQUIP_GREEN = "TrophyBgEquipGreen";
  // Skins (COMMON).
  static constexpr const char* ICON_SKIN_DEFAULT_SMALL = "icon_Vesk_small01";
  // Stems: the equipment background of a grade ("bgEquip0".."bgEquip6",
  // COMMON), a trainer's profile picture by index (COMMON), a ruby pack by
  // its place in the shop from 1 (SHOP_GOODS).
  static constexpr const char* BG_EQUIP = "bgEquip";
  static constexpr const char* PROFILE_TRAINER = "profile_trainer_";
  static constexpr const char* ICON_RUBY = "icon_ruby0";
};

// A name-indexed sprite list.
class atlas_data {
 public:
  bool set_info(const std::vector<std::shared_ptr<engine::sprite>>* in_sprite_items,
                const std::vector<std::string>* in_name_items);
  std::shared_ptr<engine::sprite> get_sprite(const std::string& in_name) const;
  bool is_loaded() const { return loaded_; }

 private:
  std::vector<std::shared_ptr<engine::sprite>> sprite_items_;
  std::vector<std::string> name_items_;
  bool loaded_ = false;
};

}  // namespace ns_atlas

namespace lib_material {

// Named float and colour properties over the engine's effect values.
class material {
 public:
  // The creature sprite shader: outline, strong tint, dissolve, hologram.
  static std::shared_ptr<material> sprite_shader();
  static std::shared_ptr<material> gray();
  static std::shared_ptr<material> intensity();
  std::shared_ptr<material> clone() const { return std::make_shared<material>(*this); }

  const std::string& shader_name() const { return shader_; }
  bool has_float(std::string_view in_name) const { return floats_.count(std::string(in_name)) != 0; }
  bool has_color(std::string_view in_name) const { return colors_.count(std::string(in_name)) != 0; }
  // False (nothing changes) for a property the shader does not have.
  bool set_float(std::string_view in_name, float in_value);
  float get_float(std::string_view in_name) const;
  bool set_color(std::string_view in_name, const engine::color& in_color);
  // What sprite drawing applies.
  const engine::material& effects() const { return effects_; }

  // Outline width in texels at full fade.
  static constexpr float OUTLINE_WIDTH = 2.0f;

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::set<std::string> colors_;
  engine::material effects_;
};

// An interface image's own material. It hands the material's effect values
// to the image on its object when set and again every late update, so
// properties changed on the material later (set_value, set_color) show in
// the next frame's drawing. No material: the image draws plain.
class image_material : public engine::component {
 public:
  const std::shared_ptr<material>& value() const { return value_; }
  void set_value(std::shared_ptr<material> in_value);
  // Copies the effects onto the image now; false without an image.
  bool apply() const;

  void late_update() override { apply(); }
  void on_destroy() override;

 private:
  std::shared_ptr<material> value_;
};

class material_mgr : public engine::component {
 public:
  static material_mgr* instance();
  std::shared_ptr<material> material_gray = material::gray();
  std::shared_ptr<material> material_intensity = material::intensity();

  bool set_gray(engine::ui::image* in_img);
  bool set_intensity(engine::ui::image* in_img);
  bool set_default(engine::ui::image* in_img);
  bool set_value_intensity(material* in_material, float in_value);
  bool set_value(material* in_material, std::string_view in_field, float in_value);
  bool set_color(material* in_material, std::string_view in_field, float r, float g, float b, float a);
  // The image's own material, or none.
  static std::shared_ptr<material> get(const engine::ui::image* in_img);

  void awake() override;
  void on_destroy() override;

 private:
  bool put(engine::ui::image* in_img, const std::shared_ptr<material>& in_material);
};

}  // namespace lib_material

namespace ns_shader {

class shader_helper_ssu {
 public:
  static constexpr const char* OUTER_OUTLINE_FADE = "_OuterOutlineFade";
  static constexpr const char* OUTER_OUTLINE_COLOR = "_OuterOutlineColor";
  static constexpr const char* STRONG_TINT_FADE = "_StrongTintFade";
  static constexpr const char* STRONG_TINT_TINT = "_StrongTintTint";
  static constexpr const char* FULL_ALPHA_DISSOLVE_FADE = "_FullAlphaDissolveFade";
  static constexpr const char* HOLOGRAM_FADE = "_HologramFade";

  static shader_helper_ssu& instance();

  bool set_value_float(lib_material::material* m, std::string_view in_id, float in_value) const;
  float get_value_float(const lib_material::material* m, std::string_view in_id) const;
  bool set_value_color(lib_material::material* m, std::string_view in_id, float r, float g, float b, float a) const;
  bool set_alpha_dissolve(lib_material::material* m, float v) const { return set_value_float(m, FULL_ALPHA_DISSOLVE_FADE, v); }
  float get_alpha_dissolve(const lib_material::material* m) const { return get_value_float(m, FULL_ALPHA_DISSOLVE_FADE); }
  bool set_hologram(lib_material::material* m, float v) const { return set_value_float(m, HOLOGRAM_FADE, v); }
  bool set_outline(lib_material::material* m, float r, float g, float b, float a) const;
  bool set_strong_tint(lib_material::material* m, float r, float g, float b, float a, float in_value) const;
  bool reset_alpha_dissolve(lib_material::material* m) const { return set_alpha_dissolve(m, 1.0f); }
  bool reset_hologram(lib_material::material* m) const { return set_hologram(m, 0.0f); }
  bool reset_outline(lib_material::material* m) const { return set_value_float(m, OUTER_OUTLINE_FADE, 0.0f); }
  bool reset_strong_tint(lib_material::material* m) const { return set_value_float(m, STRONG_TINT_FADE, 0.0f); }
  bool reset(lib_material::material* m) const;

 private:
  shader_helper_ssu() = default;
};

}  // namespace ns_shader
