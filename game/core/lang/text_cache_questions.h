// What the core asks of the modules above it when the texts of the current
// language are read afresh (a language change): their own caches of texts
// (the mail texts) are emptied. The social module answers in its install;
// unanswered, there is no cache to empty.
#pragma once

namespace ns_lang {

class text_cache_questions {
 public:
  virtual ~text_cache_questions() = default;
  virtual void reset_text_caches() {}
};

}  // namespace ns_lang
