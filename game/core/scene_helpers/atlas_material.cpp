/*
 * Resolves an atlas type to a path and filename, loads that atlas through the engine runtime and
 * caches it by type, so sprites can then be looked up by name. The material half keeps named
 * shader properties next to the engine effect values they drive. material_mgr clones a template
 * material into an image_material component on the image's object, and that component copies the
 * effects onto the image. The shader helper at the end works on a material passed in and touches
 * only properties that material has.
 */
#include "game/core/scene_helpers/atlas_material.h"

#include "engine/core/runtime.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"

namespace ns_atlas {

atlas_info_mgr& atlas_info_mgr::instance() {
  static atlas_info_mgr inst;
  return inst;
}

atlas_info_mgr::atlas_info_mgr() {
  using t = atlas_enum::type;
  // Path is a folder below "atlas" and may be empty. TROPHY_PIC resolves to "atlas/pic/trophy",
  // while COMMON, with no folder, resolves to "atlas/common_new".
  const struct {
    t type;
    const char* path;
    const char* file;
  } rows[] = {
      {t::COMMON, "", "common_new"},
      {t::TROPHY_PIC, "pic", "trophy"},
      {t::SOLDIER_PIC, "pic", "soldier"},
      {t::SOLDIER_BIG_PIC, "pic", "soldier_big"},
      {t::SOLDIER_WEAPON, "pic", "soldier_weapon"},
      {t::EQUIPMENT_WEAPON_PIC, "pic", "equipment_sword"},
      {t::EQUIPMENT_ACC_PIC, "pic", "equipment_acc"},
      {t::EQUIPMENT_ARMOR_PIC, "pic", "equipment_armor"},
      {t::EQUIPMENT_RING_PIC, "pic", "equipment_ring"},
      {t::SKILL_PIC, "pic", "skill"},
      {t::MONSTER_PIC, "pic", "monster"},
      {t::HERO_BIG_PIC, "pic", "hero_big"},
      {t::PROFILE_PIC, "pic", "profile"},
      {t::SHOP_GOODS, "pic", "shop_goods"},
      {t::FISHING, "pic", "fishing"},
      {t::RELIC, "pic", "relic"},
  };
  for (const auto& r : rows) {
    if (std::string_view(r.file).empty()) continue;  // an entry without a file is refused
    items_.add(r.type, std::make_shared<atlas_info>(r.path, r.file));
  }
}

std::shared_ptr<atlas_info> atlas_info_mgr::get_item(atlas_enum::type in_type) const {
  if (in_type == atlas_enum::type::NONE) return nullptr;
  return items_.get_item(in_type);
}
std::string atlas_info_mgr::get_path(atlas_enum::type in_type) const {
  auto i = get_item(in_type);
  return i ? i->path() : std::string();
}
std::string atlas_info_mgr::get_filename(atlas_enum::type in_type) const {
  auto i = get_item(in_type);
  return i ? i->filename() : std::string();
}

atlas_mgr& atlas_mgr::instance() {
  static atlas_mgr inst;
  return inst;
}

std::shared_ptr<engine::atlas> atlas_mgr::load(atlas_enum::type in_type) {
  auto info = atlas_info_mgr::instance().get_item(in_type);
  if (!info) return nullptr;
  return load(in_type, info->path(), info->filename());
}

std::shared_ptr<engine::atlas> atlas_mgr::load(atlas_enum::type in_type, const std::string& in_path,
                                               const std::string& in_filename) {
  // Tested before the cache, so an empty filename gives null even when this type is already
  // loaded.
  if (in_filename.empty()) return nullptr;
  // The key is the type alone. Once a type is cached, a call with another path or filename still
  // returns the first atlas until clear() is called.
  if (auto it = items_.find(in_type); it != items_.end()) return it->second;
  std::string path = "atlas";
  if (!in_path.empty()) path = core_text::format("{0}/{1}", {path, in_path});
  path = core_text::format("{0}/{1}", {path, in_filename});
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return nullptr;
  auto res = rt->resources().load<engine::atlas>(path);
  // A failed load is not cached, so the next call for this type tries again.
  if (!res.asset) return nullptr;
  items_[in_type] = res.asset;
  return res.asset;
}

std::shared_ptr<engine::sprite> atlas_mgr::get_sprite(atlas_enum::type in_type, const std::string& in_name) const {
  if (in_name.empty()) return nullptr;
  auto it = items_.find(in_type);
  // Null here means the type has not been loaded yet, so load() must come first.
  if (it == items_.end() || !it->second) return nullptr;
  return it->second->find(in_name);
}

bool atlas_data::set_info(const std::vector<std::shared_ptr<engine::sprite>>* in_sprite_items,
                          const std::vector<std::string>* in_name_items) {
  // A null list leaves the earlier contents and the loaded flag untouched.
  if (!in_sprite_items || !in_name_items) return false;
  sprite_items_ = *in_sprite_items;
  name_items_ = *in_name_items;
  loaded_ = true;
  return true;
}

std::shared_ptr<engine::sprite> atlas_data::get_sprite(const std::string& in_name) const {
  if (in_name.empty()) return nullptr;
  for (std::size_t i = 0; i < name_items_.size(); ++i) {
    // The two lists are matched by index and the first equal name wins. With three names and two
    // sprites, the third name gives null instead of reading past the end.
    if (name_items_[i] == in_name) return i < sprite_items_.size() ? sprite_items_[i] : nullptr;
  }
  return nullptr;
}

}  // namespace ns_atlas

namespace lib_material {

std::shared_ptr<material> material::sprite_shader() {
  auto m = std::make_shared<material>();
  m->shader_ = "sprite_ssu";
  // These keys are the complete set of floats set_float will accept on this material. Dissolve
  // starts at 1 because its scale is inverted: 1 means fully visible. The values are written
  // directly, so effects_ keeps its engine defaults until a property is set.
  m->floats_ = {{"_OuterOutlineFade", 0.0f}, {"_StrongTintFade", 0.0f}, {"_FullAlphaDissolveFade", 1.0f}, {"_HologramFade", 0.0f}};
  m->colors_ = {"_OuterOutlineColor", "_StrongTintTint"};
  return m;
}

std::shared_ptr<material> material::gray() {
  auto m = std::make_shared<material>();
  m->shader_ = "ui_gray";
  // The effect is switched on directly and no named property is registered, so set_float and
  // set_color return false on this material.
  m->effects_.grey = true;
  return m;
}

std::shared_ptr<material> material::intensity() {
  auto m = std::make_shared<material>();
  m->shader_ = "ui_intensity";
  m->floats_ = {{"_Intensity", 1.0f}};
  return m;
}

bool material::set_float(std::string_view in_name, float in_value) {
  auto it = floats_.find(std::string(in_name));
  if (it == floats_.end()) return false;
  // The raw value is stored and only the derived effect is clamped: a tint fade of 1.5 reads back
  // as 1.5 but gives an alpha of 1.
  it->second = in_value;
  if (in_name == "_OuterOutlineFade") {
    // Negative fades give no outline, but there is no upper limit: 0.5 gives 1 texel and 1.5 gives
    // 3.
    effects_.outline_width = in_value > 0.0f ? in_value * OUTLINE_WIDTH : 0.0f;
  } else if (in_name == "_StrongTintFade") {
    effects_.strong_tint.a = engine::clamp01(in_value);
  } else if (in_name == "_FullAlphaDissolveFade") {
    // Inverted: a fade of 0.3 dissolves by 0.7, and a fade of 1 by nothing.
    effects_.dissolve = engine::clamp01(1.0f - in_value);
  } else if (in_name == "_HologramFade") {
    effects_.hologram = in_value > 0.0f;
    // Depth is half the clamped fade, so it stays within 0 to 0.5.
    effects_.hologram_depth = engine::clamp01(in_value) * 0.5f;
  } else if (in_name == "_Intensity") {
    effects_.intensity = in_value;
  }
  return true;
}

float material::get_float(std::string_view in_name) const {
  auto it = floats_.find(std::string(in_name));
  return it == floats_.end() ? 0.0f : it->second;
}

bool material::set_color(std::string_view in_name, const engine::color& c) {
  if (!has_color(in_name)) return false;
  if (in_name == "_OuterOutlineColor") {
    effects_.outline_color = c;
  } else if (in_name == "_StrongTintTint") {
    // The tint's alpha belongs to "_StrongTintFade", so the alpha of the colour passed in is
    // dropped. Colour and fade can therefore be set in either order.
    effects_.strong_tint = engine::color(c.r, c.g, c.b, effects_.strong_tint.a);
  }
  return true;
}

void image_material::set_value(std::shared_ptr<material> in_value) {
  value_ = std::move(in_value);
  apply();
}

bool image_material::apply() const {
  if (!alive()) return false;
  auto* img = owner().get_component<engine::ui::image>();
  if (!img) return false;
  // With no material, default effects are written, which removes whatever was applied before.
  img->set_material(value_ ? value_->effects() : engine::material{});
  return true;
}

void image_material::on_destroy() {
  if (auto* img = owner().get_component<engine::ui::image>(); img && img->alive()) img->clear_material();
}

namespace {
engine::ref<material_mgr>& mgr_slot() {
  static engine::ref<material_mgr> r;
  return r;
}
}  // namespace

material_mgr* material_mgr::instance() { return mgr_slot().get(); }

void material_mgr::awake() {
  auto& slot = mgr_slot();
  // The first live manager keeps the slot. A later one destroys its whole owner object, not just
  // this component.
  if (slot && slot.get() != this) {
    rt().destroy(&owner());
    return;
  }
  slot = engine::ref<material_mgr>(this);
  rt().dont_destroy_on_load(&owner());
}

void material_mgr::on_destroy() {
  // A rejected duplicate also ends up here, and the check stops it from clearing the surviving
  // manager's slot.
  if (mgr_slot().get() == this) mgr_slot().reset();
}

bool material_mgr::put(engine::ui::image* in_img, const std::shared_ptr<material>& in_material) {
  if (!in_img || !in_img->alive() || !in_material) return false;
  auto* slot = in_img->owner().get_component<image_material>();
  if (!slot) slot = in_img->owner().add_component<image_material>();
  // The image gets its own clone, so changing its intensity later leaves the template and other
  // images alone. The component is reused if present, and its previous material is replaced.
  slot->set_value(in_material->clone());
  return true;
}

bool material_mgr::set_gray(engine::ui::image* in_img) { return put(in_img, material_gray); }
bool material_mgr::set_intensity(engine::ui::image* in_img) { return put(in_img, material_intensity); }

bool material_mgr::set_default(engine::ui::image* in_img) {
  if (!in_img || !in_img->alive()) return false;
  // The component stays on the object but must lose its material, or its next late update would
  // put the old effects back on the image.
  if (auto* slot = in_img->owner().get_component<image_material>()) slot->set_value(nullptr);
  in_img->clear_material();
  return true;
}

std::shared_ptr<material> material_mgr::get(const engine::ui::image* in_img) {
  if (!in_img || !in_img->alive()) return nullptr;
  auto* slot = in_img->owner().get_component<image_material>();
  return slot ? slot->value() : nullptr;
}

bool material_mgr::set_value_intensity(material* m, float v) { return set_value(m, "_Intensity", v); }

bool material_mgr::set_value(material* m, std::string_view in_field, float v) {
  if (!m || in_field.empty()) return false;
  // Only the material changes here. An image holding it picks up the new value when its
  // image_material next applies.
  return m->set_float(in_field, v);
}

bool material_mgr::set_color(material* m, std::string_view in_field, float r, float g, float b, float a) {
  if (!m || in_field.empty()) return false;
  return m->set_color(in_field, engine::color(r, g, b, a));
}

}  // namespace lib_material

namespace ns_shader {

shader_helper_ssu& shader_helper_ssu::instance() {
  static shader_helper_ssu inst;
  return inst;
}

bool shader_helper_ssu::set_value_float(lib_material::material* m, std::string_view id, float v) const {
  if (!m || !m->has_float(id)) return false;
  return m->set_float(id, v);
}

float shader_helper_ssu::get_value_float(const lib_material::material* m, std::string_view id) const {
  if (!m || !m->has_float(id)) return 0.0f;
  return m->get_float(id);
}

bool shader_helper_ssu::set_value_color(lib_material::material* m, std::string_view id, float r, float g, float b,
                                        float a) const {
  if (!m || !m->has_color(id)) return false;
  return m->set_color(id, engine::color(r, g, b, a));
}

bool shader_helper_ssu::set_outline(lib_material::material* m, float r, float g, float b, float a) const {
  if (!m) return false;
  // Full fade gives an outline OUTLINE_WIDTH (2) texels wide. The return value reports only
  // whether the colour was set.
  set_value_float(m, OUTER_OUTLINE_FADE, 1.0f);
  return set_value_color(m, OUTER_OUTLINE_COLOR, r, g, b, a);
}

bool shader_helper_ssu::set_strong_tint(lib_material::material* m, float r, float g, float b, float a,
                                        float in_value) const {
  if (!m) return false;
  // The tint's strength comes from in_value. The a argument goes along with the colour, but
  // set_color ignores it for this property.
  set_value_float(m, STRONG_TINT_FADE, util_mgr_format::instance().find_value(in_value, 0.0f, 1.0f));
  return set_value_color(m, STRONG_TINT_TINT, r, g, b, a);
}

bool shader_helper_ssu::reset(lib_material::material* m) const {
  if (!m) return false;
  // Only the fades go back to their neutral values (dissolve 1, the others 0). Outline and tint
  // colours are kept, and properties the material lacks are skipped, so any non-null material
  // returns true.
  reset_alpha_dissolve(m);
  reset_hologram(m);
  reset_outline(m);
  reset_strong_tint(m);
  return true;
}

}  // namespace ns_shader
