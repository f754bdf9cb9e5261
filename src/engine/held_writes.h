#pragma once
#include <vector>

namespace engine {

// Something that keeps its saves back while writes are held, and writes them when asked.
class HeldWriter {
 public:
  virtual void writeHeld() = 0;

 protected:
  ~HeldWriter() = default;
};

// Saves held back for the length of a step, so a file changed many times in one step (a
// purchase, a scene load) is written once, at its end. While a WriteHold is open the writers
// keep their saves back; the last hold to end writes them, and so do a durable scope ending
// (the saves of leaving reach the disk inside it) and a reader that needs the files as saved.
class HeldWrites {
 public:
  // A writer is added once however often it is added; it must be removed before it dies.
  void add(HeldWriter& writer);
  void remove(HeldWriter& writer);
  bool holding() const { return depth_ > 0; }
  void writeAll();

 private:
  friend class WriteHold;
  int depth_ = 0;
  std::vector<HeldWriter*> writers_;
};

// Holds the saves of its scope; scopes may nest.
class WriteHold {
 public:
  explicit WriteHold(HeldWrites& held) : held_(held) { ++held.depth_; }
  ~WriteHold() {
    if (--held_.depth_ == 0) held_.writeAll();
  }
  WriteHold(const WriteHold&) = delete;
  WriteHold& operator=(const WriteHold&) = delete;

 private:
  HeldWrites& held_;
};

}  // namespace engine
