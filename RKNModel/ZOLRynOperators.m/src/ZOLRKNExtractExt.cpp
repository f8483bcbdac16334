// Naming ambiguities of extracts and multi-extracts: which domain of its element an extraction keeps.
//
// The attribute holds the centre of the domain that was kept, then those of the others, three numbers each.
#include <array>

#include "common/Errors.h"
#include "extract/Cells.h"
#include "shape/ExtractFlags.h"
#include "shape/NamingAmbiguity.h"
#include "shape/NamingTools.h"
#include "shape/features/Extract.h"

namespace rkn {
namespace {

using Points = ZOLRynNamingAmbiguitySolver::Points;
using Attributes = ZOLVar<ZOLISpecAttrAccess>;

// Both extensions below read and write under this one name, so a point set through one is the
// point that the other resolves with.
constexpr std::string_view kAttribute = "RKNNamingAmbiguity";

/// The level of ExtractMigrationCreateScopeAndNodesFromGeom.
constexpr int kNeedStoredPoints = 2;

/// Where the points are stored; none when the feature has no such place.
Attributes AttributesOf(const ZOLISpecObject_var& feature, ZOLAmbiguityOwner owner, int index) {
  // A feature that answers as a multi-extract keeps one list for each constraint, and any other
  // keeps one on itself. An owner that does not fit the feature gets null: kExtract on a
  // multi-extract, or a constraint on a plain extract. ReadPoints then takes this for nothing
  // stored, and WritePoints fails on it.
  const ZOLVar<ZOLIRKNExtractMulti> multi(feature);
  if (owner == ZOLAmbiguityOwner::kExtract) return multi ? nullptr : Attributes(feature);
  return multi ? multi->GetConstraintAttributes(index) : nullptr;
}

/// None when nothing is stored; no point when the value is not made of whole points.
std::optional<Points> ReadPoints(const Attributes& attributes) {
  // The two kinds of emptiness must stay apart for ResolveAmbiguity: nullopt can make it fail,
  // while an empty list lets it go on and guess.
  const std::optional<ZOLRawColldouble> value = attributes ? attributes->GetListDouble(kAttribute) : std::nullopt;
  if (!value) return std::nullopt;
  Points points;
  if (value->Size() % 3 != 0) return points;
  // The list counts from 1. Six numbers give i = 1 and i = 4, thus two points; the last read is at
  // i + 2 = 6, which the test on whole points keeps within the list.
  for (int i = 1; i < value->Size(); i += 3) points.push_back({(*value)[i], (*value)[i + 1], (*value)[i + 2]});
  return points;
}

long WritePoints(const Attributes& attributes, const Points& points) {
  if (!attributes) return E_FAIL;
  ZOLRawColldouble value;
  for (const ZOLMathPoint& point : points) value.AppendAll(std::array{point.x, point.y, point.z});
  attributes->SetListDouble(kAttribute, value);
  return S_OK;
}

// With no configuration the answer is no, so a missing list of points is then tolerated.
bool NeedsStoredPoints(const ZOLTopData& data) {
  const ZOLSoftwareConfiguration_var& configuration = data.GetSoftwareConfiguration();
  const auto& flag = ZOLRynUtilitiesExtract::ExtractMigrationCreateScopeAndNodesFromGeom;
  return configuration && configuration->GetModificationLevel(flag) >= kNeedStoredPoints;
}

/// The position of the centre to keep, or 0. A choice that is only a guess is reported to the user.
int Choose(const ZOLISpecObject_var& feature, Points stored, const Points& centers) {
  // The solver takes the first point as the kept one and the rest as the others. A default point
  // stands in when there is none, since front() and begin() + 1 need at least one element.
  if (stored.empty()) stored.emplace_back();
  constexpr double kLastLead = ZOLTolerance::kResolution / 4;
  ZOLRynNamingAmbiguitySolver solver(stored.front(), {stored.begin() + 1, stored.end()}, centers);
  solver.SetTolerance(ZOLTolerance::kResolution);
  // A nonzero answer here counts as certain and returns before the warning is made.
  if (const int unmoved = solver.ApplyFirstRule()) return unmoved;

  // The rules are ordered: each runs only if those before it gave no position, that is, a number
  // below 1.
  int chosen = solver.ApplySecondRule();
  if (chosen < 1) chosen = solver.ApplyThirdRule(ZOLTolerance::kScaleFactor * ZOLTolerance::kRelativeTolerance);
  if (chosen < 1) chosen = solver.ApplyFourthRule(kLastLead);
  if (chosen < 1) return 0;

  // Reached only when a later rule has chosen. It is a warning, so the chosen position is still
  // returned and the extraction goes on.
  ZOLNTXDiagnosis report("RKNMODELINTERNAL_WARNING_001", "ZOLRynInternalerror");  // Hosts know it by this spelling.
  report.SetNLSDiagnosticParams(ToParameters({feature}));
  report.SetInformationOnErrorType(ZOLErrorType::kWarning);
  ZOLIMfSynchroFailureReportMng::AddFailureReport(feature, report);
  return chosen;
}

class ZOLRKNExtractExt final : public ZOLFeatureExtension, public ZOLIRKNNamingAmbiguity {
 public:
  long ResolveAmbiguity(const ZOLBody_var& body, const ZOLTopData& data, ZOLBody_var& result, ZOLAmbiguityOwner owner,
                        int index) override {
    // The result must come in null: a body already there is refused rather than replaced.
    if (!body || result || body->GetNbDomains() == 0) return E_FAIL;
    const bool isStored = owner == ZOLAmbiguityOwner::kExtract || owner == ZOLAmbiguityOwner::kConstraint;
    const Attributes attributes = AttributesOf(Feature(), owner, index);

    Points centers;
    for (const auto& domain : body->GetDomains()) centers.push_back(ZOLRynTopologicalTools::GetCenterOfGravity(domain));
    // One domain leaves nothing to choose, so neither the stored points nor the rules are
    // consulted. Its centre is still written below, ready for a later update that finds several
    // domains.
    int chosen = 1;
    if (centers.size() > 1) {
      // An owner that stores nothing gets an empty list, not nullopt, so the test on the next line
      // cannot fail it.
      const std::optional<Points> stored = isStored ? ReadPoints(attributes) : Points();
      if (!stored && NeedsStoredPoints(data)) return E_FAIL;
      chosen = Choose(Feature(), stored.value_or(Points()), centers);
      if (chosen < 1) return ZOLError::GetReturn(InputError("RKNMODELINPUT_ERR_11000"));
    }

    result = BodyOfDomain(body->GetDomain(chosen));
    extract::ReportKept(result->GetAllCells(), data.GetJournal());
    // Brings the chosen centre to the front and keeps the order of the others, which is the layout
    // that Choose expects next time. With centres A B C D and chosen = 3, the range A B C becomes
    // C A B and D stays: C A B D. With chosen = 1 nothing moves.
    std::rotate(centers.begin(), centers.begin() + chosen - 1, centers.begin() + chosen);
    return isStored ? WritePoints(attributes, centers) : S_OK;
  }
};

class ZOLRKNExtractNamingAmbiguityExt final : public ZOLFeatureExtension, public ZOLIRKNExtractNamingAmbiguity {
 public:
  long GetReferencePoint(ZOLMathPoint& point, int index) override {
    const std::optional<Points> stored = ReadPoints(AttributesAt(index));
    if (!stored) return E_FAIL;
    // A stored list that is empty or not made of whole points still succeeds, and the caller's
    // point stays as it was.
    if (!stored->empty()) point = stored->front();
    return S_OK;
  }

  long SetReferencePoint(const ZOLMathPoint& point, int index) override {
    // The single point replaces what was stored, so the centres of the other domains are gone
    // until ResolveAmbiguity writes them again.
    return WritePoints(AttributesAt(index), {point});
  }

 private:
  Attributes AttributesAt(int index) const {
    // Index 0 stands for the feature itself, other values for a constraint of a multi-extract.
    return AttributesOf(Feature(), index == 0 ? ZOLAmbiguityOwner::kExtract : ZOLAmbiguityOwner::kConstraint, index);
  }
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIRKNNamingAmbiguity, ZOLRKNExtractExt, "RKNExtract");
ZOL_REGISTER_BOA(ZOLIRKNExtractNamingAmbiguity, ZOLRKNExtractNamingAmbiguityExt, "RKNExtract");

// The array exists for its initialisers, which run when the library is loaded. The registrations
// above name the plain extract alone; these calls attach the same two extensions to the
// multi-extract.
[[maybe_unused]] static const bool kServeMultiExtracts[] = {
    ZOLMetaClass::SetExtensionOf("ZOLRKNExtractExt", "RKNMultiExtract"),
    ZOLMetaClass::SetExtensionOf("ZOLRKNExtractNamingAmbiguityExt", "RKNMultiExtract"),
};

}  // namespace rkn
