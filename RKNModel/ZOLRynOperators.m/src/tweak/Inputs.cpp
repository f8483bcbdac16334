/*
 * Turns the specification of a tweak into what the operator needs: the feature to edit, the cells
 * picked on its body, and the parameter of the change. ReadEditedFeature settles which feature
 * that is, ReadSelection sorts the cells of the references on a body given by the caller, and
 * ReadParameter answers a motion, a thickness or an empty body, depending on the mode. Nothing is
 * kept between the calls, and input that does not fit raises an error.
 */
#include "tweak/Inputs.h"

#include "common/AxisSystem.h"
#include "common/Inputs.h"
#include "shape/Context.h"
#include "shape/Queries.h"
#include "shape/Reference.h"

namespace rkn::tweak {
namespace {

ZOLMathTransformation ReadMotion(const ZOLIRKNTweakFace& tweak) {
  switch (tweak.GetTransformationType()) {
    case ZOLTweakTransformation::kTranslation: {
      const std::optional<ZOLMathVector> direction = Mandatory(tweak.GetDirection())->GetDirection();
      if (!direction) throw InputError("RKNMODELINPUT_ERR_8000");
      return ZOLMathTransformation(Mandatory(tweak.GetDistance())->GetStoredValue() * *direction);
    }
    case ZOLTweakTransformation::kRotation: {
      const std::optional<ZOLMathLine> axis = ZOLRynUtilitiesBody::IsALinearCurve(Mandatory(tweak.GetRotationAxis()));
      if (!axis) throw Naming(InputError("RKNMODELINPUT_ERR_12650"), tweak.GetRotationAxis());
      // The angle is stored in degrees: 90 becomes 1.5708.
      return {Mandatory(tweak.GetAngle())->GetStoredValue() * ZOLDegreeToRadian, *axis};
    }
    case ZOLTweakTransformation::kAxisToAxis:
      return {FrameOf(tweak.GetFirstAxisSystem()), FrameOf(tweak.GetSecondAxisSystem())};
  }
  throw InternalError1100();
}

}  // namespace

ZOLISpecObject_var ReadEditedFeature(const ZOLIRKNTweakFace& tweak) {
  ZOLListValZOLISpecObject_var owners;
  for (const ZOLISpecObject_var& face : tweak.GetFaces()) owners.Append(MandatoryAs<ZOLIMfBRep>(face)->GetFeature());
  // The body that the step builds on joins the owners, so a reference to any other feature leaves
  // two of them and is refused below.
  if (const ZOLIShapeFeatureBody_var step{tweak.Feature()}) owners.Append(step->GetBodyIN());
  owners.RemoveDuplicates();
  // The faces are tested on their own, because a step without any would still have one owner.
  if (tweak.GetFaces().IsEmpty() || owners.Size() != 1) throw InternalError1100();
  return owners.First();
}

Selection ReadSelection(const ZOLIRKNTweakFace& tweak, const ZOLBody_var& body) {
  using ZOLRynUtilitiesBody::GetAllCellsFromBody;
  Selection selection{body};
  for (const ZOLISpecObject_var& reference : tweak.GetFaces()) {
    const ZOLBody_var cells = GetBodyFromSpec(reference).body;
    selection.faces.AppendAll(GetAllCellsFromBody(cells, kSurfaceDimension));
    // Once a face is found, edges and vertices no longer count: of an edge, a face and another
    // edge, only the first edge and the face are kept.
    if (!selection.faces.IsEmpty()) continue;
    const ZOLListPtrZOLCell edges = GetAllCellsFromBody(cells, kCurveDimension);
    selection.lesserCells.AppendAll(edges.IsEmpty() ? GetAllCellsFromBody(cells, kPointDimension) : edges);
  }
  return selection;
}

ZOLIQBLQuilformOpe::Parameter ReadParameter(const ZOLIRKNTweakFace& tweak) {
  if (tweak.GetMode() == ZOLTweakMode::kTransform) return ReadMotion(tweak);
  if (tweak.GetMode() == ZOLTweakMode::kThickness) return Mandatory(tweak.GetThickness())->GetStoredValue();
  if (!Replaces(tweak.GetMode()) || !tweak.GetReplacingElement()) throw InternalError1100();
  return ZOLBody_var();
}

}  // namespace rkn::tweak
