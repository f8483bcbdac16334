// The trim by pieces to keep: all inputs cut each other at once, and the feature names a piece of each element.
#include "modeler/Domains.h"
#include "modeler/MultiTrim.h"
#include "relimit/Trim.h"

namespace rkn::relimit {
namespace {

// The inputs are all the bodies that cut each other; the elements are those from which pieces are
// kept. An element is matched to its input by its body, so both lists must hold the same bodies.
struct Operands {
  ZOLListPtrZOLBody inputs, elements;
};

ZOLListPtrZOLBody ReadInputsAndOpenReport(const TrimRun& trim) {
  ZOLListPtrZOLBody bodies;
  ZOLReportInputs reported;
  for (const ZOLISpecObject_var& input : trim.trim.GetMultiTrimInputs()) {
    const auto [body, feature] = MandatoryBody(input);
    bodies.Append(body);
    reported.Append({feature, kCopy});
  }
  // The report must be open before an operator is made, because the operators take their data from
  // the run.
  trim.run.OpenReport(reported);
  return bodies;
}

/// All wires, or all surfaces.
ZOLListPtrZOLBody ReadElements(const ZOLIRKNTrim& trim) {
  ZOLListPtrZOLBody bodies;
  for (int i = 1; i <= trim.GetNbElements(); ++i) {
    bodies.Append(MandatoryBody(trim.GetElement(i)).body);
    const ZOLDimension dimension = bodies.Last()->GetDimension();
    // The first body is compared with itself, so it sets the dimension that all later ones must
    // share. A curve followed by a surface raises the error on the surface's element.
    if ((dimension != kCurveDimension && dimension != kSurfaceDimension) || dimension != bodies[1]->GetDimension()) {
      throw InputError("RKNMODELINPUT_ERR_120", {trim.GetElement(i)});
    }
  }
  return bodies;
}

/// The number of a piece only means what it did while its wire is met as often as when it was chosen.
void CheckIntersections(const ZOLIRKNTrim& trim, const ZOLIQBLTopWireMultiTrim& op, const ZOLListPtrZOLBody& wires) {
  for (int i = 1; i <= wires.Size(); ++i) {
    const int recorded = trim.GetNbIntersections(i);
    int found = 0;
    for (int other = 1; other <= wires.Size(); ++other) {
      if (other != i) found += op.GetNbIntersections(wires[i], wires[other]);
    }
    // A negative record means that there is nothing to compare. With three wires and 2 recorded
    // for the first, one meeting with each of the others gives 1 + 1 = 2 and passes; 1 + 2 = 3
    // raises the error with both numbers.
    if (recorded >= 0 && recorded != found) {
      throw InternalError("RKNMODELINTERNAL_ERR_4800", {trim.GetMultiTrimInputs()[i], recorded, found});
    }
  }
}

ZOLBody_var TrimWires(const TrimRun& trim, const Operands& operands) {
  const auto op = ZOLQBLCreateWireMultiTrim(trim.run.Factory(), trim.run.Data(), operands.inputs);
  if (!op) return nullptr;
  for (int i = 1; i <= operands.elements.Size(); ++i) {
    // An element without a chosen piece is not mentioned to the operator at all.
    if (const std::optional<int> piece = trim.trim.GetPieceToKeep(i)) op->SetPieceToKeep(*piece, operands.elements[i]);
  }
  const ZOLBody_var result = trim.run.Temporary(ResultOf(op));
  // While a dialog is open the user is choosing the pieces anew.
  if (!IsDiagnosisModeOn()) CheckIntersections(trim.trim, *op, operands.inputs);
  return result;
}

std::vector<ZOLPieceToKeep> ReadPieces(const ZOLIRKNTrim& trim, const Operands& operands) {
  std::vector<ZOLPieceToKeep> pieces;
  for (int i = 1; i <= operands.elements.Size(); ++i) {
    const int position = operands.inputs.Locate(operands.elements[i]);
    const auto [others, sides] = trim.GetPieceDefinition(i);
    // Positions count from 1, and 0 means that the element is not among the inputs. Each other
    // body also needs its side, so two others with one side are refused.
    if (position == 0 || others.Size() != sides.Size()) throw InternalError1100();
    pieces.push_back({position, others, sides, trim.GetPieceOption(i)});
  }
  return pieces;
}

ZOLBody_var TrimShells(const TrimRun& trim, const Operands& operands) {
  const bool keepsAll = trim.trim.GetDefaultPiecesOption();
  // When all default pieces are kept the definitions are not even read, so outdated ones cannot
  // fail the build.
  const std::vector<ZOLPieceToKeep> pieces = keepsAll ? std::vector<ZOLPieceToKeep>() : ReadPieces(trim.trim, operands);
  const auto op = ZOLQBLCreateTrimMultiShellByWires(trim.run.Factory(), trim.run.Data(), {}, operands.inputs);
  if (!op) return nullptr;
  // An unset option means no extrapolation here, whereas the trim in steps takes it as tangent.
  op->SetExtrapolation(trim.trim.GetExtrapolationOption().value_or(false));
  op->SetTrimOption(false);
  if (keepsAll) {
    op->SetDefaultPieces(true);
  } else {
    op->SetPiecesToKeep(pieces);
  }
  return trim.run.Temporary(ResultOf(op));
}

void CheckResult(const ZOLIRKNTrim& trim, const ZOLBody_var& result) {
  // Expects an existing result. Both checks are options of the feature, and the number of domains
  // goes into the first message.
  if (trim.GetSingleDomainCheckOption() && result->GetNbDomains() > 1) {
    throw InputError("RKNMODELINPUT_ERR_810", {result->GetNbDomains()});
  }
  if (trim.GetManifoldCheckOption() && !ZOLAnalyzeBody(result).IsManifold()) throw InputError("RKNMODELINPUT_ERR_600");
}

}  // namespace

void TrimByPiecesToKeep(const TrimRun& trim) {
  if (ZOLRynBaseBuild::BuildGeneralizedInactiveResult(trim.run.Feature())) {
    return ZOLRynUtilitiesServices::Update(trim.trim.GetIntersectionFeature());
  }
  // Braces evaluate from left to right, so the report is already open when the elements are read
  // and checked.
  const Operands operands{ReadInputsAndOpenReport(trim), ReadElements(trim.trim)};
  const ZOLDimension dimension = operands.elements.IsEmpty() ? kNoDimension : operands.elements[1]->GetDimension();
  if (dimension == kCurveDimension) trim.latest = TrimWires(trim, operands);
  if (dimension == kSurfaceDimension) trim.latest = TrimShells(trim, operands);
  if (trim.latest) CheckResult(trim.trim, trim.latest);
  if (dimension == kSurfaceDimension) RefuseInfiniteResult(trim);

  // The configuration is stored before the empty result is raised, so it is kept even when the
  // trim leaves nothing.
  trim.run.StoreConfiguration();
  if (!trim.latest) throw NoResultError();
  trim.run.StoreResult(trim.latest);
}

}  // namespace rkn::relimit
