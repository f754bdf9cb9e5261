#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

class Files;

// A file of the data folder whose content a part of the game keeps in memory (a record, the
// preferences) and hands to Saving when it changes.
class SavedFile {
 public:
  virtual const std::string& fileName() const = 0;
  // The text the file is to hold now; false when it must not be written (a record its own load
  // would refuse, a damaged file left in place).
  virtual bool textToSave(std::string& text) = 0;
  // The text reached the file as part of a whole commit.
  virtual void saved(const std::string& text) { (void)text; }

 protected:
  ~SavedFile() = default;
};

// The one owner of writing the saves: the set of files changed since the last commit, and the
// hold of a step. A change outside a hold is committed at once; inside one (a frame of the
// engine, a scene's set-up, a change that spans several records) it waits, and the last hold to
// end commits every changed file together: all of them or none reach the disk, across a kill at
// any instant (Files::commit). A durable scope ending commits too, and so does anything that
// needs the files as saved (a load, a check of the files).
class Saving {
 public:
  explicit Saving(Files& files) : files_(files) {}
  Saving(const Saving&) = delete;
  Saving& operator=(const Saving&) = delete;

  // Marks the file changed; it is written at the end of the hold, or now when none is open.
  void changed(SavedFile& file);
  // A file about to be destroyed: forgotten, whether changed or not.
  void forget(SavedFile& file);
  // The file may no longer hold what this run wrote (it was read, moved aside or restored).
  void unknown(const std::string& name);
  bool holding() const { return depth_ > 0; }
  // Writes every changed file as one commit. A file whose text is as this run last wrote it is
  // not written again, unless the writes are durable (then it is flushed). False when the
  // commit failed: every file then keeps what it held, and the changes wait for their next
  // save.
  bool commit();

 private:
  friend class WriteHold;
  Files& files_;
  int depth_ = 0;
  std::vector<SavedFile*> changed_;
  // What each file holds since this run last wrote it.
  std::map<std::string, std::string> written_;
};

// Holds the saves of its scope, so the changes made in it form one commit; scopes may nest.
class WriteHold {
 public:
  explicit WriteHold(Saving& saving) : saving_(saving) { ++saving.depth_; }
  ~WriteHold() {
    if (--saving_.depth_ == 0) saving_.commit();
  }
  WriteHold(const WriteHold&) = delete;
  WriteHold& operator=(const WriteHold&) = delete;

 private:
  Saving& saving_;
};

}  // namespace engine
