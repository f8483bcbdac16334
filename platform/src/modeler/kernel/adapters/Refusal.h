// A refusal of the modeler that concerns one of its operands.
#pragma once

#include "modeler/Errors.h"
#include "modeler/TopoServices.h"

namespace kernel {

/// The refusal, with a diagnosis located on copies of the operands. The copies keep the operands' cells, so the build
/// that gave the operands can tell which of its inputs is at fault. A refusal that is already located keeps its
/// location, and null operands are left out.
inline ZOLTopOpInError LocatedOn(const ZOLListPtrZOLBody& operands, ZOLTopOpInError refusal) {
  if (!refusal.GetDiagnosisList().empty()) return refusal;
  ZOLNTXDiagnosis diagnosis(refusal.GetMsgId(), kModelerCatalog);
  static_cast<ZOLError&>(diagnosis) = refusal;  // Copies the key, the parameters and the source.
  ZOLNTXDiagnosis::Location location;
  for (const ZOLBody_var& operand : operands) {
    if (operand) location.bodies.Append(ZOLMfTopoServices::CopyBody(operand));
  }
  if (location.bodies.IsEmpty()) return refusal;
  diagnosis.SetLocation(std::move(location));
  refusal.SetDiagnosisList({diagnosis});
  return refusal;
}

inline ZOLTopOpInError RefusalOf(const ZOLBody_var& operand, std::string_view key,
                                 ZOLMessageParameters parameters = {}) {
  return LocatedOn({operand}, ModelerError<ZOLTopOpInError>(key, 0, std::move(parameters)));
}

/// Answers `compute()`. A refusal that it raises without a location is taken to be about the operand and is located
/// on it, since the code that raised it knows what is wrong but not which operand it was given.
template <class Compute>
decltype(auto) LocatingRefusalsOn(const ZOLBody_var& operand, const Compute& compute) {
  try {
    return compute();
  } catch (const ZOLTopOpInError& refusal) {
    throw LocatedOn({operand}, refusal);
  }
}

}  // namespace kernel
