// The mail sample screen: the mail button alone over the popup layers, so
// the mail box can be opened and played where no game screen places it.
#include "app/content/screen_samples.h"

#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "game/social/mail/mail_screens.h"
#include "game/social/mail/mail_text.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"

namespace ns_message_box {

namespace {

void build(engine::runtime& rt) {
  namespace sample = ns_ui::screen;
  const sample::screen_root sr = sample::make_screen_root(rt, "mail_sample");
  engine::game_object& root = *sr.root;
  sample::make_title(root, mail_text::MAIL, 60.0f, 40.0f);
  auto* b = ns_ui::skin::make_button(root, "btn_mail", {engine::ui::anchor_preset::middle_center, {0, 0}, {300, 90}, true},
                                     "btn_blue", sample::lang_text(mail_text::MAIL_BTN));
  auto* mail = b->owner().add_component<btn_mail>();
  ns_ui::parts::bind(b, mail, &btn_mail::onClick);
  sample::make_popup_layers(root);
}

}  // namespace

void register_mail_sample_scene(engine::runtime& rt) { rt.register_scene("mail_sample", build); }

}  // namespace ns_message_box
