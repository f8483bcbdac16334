// Errors are exceptions that carry a catalog key and its parameters; the sentence is looked up when someone reads it.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A place in the sources. As a default argument it is the place of the call.
struct ZOLSourcePosition {
  const char* file = "";
  int line = 0;

  static ZOLSourcePosition Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

using ZOLMessageParameters = std::vector<std::string>;

/// A number as a message parameter ("%d", "%g").
std::string BuildFromNum(int number);
std::string BuildFromNum(double number);

namespace ZOLMsgCatalog {

/// The key, then the catalog's sentence with {1}, {2}... replaced by the parameters. Parameters that the sentence does
/// not place follow it in brackets, so a message never loses the name of an input. Without a key there is no text.
std::string BuildMessage(std::string_view catalog, std::string_view key, const ZOLMessageParameters& parameters = {});

/// Whether any catalog has a sentence for the key.
bool HasMessage(std::string_view key);

}  // namespace ZOLMsgCatalog

class ZOLError;
using ZOLErrorPtr = std::shared_ptr<const ZOLError>;

enum class ZOLErrorType { kCritical = 0, kWarning = 4 };

class ZOLError : public std::exception {
 public:
  /// `id` is the number by which callers tell the modeler's errors apart.
  ZOLError(std::string_view key, std::string_view catalog, int id = 0,
           ZOLSourcePosition position = ZOLSourcePosition::Here())
      : key_(key), catalog_(catalog), id_(id), position_(position) {}

  const std::string& GetMsgId() const { return key_; }
  int GetId() const { return id_; }

  void SetNLSDiagnosticParams(ZOLMessageParameters parameters) { diagnostic_ = std::move(parameters); }
  void SetNLSRequestParams(ZOLMessageParameters parameters) { request_ = std::move(parameters); }
  void SetNLSAdviceParams(ZOLMessageParameters parameters) { advice_ = std::move(parameters); }

  /// The whole message. Its parameters are the diagnostic's, then those of request and advice that add to them.
  virtual std::string GetNLSMessage() const;
  std::string GetNLSDiagnostic() const { return GetNLSMessage(); }
  /// The sentence of the key followed by ".Advice"; empty when the catalog has none.
  std::string GetNLSAdvice() const;
  const char* what() const noexcept override;

  void SetInformationOnErrorType(ZOLErrorType type) { type_ = type; }
  ZOLErrorType GetInformationOnErrorType() const { return type_; }

  ZOLSourcePosition GetSourcePosition() const { return position_; }
  void SetSourcePosition(ZOLSourcePosition position) { position_ = position; }

  /// Keep and raise an error whose class is not known where it is handled.
  virtual ZOLErrorPtr Clone() const { return std::make_shared<ZOLError>(*this); }
  [[noreturn]] virtual void Throw() const { throw *this; }

  /// Records the error for ZOLGetLastError and answers a negative code that stands for it.
  static long GetReturn(const ZOLError& error);
  /// Takes back the error that `code` stands for. Any other code answers none, so the error is never a stale one.
  static ZOLErrorPtr ZOLGetLastError(long code);

 private:
  std::string key_;
  std::string catalog_;
  int id_;
  ZOLSourcePosition position_;
  ZOLErrorType type_ = ZOLErrorType::kCritical;
  ZOLMessageParameters diagnostic_, request_, advice_;
  mutable std::string what_;
};

/// The base through which an error class `Self` derives from `Base`.
template <class Self, class Base = ZOLError>
class ZOLErrorClass : public Base {
 public:
  using Base::Base;
  ZOLErrorPtr Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
  [[noreturn]] void Throw() const override { throw static_cast<const Self&>(*this); }
};

/// Whether `error` is of the class `Class` or of one derived from it.
template <class Class>
bool IsAKindOf(const ZOLError& error) {
  return dynamic_cast<const Class*>(&error) != nullptr;
}

/// The error that stands for exhausted memory, and the test for it.
ZOLError ZOLNoMoreMemoryError();
bool ZOLNTXIsANoMoreMemoryError(const ZOLError& error);
