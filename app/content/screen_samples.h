// Sample screens that put one game button over the popup layers, so that
// what it opens can be played where no game screen places that button yet.
#pragma once

namespace engine {
class runtime;
}

namespace ns_message_box {
// "mail_sample": the mail button.
void register_mail_sample_scene(engine::runtime& rt);
}  // namespace ns_message_box

namespace ns_chat {
// "chat_sample": the HUD's chat line.
void register_chat_sample_scene(engine::runtime& rt);
}  // namespace ns_chat

namespace ns_mission::manage {
// "progress_sample": the mission button with its badges, a button that
// counts ten defeated creatures the way battles do, and the trophy button.
void register_progress_sample_scene(engine::runtime& rt);
}  // namespace ns_mission::manage
