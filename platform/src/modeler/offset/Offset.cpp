#include "modeler/Offset.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <TopoDS.hxx>

#include "modeler/Errors.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/kernel/numerics/Poles.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr std::string_view kOperation = "offset";
using ZOLTolerance::kResolution;

/// Whether the offset would reach a centre of curvature. The kernel would turn such a face inside out without a word.
bool Collapses(const TopoDS_Face& face, double distance) {
  const BRepAdaptor_Surface surface(face);
  if (surface.GetType() == GeomAbs_Plane) return false;
  const bool isSpline = surface.GetType() == GeomAbs_BSplineSurface;
  const int uSteps = std::clamp(isSpline ? 4 * surface.NbUKnots() : 0, 24, 200);
  const int vSteps = std::clamp(isSpline ? 4 * surface.NbVKnots() : 0, 24, 200);
  const double reach =
      (face.Orientation() == TopAbs_REVERSED ? -1 : 1) * (distance + std::copysign(kResolution, distance));

  const BRepTopAdaptor_FClass2d outline(face, Precision::PConfusion());
  BRepLProp_SLProps local(surface, 2, Precision::Confusion());
  for (int i = 0; i <= uSteps; ++i) {
    for (int j = 0; j <= vSteps; ++j) {
      const gp_Pnt2d uv(std::lerp(surface.FirstUParameter(), surface.LastUParameter(), 1.0 * i / uSteps),
                        std::lerp(surface.FirstVParameter(), surface.LastVParameter(), 1.0 * j / vSteps));
      local.SetParameters(uv.X(), uv.Y());
      if (!local.IsCurvatureDefined()) continue;
      const bool passesCentre = std::max(reach * local.MinCurvature(), reach * local.MaxCurvature()) >= 1;
      if (passesCentre && outline.Perform(uv) != TopAbs_OUT) return true;
    }
  }
  return false;
}

ZOLOrientedCells CollapsingFaces(const ZOLBody& body, double distance) {
  ZOLOrientedCells faces;
  for (const TopoDS_Shape& face : SubShapes(ShapeOf(body), TopAbs_FACE)) {
    if (distance != 0 && Collapses(TopoDS::Face(face), distance)) faces.Append(OrientedCellOf(body.GetFactory(), face));
  }
  return faces;
}

/// Where smoothing was asked for, the refusal says that it is not supported.
template <class Class>
Class TooTight(bool wasToSmooth) {
  if (!wasToSmooth) return ModelerError<Class>("TopOpInOffset_ERR_Curvature");
  return ModelerError<Class>(
      "Modeler_ERR_NotSupported", 0,
      {std::string(kOperation), "smoothing a face that is curved more tightly than the distance"});
}

/// Each face is named in a diagnosis of its own, so that it can be left out.
void RefuseAny(const ZOLOrientedCells& collapsing, bool wasToSmooth = false) {
  if (collapsing.IsEmpty()) return;
  std::vector<ZOLNTXDiagnosis> diagnoses;
  for (const ZOLOrientedCell& face : collapsing) {
    diagnoses.push_back(TooTight<ZOLNTXDiagnosis>(wasToSmooth));
    diagnoses.back().SetLocation({.bodies = {ZOLCreateBodyOnCells(face.cell->GetFactory(), {face})}, .context = {}});
  }
  auto error = TooTight<ZOLTopOpInError>(wasToSmooth);
  error.SetDiagnosisList(std::move(diagnoses));
  throw error;
}

/// No point of a sound offset is nearer to its operand than the distance.
void CheckClearance(const TopoDS_Shape& shell, const TopoDS_Shape& offset, double distance) {
  for (const TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_FACE}) {
    for (const TopoDS_Shape& cell : SubShapes(offset, type)) {
      if (Distance(shell, SamplePoint(cell)) < std::abs(distance) - 10 * kResolution) {
        throw ZOLNotSupportedError(kOperation, "an offset that loses a face or runs into itself");
      }
    }
  }
}

TopoDS_Shape FacingLike(const TopoDS_Shape& origin, const TopoDS_Shape& image) {
  const FacePlace from = NearestFacePlace(origin, ToMath(SamplePoint(origin))).value();
  const FacePlace to = NearestFacePlace(image, from.point).value();
  return Dot(from.normal, to.normal) < 0 ? image.Reversed() : image;
}

/// Offsets one body, and tells the recorder where each cell has gone.
class Offsetter {
 public:
  Offsetter(double distance, JournalRecorder& recorder, bool createsCells)
      : distance_(distance), recorder_(recorder), createsCells_(createsCells) {}

  ZOLBody_var Offset(const ZOLBody_var& body) {
    if (const auto plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(body); plane && WholeInfiniteCell(*body)) {
      const ZOLMathAxis axis = plane->GetAxis();
      const ZOLMathPoint origin = axis.GetOrigin() + distance_ * axis.GetThirdDirection();
      const ZOLBody_var image =
          MakeInfinitePlane(body->GetFactory(), {origin, axis.GetFirstDirection(), axis.GetSecondDirection()});
      LinkAlike(ShapeOf(*body), ShapeOf(*image));
      return recorder_.Finish(image);
    }
    Shapes faces;
    for (const TopoDS_Shape& shell : SubShapes(ShapeOf(*body), TopAbs_SHELL)) {
      const Shapes images = OffsetShell(shell);
      faces.insert(faces.end(), images.begin(), images.end());
    }
    return recorder_.Finish(MakeBody(body->GetFactory(), MakeCompound(faces)));
  }

 private:
  static constexpr TopAbs_ShapeEnum kCellTypes[] = {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};

  void Link(const TopoDS_Shape& origin, const TopoDS_Shape& image) {
    createsCells_ ? recorder_.Generated(origin, image) : recorder_.Modified(origin, image);
  }

  /// For two shapes of one structure.
  void LinkAlike(const TopoDS_Shape& original, const TopoDS_Shape& copy) {
    for (const TopAbs_ShapeEnum type : kCellTypes) {
      const Shapes from = SubShapes(original, type), to = SubShapes(copy, type);
      for (std::size_t i = 0; i < from.size(); ++i) Link(from[i], to.at(i));
    }
  }

  Shapes OffsetShell(const TopoDS_Shape& shell) {
    // The kernel writes on its input.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shell);
    LinkAlike(shell, copy);
    if (std::abs(distance_) < Precision::Confusion()) return SubShapes(copy, TopAbs_FACE);
    RefuseSharpPoles(copy, kOperation);

    BRepOffset_MakeOffset offset;
    offset.Initialize(copy, distance_, Precision::Confusion(), BRepOffset_Skin, /*Intersection=*/false,
                      /*SelfInter=*/false, GeomAbs_Intersection);
    offset.MakeOffsetShape();
    if (!offset.IsDone() || offset.Shape().IsNull()) throw Failure(kOperation, "the faces cannot be offset");
    CheckValid(offset.Shape(), kOperation);
    CheckClearance(shell, offset.Shape(), distance_);

    for (const TopAbs_ShapeEnum type : kCellTypes) {
      for (const TopoDS_Shape& cell : SubShapes(copy, type)) {
        for (const TopoDS_Shape& image : offset.Generated(cell)) recorder_.Modified(cell, image);
      }
    }
    return ImagesOfFaces(offset, copy);
  }

  static Shapes ImagesOfFaces(BRepOffset_MakeOffset& offset, const TopoDS_Shape& shell) {
    const Shapes made = SubShapes(offset.Shape(), TopAbs_FACE);
    Shapes images;
    for (const TopoDS_Shape& face : SubShapes(shell, TopAbs_FACE)) {
      const TopTools_ListOfShape& generated = offset.Generated(face);
      const auto image = std::find_first_of(made.begin(), made.end(), generated.begin(), generated.end(), SameShape());
      if (image != made.end()) images.push_back(FacingLike(face, *image));
      if (image == made.end() || generated.Size() != 1) {
        throw ZOLNotSupportedError(kOperation, "a face that vanishes or falls apart");
      }
    }
    return images;
  }

  double distance_;
  JournalRecorder& recorder_;
  bool createsCells_;
};

}  // namespace

ZOLBody_var ZOLIQBLThickPlus::Compute() {
  const ZOLOrientedCells collapsing = CollapsingFaces(*body_, Finite(distance_, "offset"));
  for (const ZOLOrientedCell& face : collapsing) nonOffsetable_.Append(face.cell);
  RefuseAny(collapsing, smooths_);
  JournalRecorder recorder(Journal(), {.changed = {body_}});
  return Offsetter(distance_, recorder, reportType_ == ZOLNTXJournal::Type::kCreation).Offset(body_);
}

ZOLBody_var ZOLIQBLFuzzySurfaceOffsetOper::Compute() {
  RefuseAny(CollapsingFaces(*body_, Finite(distance_, "offset")));
  JournalRecorder recorder(Journal(), {.used = {body_}});
  try {
    return Guarded(kOperation, [&] { return Offsetter(distance_, recorder, /*createsCells=*/true).Offset(body_); });
  } catch (const ZOLTopOpIntError&) {
    outcome_ = Status::kFailed;
    return nullptr;
  }
}

ZOLVar<ZOLIQBLThickPlus> ZOLQBLCreateThickPlus(const ZOLTopData& data, const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLThickPlus>({"ThickPlus", body->GetFactory(), data}, body);
}

ZOLVar<ZOLIQBLFuzzySurfaceOffsetOper> ZOLQBLCreateFuzzySurfaceOffsetOper(const ZOLTopData& data,
                                                                         const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLFuzzySurfaceOffsetOper>({"FuzzySurfaceOffsetOper", body->GetFactory(), data}, body);
}
