// A refusal of the modeler that concerns one of its operands.
#pragma once

#include "modeler/Errors.h"
#include "modeler/TopoServices.h"

namespace kernel {

/// Its diagnosis is located on a copy of the operand, which keeps the operand's cells: the build that gave the operand
/// can tell from them which of its inputs is at fault. An absent operand is located nowhere.
inline ZOLTopOpInError RefusalOf(const ZOLBody_var& operand, std::string_view key,
                                 ZOLMessageParameters parameters = {}) {
  auto error = ModelerError<ZOLTopOpInError>(key, 0, parameters);
  if (!operand) return error;
  auto diagnosis = ModelerError<ZOLNTXDiagnosis>(key, 0, std::move(parameters));
  diagnosis.SetLocation({.bodies = {ZOLMfTopoServices::CopyBody(operand)}, .context = {}});
  error.SetDiagnosisList({diagnosis});
  return error;
}

}  // namespace kernel
