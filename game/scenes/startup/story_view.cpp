/*
 * Shows a picture-book story and leads on to the next scene. The scene's init routine takes the
 * reserved story and asks story_mgr for the viewer; the viewer loads the story's template, and its
 * buttons turn the pages held by story_img. Hiding the viewer raises story_mgr's end event, on
 * which the scene marks the story as seen and changes scene. If no viewer comes up, the scene
 * changes at once and leaves the story unmarked.
 */
#include "game/scenes/startup/story_view.h"

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/core/util_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/startup/startup_screen.h"
#include "game/ui/bg/backdrop.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"
#include "game/ui/sound/sound_helper.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_story {

// --- pages -------------------------------------------------------------------------------------------

void story_img::awake() {
  if (items.empty()) log_mgr::instance().log_error(TAG, "the story has no pages");
}

bool story_img::set_page(int in_index) {
  // The pages are switched off before the index is checked, so a bad index returns false with no
  // page visible and current_index_ still at its old value.
  for (auto& page : items)
    if (page) page->set_active(false);
  engine::game_object* page = get_item(in_index);
  if (!page) return false;
  page->set_active(true);
  current_index_ = in_index;
  return true;
}

bool story_img::prev_page() {
  // Covers both the first page (0) and the state before a page was set (-1).
  if (current_index_ <= 0) return false;
  return set_page(current_index_ - 1);
}

bool story_img::next_page() {
  // With 5 pages this stops at index 4. With no pages it stops as well, since current_index_ is
  // still -1 and both sides are 0.
  if (page_count() == current_index_ + 1) return false;
  return set_page(current_index_ + 1);
}

engine::game_object* story_img::get_item(int in_index) const {
  if (in_index < 0 || in_index >= page_count()) return nullptr;
  return items[static_cast<std::size_t>(in_index)].get();
}

void register_story_templates(engine::runtime& rt) {
  rt.templates().add(story_mgr::instance().get_path(story_enum::index::CHAPTER_1), [](engine::game_object& root) {
    engine::ui::factory::make_rect(root, "pages", ns_skin::full());
    auto* img = root.add_component<story_img>();
    for (auto* page : ns_bg::make_story_pages(root, "chapter1", 5)) img->items.emplace_back(page);
  });
}

// --- viewer -------------------------------------------------------------------------------------------

bool story_viewer::init() {
  // A missing reference is only logged and init still succeeds, so the methods below test
  // img_transform and the buttons before they use them.
  if (!img_transform || !btn_prev || !btn_next || !btn_skip || !btn_start)
    log_mgr::instance().log_error(TAG, "a reference of the viewer is missing");
  return true;
}

bool story_viewer::add_event() {
  // The listener is added only when the base accepts the call, and remove_event mirrors this, so
  // the two stay paired.
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_skip_confirm.add(this, &story_viewer::onSkipConfirm);
  return true;
}

bool story_viewer::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_skip_confirm.remove(this, &story_viewer::onSkipConfirm);
  return true;
}

bool story_viewer::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() < 2) return false;
  auto& u = util_mgr::instance();
  const int type = u.convert_to_type<int>(in_args, 0, static_cast<int>(story_enum::type::GIANT));
  const int index = u.convert_to_type<int>(in_args, 1, 0);
  if (index < 0) return false;
  game_mgr::instance().hide_sleep_mode();
  if (type != static_cast<int>(story_enum::type::GIANT)) return false;
  // Only the first chapter has a path; another index gives an empty string and is turned down
  // before the loader is asked.
  const std::string path = story_mgr::instance().get_path(static_cast<story_enum::index>(index));
  auto* loader = ns_loader::resource_loader::instance();
  if (path.empty() || !loader) return false;
  // The load may finish after the viewer is gone, so the callback holds a ref and tests it instead
  // of keeping a bare this.
  engine::ref<story_viewer> self(this);
  return loader->load(path, [self](const std::string&, ns_loader::resource_loader::template_ptr in_item, const obj_list&) {
    if (self) self->onLoadComplete(in_item);
  });
}

void story_viewer::onLoadComplete(const std::shared_ptr<const engine::object_template>& in_template) {
  if (!img_transform || !in_template) return;
  // The viewer holds one story at a time: the one from an earlier load is destroyed before its
  // successor is placed under img_transform.
  if (story_obj_) rt().destroy(story_obj_.get());
  engine::game_object* obj = rt().instantiate(*in_template, img_transform.get());
  story_obj_ = obj;
  story_ = obj ? obj->get_component<story_img>() : nullptr;
  // A fresh story_img stands at index -1. The first page has to be set before refresh_btn, which
  // works out the buttons from the current index.
  if (story_) story_->set_page(0);
  refresh_btn();
}

// With 5 pages, page 0 shows next and skip, pages 1 to 3 show previous, next and skip, and page 4
// shows previous and start. A story of one page, or none loaded, shows start alone, so there is
// still a way out.
bool story_viewer::refresh_btn() {
  const int pages = story_ ? story_->page_count() : 0;
  const bool one = pages <= 1;
  const bool first = story_ && story_->is_first_page();
  const bool last = story_ && story_->is_last_page();
  const auto show = [](engine::ref<engine::game_object>& in_btn, bool in_on) {
    if (in_btn) in_btn->set_active(in_on);
  };
  show(btn_prev, !one && !first);
  show(btn_next, !one && !last);
  show(btn_start, one || last);
  show(btn_skip, !one && !last);
  return true;
}

void story_viewer::onPrevClick() {
  if (did_click() || !game_mgr::instance().btn_click(true, false) || !story_) return;
  story_->prev_page();
  refresh_btn();
}

void story_viewer::onNextClick() {
  if (did_click() || !game_mgr::instance().btn_click(true, false) || !story_) return;
  story_->next_page();
  refresh_btn();
}

void story_viewer::onSkipClick() {
  if (did_click() || !game_mgr::instance().btn_click(true, false)) return;
  auto& texts = lang_mgr::instance();
  // The player may answer the confirm popup much later, so the callback tests the ref and asks
  // did_click again before it hides the viewer.
  engine::ref<story_viewer> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      texts.get_text("STORY"), texts.get_text("SKIP_CONFIRM"),
      [self](const obj_list&) {
        if (self && !self->did_click()) self->hide(true);
      },
      nullptr, nullptr, nullptr, texts.get_text("CONFIRM"), true);
}

void story_viewer::onStartClick() {
  if (did_click() || !game_mgr::instance().btn_click(true, false)) return;
  hide(true);
}

// Works as a toggle: while the confirm popup is open the event closes it and the story goes on,
// otherwise it acts like a click on skip.
void story_viewer::onSkipConfirm() {
  if (!is_active_and_enabled()) return;
  auto& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) {
    popups.hide(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP, true, false);
    return;
  }
  onSkipClick();
}

bool story_viewer::hide(bool in_use_tween, bool in_use_esc) {
  // Skip and start both end here, so this one call tells the scene that the story is over. It is
  // raised before the popup starts to hide; scene_story's did_action_ keeps a second hide from
  // changing scene twice.
  story_mgr::instance().dispatch_end();
  return popup::hide(in_use_tween, in_use_esc);
}

void story_viewer::dispose() {
  popup::dispose();
  if (story_obj_) rt().destroy(story_obj_.get());
  story_obj_.reset();
  game_mgr::instance().gc_collect(true);
}

}  // namespace ns_story

namespace ns_scene_story {

using ns_story::story_mgr;

void scene_story::awake() { start_routine(init(engine::ref<scene_story>(this))); }

bool scene_story::add_event() {
  if (!scene_abstract::add_event()) return false;
  story_mgr::instance().event_end.add(this, &scene_story::onStoryEnd);
  return true;
}

bool scene_story::remove_event() {
  if (!scene_abstract::remove_event()) return false;
  story_mgr::instance().event_end.remove(this, &scene_story::onStoryEnd);
  return true;
}

engine::routine scene_story::init(engine::ref<scene_story> self) {
  co_await engine::next_frame();
  // The scene can be destroyed during the awaited frame, which is why the routine is static and
  // works through a ref.
  if (!self) co_return;
  self->did_action_ = false;
  self->story_index_ = story_mgr::instance().reserved_story_index();
  // The reservation is used up here, after story_index_ has its copy, so a later visit to this
  // scene does not replay the story.
  story_mgr::instance().reset_reserved_story_index();
  ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::NORMAL);
  self->check_exception();
  if (self->show_story()) {
    loading_helper::instance().hide_loading_tween(-1, 3.0f);
    co_return;
  }
  // No viewer could be shown: the scene moves on without marking the story.
  self->did_action_ = true;
  self->next_scene();
}

bool scene_story::show_story() { return story_mgr::instance().show_viewer(ns_story::story_enum::type::GIANT, story_index_); }

void scene_story::onStoryEnd() {
  if (did_action_ || !is_active_and_enabled()) return;
  // Set before the record and the scene change, so that a repeated end event is ignored. If
  // story_index_ is NONE, push_data refuses it and the scene still moves on.
  did_action_ = true;
  ns_story::story_info_mgr::instance().push_data(story_index_, true);
  next_scene();
}

bool scene_story::next_scene() {
  auto* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  auto type = story_mgr::instance().get_next_scene_type(story_index_);
  if (type == ns_scene::scene_enum::type::NONE) type = ns_scene::scene_enum::type::GAME;
  if (scenes->change_scene(type, true, true, true, false)) return true;
  // Without that scene (the GAME scene is not built) the player goes back
  // to the login scene rather than stay here.
  return scenes->change_scene(ns_scene::scene_enum::type::LOGIN, true, true, true, false);
}

namespace {

void build_story(engine::runtime& rt) {
  engine::game_object& ui = ns_scene_startup::make_screen(rt, ns_scene_startup::shape_of(rt));
  // The popup layers are added after the screen's own parts, as make_screen expects of its
  // callers.
  ns_ui::screen::make_popup_layers(ui);
  rt.create_object("story")->add_component<scene_story>();
}

}  // namespace

void register_story_scenes(engine::runtime& rt) {
  using I = ns_scene::scene_enum::index;
  // Both layouts share one builder, since build_story takes the shape from the window and not from
  // the layout's name.
  ns_scene::register_scene_layouts(rt, ns_scene::scene_enum::type::STORY, {I::STORY_M, "story_m", build_story},
                                   {I::STORY_P, "story_p", build_story});
  ns_story::register_story_templates(rt);
}

}  // namespace ns_scene_story
