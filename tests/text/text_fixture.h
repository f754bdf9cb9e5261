#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/headless.h"
#include "engine/object.h"
#include "engine/utf8_path.h"
#include "test_names.h"
#include "text/text_manager.h"

// A headless engine whose first scene holds the text service, started in a chosen system
// language. The shared text state is put back after each test.
class TextTest : public ::testing::Test {
 protected:
  static std::string shippedAssets() { return std::string(ZOO_SOURCE_DIR) + "/assets"; }

  ~TextTest() override {
    h.reset();
    TextManager::ResetForTests();
  }

  // Builds an engine with the given system language and asset folder and runs the frame in
  // which the service starts.
  engine::Engine& startService(const std::string& language,
                               const std::string& assetDir = shippedAssets()) {
    engine::AppInfo info;
    info.systemLanguage = language;
    info.assetDir = assetDir;
    h = std::make_unique<engine::Headless>(dataDir.path(), info);
    service = &h->engine.sceneRoot().addChild("Texts").add<TextManager>();
    h->engine.frame(0.016f);
    return h->engine;
  }

  // Writes content as the text resource of a scratch asset folder and returns that folder.
  std::string writeResource(const std::string& content) {
    const auto folder = assetDir.path() / "localized_texts";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "text.xml", std::ios::binary) << content;
    return engine::Utf8Of(assetDir.path());
  }

  std::string text(std::string_view id) const { return TextManager::instance->GetString(id); }
  int logLinesContaining(std::string_view fragment) const {
    int count = 0;
    for (const auto& line : h->log.lines()) count += line.find(fragment) != std::string::npos;
    return count;
  }

  engine::TempDir dataDir, assetDir;
  std::unique_ptr<engine::Headless> h;
  TextManager* service = nullptr;
};
