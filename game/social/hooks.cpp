#include "game/social/hooks.h"

#include <memory>

#include "game/core/lang/text_cache_questions.h"
#include "game/core/seam/seam.h"
#include "game/social/mail/message_box_text_info_mgr.h"

namespace ns_social {

namespace {

// The mail texts are read again in the new language.
class text_cache_answers final : public ns_lang::text_cache_questions {
 public:
  void reset_text_caches() override { ns_message_box::message_box_text_info_mgr::instance().reset(); }
};

}  // namespace

void install_hooks() { ns_seam::answer<ns_lang::text_cache_questions>(std::make_unique<text_cache_answers>()); }

}  // namespace ns_social
