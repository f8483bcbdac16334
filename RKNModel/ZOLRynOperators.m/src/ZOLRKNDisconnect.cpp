// The disconnect: divides a surface, or one face of a larger shape, along the projection of a curve.
#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/Inputs.h"
#include "common/OutdatedKeeps.h"
#include "modeler/JournalTools.h"
#include "modeler/MultiTrim.h"
#include "modeler/Project.h"
#include "shape/Context.h"
#include "shape/Queries.h"
#include "shape/Reference.h"
#include "shape/features/Disconnect.h"

namespace rkn {
namespace {

ZOLBody_var ComputeCuttingWire(BuildRun& run, const ZOLBody_var& cutter, const ZOLBody_var& element) {
  const auto projection = Made(ZOLQBLCreateTopProject(run.Factory(), run.Data(), cutter, element));
  projection->SetProjectionOption(ZOLIQBLHybProject::ProjectionOption::kWithinSupport);
  const ZOLBody_var projected = Made(run.Temporary(ResultOf(projection)));
  if (projected->GetDimension() != kCurveDimension) return projected;

  const ZOLBody_var continuous = run.Temporary(
      ResultOf(ZOLQBLCreateTopMostContinuousGeoInWireOperator(run.Factory(), run.Data(), projected, element)));
  if (continuous != projected) DeactivateOutdatedKeepItems(run.Journal());
  // Without it there is no wire to cut with, as when the projection gives none, and the projected wire is not used
  // instead. Going on with no wire would cut nothing and answer the element whole: a failure given as a success.
  return Made(continuous);
}

ZOLListPtrZOLBody BodyForEachDomain(BuildRun& run, const ZOLBody& body) {
  ZOLListPtrZOLBody bodies;
  for (const ZOLDomain_var& domain : body.GetDomains()) bodies.Append(run.Temporary(BodyOfDomain(domain)));
  return bodies;
}

ZOLBody_var DivideFace(BuildRun& run, const ZOLBody_var& whole, const ZOLBody_var& element,
                       const ZOLListPtrZOLBody& wires) {
  const ZOLListPtrZOLCell faces = element->GetAllCells(kSurfaceDimension);
  const ZOLCell_var face = faces.Size() == 1 ? faces.First() : nullptr;
  return ResultOf(ZOLQBLCreateDisconnectOneCellOnly(run.Factory(), run.Data(), whole, face, wires));
}

ZOLBody_var DivideSurface(BuildRun& run, const ZOLBody_var& element, const ZOLListPtrZOLBody& wires) {
  const auto trim = Made(ZOLQBLCreateTrimMultiShellByWires(run.Factory(), run.Data(), wires, {element}));
  trim->SetDefaultPieces(true);
  return ResultOf(trim);
}

/// The parts of a divided cell are to have names of their own: they become creations, and the cell is deleted.
void ConvertModificationItems(const ZOLNTXJournalList_var& journal) {
  ZOLListPtrZOLCell divided;
  ForEachItem(journal, ItemType::kModification, [&](ZOLNTXJournalItem& item, const ZOLNTXJournalList&) {
    if (!item.GetAssociatedInfo()) return;
    divided.AppendAll(item.GetFirstObjs());
    item.ChangeType(ItemType::kCreation);
  });
  divided.RemoveDuplicates();
  ZOLMfJournalToolsBox::CreateOrder(journal, divided, {}, ItemType::kDeletion);
}

void Disconnect(BuildRun& run) {
  const auto disconnect = run.As<ZOLIRKNDisconnect>();
  const ZOLISpecObject_var element = disconnect->GetElement(), cutter = disconnect->GetCuttingElement();
  if (ZOLRynUtilitiesBody::IsInfinite(element)) throw InputError("RKNMODELINPUT_ERR_8500");

  const auto shapeFeature = run.As<ZOLIShapeFeatureBody>();
  const ZOLISpecObject_var bodyIn = shapeFeature ? shapeFeature->GetBodyIN() : nullptr;
  const ZOLIMfBRep_var reference(element);
  const ZOLISpecObject_var owner = reference ? reference->GetFeature() : nullptr;
  const ZOLBody_var whole = GetBodyFromSpec(bodyIn ? bodyIn : owner).body;
  const auto [elementBody, elementUsed] = GetBodyFromSpec(element);

  ZOLReportInputs inputs{{bodyIn, kCopy}};
  if (!whole) inputs.Append({elementUsed, kCopy});
  inputs.Append({cutter, kNoCopy});
  inputs.Append({owner, kCopy});
  run.OpenReport(inputs);

  const ZOLBody_var wire = ComputeCuttingWire(run, GetBodyFromSpec(cutter).body, elementBody);
  const ZOLListPtrZOLBody wires = BodyForEachDomain(run, *wire);
  const ZOLBody_var result =
      Made(whole ? DivideFace(run, whole, elementBody, wires) : DivideSurface(run, elementBody, wires));
  ConvertModificationItems(run.Journal());
  ZOLRynBaseBuild::SetRKNProcReportGenerToGenerCopy(run.Feature());
  run.StoreResult(result);
  run.StoreConfiguration();
}

class ZOLRKNDisconnect final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    Disconnect);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNDisconnect, "RKNDisconnect");

}  // namespace rkn
