// Loading object templates and sound clips by resource path, at once or
// spread over frames, and the bases of the factories that turn a loaded
// template into a configured object and of the pools that keep finished
// objects for reuse.
//
// A frame-stepped load that fails reports the failure to the caller's
// failure callback (when given), so a factory clears its loading mark and a
// later request for the same template can try again.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/media/audio.h"
#include "engine/render/texture.h"
#include "game/core/obj_list.h"

namespace ns_loader {

// Keeps its first live copy as the instance and survives scene loads; a
// later copy destroys its own scene object.
class resource_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_loader.resource_loader";
  using template_ptr = std::shared_ptr<const engine::object_template>;
  using clip_ptr = std::shared_ptr<const engine::sound_clip>;
  using complete_callback = std::function<void(const std::string& in_path, template_ptr in_item, const obj_list& in_obj_list)>;
  using sound_complete_callback =
      std::function<void(const std::string& in_path, clip_ptr in_item, const obj_list& in_obj_list)>;
  // Called instead of the completion when a load fails.
  using failure_callback = std::function<void(const std::string& in_path, const std::string& in_reason)>;

  static resource_loader* instance();

  // A frame-stepped template load; false (nothing started) for a missing
  // callback or an empty path.
  bool load(const std::string& in_path, complete_callback in_callback, obj_list in_obj_list = nullptr,
            failure_callback in_on_failure = {});
  // Loads now and calls back before returning; true on success.
  bool load_direct(const std::string& in_path, const complete_callback& in_callback, const obj_list& in_obj_list = nullptr,
                   const failure_callback& in_on_failure = {});
  bool load_sound(const std::string& in_path, sound_complete_callback in_callback, obj_list in_obj_list = nullptr,
                  failure_callback in_on_failure = {});

  // A failed load: hides the loading indicator (ns_loader::loading_indicator,
  // answered by the interface).
  void log_error(const std::string& in_path, const std::string& in_reason);

  void awake() override;
  void on_destroy() override;

 private:
  static engine::routine load_routine(resource_loader* self, std::string path, complete_callback cb, obj_list list,
                                      failure_callback fail);
};

// Holds the four shaders skeletal models need (set up with the scene).
class shader_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_loader.shader_loder";
  static shader_loader* instance();
  // Shaders are named effect presets of the engine's sprite drawing.
  std::string shader_skeleton_normal = "skeleton_normal";
  std::string shader_skeleton_tint = "skeleton_tint";
  std::string shader_skeleton_graphic_normal = "skeleton_graphic_normal";
  std::string shader_skeleton_graphic_tint_black = "skeleton_graphic_tint_black";

  void awake() override;
  void on_destroy() override;
};

}  // namespace ns_loader

namespace ns_asset_group {

struct asset_group_enum {
  static constexpr const char* LABEL_BASIC = "basic";
  static constexpr const char* LABEL_LANG_ENG = "lang_eng";
  static constexpr const char* LABEL_LANG_KR = "lang_kr";
  static constexpr const char* LABEL_LANG_ZH_CN = "lang_cn";
  static constexpr const char* LABEL_LANG_ZH_TW = "lang_tw";
  static constexpr const char* LABEL_LANG_JP = "lang_jp";
  static constexpr const char* LABEL_LANG_GER = "lang_ger";
  static constexpr const char* LABEL_LANG_FR = "lang_fr";
  static constexpr const char* LABEL_LANG_POR = "lang_por";
  static constexpr const char* LABEL_LANG_SPN = "lang_spn";
  static constexpr const char* LABEL_LANG_THAILAND = "lang_tai";
  static constexpr const char* LABEL_LANG_VIETNAM = "lang_vet";
};

}  // namespace ns_asset_group

namespace ns_factory {

// Logs a factory's set-up failure under "factory_abstract".
void log_factory_error(const char* in_what);

// Makes objects of type `item` from templates and hands each to its owner.
template <class item>
class factory_abstract {
 public:
  using complete_callback = std::function<void(item in_item)>;

  virtual ~factory_abstract() { *life_ = false; }
  virtual void dispose() { complete_callback_ = nullptr; }
  virtual const char* TAG() const = 0;

  bool is_loading(const std::string& in_path) const {
    return loading_path_items_ &&
           std::find(loading_path_items_->begin(), loading_path_items_->end(), in_path) != loading_path_items_->end();
  }

 protected:
  explicit factory_abstract(complete_callback in_complete_callback) {
    if (!in_complete_callback) {
      log_factory_error("complete callback is null");
      return;
    }
    complete_callback_ = std::move(in_complete_callback);
    loading_path_items_ = std::make_unique<std::vector<std::string>>();
  }

  // Every factory overrides it: call the base first (clears the mark), then
  // make the object from the template and the list and dispatch it.
  virtual void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr /*in_item*/,
                              const obj_list& /*in_obj_list*/) {
    remove_loading_path(in_path);
  }
  // A load that failed: the mark is cleared so a later request can retry.
  virtual void onLoadFailed(const std::string& in_path, const std::string& /*in_reason*/) { remove_loading_path(in_path); }

  bool make_internal(const std::string& in_path, const obj_list& in_obj_list, bool in_is_direct, bool in_is_check_loading) {
    if (in_is_check_loading && is_loading(in_path)) return false;
    ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
    if (!loader) return false;
    // A load may finish after the factory is gone: the calls check first.
    std::weak_ptr<bool> life = life_;
    auto done = [this, life](const std::string& p, ns_loader::resource_loader::template_ptr t, const obj_list& l) {
      if (auto alive = life.lock(); alive && *alive) onLoadComplete(p, std::move(t), l);
    };
    auto failed = [this, life](const std::string& p, const std::string& why) {
      if (auto alive = life.lock(); alive && *alive) onLoadFailed(p, why);
    };
    if (in_is_direct) return loader->load_direct(in_path, done, in_obj_list, failed);
    const bool marked = in_is_check_loading && add_loading_path(in_path);
    const bool started = loader->load(in_path, done, in_obj_list, failed);
    if (!started && marked) remove_loading_path(in_path);
    return started;
  }

  bool dispatch_complete(item in_item) {
    if (!in_item || !complete_callback_) return false;
    complete_callback_(std::move(in_item));
    return true;
  }

 private:
  bool add_loading_path(const std::string& in_path) {
    if (in_path.empty() || !loading_path_items_ || is_loading(in_path)) return false;
    loading_path_items_->push_back(in_path);
    return true;
  }
  void remove_loading_path(const std::string& in_path) {
    if (!loading_path_items_) return;
    auto it = std::find(loading_path_items_->begin(), loading_path_items_->end(), in_path);
    if (it != loading_path_items_->end()) loading_path_items_->erase(it);
  }

  complete_callback complete_callback_;
  std::unique_ptr<std::vector<std::string>> loading_path_items_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace ns_factory

namespace ns_pool {

// What a pooled object offers.
class pool_item {
 public:
  virtual ~pool_item() = default;
  // The object was made for this data index.
  virtual bool is_same_index(int in_index) const = 0;
  virtual engine::game_object* get_game_obj() = 0;
};

class pool_abstract {
 public:
  virtual ~pool_abstract() = default;
  // False for a missing object or one already pooled.
  bool push(pool_item* in_item);
  // The object pushed last for that index, removed from the pool.
  pool_item* pop(int in_index);
  pool_item* pop_at(int in_list_index);
  pool_item* get_item(int in_list_index) const;
  pool_item* pop_last() { return pop_at(count() - 1); }
  int count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  // Forgets the pooled objects without destroying them.
  virtual void dispose() { items_.reset(); }

 private:
  std::unique_ptr<std::vector<pool_item*>> items_;
};

}  // namespace ns_pool
