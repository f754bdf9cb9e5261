#pragma once
#include <chrono>
#include <filesystem>

// Sees files being renamed into a folder, as every save puts its file in place: a test can then
// stop a program in the middle of its saves, not only somewhere in its run.
class RenameWatch {
 public:
  explicit RenameWatch(const std::filesystem::path& folder);
  ~RenameWatch();
  RenameWatch(const RenameWatch&) = delete;
  RenameWatch& operator=(const RenameWatch&) = delete;

  // Waits until `count` renames in all have been seen since the watch began; false when the
  // time runs out first.
  bool waitFor(int count, std::chrono::milliseconds timeout);
  int seen() const { return seen_; }

 private:
  // Counts the renames that have arrived, waiting at most `timeout` for the first.
  void take(std::chrono::milliseconds timeout);

  int fd_ = -1;
  int seen_ = 0;
};
