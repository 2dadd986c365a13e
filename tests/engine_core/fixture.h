#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

// A runtime on a manual clock; each step advances it by `dt`.
struct rt_fixture : ::testing::Test {
  std::vector<std::string> log;  // outlives the runtime, which logs on teardown
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;

  void SetUp() override {
    auto c = std::make_unique<engine::manual_clock>();
    clock = c.get();
    rt = std::make_unique<engine::runtime>(std::move(c));
  }
  void TearDown() override { rt.reset(); }

  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) {
      clock->advance(dt);
      rt->step();
    }
  }
};

// Records every lifecycle call into a shared log as "name:event".
struct recorder : engine::component {
  std::vector<std::string>* log;
  std::string id;
  std::function<void(recorder&)> on_update_fn;

  recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void note(const char* what) { log->push_back(id + ":" + what); }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override {
    note("update");
    if (on_update_fn) on_update_fn(*this);
  }
  void late_update() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
};
