#include "Child.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <execinfo.h>
#include <unistd.h>

#include "Variant.h"

namespace trials {
namespace {

/// Tabs and line ends would split a record.
std::string Field(std::string text) {
  for (char& character : text) {
    if (character == '\t' || character == '\n' || character == '\r') character = ' ';
  }
  return text;
}

void Send(int records, const std::string& record) {
  const std::string line = record + '\n';
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t written = write(records, line.data() + sent, line.size() - sent);
    if (written <= 0) std::_Exit(EXIT_FAILURE);  // The parent is gone.
    sent += static_cast<std::size_t>(written);
  }
}

/// The sanitizers print their own stack; in a plain build this prints one before the signal ends the process.
#if !defined(__SANITIZE_ADDRESS__)
void PrintStack(int signal) {
  constexpr char kMarker[] = "stack:\n";
  void* frames[64];
  const int count = backtrace(frames, 64);
  if (write(STDERR_FILENO, kMarker, sizeof(kMarker) - 1) > 0) backtrace_symbols_fd(frames, count, STDERR_FILENO);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void CatchCrashes() {
#if !defined(__SANITIZE_ADDRESS__)
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, PrintStack);
#endif
}

}  // namespace

void RunChild(std::uint64_t seed, const scenes::Scene& scene, int first, int last, int records, int errors) {
  dup2(errors, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  CatchCrashes();
  for (int number = first; number <= last; ++number) {
    const std::string id = std::to_string(number);
    Send(records, "begin\t" + id);
    const Outcome outcome = RunVariant({seed, &scene, number}, [&](const std::string& spoils) {
      Send(records, "spoiled\t" + id + '\t' + Field(spoils));
    });
    for (const auto& [fault, what] : outcome.faults) {
      Send(records, "fault\t" + id + '\t' + kFaultNames[static_cast<int>(fault)] + '\t' + Field(what));
    }
    Send(records, "end\t" + id + '\t' + kEndNames[static_cast<int>(outcome.end)] + '\t' + Field(outcome.message));
  }
  Send(records, "done");
  std::fflush(nullptr);
  std::exit(EXIT_SUCCESS);  // Through the exit handlers, where the leak sanitizer looks.
}

}  // namespace trials
