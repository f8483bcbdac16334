/*
 * Finds the inputs to blame for a modeler error by comparing cells. The cells where the error is
 * located are collected first, then every input whose first body shares one of them is kept as a
 * holder, and finally holders that merely contain a smaller holder are dropped. MessageNaming then
 * puts the names of the remaining inputs into a copy of the error, so the error itself stays
 * unchanged.
 */
#include "common/OperandsAtFault.h"

#include <algorithm>
#include <unordered_set>

#include "common/Inputs.h"
#include "shape/Services.h"

namespace rkn {
namespace {

using CellSet = std::unordered_set<ZOLCell_var>;

CellSet CellsOf(const ZOLListPtrZOLBody& bodies) {
  CellSet cells;
  for (const ZOLBody_var& body : bodies) {
    if (!body || body->IsNull()) continue;
    for (const ZOLCell_var& cell : body->GetAllCells()) cells.insert(cell);
  }
  return cells;
}

// An empty held set counts as held; holders are never empty, since each shares a located cell.
bool HoldsAll(const CellSet& holder, const CellSet& held) {
  return std::all_of(held.begin(), held.end(), [&](const ZOLCell_var& cell) { return holder.contains(cell); });
}

/// Where the error is: the first diagnosis of an operator's refusal, or the operand that an unsupported case is about.
ZOLListPtrZOLBody LocatedBodies(const ZOLError& error) {
  if (const auto* refusal = dynamic_cast<const ZOLTopOpInError*>(&error)) {
    return refusal->GetDiagnosisList().empty() ? ZOLListPtrZOLBody()
                                               : refusal->GetDiagnosisList().front().GetLocation().bodies;
  }
  const auto* unsupported = dynamic_cast<const ZOLNotSupportedError*>(&error);
  return unsupported && unsupported->GetOperand() ? ZOLListPtrZOLBody{unsupported->GetOperand()} : ZOLListPtrZOLBody();
}

}  // namespace

ZOLListValZOLISpecObject_var OperandsAtFault(const ZOLError& error, const ZOLISpecObject& feature) {
  const CellSet located = CellsOf(LocatedBodies(error));
  // Without a location no input could match, so the bodies of the inputs need not be read.
  if (located.empty()) return {};

  std::vector<std::pair<ZOLISpecObject_var, CellSet>> holders;
  for (const ZOLISpecObject_var& input : feature.GetInputFeatures()) {
    // A feature may use the same input twice; it is to be named once.
    const bool isKnown =
        std::any_of(holders.begin(), holders.end(), [&](const auto& held) { return held.first == input; });
    if (isKnown) continue;
    CellSet cells = CellsOf({GetFirstBody(input)});
    const bool holds =
        std::any_of(cells.begin(), cells.end(), [&](const ZOLCell_var& cell) { return located.contains(cell); });
    if (holds) holders.emplace_back(input, std::move(cells));
  }
  ZOLListValZOLISpecObject_var operands;
  for (const auto& [input, cells] : holders) {
    // Take a refusal located on an edge. The edge input has 3 cells, itself and two vertices; a
    // four-sided face that it borders has 9, among them those 3. The face is wider and is dropped.
    // Two inputs with equal cells are both kept, because the size must be strictly smaller.
    const bool isWider = std::any_of(holders.begin(), holders.end(), [&](const auto& other) {
      return other.first != input && other.second.size() < cells.size() && HoldsAll(cells, other.second);
    });
    if (!isWider) operands.Append(input);
  }
  return operands;
}

std::string MessageNaming(const ZOLError& error, const ZOLListValZOLISpecObject_var& operands) {
  // The modeler's refusals make no request of their own: the names take its place.
  ZOLError named = error;
  ZOLMessageParameters names;
  for (const ZOLISpecObject_var& operand : operands) {
    names.push_back(ZOLRynUtilitiesServices::GetSpecDisplayName(operand));
  }
  named.SetNLSRequestParams(std::move(names));
  return named.GetNLSMessage();
}

}  // namespace rkn
