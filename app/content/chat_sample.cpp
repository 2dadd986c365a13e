// The chat sample screen: the HUD's chat line alone over the popup layers,
// so the chat popup and its popups can be opened and played where no game
// screen is needed.
#include "app/content/screen_samples.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/net_save/session/session.h"
#include "game/social/chat/chat_screens.h"
#include "game/social/chat/chat_text.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"

namespace ns_chat {

namespace {

void build(engine::runtime& rt) {
  namespace sample = ns_ui::screen;
  // The screen is entered without the login: a new player gets a local id
  // as the login gives one, and a name to post under.
  auto& info = game_info_mgr::instance();
  if (info.is_new_user() || info.uid().empty()) info.set_uid(ns_network::session::make_uid(false));
  if (info.nickname().empty()) info.set_nickname(lang_mgr::instance().get_text(chat_text::CHAT_SAMPLE_NAME));
  const sample::screen_root sr = sample::make_screen_root(rt, "chat_sample");
  engine::game_object& root = *sr.root;
  sample::make_title(root, chat_text::CHAT_TITLE, 60.0f, 40.0f);
  if (engine::game_object* line = ns_skin::place_template(root, PATH_CHAT_BRIEF, {0.5f, 0.0f}, {0.0f, 120.0f}))
    line->set_name("chat_brief");
  sample::make_popup_layers(root);
}

}  // namespace

void register_chat_sample_scene(engine::runtime& rt) { rt.register_scene("chat_sample", build); }

}  // namespace ns_chat
