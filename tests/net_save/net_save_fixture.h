// A headless game for the saved-data and network tests: a runtime on a
// manual clock, the core's persistent objects, saved data installed (writes
// in the frame unless a test turns the writer thread on), a private data
// folder and no server address unless a test sets one.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/storage.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/net_save/install.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/network/server_setting.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_auto_mgr.h"
#include "game/net_save/save_data/save_data_connect_mgr.h"
#include "game/net_save/save_data/save_data_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/net_save/save_data/save_file.h"
#include "game/net_save/session/session.h"
#include "game/net_save/setting/setting_info_mgr.h"
#include "game/net_save/user/user_info_mgr.h"

// Collects the error lines of the engine log while alive.
struct error_lines {
  std::vector<std::string> lines;
  error_lines() {
    engine::log::set_sink([this](engine::log::level lv, std::string_view, std::string_view text) {
      if (lv == engine::log::level::error) lines.emplace_back(text);
    });
  }
  ~error_lines() { engine::log::reset_sink(); }
  bool has(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

class net_save_fixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 32.0;
  using type = ns_save_data::save_data_enum::type;

  void SetUp() override {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("cm_net_save_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    engine::storage::set_data_dir(data_dir_);
    ns_network::server_setting::set_override("");
    ::unsetenv(ns_network::server_setting::ENV_NAME);

    auto clock = std::make_unique<engine::manual_clock>();
    clock_ = clock.get();
    rt_ = std::make_unique<engine::runtime>(std::move(clock));
    rt_->set_target_frame_rate(32);
    rt_->set_maximum_delta_time(1.0f);

    // Process-wide managers back to their start values.
    auto& info = game_info_mgr::instance();
    info.init();
    info.set_is_error(false);
    ns_save_data::save_data_info_mgr::instance().init();
    ns_user::user_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_save_data::save_data_auto_mgr::instance().reset_state();
    ns_network::session::instance().reset();
    ns_network::session::instance().set_network_reachable(true);

    ns_startup::boot(*rt_);
    rt_->set_target_frame_rate(32);
    ns_net_save::install(*rt_, {.threaded_writes = false});
  }

  void TearDown() override {
    if (auto* m = mgr()) m->flush();
    ns_save_data::save_writer::instance().set_threaded(false);
    ns_save_data::save_writer::instance().set_before_commit({});
    rt_.reset();
    engine::storage::set_data_dir({});
    std::filesystem::remove_all(data_dir_);
  }

  ns_save_data::save_data_mgr* mgr() { return ns_save_data::save_data_mgr::instance(); }
  std::size_t writes() const { return ns_save_data::save_writer::instance().write_count(); }

  void step(double dt = FRAME) {
    clock_->advance(dt);
    rt_->step();
  }
  void steps(int n, double dt = FRAME) {
    for (int i = 0; i < n; ++i) step(dt);
  }
  // Steps frames (with a short real pause each) until the condition holds or
  // `real_seconds` of real time have passed; whether it held.
  bool steps_until(const std::function<bool()>& cond, double real_seconds = 30.0, double dt = FRAME) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(real_seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (cond()) return true;
      step(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
  }

  std::filesystem::path file(const std::string& name) const { return data_dir_ / name; }
  std::string read_file(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write_file(const std::string& name, const std::string& data) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << data;
  }

  std::unique_ptr<engine::runtime> rt_;
  engine::manual_clock* clock_ = nullptr;
  std::filesystem::path data_dir_;
};
