/*
 * Builds the texts of an error from the message catalogs and carries errors across calls that can
 * return only a number. GetReturn keeps a copy of the error in shared state and gives it a code;
 * ZOLGetLastError hands that copy out once, if the code still matches.
 */
#include "object/Error.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kNoMoreMemory = "System_ERR_NoMoreMemory";

struct LastError {
  // Fills the low 16 bits of the code: serial 1 gives 0x80040001, a negative number once it is
  // read as 32 bits with a sign.
  std::uint16_t serial = 0;
  ZOLErrorPtr error;

  /// Each recorded error has a code of its own, which no other failure uses.
  long Code() const { return static_cast<std::int32_t>(0x80040000U | serial); }
} lastError;

}  // namespace

std::string ZOLError::GetNLSMessage() const {
  ZOLMessageParameters parameters = diagnostic_;
  for (const ZOLMessageParameters* further : {&request_, &advice_}) {
    // A snapshot to search in, as appending may move the elements of parameters. Diagnostic {A}
    // with request {A, B} gives {A, B}.
    const ZOLMessageParameters known = parameters;
    std::copy_if(further->begin(), further->end(), std::back_inserter(parameters),
                 [&](const std::string& text) { return std::find(known.begin(), known.end(), text) == known.end(); });
  }
  return ZOLMsgCatalog::BuildMessage(catalog_, key_, parameters);
}

std::string ZOLError::GetNLSAdvice() const {
  const std::string key = key_ + ".Advice";
  return ZOLMsgCatalog::HasMessage(key) ? ZOLMsgCatalog::BuildMessage(catalog_, key, advice_) : std::string();
}

const char* ZOLError::what() const noexcept {
  // Kept in a member, so that the returned pointer stays valid after the call.
  what_ = GetNLSMessage();
  return what_.c_str();
}

long ZOLError::GetReturn(const ZOLError& error) {
  ++lastError.serial;
  lastError.error = error.Clone();
  return lastError.Code();
}

ZOLErrorPtr ZOLError::ZOLGetLastError(long code) {
  // Moved out whether or not the code matches, so an error can be fetched once at most and a stale
  // one does not linger.
  ZOLErrorPtr error = std::move(lastError.error);
  return code == lastError.Code() ? error : nullptr;
}

ZOLError ZOLNoMoreMemoryError() { return {kNoMoreMemory, "ZOLPlatform"}; }

bool ZOLNTXIsANoMoreMemoryError(const ZOLError& error) { return error.GetMsgId() == kNoMoreMemory; }
