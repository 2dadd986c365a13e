// One-shot delays named by a string: a callback after N frames or N seconds.
// A second request under the same name either restarts the wait or is
// refused. This is the debounce of the game: a burst of requests under one
// name is served once, after the last. Frame and seconds delays are two
// separate name spaces. Nothing is stepped while the game is paused.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/core/logic_enums.h"

namespace ns_delay_timer {

class delay_timer_data_abstract {
 public:
  virtual ~delay_timer_data_abstract() = default;
  const std::string& id() const { return id_; }
  const logic::enums::callback_with_obj& callback() const { return callback_; }
  const obj_list& get_obj_list() const { return obj_list_; }

 protected:
  delay_timer_data_abstract(std::string in_id, logic::enums::callback_with_obj in_callback, obj_list in_obj_list)
      : id_(std::move(in_id)), callback_(std::move(in_callback)), obj_list_(std::move(in_obj_list)) {}

 private:
  std::string id_;
  logic::enums::callback_with_obj callback_;
  obj_list obj_list_;
};

class delay_timer_data_frame : public delay_timer_data_abstract {
 public:
  delay_timer_data_frame(std::string in_id, int in_frame, logic::enums::callback_with_obj in_callback,
                         obj_list in_obj_list)
      : delay_timer_data_abstract(std::move(in_id), std::move(in_callback), std::move(in_obj_list)),
        frame_(in_frame) {}
  int frame() const { return frame_; }
  void set_frame(int v) { frame_ = v; }

 private:
  int frame_ = -1;
};

class delay_timer_data_sec : public delay_timer_data_abstract {
 public:
  delay_timer_data_sec(std::string in_id, float in_sec, bool in_use_origin, logic::enums::callback_with_obj in_callback,
                       obj_list in_obj_list)
      : delay_timer_data_abstract(std::move(in_id), std::move(in_callback), std::move(in_obj_list)),
        sec_(in_sec),
        use_origin_(in_use_origin) {}
  float sec() const { return sec_; }
  void set_sec(float v) { sec_ = v; }
  bool use_origin() const { return use_origin_; }

 private:
  float sec_ = 0.0f;
  bool use_origin_ = false;
};

class delay_timer : public engine::component {
 public:
  static constexpr const char* TAG = "ns_delay_timer.delay_timer";
  static delay_timer* instance() { return instance_.get(); }

  bool start_using_frame(std::string_view in_id, int in_frame, logic::enums::callback_with_obj in_callback,
                         obj_list in_obj_list, bool in_is_reset);
  bool start_using_sec(std::string_view in_id, float in_sec, bool in_use_origin_time,
                       logic::enums::callback_with_obj in_callback, obj_list in_obj_list, bool in_is_reset);
  // Cancel the first pending delay of the id in that list, without calling it.
  bool remove_item_using_frame(std::string_view in_id);
  bool remove_item_using_sec(std::string_view in_id);
  // Empties both lists without calling anything.
  bool reset();

  bool is_pending_frame(std::string_view in_id) const;
  bool is_pending_sec(std::string_view in_id) const;

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  using frame_ptr = std::shared_ptr<delay_timer_data_frame>;
  using sec_ptr = std::shared_ptr<delay_timer_data_sec>;

  template <class P>
  static bool remove_first(std::vector<P>& in_list, std::string_view in_id);
  template <class P>
  static void finish(std::vector<P>* in_list, std::vector<P>& in_collected);

  static inline engine::ref<delay_timer> instance_;
  std::unique_ptr<std::vector<frame_ptr>> items_frame_;
  std::unique_ptr<std::vector<sec_ptr>> items_sec_;
};

class delay_timer_helper {
 public:
  static constexpr const char* TAG = "ns_delay_timer.delay_timer_helper";
  static delay_timer_helper& instance();

  // A 1-frame delay that restarts on the same id.
  bool start_using_frame(std::string_view in_id, logic::enums::callback_with_obj in_callback,
                         obj_list in_obj_list = nullptr);
  bool start_using_frame(std::string_view in_id, int in_frame, logic::enums::callback_with_obj in_callback,
                         obj_list in_obj_list, bool in_is_reset);
  // A delay on unscaled time that restarts on the same id.
  bool start_using_sec(std::string_view in_id, float in_sec, logic::enums::callback_with_obj in_callback,
                       obj_list in_obj_list = nullptr);
  bool start_using_sec(std::string_view in_id, float in_sec, bool in_use_origin_time,
                       logic::enums::callback_with_obj in_callback, obj_list in_obj_list, bool in_is_reset);
  // Calls now when direct; otherwise a 1-frame delay that restarts on the id.
  bool dispatch_refresh(std::string_view in_id, logic::enums::callback_with_obj in_callback,
                        obj_list in_obj_list = nullptr, bool in_is_direct = false);
  // The same with a wait of in_sec on unscaled time.
  bool dispatch_refresh(std::string_view in_id, logic::enums::callback_with_obj in_callback, obj_list in_obj_list,
                        float in_sec, bool in_is_direct = false);
  bool remove_item_using_sec(std::string_view in_id);
  // A float between 1 and 10.
  float delay_random() const;

 private:
  delay_timer_helper() = default;
};

}  // namespace ns_delay_timer
