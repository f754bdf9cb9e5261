#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/record_codec.h"
#include "core/save_store.h"
#include "engine/files.h"
#include "engine/headless.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/utf8_path.h"

// Defines bound to files and preferences in a fresh data directory.
class SavesTest : public ::testing::Test {
 protected:
  engine::TempDir dir;
  engine::Log log;
  engine::Files files{dir.path(), log};
  std::optional<engine::Prefs> prefs{std::in_place, files, log};

  void SetUp() override {
    log.setEcho(false);
    Defines::ResetToFirstUse();
    Bind(files);
  }
  void TearDown() override {
    Defines::UseStorage(nullptr, nullptr, nullptr);
    Defines::ResetToFirstUse();
  }

  void Bind(engine::Files& f) { Defines::UseStorage(&f, &*prefs, &log); }

  // What every start of the map does.
  static void StartMap() {
    Defines::LoadGameData();
    Defines::SaveGameData();
    Defines::LoadData();
    Defines::SaveData();
  }

  // A new run of the program over the same data directory.
  void Restart() {
    Defines::ResetToFirstUse();
    prefs.emplace(files, log);
    Bind(files);
  }

  std::filesystem::path PathOf(const std::string& name) const { return files.pathOf(name); }
  // A file's path as the log lines name it.
  std::string Shown(const std::string& name) const { return engine::Utf8Of(PathOf(name)); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

  std::string ReadText(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(PathOf(name), std::ios::binary) << text;
  }

 public:
  template <typename Record>
  static Record Decoded(const std::string& text) {
    Record r{};
    EXPECT_EQ(core::decodeRecord(text, r), "");
    return r;
  }

  // The text of a new record with one JSON member (or element) replaced.
  template <typename Record>
  static std::string TextWith(const std::string& pointer, const nlohmann::json& value) {
    std::string text;
    core::encodeRecord(Record{}, text);
    auto j = nlohmann::json::parse(text);
    j[nlohmann::json::json_pointer(pointer)] = value;
    return j.dump();
  }
};
