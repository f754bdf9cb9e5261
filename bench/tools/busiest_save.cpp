// Writes the save files of the busiest zoo into a folder, so the whole-program measurements
// (bench/whole_program.py) can start the real game on it:
//   zoo_busiest_save FOLDER
#include <filesystem>
#include <iostream>

#include "busiest_zoo.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zoo_busiest_save FOLDER\n";
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  BusiestZoo zoo;
  zoo.SaveTo(argv[1]);
  return 0;
}
