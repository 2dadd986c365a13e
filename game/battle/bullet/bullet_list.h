// The projectiles of a battle scene: the list takes the manager's requests,
// hits at once for a direct hit, or launches a projectile object taken
// from its pool (same projectile kind) or made from the object template
// "prefab/bullet/{file name}". A projectile that arrives is hidden, reset
// and pooled; its slot in the list is emptied and the list never shrinks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/bullet/bullet_obj.h"

namespace ns_bullet {

class bullet_factory : public ns_factory::factory_abstract<bullet_abstract*> {
 public:
  static constexpr const char* PATH = "prefab/bullet/";
  explicit bullet_factory(complete_callback in_callback) : factory_abstract(std::move(in_callback)) {}
  const char* TAG() const override { return "ns_bullet.bullet_factory"; }

  // False for no request or an empty file name.
  bool make(request_ptr in_request, const std::string& in_filename);
  int obj_index() const { return obj_index_; }

 protected:
  void onLoadComplete(const std::string& in_path, ns_loader::resource_loader::template_ptr in_item,
                      const obj_list& in_obj_list) override;

 private:
  int obj_index_ = 0;
};

class bullet_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_list";

  void awake() override;
  void init();
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onMake(request_ptr in_request);
  void onReset();
  bool make_item(request_ptr in_request);
  bool reuse_item(bullet_abstract* in_item, request_ptr in_request);
  bool reset();
  bool item_add(bullet_abstract* in_item);
  bool remove_item_using_obj(const bullet_abstract* in_item);
  bool remove_item_using_index(int in_slot);
  bool pool_push(bullet_abstract* in_item);
  bullet_abstract* pool_pop(int in_bullet_index);
  bool set_attack_effect_bullet_none(const bullet_obj_data* in_request) const;
  void dispose_items(bool in_is_null);

  // Launched projectiles by slot; a finished one leaves its slot empty.
  const std::vector<engine::ref<bullet_abstract>>& items() const { return items_; }
  int pool_count() const { return pool_ ? pool_->count() : 0; }
  int live_count() const;

 private:
  void onMakeComplete(bullet_abstract* in_item);
  void onComplete(bullet_abstract* in_item);
  void onItemDestroyed(bullet_abstract* in_item);

  std::vector<engine::ref<bullet_abstract>> items_;
  std::unique_ptr<ns_pool::pool_abstract> pool_;
  std::unique_ptr<bullet_factory> factory_;
  std::unique_ptr<util_attack_effect> util_effect_;
};

}  // namespace ns_bullet
