#pragma once

#include <string>

namespace trials {

/// The first line of a sanitizer's report in the errors of a process, and the innermost frames of the last stack
/// there, on one line.
std::string StackOf(const std::string& errors);

}  // namespace trials
