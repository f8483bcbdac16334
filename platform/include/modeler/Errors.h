// The errors that the geometric modeler raises. No exception of the kernel leaves it as anything else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modeler/Fwd.h"
#include "object/Enumerator.h"
#include "object/Error.h"

inline constexpr std::string_view kModelerCatalog = "ZOLModeler";

/// An error or a warning that can be shown on geometry.
class ZOLNTXDiagnosis : public ZOLErrorClass<ZOLNTXDiagnosis> {
 public:
  struct Location {
    ZOLListPtrZOLBody bodies;   ///< Where the trouble is.
    ZOLListPtrZOLBody context;  ///< What to show around it.
  };

  using ZOLErrorClass::ZOLErrorClass;
  const Location& GetLocation() const { return location_; }
  void SetLocation(Location location) { location_ = std::move(location); }

 private:
  Location location_;
};

/// A value that the modeler cannot work with.
class ZOLNTXInputError : public ZOLErrorClass<ZOLNTXInputError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};

/// An operator refuses its operands.
class ZOLTopOpInError : public ZOLErrorClass<ZOLTopOpInError, ZOLNTXInputError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
  const std::vector<ZOLNTXDiagnosis>& GetDiagnosisList() const { return diagnoses_; }
  void SetDiagnosisList(std::vector<ZOLNTXDiagnosis> diagnoses) { diagnoses_ = std::move(diagnoses); }

 private:
  std::vector<ZOLNTXDiagnosis> diagnoses_;
};

/// An operator failed on operands that it had accepted.
class ZOLTopOpIntError : public ZOLErrorClass<ZOLTopOpIntError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};

/// A case that makes sense but is beyond this modeler.
class ZOLNotSupportedError : public ZOLErrorClass<ZOLNotSupportedError> {
 public:
  /// `operation` and `whichCase` are plain words: "offset", "a face that collapses". `operand` is the one that the case
  /// is about, where it is one of the operator's own, so that the feature that gave it can be named.
  ZOLNotSupportedError(std::string_view operation, std::string_view whichCase, ZOLBody_var operand = nullptr);

  const ZOLBody_var& GetOperand() const { return operand_; }

 private:
  ZOLBody_var operand_;
};

/// An error of the modeler's catalog: `throw ModelerError<ZOLTopOpInError>("TopOpInNoContact_ERR_7550", kNoContactId)`.
template <class Class>
Class ModelerError(std::string_view key, int id = 0, ZOLMessageParameters parameters = {}) {
  Class error(key, kModelerCatalog, id);
  error.SetNLSDiagnosticParams(std::move(parameters));
  return error;
}

/// A value that has no meaning for an option of an operation: `where` says which option ("of its trim").
inline ZOLNTXInputError UnknownOption(std::string where, std::string operation, std::string value) {
  return ModelerError<ZOLNTXInputError>("ModelerInput_ERR_UnknownOption", 0,
                                        {std::move(where), std::move(operation), std::move(value)});
}

/// Raises UnknownOption when `value` is none of its enumeration's enumerators.
template <ZOLFixedEnum Enum>
void RequireEnumerator(Enum value, std::string where, std::string operation) {
  if (ZOLIsEnumerator(value)) return;
  throw UnknownOption(std::move(where), std::move(operation), std::to_string(static_cast<long long>(value)));
}
