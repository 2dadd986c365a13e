// What the social features register with a runtime at start-up.
#pragma once

namespace engine {
class runtime;
}

namespace ns_social {

// Registers the popups' templates (the ranking, the mail, the chat, the
// notices and the review request).
void install(engine::runtime& rt);

}  // namespace ns_social
