// Records and item views of the list view controllers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/log_mgr.h"

namespace ListView {

// One record; `str_template` names the template whose pool serves it.
class ListViewItemData {
 public:
  virtual ~ListViewItemData() = default;
  std::string str_template;
};

// The base of the chat, mail and ranking records.
class ListViewItemInspectorData : public ListViewItemData {};

template <class ChildType>
class ListViewItemNestedData : public ListViewItemData {
 public:
  bool expanded = false;
  std::vector<ChildType> children;
};

class ListViewItemBase : public engine::component {
 public:
  virtual void dispose() {}
  void on_destroy() override { dispose(); }
};

// A view bound to one record.
template <class DataType>
class ListViewItem : public ListViewItemBase {
 public:
  using data_ptr = std::shared_ptr<DataType>;

  virtual bool init() {
    if (did_init_) return false;
    did_init_ = true;
    return true;
  }
  // Views fill their widgets from `data`.
  virtual bool refresh() { return false; }
  virtual bool SetupAfterPositioning() { return false; }

  bool Setup(data_ptr in_data) {
    init();
    if (!in_data) return false;
    data_ = std::move(in_data);
    return refresh();
  }
  void reset_data() { data_.reset(); }
  const data_ptr& data() const { return data_; }

 private:
  data_ptr data_;
  bool did_init_ = false;
};

// The pool of one template: last in, first out.
class ListViewItemTemplate {
 public:
  // `in_path` is the registered template views are built from.
  ListViewItemTemplate(engine::game_object* in_prefab, std::string in_path)
      : prefab_(in_prefab), path_(std::move(in_path)) {
    if (!in_prefab) log_mgr::instance().log_error("ListView.ListViewItemTemplate", "Template prefab cannot be null");
  }
  engine::game_object* prefab() const { return prefab_; }
  const std::string& path() const { return path_; }
  bool push(ListViewItemBase* in_item) {
    if (!in_item) return false;
    pool_.emplace_back(in_item);
    return true;
  }
  // A view destroyed by its scene is skipped.
  ListViewItemBase* pop() {
    while (!pool_.empty()) {
      engine::ref<ListViewItemBase> v = pool_.back();
      pool_.pop_back();
      if (v) return v.get();
    }
    return nullptr;
  }
  std::size_t pool_size() const { return pool_.size(); }

 private:
  engine::game_object* prefab_ = nullptr;
  std::string path_;
  std::vector<engine::ref<ListViewItemBase>> pool_;
};

}  // namespace ListView
