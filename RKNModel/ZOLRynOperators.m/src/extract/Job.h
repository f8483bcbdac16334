// One extraction: that of an extract, or of one constraint of a multi-extract.
#pragma once

#include <optional>

#include "common/BuildRoad.h"
#include "shape/ExtractUtilities.h"
#include "shape/Reference.h"
#include "shape/features/Extract.h"

namespace rkn::extract {

namespace host = ZOLRynUtilitiesExtract;

/// Most flags have a single change. These have more.
enum InitG1Level { kCheckInitialWire = 1, kResolveAmbiguity = 2 };
enum MigrationLevel { kOwnResult = 1, kCompleteRetriedJournal = 3 };
enum NewAssembleLevel { kNewShellAssembly = 1, kRegroupCellsOfOneOwner = 2 };

/// What the user asks for.
struct Request {
  ZOLISpecObject_var element, support;
  ZOLExtractPropagation type;  ///< Never kUnset.
  bool complementary, federated;
  ZOLEdgeContinuity continuity{};
  bool hasThresholds = false;

  /// Takes those of the thresholds that the type reads. The others, and those that are 0, keep their defaults.
  void SetThresholds(const ZOLIWobParm_var& distance, const ZOLIWobParm_var& angle, double curvature);
};

/// From an extract, or with an index from a multi-extract.
template <class Inputs, class... Index>
Request ReadRequest(const Inputs& inputs, Index... index) {
  const ZOLExtractPropagation type = inputs.GetPropagationType(index...);
  Request request{.element = inputs.GetElement(index...),
                  .support = inputs.GetSupport(index...),
                  .type = type == ZOLExtractPropagation::kUnset ? ZOLExtractPropagation::kNone : type,
                  .complementary = inputs.GetComplementaryMode(index...),
                  .federated = inputs.GetFederationMode(index...)};
  request.SetThresholds(inputs.GetDistanceThreshold(index...), inputs.GetAngularThreshold(index...),
                        inputs.GetCurvatureThreshold(index...));
  return request;
}

enum class ElementKind {
  kCells,    ///< A reference.
  kVolume,   ///< A whole solid.
  kSupport,  ///< Any other whole feature with a body.
  kUnknown,
};
ElementKind KindOf(const ZOLISpecObject_var& element);

/// An extract journals as it goes, in a report that it opens when it knows its inputs. A constraint only adds its
/// inputs to the report of the multi-extract, which journals all its partial results in the end.
struct Job {
  BuildRun& run;
  Request request;
  std::optional<host::Constraints> constraints{};  ///< None for an extract.

  ZOLBody_var elementBody{};               ///< The cells of a reference that the extraction starts from.
  ZOLNTXJournalList_var elementJournal{};  ///< Reports them kept.

  /// The feature that owns the cells of the element.
  ZOLISpecObject_var Owner() const { return ZOLIMfBRep_var(request.element)->GetFeature(); }
  /// Whether the feature was made after the single change of that flag.
  bool Has(const ZOLSoftwareModification& flag) const { return run.Level(flag) >= 1; }
  /// Negative when the user has turned the reference round.
  ZOLOrientation Orientation() const;

  void OpenReport(const ZOLReportInputs& inputs) const;
  ZOLTopData Data() const { return constraints ? run.Data().WithoutJournal() : run.Data(); }
  ZOLNTXJournalList_var Journal() const { return Data().GetJournal(); }

  /// Sets `elementBody` and `elementJournal`. The element must have a body.
  void PrepareElement();
  /// A temporary body on the domain of `body` that the feature has kept before.
  ZOLBody_var ChooseDomain(const ZOLBody_var& body, const ZOLNTXJournalList_var& journal) const;
  /// If the user wants one name for all, the body of the result's clones; else the result.
  ZOLBody_var Federated(const ZOLBody_var& result) const;
  /// In a dialog, forgets where the last propagation along a wire has stopped.
  void ResetDiagnoses(const ZOLBody_var& body) const;
};

/// Begins the build of either feature: forgets the last diagnoses, and records the flags.
void BeginExtraction(BuildRun& run, BuildRun::Flags flags, std::string_view name);

}  // namespace rkn::extract
