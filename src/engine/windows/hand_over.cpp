#include "engine/hand_over.h"

#include <cerrno>
#include <climits>

#include <windows.h>

#include "engine/program_folder.h"
#include "engine/utf8_path.h"
#include "engine/windows/system_error.h"

namespace engine::os {
namespace {

// One word of a command line as the C runtime splits it again: quoted when it holds a space, a
// tab or a quote, with backslashes doubled only where a quote follows them.
void appendQuoted(std::wstring& line, const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += word;
    return;
  }
  line += L'"';
  size_t backslashes = 0;
  for (wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// A job that kills what runs in it when its last handle closes, as at the end of this process.
HANDLE killingJob() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (!job) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

}  // namespace

std::filesystem::path ProgramBeside(std::string_view name) {
  return ProgramFolder() / (std::string(name) + ".exe");
}

int HandOver(const std::filesystem::path& program, const std::vector<std::string>& args) {
  std::wstring line;
  appendQuoted(line, program.native());
  for (const std::string& arg : args) {
    line += L' ';
    appendQuoted(line, PathFromUtf8(arg).native());
  }
  HANDLE job = killingJob();
  if (!job) return FailWithLastError();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child{};
  // Suspended until it is in the job, so nothing it starts escapes.
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &child)) {
    const int failed = FailWithLastError();
    CloseHandle(job);
    return failed;
  }
  if (!AssignProcessToJobObject(job, child.hProcess)) {
    const int failed = FailWithLastError();
    TerminateProcess(child.hProcess, 1);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    CloseHandle(job);
    return failed;
  }
  ResumeThread(child.hThread);
  CloseHandle(child.hThread);
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hProcess);
  CloseHandle(job);
  return status <= INT_MAX ? static_cast<int>(status) : 1;
}

}  // namespace engine::os
