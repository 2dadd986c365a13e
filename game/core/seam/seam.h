// Calls that must reach a module above the caller.
//
// Includes point down only, so a module that needs an answer from a module
// above it (the saved data asking whether the current scene is a battle
// scene, the units asking for the maze's chapter) cannot call it. Instead
// the lower module declares the questions it asks as one interface in its own
// folder, named after what it asks: a class of virtual operations whose own
// bodies are the answers when nothing above answers (false, -1, nothing
// happens). The higher module answers them in its install_answers (in its
// seam_answers.cpp); start-up calls every module's install_answers in layer
// order and answers nothing itself.
//
//   // game/core/scene/scene_questions.h              (the modules that ask)
//   class scene_questions {
//    public:
//     virtual ~scene_questions() = default;
//     virtual index scene_index_current() const { return index::NONE; }
//   };
//   // game/core/scene/scene_questions.cpp
//   CM_DECLARE_SEAM(ns_scene::scene_questions)
//
//   // game/scenes/seam_answers.cpp                  (the module that answers)
//   class scene_answers final : public ns_scene::scene_questions {
//     index scene_index_current() const override { ... scene_mgr ... }
//   };
//   ns_seam::answer<ns_scene::scene_questions>(std::make_unique<scene_answers>());
//
//   // anywhere below the scenes                      (asking)
//   if (ns_seam::ask<ns_scene::scene_questions>().is_current_scene_login()) ...
//
// Every declared seam is listed on the registry, so start-up can log (and a
// test can fail on) each one that is left unanswered; the seams the game
// leaves unanswered on purpose are listed with their reason in
// game/startup/seams_left_open.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ns_seam {

// One declared seam, as the registry knows it.
struct seam_entry {
  std::string name;
  bool (*is_answered)() = nullptr;
  void (*clear)() = nullptr;
};

class registry {
 public:
  static constexpr const char* TAG = "ns_seam.registry";
  static registry& instance();

  // Called by CM_DECLARE_SEAM; a second declaration of the same name is ignored.
  bool add(seam_entry in_entry);
  const std::vector<seam_entry>& entries() const { return entries_; }
  bool is_declared(const std::string& in_name) const;
  // The names of the declared seams nobody answers, in declaration order.
  std::vector<std::string> unanswered() const;
  // Every seam back to unanswered (tests that boot again).
  void clear_all();

 private:
  registry() = default;
  std::vector<seam_entry> entries_;
};

template <class I>
class seam {
 public:
  // The installed answers, or the interface's own (the module above is absent).
  static I& get() {
    auto& s = slot();
    return s ? *s : fallback();
  }
  static void set(std::unique_ptr<I> in_answers) { slot() = std::move(in_answers); }
  // The installed answers, handed back; the seam is unanswered after.
  static std::unique_ptr<I> take() { return std::move(slot()); }
  static bool is_answered() { return slot() != nullptr; }
  static void clear() { slot().reset(); }

 private:
  static std::unique_ptr<I>& slot() {
    static std::unique_ptr<I> s;
    return s;
  }
  static I& fallback() {
    static I none;
    return none;
  }
};

// The one spelling to ask.
template <class I>
I& ask() {
  return seam<I>::get();
}

// The one spelling to answer: the higher module's install hands over its
// answers (a second call replaces the first).
template <class I>
void answer(std::unique_ptr<I> in_answers) {
  seam<I>::set(std::move(in_answers));
}

// Answers in place of the installed ones while it lives (a test that plays
// the module above); the installed answers, or none, are back after it.
template <class I>
class scoped_answer {
 public:
  explicit scoped_answer(std::unique_ptr<I> in_answers) : previous_(seam<I>::take()) {
    seam<I>::set(std::move(in_answers));
  }
  ~scoped_answer() { seam<I>::set(std::move(previous_)); }
  scoped_answer(const scoped_answer&) = delete;
  scoped_answer& operator=(const scoped_answer&) = delete;

 private:
  std::unique_ptr<I> previous_;
};

template <class I>
bool is_answered() {
  return seam<I>::is_answered();
}

template <class I>
bool declare(const char* in_name) {
  return registry::instance().add({in_name, &seam<I>::is_answered, &seam<I>::clear});
}

}  // namespace ns_seam

#define CM_SEAM_CONCAT_INNER(a, b) a##b
#define CM_SEAM_CONCAT(a, b) CM_SEAM_CONCAT_INNER(a, b)
// In a source file of the module that asks: puts the interface on the registry.
#define CM_DECLARE_SEAM(I) \
  [[maybe_unused]] static const bool CM_SEAM_CONCAT(cm_seam_declared_, __COUNTER__) = ::ns_seam::declare<I>(#I);
