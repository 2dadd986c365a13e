/*
 * Registers the toolkit's templates and makes the objects that must outlive scene changes. Each
 * block of install_toolkit_objects first looks for its component, by instance or by a search of
 * the runtime, and builds it only when missing, which is what makes repeated calls harmless. The
 * loading controller is the one object built from a template, so that template has to be
 * registered before the objects are installed.
 */
#include "game/ui/setup/toolkit_install.h"

#include "engine/core/runtime.h"
#include "engine/render/input.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/ui/bg/bg.h"
#include "game/ui/font/font_mgr.h"
#include "game/ui/loading/loading.h"
#include "game/ui/safe_area/safe_area.h"
#include "game/ui/screen/resolution.h"
#include "game/ui/screen/screen_watch.h"
#include "game/ui/sleep_mode/sleep_mode.h"
#include "game/ui/sound/sound_bgm_mgr.h"
#include "game/ui/sound/sound_effect_mgr.h"
#include "game/ui/sound/sound_loader.h"

namespace ns_ui {

namespace {

// Makes a new object on every call and marks it to survive scene loads; the check for an existing
// one is the caller's.
engine::game_object* persistent(engine::runtime& rt, const char* in_name) {
  engine::game_object* obj = rt.create_object(in_name);
  rt.dont_destroy_on_load(obj);
  return obj;
}

}  // namespace

void register_toolkit_content(engine::runtime& in_rt) {
  ns_loading::register_loading_templates(in_rt);
  ns_bg::register_bg_templates(in_rt);
  ns_sleep_mode::register_sleep_mode_template(in_rt);
}

void install_toolkit_objects(engine::runtime& in_rt) {
  // The default fonts are set only on a manager made here; one that already exists keeps the fonts
  // it has.
  if (!lib_font::font_auto_mgr::instance()) {
    auto* m = persistent(in_rt, "font_auto_mgr")->add_component<lib_font::font_auto_mgr>();
    lib_font::set_default_fonts(*m);
  }
  if (!lib_font::font_tmp_auto_mgr::instance()) {
    auto* m = persistent(in_rt, "font_tmp_auto_mgr")->add_component<lib_font::font_tmp_auto_mgr>();
    lib_font::set_default_fonts(*m);
  }
  // The game's loader (music, backgrounds, popups), kept from the first
  // scene on: the title asks for its music before any battle scene is built.
  if (!ns_loader::resource_loader::instance())
    persistent(in_rt, "resource_loader")->add_component<ns_loader::resource_loader>();
  if (!ns_sound::sound_bgm_mgr::instance()) persistent(in_rt, "sound_bgm_mgr")->add_component<ns_sound::sound_bgm_mgr>();
  if (!ns_sound::sound_effect_mgr::instance())
    persistent(in_rt, "sound_effect_mgr")->add_component<ns_sound::sound_effect_mgr>();
  if (!ns_sound::sound_loader::instance()) {
    auto* l = persistent(in_rt, "sound_loader")->add_component<ns_sound::sound_loader>();
    l->fill_from_index();
  }
  // With no template under this path the controller is skipped without an error, and a later call
  // can still make it once the template is there.
  if (!loading_controller::instance() && in_rt.templates().has(ns_loading::CONTROLLER_PATH)) {
    engine::game_object* c = in_rt.instantiate(ns_loading::CONTROLLER_PATH);
    if (c) in_rt.dont_destroy_on_load(c);
  }
  if (!in_rt.find_component<ns_sleep_mode::sleep_mode_checker>())
    persistent(in_rt, "sleep_mode_checker")->add_component<ns_sleep_mode::sleep_mode_checker>();
  // The reference the layouts are fitted against, in the shape of the
  // screen the game starts on, and the watch that fits them again when the
  // window changes.
  if (!lib_resolution_checker::resolution_setting::instance()) {
    engine::game_object* o = persistent(in_rt, "resolution_setting");
    // The object is inactive while the component is added and given its shape, so by the time it
    // is activated the shape is already set. Adding the component to an active object would let it
    // start up before follow_shape ran.
    o->set_active(false);
    auto* rs = o->add_component<lib_resolution_checker::resolution_setting>();
    int w = 0, h = 0;
    // When the screen size can't be read, the component keeps the shape it was constructed with;
    // screen_watch fits it once a size is known.
    if (lib_resolution_checker::resolution_setting::screen_size(w, h)) rs->follow_shape(w, h);
    o->set_active(true);
  }
  if (!in_rt.find_component<lib_resolution_checker::screen_watch>())
    persistent(in_rt, "screen_watch")->add_component<lib_resolution_checker::screen_watch>();
  if (!in_rt.find_component<lib_safe_area::orientation_checker>()) {
    auto* w = persistent(in_rt, "orientation_checker")->add_component<lib_safe_area::orientation_checker>();
    w->default_orientation = engine::screen_orientation::portrait;
  }
}

}  // namespace ns_ui
