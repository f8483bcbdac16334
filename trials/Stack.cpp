#include "Stack.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

#include <cxxabi.h>

namespace trials {
namespace {

constexpr std::size_t kOwnFrames = 6;

/// The name of the function at an offset of a library or program that does not export it.
std::string FunctionAt(const std::string& file, const std::string& offset) {
  const std::string command = "addr2line -f -C -e '" + file + "' " + offset + " 2>/dev/null";
  const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
  char line[4096];
  if (!output || !std::fgets(line, sizeof(line), output.get())) return "??";
  std::string name(line);
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

/// "dir/lib.so(_ZN3Foo3BarEv+0x12) [0x...]", as the plain build prints a frame, becomes "Foo::Bar() lib.so".
std::string Readable(const std::string& frame) {
  static const std::regex kSymbol(R"(^(.*)\(([^+)]*)(\+0x[0-9a-f]+)?\) ?\[0x[0-9a-f]+\]$)");
  std::smatch match;
  if (!std::regex_match(frame, match, kSymbol)) return frame;
  const std::string file = match[1], symbol = match[2], offset = match[3].str().substr(1);
  const std::string library = file.substr(file.rfind('/') + 1);
  if (symbol.empty()) return FunctionAt(file, offset) + " " + library;
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                         &std::free);
  return (status == 0 ? std::string(name.get()) : symbol) + " " + library;
}

/// Without what makes a name long and says little.
std::string Shortened(const std::string& name) {
  static const std::regex kNoise(R"(\(anonymous namespace\)::| \[clone [^\]]*\]|non-virtual thunk to )");
  return std::regex_replace(name, kNoise, "");
}

bool IsNoise(const std::string& frame) {
  for (const char* part : {"libasan", "libubsan", "libc.so", "PrintStack", "__sanitizer", "__asan", "__ubsan"}) {
    if (frame.find(part) != std::string::npos) return true;
  }
  return false;
}

/// Of the project rather than of the kernel or the standard library.
bool IsOwn(const std::string& frame) {
  for (const char* part : {"libZOL", "/platform/", "/RKNModel/", "/scenes/", "/trials/", "bin/trials"}) {
    if (frame.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::string StackOf(const std::string& errors) {
  static const std::regex kReport(R"(ERROR: \w+Sanitizer: .*|runtime error: .*|terminate called .*|Assertion .*)");
  static const std::regex kSanitizerFrame(R"(^\s*#\d+ 0x[0-9a-f]+ in (.*)$)");
  std::string report;
  std::vector<std::string> frames;
  std::istringstream lines(errors);
  bool isPlainStack = false;
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (report.empty() && std::regex_search(line, match, kReport)) report = match[0];
    if (line == "stack:") {
      isPlainStack = true;
      frames.clear();
    } else if (std::regex_match(line, match, kSanitizerFrame)) {
      if (line.find("#0 ") != std::string::npos) frames.clear();
      frames.push_back(match[1]);
    } else if (isPlainStack && line.find("[0x") != std::string::npos) {
      frames.push_back(line);
    } else {
      isPlainStack = false;
    }
  }
  // The innermost frame, then the innermost of the project's own, which say how it got there.
  std::vector<std::string> shown;
  for (const std::string& frame : frames) {
    if (!(shown.empty() || IsOwn(frame))) continue;
    const std::string readable = Shortened(Readable(frame));
    if (!IsNoise(readable)) shown.push_back(readable);
    if (shown.size() > kOwnFrames) break;
  }
  std::string stack = report;
  for (std::size_t i = 0; i < shown.size(); ++i) stack += (i ? " < " : (stack.empty() ? "at " : " at ")) + shown[i];
  return stack;
}

}  // namespace trials
