/*
 * Replaces the running process by another program through execv, which returns only on failure.
 */
#include "engine/hand_over.h"

#include <unistd.h>

#include "engine/program_folder.h"

namespace engine::os {

std::filesystem::path ProgramBeside(std::string_view name) {
  return ProgramFolder() / name;
}

int HandOver(const std::filesystem::path& program, const std::vector<std::string>& args) {
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into these strings, so words must stay unchanged once the pointers are taken.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  return -1;
}

}  // namespace engine::os
