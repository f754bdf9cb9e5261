#include "app/script_runner.h"

#include <map>
#include <optional>
#include <ostream>

#include "app/state_dump.h"
#include "core/save_store.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/object.h"

namespace app {
namespace {

constexpr double kStep = 1.0 / 60;

// The data files as they were when the script began, to undo a failed script's saves: a file
// that was read is written back, one that was missing is removed again, and one that could not
// be read is left alone, since what it held is not known.
class SavedFiles {
 public:
  explicit SavedFiles(engine::Files& files) : files_(files) {
    for (const char* name :
         {core::kGameDataFile, core::kLevelDataFile, core::kStatisticsFile, core::kAchievementsFile,
          core::kSeasonFile, core::kSeasonStatisticsFile, "/prefs.json"}) {
      auto content = files.read(name);
      if (content || files.lastReadFailure() == engine::ReadFailure::Missing)
        before_[name] = std::move(content);
    }
  }
  void restore() {
    for (auto& [name, content] : before_) {
      if (content)
        files_.write(name, *content, engine::Files::AtLink::WriteThrough);
      else
        std::filesystem::remove(files_.pathOf(name));
    }
  }

 private:
  engine::Files& files_;
  // Per file that was read or missing: its content, or nothing when it was missing.
  std::map<std::string, std::optional<std::string>> before_;
};

class Runner {
 public:
  Runner(ScriptHost& host, ScriptError& error) : host_(host), e_(host.engine), error_(error) {}

  // Returns false on an error.
  bool run(const Command& c) {
    using Kind = Command::Kind;
    switch (c.kind) {
      case Kind::Frames:
        for (long long i = 0; i < c.count && !e_.quitting(); ++i) frame(c.seconds);
        return true;
      case Kind::Wait:
        for (double left = c.seconds; left > 1e-9 && !e_.quitting(); left -= kStep)
          frame(std::min(kStep, left));
        return true;
      case Kind::Click:
        return click(c);
      case Kind::Where:
        return where(c);
      case Kind::Tap:
        tap({static_cast<float>(c.x), static_cast<float>(c.y)});
        return true;
      case Kind::Back:
        e_.input().pressBack();
        frame(kStep);
        return true;
      case Kind::Key:
        if (c.flag)
          e_.input().pressBack();
        else
          e_.input().pressKey(c.key);
        frame(kStep);
        return true;
      case Kind::Focus:
        e_.setFocus(c.flag);
        frame(kStep);
        return true;
      case Kind::Pause:
        e_.setPaused(c.flag);
        frame(kStep);
        return true;
      case Kind::Clock:
        host_.moveClock(c.seconds);
        return true;
      case Kind::Scene:
        if (!e_.hasScene(c.text)) return fail(c, "unknown scene '" + c.text + "'");
        e_.loadScene(c.text);
        frame(kStep);
        return true;
      case Kind::Dump:
        host_.out << DumpState(e_) << std::endl;
        return true;
      case Kind::Screenshot:
        if (!host_.screenshot) return fail(c, "screenshots need the window (drop --headless)");
        if (!host_.screenshot(c.text)) return fail(c, "could not save " + c.text);
        return true;
      case Kind::Quit:
        e_.quit();
        frame(kStep);
        return true;
      case Kind::Play:
        if (!host_.play) return fail(c, "play needs the window (drop --headless)");
        host_.play();
        return true;
    }
    return true;
  }

 private:
  void frame(double dt) {
    e_.frame(static_cast<float>(dt));
    // Called after the engine's frame with the same length, so a manual clock moves once the frame
    // is done.
    if (host_.afterFrame) host_.afterFrame(dt);
  }

  // Press and release both reach the input before a single frame runs.
  void tap(engine::Vec2 at) {
    e_.input().pointerDown(at);
    e_.input().pointerUp(at);
    frame(kStep);
  }

  // A path names an object from the scene root, or by its unique ending ("Tile05").
  engine::Object* lookUp(const std::string& path, std::string& problem) {
    // The engine's own lookup wins; the search by ending runs only when that finds nothing.
    if (engine::Object* o = e_.find(path)) return o;
    std::vector<engine::Object*> matches;
    const std::string tail = "/" + path;
    auto visit = [&](auto& self, engine::Object& o) -> void {
      const std::string p = o.path();
      // The leading slash makes the ending start at a whole name: "Tile05" matches "Zoo/Tile05"
      // but not "Zoo/BigTile05".
      if (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0)
        matches.push_back(&o);
      for (auto& child : o.children()) self(self, *child);
    };
    // Both trees are searched together, so an ending found once in each is ambiguous and gets
    // refused.
    visit(visit, e_.sceneRoot());
    visit(visit, e_.persistentRoot());
    if (matches.size() == 1) return matches[0];
    problem = matches.empty() ? "no object at path '" + path + "'"
                              : "path '" + path + "' names " + std::to_string(matches.size()) +
                                    " objects; give more of it";
    return nullptr;
  }

  // The shown object at the command's path, scrolled into sight; null (and the error set) when
  // there is none.
  engine::Object* target(const Command& c) {
    std::string problem;
    engine::Object* o = lookUp(c.text, problem);
    if (!o) {
      fail(c, problem);
      return nullptr;
    }
    if (!o->activeInHierarchy()) {
      fail(c, "object '" + c.text + "' is not shown");
      return nullptr;
    }
    // Scrolling can move the object, so callers read its position only after this returns.
    engine::ScrollIntoView(*o);
    return o;
  }

  bool where(const Command& c) {
    engine::Object* o = target(c);
    if (!o) return false;
    const engine::Vec3 at = o->worldPosition();
    host_.out << "where " << c.text << " " << at.x << " " << at.y << std::endl;
    return true;
  }

  bool click(const Command& c) {
    engine::Object* o = target(c);
    if (!o) return false;
    const engine::Vec3 at = o->worldPosition();
    // A tap there would press whatever is on top, so a covered object is a script's mistake.
    engine::Object* hit = e_.hitTest({at.x, at.y});
    if (!hit) return fail(c, "nothing takes a tap at '" + c.text + "'");
    if (!isAncestor(o, hit) && !isAncestor(hit, o))
      return fail(c, "'" + c.text + "' is covered by '" + hit->path() + "'; nothing was tapped");
    tap({at.x, at.y});
    return true;
  }

  // An object counts as its own ancestor. With null on either side the answer is false, which is
  // how a missed hit test ends up as "nothing".
  static bool isAncestor(const engine::Object* ancestor, const engine::Object* o) {
    for (; o; o = o->parent())
      if (o == ancestor) return true;
    return false;
  }

  // Returns false so that a command can record its error and end in one statement.
  bool fail(const Command& c, std::string message) {
    error_ = {c.line, std::move(message)};
    return false;
  }

  ScriptHost& host_;
  engine::Engine& e_;
  ScriptError& error_;
};

}  // namespace

bool RunScript(const Script& script, ScriptHost& host, ScriptError& error) {
  SavedFiles saved(host.engine.files());
  Runner runner(host, error);
  for (const Command& c : script.commands) {
    // Commands left after a quit are skipped and the script still counts as successful, so its
    // saves stay.
    if (host.engine.quitting()) break;
    if (!runner.run(c)) {
      saved.restore();
      return false;
    }
  }
  return true;
}

}  // namespace app
