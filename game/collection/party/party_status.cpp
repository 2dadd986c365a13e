/*
 * Shows one side's party in battle as a row of clickable markers and builds the templates for it.
 * Enabling the row or a matching party refresh leads to make_items, which drops the old markers,
 * turns each party slot into a state through the side's battle data, and instantiates one marker
 * per slot. Nothing is updated in place, so a marker pointer is valid only until the next rebuild.
 * The marker template must be registered and the row's awake must have run before a rebuild can
 * succeed.
 */
#include "game/collection/party/party_status.h"

#include "engine/core/runtime.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_play_view.h"

namespace ns_party {

// --- marker ------------------------------------------------------------------------------------------

bool party_status_item::init() {
  // Both awake and make_items call this; the flag turns the later call into a no-op.
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

void party_status_item::onClick() {
  if (!game_mgr::instance().btn_click(true)) return;
  ns_notice::notice_mgr::instance().show_tooltip(this, str_status());
}

// The text is looked up on each call, so it follows the language in use at that moment. NONE has
// no key and gives an empty string.
std::string party_status_item::str_status() const {
  const char* key = nullptr;
  switch (status_) {
    case status::EMPTY: key = "PARTY_SLOT_EMPTY"; break;
    case status::NORMAL: key = "PARTY_SLOT_NORMAL"; break;
    case status::DEAD: key = "PARTY_SLOT_DEAD"; break;
    default: break;
  }
  return key ? lang_mgr::instance().get_text(key) : std::string();
}

bool party_status_item::set_info(status in_status, status_bg in_bg) {
  // The state is stored before the images are touched, so the tooltip text is right even if an
  // image reference is empty.
  status_ = in_status;
  set_bg(in_bg);
  set_icon(in_status);
  return true;
}

party_status_item::sprite_ptr party_status_item::get_sprite_bg(status_bg in_bg) const {
  switch (in_bg) {
    case status_bg::LEFT: return sprite_bg_left_;
    case status_bg::RIGHT: return sprite_bg_right_;
    default: return sprite_bg_normal_;
  }
}

party_status_item::sprite_ptr party_status_item::get_sprite_icon(status in_status) const {
  switch (in_status) {
    case status::NONE: return nullptr;
    case status::NORMAL: return sprite_icon_normal_;
    case status::DEAD: return sprite_icon_dead_;
    // EMPTY lands here along with any value not named above; only NONE goes without an icon.
    default: return sprite_icon_empty_;
  }
}

bool party_status_item::set_bg(status_bg in_bg) {
  engine::ui::image* img = img_bg_.get();
  if (!img) return false;
  util_mgr::instance().set_img(img, get_sprite_bg(in_bg));
  return true;
}

bool party_status_item::set_icon(status in_status) {
  engine::ui::image* img = img_icon_.get();
  if (!img) return false;
  util_mgr::instance().set_img(img, get_sprite_icon(in_status));
  return true;
}

// --- row ---------------------------------------------------------------------------------------------------

void party_status_list::awake() {
  items_.clear();
  // make_items and dispose_items return false until this flag is set.
  did_make_items_list_ = true;
  // The template is itself a marker object, so it is hidden to keep it from showing as an extra
  // one.
  if (auto* t = template_item_.get()) t->owner().set_active(false);
}

void party_status_list::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // onPartyRefresh ignores refreshes while the row is hidden, so enabling has to rebuild it to
  // catch up.
  make_items();
}

bool party_status_list::add_event() {
  const bool ok = SceneObjectCustomCallback::add_event();
  // Subscribes only if the base class reports success; remove_event follows the same rule, which
  // keeps the two in step.
  if (ok) party_mgr::instance().event_refresh.add(this, &party_status_list::onPartyRefresh);
  return ok;
}

bool party_status_list::remove_event() {
  const bool ok = SceneObjectCustomCallback::remove_event();
  if (ok) party_mgr::instance().event_refresh.remove(this, &party_status_list::onPartyRefresh);
  return ok;
}

void party_status_list::onPartyRefresh(team_type in_team, int /*in_preset*/, int /*in_slot*/) {
  if (!enabled() || !owner().active_in_hierarchy()) return;
  if (in_team == team_type::NONE || in_team == team_) make_items();
}

scene_type party_status_list::get_scene_type() const {
  return ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type();
}

// Takes a position in the side's pet list, not a slot number. A negative position and a pet
// without battle data both count as an empty slot.
party_status_list::status party_status_list::find_status(int in_pet_list_index) const {
  if (in_pet_list_index < 0) return status::EMPTY;
  // The side's battle data of that pet (the battle sides answer it).
  const ns_unit::unit_play_view* play = 
      ns_seam::ask<ns_unit::battle_side_questions>().play_data(static_cast<int>(team_), in_pet_list_index);
  if (!play) return status::EMPTY;
  return play->is_alive() ? status::NORMAL : status::DEAD;
}

std::unique_ptr<std::vector<party_status_list::status>> party_status_list::make_status_list() const {
  const auto record = party_info_mgr::get_item(team_, get_scene_type());
  if (!record) return nullptr;
  auto out = std::make_unique<std::vector<status>>();
  // Walks up to count_max, so empty slots keep their place. Slots holding pets 0, -1 and 2, with
  // pet 2 fainted, give NORMAL, EMPTY, DEAD.
  for (int slot = 0; slot < record->count_max(); ++slot) out->push_back(find_status(record->get_item(slot)));
  return out;
}

bool party_status_list::dispose_items() {
  if (!did_make_items_list_) return false;
  for (party_status_item* i : items_)
    if (i) util_mgr::instance().dispose(i->get_game_obj());
  // The list holds raw pointers to markers just disposed of, so it must be emptied before anyone
  // reads it again.
  items_.clear();
  return true;
}

bool party_status_list::make_items() {
  engine::game_object* parent = transform_parent_.get();
  if (template_path_.empty() || !parent || !did_make_items_list_ || !rt().templates().has(template_path_))
    return false;
  // The checks above come first, so a row that cannot be rebuilt for lack of template or parent
  // keeps its old markers. From here on, a failure leaves the row empty or partly filled.
  dispose_items();
  const auto list = make_status_list();
  if (!list || list->size() < 2) return false;
  const int n = static_cast<int>(list->size());
  for (int i = 0; i < n; ++i) {
    const status s = (*list)[static_cast<std::size_t>(i)];
    if (s == status::NONE) continue;
    engine::game_object* o = rt().instantiate(template_path_, parent);
    auto* marker = o ? o->get_component<party_status_item>() : nullptr;
    if (!marker) {
      // Removes the object that lacks a marker component, since it is not in items_ and
      // dispose_items would never find it. Markers made earlier in the loop stay listed and go
      // with the next rebuild.
      if (o) rt().destroy_immediate(o);
      return false;
    }
    o->set_active(true);
    marker->init();
    // The end pieces follow the slot index: with six slots, 0 gets LEFT, 5 gets RIGHT and 1 to 4
    // get NORMAL. A single slot would get LEFT and no right end, but the size check has ruled that
    // out.
    const party_enum::status_bg bg = i == 0       ? party_enum::status_bg::LEFT
                                     : i == n - 1 ? party_enum::status_bg::RIGHT
                                                  : party_enum::status_bg::NORMAL;
    marker->set_info(s, bg);
    items_.push_back(marker);
  }
  return true;
}

// --- templates -------------------------------------------------------------------------------------------------

namespace {

using engine::ui::anchor_preset;
namespace factory = engine::ui::factory;

void build_item(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({56, 48});
  auto* bg = root.add_component<engine::ui::image>();
  bg->set_type(engine::ui::image_type::simple);
  auto* b = root.add_component<engine::ui::button>();
  b->set_target_graphic(bg);
  auto* icon = factory::make_image(root, "img_icon", {anchor_preset::middle_center, {0, 0}, {32, 32}, true});
  // The icon covers the middle of the button; without this it would be a raycast target itself
  // instead of leaving the pointer to the root's background.
  icon->raycast_target = false;
  icon->set_preserve_aspect(true);
  auto* item = root.add_component<party_status_item>();
  item->img_bg_ = engine::ref<engine::ui::image>(bg);
  item->img_icon_ = engine::ref<engine::ui::image>(icon);
  item->sprite_bg_normal_ = ns_ui::skin::sprite("party_marker_bg");
  item->sprite_bg_left_ = ns_ui::skin::sprite("party_marker_bg_left");
  item->sprite_bg_right_ = ns_ui::skin::sprite("party_marker_bg_right");
  item->sprite_icon_normal_ = ns_ui::skin::sprite("party_icon_normal");
  item->sprite_icon_dead_ = ns_ui::skin::sprite("party_icon_dead");
  item->sprite_icon_empty_ = ns_ui::skin::sprite("party_icon_empty");
  ns_ui::parts::bind(b, item, &party_status_item::onClick);
}

}  // namespace

// Has to run before the first row is built, because make_items gives up while this path is unknown
// to the templates.
void register_status_templates(engine::runtime& rt) { rt.templates().add(PARTY_STATUS_ITEM_PATH, build_item); }

party_status_list* make_party_status_list(engine::game_object& in_parent, const engine::ui::factory::placement& in_p,
                                          team_type in_team) {
  engine::game_object& o =
      factory::make_rect(in_parent, in_team == team_type::ENEMY_TEAM ? "party_status_enemy" : "party_status_my", in_p)
          ->owner();
  auto* layout = o.add_component<engine::ui::horizontal_layout_group>();
  layout->spacing = 0.0f;
  // The layout only positions the markers and leaves them the 56 by 48 set in build_item. With no
  // spacing, six markers take 6 * 56 = 336 units.
  layout->child_control_width = false;
  layout->child_control_height = false;
  layout->child_force_expand_width = false;
  layout->child_force_expand_height = false;
  layout->child_alignment = in_team == team_type::ENEMY_TEAM ? engine::ui::text_anchor::middle_right
                                                              : engine::ui::text_anchor::middle_left;
  // The template gets a holder beside the row, not inside it, so the row's layout never counts it
  // as a marker.
  engine::game_object& holder = factory::make_rect(in_parent, "party_status_template", {})->owner();
  engine::game_object* tpl = in_parent.rt().instantiate(PARTY_STATUS_ITEM_PATH, &holder);
  if (tpl) tpl->set_name("template_item");
  // The row is switched off while its component is added and its fields are set. Switching it on
  // at the end lets awake find the template to hide and on_enable build the first markers with
  // path and parent in place.
  o.set_active(false);
  auto* w = o.add_component<party_status_list>();
  w->team_ = in_team;
  w->template_path_ = PARTY_STATUS_ITEM_PATH;
  w->template_item_ = engine::ref<party_status_item>(tpl ? tpl->get_component<party_status_item>() : nullptr);
  w->transform_parent_ = engine::ref<engine::game_object>(&o);
  o.set_active(true);
  return w;
}

}  // namespace ns_party
