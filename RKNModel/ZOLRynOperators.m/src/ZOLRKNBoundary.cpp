// The boundary: the free border of a surface, from one of its edges or as a whole, and between limits if it has any.
#include "ZOLRKNBoundaryModifications.h"
#include "common/BuildRoad.h"
#include "extract/BoundaryLimits.h"
#include "extract/Inversion.h"
#include "modeler/Boundary.h"
#include "modeler/ConfigurationUpdate.h"
#include "shape/ExtractUtilities.h"
#include "shape/Reference.h"
#include "shape/features/Boundary.h"

// Recorded with the other flags in RecordBehaviour, but no field of Behaviour is read from it, and
// the same holds for ModifRKNBoundaryBuild.
const ZOLSoftwareModification ModifRKNBoundaryInternalEdge("ModifRKNBoundaryInternalEdge",
                                                           "B40FDC8D-2AFE-0000-0280-03118F000000", 1);

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNBoundaryBuild("ModifRKNBoundaryBuild", "BCCD6624-6E71-0000-0280-03118F000000", 1);
const ZOLSoftwareModification ModifRKNBoundaryBuild2("ModifRKNBoundaryBuild2", "AAD3D817-1212-0000-0280-031592000000",
                                                     1);
const ZOLSoftwareModification ModifRKNBoundaryBuild3("ModifRKNBoundaryBuild3", "9E78132B-7A32-0000-0280-020A3A000000",
                                                     1);
const ZOLSoftwareModification ModifRKNBoundaryBuild4("ModifRKNBoundaryBuild4", "7500B5A4-D4E6-11D4-9F24-00D0B72BB947",
                                                     1);
const ZOLSoftwareModification ModifRKNBoundaryBuild5("ModifRKNBoundaryBuild5", "9D862B34-2FF9-0000-0280-020A3A000000",
                                                     1);
const ZOLSoftwareModification ModifRKNBoundaryBuild6("ModifRKNBoundaryBuild6", "B56075B9-D7D0-0000-0280-03118F000000",
                                                     1);
const ZOLSoftwareModification ModifRKNBoundaryBuild7("ModifRKNBoundaryBuild7", "0476FBE3-4931-11D5-9F36-00D0B72BB947",
                                                     1);
const ZOLSoftwareModification ModifRKNBoundaryBuild8("ModifRKNBoundaryBuild8", "ADF8A202-8DFE-0000-0280-031592000000",
                                                     1);

/// Each flag has a single change.
struct Behaviour {
  // Handed on to the limits only, like searchesAllLoops and journalsClosure. It changes nothing
  // for a boundary without a first limit.
  bool closesOneOfSeveralLoops;
  // Makes ReadInitialEdge test the starting edge, and then only for tangent propagation.
  bool checksInitialWire;
  // When this is off, a boundary without propagation ends as soon as its cells are stored, and its
  // limits are not applied.
  bool limitsUnpropagated;
  bool hasOneOrientation;  ///< The first decides for both limits. Unpropagated edges come by the element's scope.
  bool journalsClosure;
  // When this is off, only the first cell of a referenced body is taken.
  bool takesAllReferencedCells;
  bool searchesAllLoops;
};

// The flags are recorded and the configuration updated before any level is read, since the answers
// below depend on both.
Behaviour RecordBehaviour(BuildRun& run) {
  run.RecordFlags({ModifRKNBoundaryBuild4, ModifRKNBoundaryBuild7, ModifRKNBoundaryBuild5, ModifRKNBoundaryBuild3,
                   ModifRKNBoundaryBuild2, ModifRKNBoundaryBuild8, ModifRKNBoundaryInternalEdge, ModifRKNBoundaryBuild6,
                   ModifRKNBoundaryBuild});
  ZOLNTXUpdateConfiguration(run.Configuration(), "RKNBoundary");
  // Level 0 means that the feature keeps the behaviour from before the flag.
  const auto has = [&](const ZOLSoftwareModification& flag) { return run.Level(flag) >= 1; };
  return {.closesOneOfSeveralLoops = has(ModifRKNBoundaryBuild2),
          .checksInitialWire = has(ModifRKNBoundaryBuild3),
          .limitsUnpropagated = has(ModifRKNBoundaryBuild4),
          .hasOneOrientation = has(ModifRKNBoundaryBuild5),
          .journalsClosure = has(ModifRKNBoundaryBuild6),
          .takesAllReferencedCells = has(ModifRKNBoundaryBuild7),
          .searchesAllLoops = has(ModifRKNBoundaryBuild8)};
}

// Three types give the same propagation. What sets them apart is decided elsewhere:
// ComputeBoundary treats kNoPropagation and kWholeObject separately, and PropagatedBorder looks at
// the number of domains for kAllContours.
ZOLBoundaryPropagation PropagationOf(ZOLBoundaryType type) {
  switch (type) {
    case ZOLBoundaryType::kPoint:
      return ZOLBoundaryPropagation::kPointContinuous;
    case ZOLBoundaryType::kTangent:
      return ZOLBoundaryPropagation::kTangentContinuous;
    case ZOLBoundaryType::kAllContours:
    case ZOLBoundaryType::kNoPropagation:
    case ZOLBoundaryType::kWholeObject:
      return ZOLBoundaryPropagation::kAll;
  }
  // Reached only by a value outside the listed ones, which a stored number could still hold.
  throw InternalError1100();
}

/// What the boundary is taken of, and where it starts.
struct Selection {
  ZOLISpecObject_var element, support;
  ZOLBody_var body;
  ZOLIQBLTopBoundary::Request request{};
};

// Checked in this order: a support, which has no place here, then an absent element, then an
// element without a body.
Selection ReadWholeObject(const ZOLIRKNBoundary& boundary) {
  const ZOLISpecObject_var element = boundary.GetInitialElement();
  if (boundary.GetSupport()) throw InputError("RKNMODELINPUT_ERR_1402", {boundary.GetSupport()});
  if (!element) throw InputError("RKNMODELINPUT_ERR_1401");
  if (!GetFirstBody(element)) throw InputError("RKNMODELINPUT_ERR_1403", {element});
  // The request keeps its defaults, because BorderOfEachDomain writes its own for each domain.
  return {element, nullptr, GetFirstBody(element)};
}

// Turns the picked edge into the domain, cell and propagation from which the operator starts. The
// inputs are tested from the support down to the cell, so each error names the operand that
// stopped the search.
Selection ReadInitialEdge(const ZOLIRKNBoundary& boundary, const Behaviour& behaviour) {
  const ZOLBoundaryPropagation propagation = PropagationOf(boundary.GetPropagationType());
  const ZOLISpecObject_var element = boundary.GetInitialElement();
  const ZOLIMfBRep_var reference(element);
  // A support that is given always wins. Without one, the feature that the edge reference belongs
  // to takes its place, and an element that is no such reference leaves the support null.
  const ZOLISpecObject_var support =
      !boundary.GetSupport() && reference ? reference->GetFeature() : boundary.GetSupport();
  if (!support) throw element ? InputError("RKNMODELINPUT_ERR_1403", {element}) : InputError("RKNMODELINPUT_ERR_1401");
  const ZOLBody_var body = GetFirstBody(support);
  if (!element || !body) throw InputError("RKNMODELINPUT_ERR_1404", {support});

  const ZOLCell_var cell = ZOLRKNMainGetCellFromBrep(element);
  if (!cell) throw InputError("RKNMODELINPUT_ERR_4800");
  // The cell must belong to the support's body. An edge picked on another surface finds no domain
  // there and is refused along with the support.
  const ZOLDomain_var domain = ZOLRynUtilitiesExtract::ZOLRKNExtractGetSupportDomain(body, cell);
  if (!domain) throw InputError("RKNMODELINPUT_ERR_1400", {element, support});
  // The wire is tested in the reference's own body and not in the support's.
  if (behaviour.checksInitialWire && propagation == ZOLBoundaryPropagation::kTangentContinuous &&
      !ZOLRynUtilitiesExtract::WireInitContinu(reference->GetBody(), cell)) {
    throw InputError("RKNMODELINPUT_ERR_1410", {element});
  }
  return {element, support, body, {domain, cell, propagation}};
}

ZOLBody_var UnpropagatedCells(BuildRun& run, const ZOLISpecObject_var& element, const Behaviour& behaviour) {
  if (behaviour.takesAllReferencedCells && behaviour.hasOneOrientation) {
    // The scope is copied onto the run's feature, which is why the next line reads the body from
    // there and not from the element.
    ZOLRKNCopyScope(element, run.Feature());
    return GetFirstBody(run.Feature());
  }
  const ZOLBody_var body = GetFirstBody(element);
  // Asks for cells of the body's own dimension, so a body of dimension 1 gives its edges and not
  // their vertices.
  ZOLOrientedCells cells = ZOLGetCellUses(*body, body->GetDimension());
  // Of a body with three edges, only the first goes into the new body.
  if (!behaviour.takesAllReferencedCells) cells = {cells.First()};
  return ZOLRKNCreateTopoBody(run.Factory(), cells);
}

// The result may be empty. BorderOfEachDomain passes over an empty one, while BorderFromEdge
// refuses it.
ZOLBody_var FreeBorder(BuildRun& run, const Selection& selection, const ZOLIQBLTopBoundary::Request& request) {
  return run.Temporary(ResultOf(ZOLQBLCreateTopBoundary(run.Factory(), run.Data(), selection.body, request)));
}

ZOLRynInputError NoBoundary(const Selection& selection) {
  return InputError("RKNMODELINPUT_ERR_1430", {selection.element});
}

/// A domain that has no border, such as a closed shell, is no failure as long as another has one.
ZOLBody_var BorderOfEachDomain(BuildRun& run, const Selection& selection) {
  ZOLBody_var borders = run.Temporary(run.Factory()->CreateBody());
  ZOLErrorPtr pending;
  for (const ZOLDomain_var& domain : selection.body->GetDomains()) {
    const ZOLWire_var wire(domain);
    // A closed wire has no free end. It refuses the whole selection at once, even if an earlier
    // domain has given a border. A domain that is no wire leaves this null and goes on.
    if (wire && wire->IsClosed()) throw InputError("RKNMODELINPUT_ERR_1420", {selection.element});
    try {
      // Only the domain is set, without a starting cell, so the border does not depend on any
      // picked edge.
      const ZOLBody_var border = FreeBorder(run, selection, {.domain = domain});
      // Domains are counted from 1, and an empty border ends the loop before its count is asked
      // for.
      for (int i = 1; border && i <= border->GetNbDomains(); ++i) borders->AddDomain(border->GetDomain(i));
    } catch (const ZOLTopOpIntError&) {
      // Unlike the errors kept below, this one stops the search at once and drops the borders
      // found so far.
      throw NoBoundary(selection);
    } catch (const ZOLError& error) {
      // Each error replaces the one before. If the first and third of three domains fail and the
      // second gives two borders, the result has two domains and both errors are dropped.
      pending = error.Clone();
    }
  }
  if (borders->GetNbDomains() > 0) return borders;
  // With no border at all, the last error kept is the one shown. If each domain merely came back
  // empty, the general refusal below takes its place.
  if (pending) pending->Throw();
  throw NoBoundary(selection);
}

ZOLBody_var BorderFromEdge(BuildRun& run, const Selection& selection) {
  ZOLBody_var border;
  try {
    border = Made(FreeBorder(run, selection, selection.request));
  } catch (const ZOLTopOpIntError&) {
    throw NoBoundary(selection);
  }
  // The border follows the sense of the picked edge, so an inverted reference turns it round.
  return ZOLIMfBRep_var(selection.element)->IsInverted() ? extract::Inverted(run, border) : border;
}

ZOLBody_var PropagatedBorder(BuildRun& run, const ZOLIRKNBoundary& boundary, const Selection& selection) {
  ZOLReportInputs inputs{
      {selection.support}, {selection.element}, {boundary.GetFirstLimit()}, {boundary.GetSecondLimit()}};
  // The whole object has no support and the limits are optional, so empty entries are taken out
  // before the report is opened.
  inputs.RemoveIf([](const ZOLReportInput& input) { return !input.feature; });
  run.OpenReport(inputs);

  const ZOLBoundaryType type = boundary.GetPropagationType();
  // For all contours, a body with one domain still starts from the picked edge. With two or more,
  // each domain gives its own border, although ReadInitialEdge has already required a valid edge.
  const bool byDomain = type == ZOLBoundaryType::kWholeObject ||
                        (type == ZOLBoundaryType::kAllContours && selection.body->GetNbDomains() > 1);
  return byDomain ? BorderOfEachDomain(run, selection) : BorderFromEdge(run, selection);
}

/// When the first limit cannot be applied, the user is shown the whole border along with the error.
void StoreLimited(BuildRun& run, const ZOLIRKNBoundary& boundary, const ZOLBody_var& border,
                  const Behaviour& behaviour) {
  // With one orientation, the second side is the reverse of this one, and the second limit's own
  // orientation is not read. Otherwise each limit brings its own.
  const ZOLOrientation firstSide = boundary.GetFirstLimitOrientation();
  const ZOLBody_var limited = extract::ApplyLimits(
      run, border,
      {.first = boundary.GetFirstLimit(),
       .second = boundary.GetSecondLimit(),
       .firstSide = firstSide,
       .secondSide = behaviour.hasOneOrientation ? Reversed(firstSide) : boundary.GetSecondLimitOrientation(),
       .closesOneOfSeveralLoops = behaviour.closesOneOfSeveralLoops,
       .searchesAllLoops = behaviour.searchesAllLoops,
       .journalsClosure = behaviour.journalsClosure,
       .keepsSenseOfLoop = behaviour.hasOneOrientation});
  run.StoreResult(limited ? limited : border);
  if (limited) return;
  // Must come before the throw, so that the whole border just stored stays in place although the
  // build fails.
  run.LetStoredResultStand();
  throw InputError("RKNMODELINPUT_ERR_900");
}

// Reads the selection, makes the border, applies the limits and stores, in that order. The
// behaviour is settled first because each of these steps may depend on it.
void ComputeBoundary(BuildRun& run) {
  const Behaviour behaviour = RecordBehaviour(run);
  const auto boundary = run.As<ZOLIRKNBoundary>();
  const ZOLBoundaryType type = boundary->GetPropagationType();
  const Selection selection =
      type == ZOLBoundaryType::kWholeObject ? ReadWholeObject(*boundary) : ReadInitialEdge(*boundary, behaviour);

  const bool isPropagated = type != ZOLBoundaryType::kNoPropagation;
  const ZOLBody_var border = isPropagated ? PropagatedBorder(run, *boundary, selection)
                                          : run.Temporary(UnpropagatedCells(run, selection.element, behaviour));
  // The oldest features end here, without even storing their configuration.
  if (!isPropagated && !behaviour.limitsUnpropagated) return run.StoreResult(border);

  // The second limit counts only along with a first one. Without limits, an unpropagated border
  // under a single orientation is not stored here: when all referenced cells are taken as well,
  // its body already comes from the feature itself.
  if (boundary->GetFirstLimit()) {
    StoreLimited(run, *boundary, border, behaviour);
  } else if (isPropagated || !behaviour.hasOneOrientation) {
    run.StoreResult(border);
  }
  run.StoreConfiguration();
  // Called here because the build policy switches it off in RunBuild. The early return for
  // unpropagated boundaries passes it by.
  ZOLRynBaseBuild::CheckOptionalAttributeMapping(run.Feature());
}

/// The modeler warns that a closed wire is cut from its closure vertex, which here is just what the limits ask for.
void RemoveClosedWireWarnings(ZOLISpecObject& feature) {
  // Copied before the feature's list is emptied. The warnings to be kept are then put back in
  // their former order.
  const std::vector<ZOLNTXDiagnosis> warnings = feature.GetWarnings();
  feature.RemoveWarnings();
  for (const ZOLNTXDiagnosis& warning : warnings) {
    if (warning.GetMsgId() != "TopObInBoolWarningClosedWirePositionning_ERR_4705") feature.AddWarning(warning);
  }
}

class ZOLRKNBoundary final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false};
    const long code = RunBuild(Feature(), policy, ComputeBoundary);
    // Runs after a failed build as well as a successful one, and leaves the returned code as it
    // is.
    RemoveClosedWireWarnings(*Feature());
    return code;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNBoundary, "RKNBoundary");

}  // namespace rkn
