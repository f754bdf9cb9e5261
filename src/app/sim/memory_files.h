#pragma once
#include <map>
#include <string>

#include "engine/files.h"

namespace sim {

// Files kept in memory: the simulator plays a whole game without touching any folder, so the
// player's saves are never read or written and a run leaves nothing behind.
class MemoryFiles : public engine::Files {
 public:
  explicit MemoryFiles(engine::Log& log);

  bool exists(const std::string& name) const override;
  std::optional<std::string> read(const std::string& name,
                                  std::size_t maxBytes = kDefaultMaxRead) const override;
  bool write(const std::string& name, const std::string& content,
             AtLink atLink = AtLink::Replace) override;
  bool keepAside(const std::string& name, const std::string& reason) override;
  // Nothing can stop between the writes of a commit in memory.
  bool commit(const std::vector<engine::FileChange>& changes) override;

  // How many writes reached the files (the saves of a run).
  long long writes() const { return writes_; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
  long long writes_ = 0;
};

}  // namespace sim
