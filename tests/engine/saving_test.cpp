#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine_fixture.h"

namespace {

// A file as the game's saves are: each save is a change for the files' Saving, written at once
// or at the end of the hold. Each write notes whether it was durable.
class FakeSaves final : public engine::SavedFile {
 public:
  explicit FakeSaves(engine::Files& files) : files_(files) {}
  ~FakeSaves() { files_.saving().forget(*this); }
  FakeSaves(const FakeSaves&) = delete;
  FakeSaves& operator=(const FakeSaves&) = delete;

  void save() {
    ++count_;
    files_.saving().changed(*this);
  }
  const std::string& fileName() const override { return name_; }
  bool textToSave(std::string& text) override {
    text = std::to_string(count_);
    return true;
  }
  void saved(const std::string&) override { durableWrites.push_back(files_.durable()); }
  std::vector<bool> durableWrites;

 private:
  engine::Files& files_;
  std::string name_ = "/fake";
  int count_ = 0;
};

// Saves from the callbacks it is given.
class Saver : public engine::Behaviour {
 public:
  explicit Saver(FakeSaves& saves) : saves_(saves) {}
  void awake() override { saveTwice(); }
  void update(float) override {
    if (savesInUpdate) saveTwice();
  }
  void onPause(bool paused) override {
    if (paused) saveTwice();
  }
  void onFocus(bool focused) override {
    if (!focused) saveTwice();
  }
  void onQuit() override { saveTwice(); }
  bool savesInUpdate = false;

 private:
  void saveTwice() {
    saves_.save();
    saves_.save();
  }
  FakeSaves& saves_;
};

using Writes = std::vector<bool>;

TEST_F(EngineTest, SavesMadeDuringAFrameAreWrittenOnceAtItsEnd) {
  FakeSaves saves(h.files);
  Saver& saver = make("saver").add<Saver>(saves);
  e.frame(0.1f);
  EXPECT_EQ(saves.durableWrites, Writes{false}) << "the awake's saves";
  saver.savesInUpdate = true;
  e.frame(0.1f);
  e.frame(0.1f);
  EXPECT_EQ(saves.durableWrites, (Writes{false, false, false})) << "one write per frame";
  saves.save();
  EXPECT_EQ(saves.durableWrites.size(), 4u) << "outside a frame a save is written at once";
}

TEST_F(EngineTest, ASceneLoadWritesTheSavesOfItsSetUpOnce) {
  FakeSaves saves(h.files);
  e.registerScene("Saving", [&](engine::Object& root) {
    root.addChild("a").add<Saver>(saves);
    root.addChild("b").add<Saver>(saves);
  });
  e.loadScene("Saving");
  EXPECT_EQ(saves.durableWrites, Writes{false});
}

// The saves of leaving reach the disk flushed, inside the event's durable scope; the saves of
// the same frame's updates after it are plain writes again.
TEST_F(EngineTest, TheSavesOfALeavingEventAreWrittenDurablyBeforeTheFrameGoesOn) {
  const std::vector<std::pair<const char*, std::function<void()>>> leaving = {
      {"pause", [&] { e.setPaused(true); }},
      {"focus lost", [&] { e.setFocus(false); }},
      {"quit", [&] { e.quit(); }},
  };
  for (const auto& [name, leave] : leaving) {
    SCOPED_TRACE(name);
    FakeSaves saves(h.files);
    engine::Object& object = make(name);
    object.add<Saver>(saves).savesInUpdate = true;
    e.frame(0.1f);
    saves.durableWrites.clear();
    leave();
    e.frame(0.1f);
    EXPECT_EQ(saves.durableWrites, (Writes{true, false}));
    EXPECT_FALSE(h.files.durable());
    object.destroy();
    e.frame(0.1f);
  }
}

}  // namespace
