/*
 * Builds the ranking popup and its lines and fills them with ranking rows.
 * register_ranking_templates registers the builders, which create the objects and wire the
 * component references. set_info then clears the popup and sends the two requests; the answers
 * come back through ranking_mgr's events to ranking_maze, which adds pages to common::list and
 * fills the player's own line. Both kinds of line are a list_rank made by build_line. Scrolling
 * near the end asks for the next page, and hiding the popup after a finished run goes to the login
 * scene.
 */
#include "game/social/ranking/ranking_popup.h"

#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/social/ranking/ranking_mgr.h"
#include "game/social/ranking/ranking_text.h"
#include "game/ui/list_view/list_view_scroller.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ranking {

namespace {

using engine::ui::anchor_preset;

util_mgr& u() { return util_mgr::instance(); }

using ns_ui::parts::txt;

}  // namespace

// Tells only whether an address is set; no connection is tried, so a request may still fail when
// this is true.
bool is_online_configured() { return !lib_network::ip_info_mgr::instance().redis_ip().empty(); }

// --- medal -------------------------------------------------------------------------------------

bool obj_rank::init() {
  // Only the first call does the work and returns true. set_info calls init itself, so a medal can
  // be filled before anyone initialised it.
  if (did_init_) return false;
  did_init_ = true;
  reset();
  return true;
}

bool obj_rank::reset() {
  u().set_visible_obj(game_obj_rank_1_.get(), false);
  u().set_visible_obj(game_obj_rank_2_.get(), false);
  u().set_visible_obj(game_obj_rank_3_.get(), false);
  return true;
}

bool obj_rank::set_info(int in_rank) {
  init();
  reset();
  engine::game_object* medal = in_rank == 1   ? game_obj_rank_1_.get()
                               : in_rank == 2 ? game_obj_rank_2_.get()
                               : in_rank == 3 ? game_obj_rank_3_.get()
                                              : nullptr;
  if (medal) u().set_visible_obj(medal, true);
  // The owner is shown even for a rank without a medal; only the return value tells the
  // difference.
  u().set_visible_obj(&owner(), true);
  return medal != nullptr;
}

// --- line --------------------------------------------------------------------------------------

bool list_rank::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* r = obj_rank_.get()) r->init();
  u().set_visible_obj(game_obj_highlight_.get(), false);
  return true;
}

bool list_rank::set_info(ranking_enum::type in_type, const ranking_row& in_row) {
  // Stops before anything is touched, so the line would keep its earlier texts;
  // onMazeMyRecordRefresh hides the own line on false.
  if (!in_row) return false;
  init();
  uid_ = in_row->uid();
  is_me_ = in_row->is_me();
  if (auto* r = obj_rank_.get()) r->set_info(in_row->rank());
  auto& mgr = ranking_mgr::instance();
  auto& f = util_mgr_format::instance();
  u().set_text(txt_rank_.get(), mgr.str_rank(in_row->rank(), false, true, false));
  // str_name escapes the tags in the name before str_color adds its own, so the line's colour
  // works while a tag typed by a player shows as text. The other way round the colour tag itself
  // would be escaped.
  u().set_text(txt_name_.get(), f.str_color(mgr.str_name(in_row->name(), uid_, is_add_me_, false), str_color()));
  u().set_visible_obj(game_obj_highlight_.get(), is_me_);
  const std::string value = in_type == ranking_enum::type::DUNGEON_MAZE
                                ? ns_dungeon_maze::dungeon_maze_mgr::instance().str_stage(in_row->value(), true)
                                : f.str_num(in_row->value());
  u().set_text(txt_value_.get(), f.str_color(value, str_color()));
  return true;
}

bool list_rank::set_score(int in_score) {
  return u().set_text(txt_value_.get(), ranking_mgr::instance().str_score(in_score, true));
}

// --- list ----------------------------------------------------------------------------------------

namespace common {

bool item::refresh() {
  const auto& d = data();
  auto* line = list_rank_.get();
  if (!d || !line || d->type != ranking_enum::type::DUNGEON_MAZE || !d->ranking_data) return false;
  return line->set_info(d->type, d->ranking_data);
}

bool list::make_items(ranking_enum::type in_type, ranking_enum::sub_type in_sub_type, const ranking_rows* in_rows) {
  if (!in_rows || in_rows->empty() || in_type == ranking_enum::type::NONE ||
      in_sub_type == ranking_enum::sub_type::NONE)
    return false;
  // New rows are appended, so pages add up; clearing is left to ranking_maze::reset. The view is
  // updated once after the loop instead of for each row.
  Init();
  for (const auto& row : *in_rows) {
    if (!row) continue;
    auto d = std::make_shared<item_data>();
    d->type = in_type;
    d->sub_type = in_sub_type;
    d->ranking_data = row;
    AddDataItem(std::move(d), true);
  }
  ViewUpdate(true);
  return true;
}

int list::last_ranking_index() const {
  const int n = data_count();
  if (n <= 0) return -1;
  // This is the server's index of the last line, not its place in the list. The two part when
  // unreadable rows were skipped: if row 5 of 0 to 19 was dropped, the list holds 19 lines but the
  // last index is still 19, and paging goes on at 20.
  const auto d = GetDataType(n - 1);
  return d ? d->ranking_index() : -1;
}

}  // namespace common

// --- popup ---------------------------------------------------------------------------------------

namespace maze {

bool ranking_maze::init() {
  if (auto* l = my_rank_.get()) l->init();
  return true;
}

bool ranking_maze::add_event() {
  // ranking_mgr lives until the program ends, so the listeners added here have to be taken out in
  // remove_event, under the same this. Without them the answers do not reach the popup.
  if (!ns_popup::popup::add_event()) return false;
  auto& mgr = ranking_mgr::instance();
  mgr.maze_my_record_refresh.add(this, &ranking_maze::onMazeMyRecordRefresh);
  mgr.maze_ranking_refresh.add(this, &ranking_maze::onMazeRankingRefresh);
  if (auto* l = list_.get()) l->event_first_item_changed.add(this, &ranking_maze::onFirstItemChanged);
  return true;
}

bool ranking_maze::remove_event() {
  if (!ns_popup::popup::remove_event()) return false;
  auto& mgr = ranking_mgr::instance();
  mgr.maze_my_record_refresh.remove(this);
  mgr.maze_ranking_refresh.remove(this);
  if (auto* l = list_.get()) l->event_first_item_changed.remove(this);
  return true;
}

bool ranking_maze::reset() {
  if (auto* l = list_.get()) l->reset();
  u().set_visible_obj(my_rank_.get(), false);
  return true;
}

bool ranking_maze::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  is_game_end_ = u().convert_to_type<bool>(in_args, 0, false);
  // Cleared before the online test, so that an offline popup shows no lines of an earlier opening.
  reset();
  // Without a server the lines cannot come: the popup says so, and closing
  // it goes on as after any ranking.
  const bool online = is_online_configured();
  u().set_visible_obj(game_obj_offline_.get(), !online);
  if (!online) return true;
  auto& connect = ranking_connect_mgr::instance();
  // The reset lets the first page go out even if an earlier opening reached the end of the list.
  // The results are not used: a refused request just leaves its part of the popup empty.
  connect.ranking_maze_get(0, true);
  connect.ranking_maze_my_record_get();
  return true;
}

void ranking_maze::onMazeRankingRefresh(const ranking_rows& in_rows) {
  // An answer that comes while the popup is inactive is dropped; the next set_info asks anew.
  if (!is_active_and_enabled()) return;
  auto* l = list_.get();
  if (!l || !l->make_items(TYPE, SUB_TYPE, &in_rows)) return;
  ns_trace::emit("ranking_rows", [&] {
    return engine::json::ordered{{"count", static_cast<int>(in_rows.size())}, {"lines", l->data_count()}};
  });
}

void ranking_maze::onMazeMyRecordRefresh(const ranking_row& in_row) {
  if (!is_active_and_enabled()) return;
  auto* line = my_rank_.get();
  if (!line) return;
  u().set_visible_obj(line, true);
  if (!line->set_info(TYPE, in_row)) {
    u().set_visible_obj(line, false);
    return;
  }
  ns_trace::emit("ranking_my_line",
                 [&] { return engine::json::ordered{{"rank", in_row->rank()}, {"stage", in_row->value()}}; });
}

void ranking_maze::onFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first) {
  auto* l = list_.get();
  if (!is_active_and_enabled() || in_is_move_to_first || !l || l->data_count() <= 0) return;
  // The loaded lines end within one screenful below the last visible one.
  if (2 * in_last - in_first < l->data_count()) return;
  const int last = l->last_ranking_index();
  if (last < 0) return;
  // Passing false keeps the end flag, so once the list has ended, scrolling sends nothing more.
  ranking_connect_mgr::instance().ranking_maze_get(last + 1, false);
}

bool ranking_maze::hide(bool in_use_tween, bool in_use_esc) {
  if (!ns_popup::popup::hide(in_use_tween, in_use_esc)) return false;
  // The flag is cleared before go_login, so a further hide does not leave for the login scene
  // twice. If the base refuses to hide, the flag stays set for the next attempt.
  if (is_game_end_) {
    is_game_end_ = false;
    ns_battle::battle_mgr::instance().go_login();
  }
  return true;
}

}  // namespace maze

void btn_ranking::onClick() {
  if (!game_mgr::instance().btn_click(true, false)) return;
  ranking_mgr::instance().show_ranking_maze(false);
}

// --- templates ------------------------------------------------------------------------------------

namespace {

// The same path registers the line, instantiates it in build_popup and stands in template_paths;
// the three have to agree.
constexpr const char* LINE = "prefab/ui/popup/ranking/list_rank";
constexpr float LINE_H = 76.0f;
constexpr float LINE_W = 620.0f;

using ns_ui::parts::make_label;

// One line over the given width: medal and rank, name, stage.
list_rank* build_line(engine::game_object& in_root, float in_w, bool in_is_add_me) {
  auto* back = ns_skin::panel(in_root, "back", {anchor_preset::stretch_all, {0, 0}, {-8, -6}, true}, "panel_dark");
  back->raycast_target = false;
  auto& b = back->owner();
  auto* line = in_root.add_component<list_rank>();
  line->is_add_me_ = in_is_add_me;
  auto* hl = ns_skin::panel(b, "highlight", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, "white",
                            {0.36f, 0.55f, 1.0f, 0.45f});
  hl->raycast_target = false;
  line->game_obj_highlight_ = engine::ref<engine::game_object>(&hl->owner());
  auto* medal_root = engine::ui::factory::make_rect(b, "obj_rank", {anchor_preset::middle_left, {14, 0}, {52, 52}, true});
  auto* medals = medal_root->owner().add_component<obj_rank>();
  const engine::color tints[] = {{1.0f, 0.80f, 0.24f, 1.0f}, {0.80f, 0.84f, 0.90f, 1.0f}, {0.85f, 0.55f, 0.30f, 1.0f}};
  // Slots and tints run in step: entry i belongs to the medal for rank i + 1.
  engine::ref<engine::game_object>* slots[] = {&medals->game_obj_rank_1_, &medals->game_obj_rank_2_,
                                               &medals->game_obj_rank_3_};
  for (int i = 0; i < 3; ++i) {
    auto* m = ns_skin::panel(medal_root->owner(), "rank_" + std::to_string(i + 1), ns_skin::full(), "white", tints[i]);
    m->raycast_target = false;
    *slots[i] = engine::ref<engine::game_object>(&m->owner());
  }
  line->obj_rank_ = engine::ref<obj_rank>(medals);
  auto* rank =
      make_label(b, "txt_rank", {anchor_preset::middle_left, {14, 0}, {52, 50}, true}, 26, engine::color::white());
  // The number sits on the medal's fill for the first three.
  rank->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  line->txt_rank_ = engine::ref<engine::ui::text>(rank);
  // The name begins at 84 and its width leaves 180 for the value, which is 150 wide plus a margin
  // of 14: at 620 the name gets 356.
  line->txt_name_ = engine::ref<engine::ui::text>(
      make_label(b, "txt_name", {anchor_preset::middle_left, {84, 0}, {in_w - 84 - 180, 50}, true}, 26,
                 engine::color::white(), engine::ui::text_anchor::middle_left));
  line->txt_value_ = engine::ref<engine::ui::text>(
      make_label(b, "txt_value", {anchor_preset::middle_right, {-14, 0}, {150, 50}, true}, 26, engine::color::white()));
  return line;
}

void build_list_line(engine::game_object& root, float in_w) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({in_w, LINE_H});
  r->set_anchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // The list places its lines by their top left corner.
  r->set_pivot({0.0f, 1.0f});
  auto* view = root.add_component<common::item>();
  view->list_rank_ = engine::ref<list_rank>(build_line(root, in_w, true));
}

void build_popup(engine::runtime& rt, engine::game_object& root, bool in_is_landscape) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<maze::ranking_maze>();
  const float w = in_is_landscape ? 900.0f : 680.0f;
  const float h = in_is_landscape ? 640.0f : 1040.0f;
  const float line_w = LINE_W;
  auto& panel = ns_ui::parts::make_closing_panel(root, w, h, p, txt(ranking_text::TITLE));
  // Column heads.
  const float head_y = -96.0f;
  // Centres the line width in the panel: 140 in landscape, 30 in portrait. The heads repeat
  // build_line's offsets of 84 and 180, so a change to the columns has to be made in both places.
  const float x0 = (w - line_w) / 2;
  make_label(panel, "head_rank", {anchor_preset::top_left, {x0 + 4, head_y}, {72, 36}, true}, 22, ns_palette::ink_soft)
      ->set_text(txt(ranking_text::HEAD_RANK));
  make_label(panel, "head_name", {anchor_preset::top_left, {x0 + 84, head_y}, {line_w - 84 - 180, 36}, true}, 22,
             ns_palette::ink_soft, engine::ui::text_anchor::middle_left)
      ->set_text(txt(ranking_text::HEAD_NAME));
  make_label(panel, "head_stage", {anchor_preset::top_right, {-(x0 + 14), head_y}, {150, 36}, true}, 22,
             ns_palette::ink_soft)
      ->set_text(txt(ranking_text::HEAD_STAGE));
  // The list between the heads and the own line.
  const float list_top = 136.0f, list_bottom = 40.0f + LINE_H + 24.0f;
  // list_bottom is 40 + 76 + 24 = 140, so a panel height of 640 leaves 364 for the list. The area
  // is anchored at the centre and moves by half the difference of the margins, here 2 up, to leave
  // 136 above and 140 below.
  auto* area = engine::ui::factory::make_rect(
      panel, "list", {anchor_preset::middle_center, {0, (list_bottom - list_top) / 2}, {line_w, h - list_top - list_bottom}, true});
  auto& lo = area->owner();
  // Kept inactive until the templates, their paths and the scroller are set; switched on earlier,
  // the list could start without its line template.
  lo.set_active(false);
  // Lines scrolled past either end are cut at the list's edges, clear of the
  // column heads and the player's own line.
  lo.add_component<engine::ui::rect_mask>();
  engine::game_object* tpl = rt.instantiate(LINE, &lo);
  tpl->set_name("list_rank");
  auto* list = lo.add_component<common::list>();
  list->templates = {tpl};
  list->template_paths = {LINE};
  // Dragged (or wheeled) by the player; paging follows the scrolling.
  lo.add_component<ListView::ListViewScrollerUI_V>();
  lo.set_active(true);
  p->list_ = engine::ref<common::list>(list);
  // The player's own line at the bottom.
  auto* mine = engine::ui::factory::make_rect(panel, "my_rank",
                                              {anchor_preset::bottom_center, {0, 40}, {line_w, LINE_H}, true});
  p->my_rank_ = engine::ref<list_rank>(build_line(mine->owner(), line_w, true));
  // Offline: one plain line in place of the list.
  auto* off = ns_skin::text(panel, "txt_offline", {anchor_preset::middle_center, {0, 0}, {w - 120, 200}, true},
                            txt(ranking_text::OFFLINE), 28.0f, ns_skin::ink);
  off->raycast_target = false;
  off->owner().set_active(false);
  p->game_obj_offline_ = engine::ref<engine::game_object>(&off->owner());
}

}  // namespace

void register_ranking_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  t.add(LINE, [](engine::game_object& root) { build_list_line(root, LINE_W); });
  // The popup builders keep this pointer and run later, so the runtime has to outlive them. They
  // also need LINE to be registered by then, as build_popup instantiates it.
  engine::runtime* r = &rt;
  ns_popup::register_popup(
      rt,
      {ns_popup::popup_enum::index::RANKING_MAZE, "prefab/ui/popup/ranking", "ranking_maze_p", "ranking_maze_m",
       ns_popup::popup_enum::layer::POPUP},
      [r](engine::game_object& root) { build_popup(*r, root, true); },
      [r](engine::game_object& root) { build_popup(*r, root, false); });
}

}  // namespace ns_ranking
