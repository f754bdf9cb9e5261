/*
 * Gives engine tests a headless engine and a behaviour that logs its callbacks as "tag.event"
 * strings, so a test can compare the order of calls with an expected list.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/headless.h"
#include "engine/object.h"

// A headless engine over a fresh data directory, with a shared call record.
class EngineTest : public ::testing::Test {
 protected:
  // The engine lives on this folder, so it is declared first and destroyed last.
  engine::TempDir dir;
  engine::Headless h{dir.path()};
  engine::Engine& e = h.engine;
  std::vector<std::string> calls;

  engine::Object& make(const std::string& name) { return e.sceneRoot().addChild(name); }
};

// Records its callbacks into a list.
class Recorder : public engine::Behaviour {
 public:
  Recorder(std::vector<std::string>& calls, std::string tag)
      : calls_(calls), tag_(std::move(tag)) {}
  void awake() override { calls_.push_back(tag_ + ".awake"); }
  void start() override { calls_.push_back(tag_ + ".start"); }
  void update(float) override {
    // Logged before the hook runs, so the update shows even if the hook deactivates or destroys
    // the object.
    calls_.push_back(tag_ + ".update");
    if (onUpdate) onUpdate();
  }
  void onFocus(bool f) override { calls_.push_back(tag_ + (f ? ".focus" : ".blur")); }
  void onPause(bool p) override { calls_.push_back(tag_ + (p ? ".pause" : ".resume")); }
  void onQuit() override { calls_.push_back(tag_ + ".quit"); }
  std::function<void()> onUpdate;

 private:
  // Held by reference: the list must outlive the recorder.
  std::vector<std::string>& calls_;
  std::string tag_;
};
