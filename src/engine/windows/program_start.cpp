#include "engine/program_start.h"

#include <cstdio>
#include <memory>

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include "engine/utf8_path.h"

namespace engine::os {
namespace {

bool hasStream(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle && handle != INVALID_HANDLE_VALUE;
}

// A window program has no console of its own: it writes to the one it was started from, if
// any, unless its streams were handed to it (a pipe, a file, or those of zoo.exe).
void attachParentConsole() {
  if (hasStream(STD_OUTPUT_HANDLE) || hasStream(STD_ERROR_HANDLE)) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::FILE* ignored = nullptr;
  ignored = std::freopen("CONOUT$", "w", stdout);
  ignored = std::freopen("CONOUT$", "w", stderr);
  (void)ignored;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**) {
  attachParentConsole();
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> words(
      CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
  std::vector<std::string> args;
  for (int i = 1; words && i < count; ++i) args.push_back(Utf8Of(words.get()[i]));
  return args;
}

}  // namespace engine::os
