/*
 * Reads the limits of a sweep and carries its report from the inputs to the stored result. The
 * limits come first, because the elements they collect are inputs of the report. The report is
 * opened on construction, before there is a swept body, and Store finishes it once the sweep is
 * done. Whether the context is a volume decides the keys, the cleaning of the journal and the form
 * of the result.
 */
#include "extrude/Profile.h"

#include "common/AsShell.h"
#include "common/JournalWalk.h"
#include "modeler/BodyQueries.h"

namespace rkn::extrude {
namespace {

bool IsEdge(const ZOLCell_var& cell) { return cell->GetDimension() == kCurveDimension; }

bool IsCap(const ZOLNTXJournalItem& item) {
  return item.GetAssociatedInfo() == kStartCapInfo || item.GetAssociatedInfo() == kEndCapInfo;
}

/// The host names the edges of a volume by their faces. Caps go by their number alone, unless they are copies of a
/// surface, whose faces have names to pass on.
void CleanVolumeJournal(ZOLNTXJournalList& journal, bool isOfSurface) {
  journal.Tass();
  for (const ZOLNTXJournalItem_var& item : journal.GetAllItems()) {
    const ItemType type = item->GetType();
    if (type != ItemType::kCreation && type != ItemType::kModification && type != ItemType::kSubdivision) continue;
    if (type != ItemType::kCreation) {
      // An item with no last objects passes this test too, and is switched off like one that
      // leaves only edges.
      if (std::ranges::all_of(item->GetLastObjs(), IsEdge)) item->SetActiveMode(false);
      continue;
    }
    // A creation goes by the cell that it makes.
    const ZOLCell_var made = item->GetConstructedObject();
    // A creation without a constructed cell is not taken for an edge, but can still be a cap.
    if (made && IsEdge(made)) {
      item->SetActiveMode(false);
    } else if (!isOfSurface && IsCap(*item)) {
      item->ForgetConstructionObjects();
    }
  }
  journal.CreateChild();
}

}  // namespace

void Limits::Read(ZOLLimitSide side, ZOLProfileLimitType type, const ZOLISpecObject_var& element) {
  // Only ever cleared, so after both sides have been read it tells whether neither was an element.
  // ReadLimits compares the two numbers only in that case.
  if (Known(type) != ZOLProfileLimitType::kValue) areBothValues = false;
  if (type != ZOLProfileLimitType::kUpToElement) return;
  const ZOLDimension dimension = ZOLRynUtilitiesBody::GetHigherDimFromSpec(Mandatory(element));
  if (dimension != kPointDimension && dimension != kSurfaceDimension) throw Naming(InternalError1100(), element);
  elements.push_back({side, element, GetFirstBody(element)});
}

// `isOfSurface_` is computed from `isVolume_`, so the two members must stay declared in that
// order.
Report::Report(BuildRun& run, ZOLProfileContext context, const Profile& profile,
               const std::vector<Limits::Element>& limits, const VolumeKeys& keys)
    : run_(run),
      isVolume_(context == ZOLProfileContext::kVolume),
      isOfSurface_(isVolume_ && ZOLRynUtilitiesBody::GetGeometryType(profile.body) == ZOLGeometryType::kSurface) {
  ZOLReportInputs inputs;
  const auto add = [&](const ZOLISpecObject_var& input, std::string_view volumeKey) {
    inputs.Append({input, isVolume_ ? volumeKey : kNoCopy});
  };
  add(profile.feature, isOfSurface_ && keys.leavesSurfaceUnkeyed ? MfKeyNone : MfKeyExtrudedFrom);
  for (const Limits::Element& limit : limits) {
    add(limit.feature, limit.side == ZOLLimitSide::kFirst ? keys.firstLimit : keys.secondLimit);
  }
  if (isVolume_) {
    run.ForceReport(inputs);
  } else {
    run.OpenReport(inputs);
  }
}

void Report::Store(const ZOLBody_var& swept) const {
  run_.StoreConfiguration();
  run_.Temporary(Made(swept));
  // Only a volume may reach for the journal unasked: its report was forced, while a surface may
  // have none. The cleaning comes before the result is stored.
  if (isVolume_) CleanVolumeJournal(*run_.Journal(), isOfSurface_);
  run_.StoreResult(isVolume_ ? swept : AsShell(run_, swept));
}

}  // namespace rkn::extrude
