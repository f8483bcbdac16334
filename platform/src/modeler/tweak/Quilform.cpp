/*
 * Edits chosen faces of a body by moving them, offsetting them or putting other faces in their
 * place, and closes the volume again. The kind of parameter selects one of the three calls of
 * Edit. Each turns the edited faces into walls that reach too far, with an anchor where they must
 * still bound the volume; Close adds the remaining faces and lets Enclose cut everything to size.
 * If all faces are moved, the body is simply transformed. Compute runs the edit under a journal
 * recorder and afterwards splits the reported deletions.
 */
#include "modeler/Quilform.h"

#include <algorithm>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRepOffset_Offset.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Lin.hxx>

#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/kernel/numerics/Poles.h"
#include "modeler/tweak/Enclosure.h"

namespace kernel::tweak {
namespace {

using Parameter = ZOLIQBLQuilformOpe::Parameter;
constexpr std::string_view kOperation = "face edit";

ZOLTopOpInError Impossible() { return ModelerError<ZOLTopOpInError>(kImpossibleEditKey); }

/// On a surface of its own, without holes, and facing as it did.
/// The face of a surface of revolution, with its meridian carried on by `length` along its tangent at each end but a
/// pole, about the whole turn: the kernel does not grow such a surface, and beyond a pole it would come back through
/// itself.
std::optional<TopoDS_Face> ExtendedRevolution(const TopoDS_Face& face, double length) {
  // The surface comes with the face's location applied, so the new face needs none. Cylinders,
  // cones and other elementary surfaces have types of their own and leave here, to be grown by
  // Extended.
  const Handle(Geom_SurfaceOfRevolution) revolution =
      Handle(Geom_SurfaceOfRevolution)::DownCast(BRep_Tool::Surface(face));
  if (revolution.IsNull()) return std::nullopt;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  Handle(Geom_BoundedCurve) meridian =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(revolution->BasisCurve(), v0, v1));
  const gp_Lin axis(revolution->Axis());
  for (const bool isEnd : {false, true}) {
    gp_Pnt point;
    gp_Vec tangent;
    meridian->D1(isEnd ? meridian->LastParameter() : meridian->FirstParameter(), point, tangent);
    // An end on the axis is a pole and stays as it is, and so does an end without a tangent, which
    // gives no direction to go on in.
    if (axis.Distance(point) < Precision::Confusion() || tangent.Magnitude() < gp::Resolution()) continue;
    // The tangent points towards rising parameters, hence the minus at the start. A straight
    // meridian from height 0 to 10, extended by 5, runs from -5 to 15.
    GeomLib::ExtendCurveToPoint(meridian, point.Translated(tangent.Normalized() * (isEnd ? length : -length)),
                                /*Cont=*/1, /*After=*/isEnd);
  }
  const Handle(Geom_Surface) grown = new Geom_SurfaceOfRevolution(meridian, revolution->Axis());
  // The turn keeps the face's own range from u0 to u1. The meridian's range is read again, because
  // extending has changed it.
  const BRepBuilderAPI_MakeFace made(grown, u0, u1, meridian->FirstParameter(), meridian->LastParameter(),
                                     Precision::Confusion());
  if (!made.IsDone()) return std::nullopt;
  return TopoDS::Face(made.Face().Oriented(face.Orientation()));
}

TopoDS_Face Extended(const TopoDS_Shape& face, double length) {
  if (const std::optional<TopoDS_Face> revolution = ExtendedRevolution(TopoDS::Face(face), length)) return *revolution;
  TopoDS_Face extended;
  // Works on a copy, so that the face of the body being edited stays untouched. The four flags
  // extend it at both ends of both parameters.
  BRepLib::ExtendFace(TopoDS::Face(BRepBuilderAPI_Copy(face).Shape()), length, true, true, true, true, extended);
  return extended;
}

FacePlace MiddleOf(const TopoDS_Shape& face) { return NearestFacePlace(face, ToMath(SamplePoint(face))).value(); }

/// The faces of a body, and what an edit makes of them.
class Edit {
 public:
  Edit(const ZOLBody_var& body, const ZOLListPtrZOLCell& faces, JournalRecorder& recorder)
      : shape_(ShapeOf(*body)), recorder_(recorder) {
    // Each face of the body goes into exactly one of the two lists. Cells that are not faces of
    // this body match nothing, and if no face matches, the edit is impossible.
    for (const TopoDS_Shape& face : SubShapes(shape_, TopAbs_FACE)) {
      (faces.Contains(CellOf(body->GetFactory(), face)) ? edited_ : others_).push_back(face);
    }
    if (edited_.empty()) throw Impossible();
  }

  TopoDS_Shape operator()(const ZOLMathTransformation& transformation) {
    const gp_Trsf motion = ToTrsf(transformation);
    // With no face left to meet, nothing has to be intersected, and the body keeps its topology.
    // This is also the way in which an open body can be moved, since Close refuses one.
    if (others_.empty()) {
      const TopoDS_Shape moved = BRepBuilderAPI_Transform(shape_, motion, /*Copy=*/true);
      recorder_.RecordCopy(shape_, moved);
      return moved;
    }
    // The box holds the body both before and after the motion, so the faces reach across the whole
    // distance.
    const double reach = Reach(BoxOf(shape_).Transformed(motion));
    for (const TopoDS_Shape& face : edited_) {
      const TopoDS_Shape moved = BRepBuilderAPI_Transform(Extended(face, reach), motion, /*Copy=*/true);
      // The anchor moves with the face, so it marks the part of the oversize wall that has to
      // survive.
      AddImage(face, {TopoDS::Face(moved), Wall::kEdited, SamplePoint(face).Transformed(motion)});
    }
    return Close(reach);
  }

  TopoDS_Shape operator()(double thickness) {
    // The empty box adds nothing, so this is the diagonal of the body plus twice the offset,
    // whichever its sign: a diagonal of 7 and a thickness of -1 give 9.
    const double reach = Reach({}) + 2 * std::abs(Finite(thickness, "thickness"));
    for (const TopoDS_Shape& face : edited_) {
      RefuseSharpPoles(face, kOperation);
      const FacePlace middle = MiddleOf(face);
      const TopoDS_Face offset = BRepOffset_Offset(Extended(face, reach), thickness).Face();
      const ZOLMathPoint anchor = middle.point + thickness * middle.normal;
      // Beyond a centre of curvature the kernel makes a face that is turned inside out.
      const FacePlace image = NearestFacePlace(offset, anchor).value();
      if (Dot(image.normal, middle.normal) <= 0) throw Impossible();
      AddImage(face, {offset, Wall::kEdited, ToPnt(anchor)});
    }
    return Close(reach);
  }

  TopoDS_Shape operator()(const ZOLBody_var& replacing) {
    // No replacing body leaves the list empty, which ends as an impossible edit below.
    const Shapes faces = replacing ? SubShapes(SizedTo(*replacing, BoxOf(shape_)), TopAbs_FACE) : Shapes();
    if (faces.empty() || HasFreeEditedEdge()) throw Impossible();
    const TopoDS_Shape all = MakeCompound(faces);
    // Only the first edited face is compared with the new ones. The nearest place on them sets the
    // anchor, the distance to bridge and the facing.
    const FacePlace old = MiddleOf(edited_.front()), image = NearestFacePlace(all, old.point).value();
    const double reach = Reach({}) + 2 * image.point.DistanceTo(old.point);
    for (const TopoDS_Shape& face : faces) {
      const bool isNearest = face.IsSame(image.face);
      // A single face may grow to meet the neighbours. Several are taken as they are, since faces
      // grown past their common edges would cross each other. Only the nearest one is bound to its
      // anchor from the start.
      Wall wall{faces.size() == 1 ? Extended(face, reach) : TopoDS::Face(face),
                isNearest ? Wall::kEdited : Wall::kNeighbour, isNearest ? ToPnt(image.point) : SamplePoint(face)};
      // The test is the same for each face, so they are all turned or none is, and they keep
      // facing alike among themselves.
      if (Dot(old.normal, image.normal) < 0) wall.face.Reverse();
      // Old and new faces have no one-to-one relation, so each new face is recorded as generated
      // from each replaced one.
      for (const TopoDS_Shape& replaced : edited_) recorder_.Generated(replaced, wall.face);
      walls_.push_back(wall);
    }
    return Close(reach);
  }

 private:
  /// How far faces are extended to meet each other, when the edit takes them into that box.
  double Reach(Bnd_Box box) const {
    // A body box of 2 x 3 x 4 whose image lies 2 higher gives 2 x 3 x 6 and a reach of 7, the root
    // of 4 + 9 + 36.
    box.Add(BoxOf(shape_));
    return std::sqrt(box.SquareExtent());
  }

  static bool Share(const Shapes& cells, const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    const Shapes own = SubShapes(shape, type);
    return std::find_first_of(own.begin(), own.end(), cells.begin(), cells.end(), SameShape()) != own.end();
  }
  // An edge that is used once lies on the border of an open body, where no neighbour could meet
  // the new face.
  bool HasFreeEditedEdge() const { return Share(UsedOnce(shape_, TopAbs_EDGE), MakeCompound(edited_), TopAbs_EDGE); }

  void AddImage(const TopoDS_Shape& face, const Wall& wall) {
    recorder_.Modified(face, wall.face);
    walls_.push_back(wall);
  }

  /// Adds the other faces to the edited ones, and makes a volume of them all.
  TopoDS_Shape Close(double reach) {
    if (!UsedOnce(shape_, TopAbs_EDGE).empty()) throw ZOLNotSupportedError(kOperation, "a part of an open surface");
    for (const TopoDS_Shape& solid : SubShapes(shape_, TopAbs_SOLID)) {
      if (SubShapes(solid, TopAbs_SHELL).size() > 1) throw ZOLNotSupportedError(kOperation, "a volume with a cavity");
    }
    // Sharing a corner is enough to be a neighbour. When the top of a box is edited, its four
    // sides are extended and the bottom stays exact.
    const Shapes corners = SubShapes(MakeCompound(edited_), TopAbs_VERTEX);
    for (const TopoDS_Shape& face : others_) {
      if (Share(corners, face, TopAbs_VERTEX)) {
        AddImage(face, {Extended(face, reach), Wall::kNeighbour, SamplePoint(face)});
      } else {
        AddImage(face, {TopoDS::Face(face), Wall::kExact, {}});
      }
    }
    const std::optional<TopoDS_Shape> solids = Enclose(walls_, recorder_);
    // Enclose answers none when some wall has no part in the volume, that is, when the edit would
    // make a face vanish.
    if (!solids) throw Impossible();
    // More faces than walls means that one wall ended up in several pieces: 7 faces from the 6
    // walls of a box are refused.
    if (SubShapes(*solids, TopAbs_FACE).size() > walls_.size()) {
      throw ZOLNotSupportedError(kOperation, "an edit that divides a face");
    }
    CheckValid(*solids, kOperation);
    // A closed shell that was not a solid comes back as a shell.
    return SubShapes(shape_, TopAbs_SOLID).empty() ? MakeCompound(SubShapes(*solids, TopAbs_SHELL)) : *solids;
  }

  TopoDS_Shape shape_;
  JournalRecorder& recorder_;
  Shapes edited_, others_;
  // Filled by the calls above and never emptied, so an Edit serves for one call only.
  std::vector<Wall> walls_;
};

/// These operators give each deleted cell an item of its own.
void SeparateDeletions(ZOLNTXJournalList& journal) {
  // One item that deletes three cells becomes three items with one cell each.
  for (const ZOLNTXJournalItem_var& item : journal.GetAllItems()) {
    if (item->GetType() != ZOLNTXJournal::Type::kDeletion) continue;
    for (const ZOLCell_var& cell : item->GetFirstObjs()) journal.ReportDeletion({cell});
    journal.RemoveReport(item);
  }
}

ZOLIQBLQuilformOpe_var Create(ZOLIQBLOperatorBase::Setting setting, const ZOLBody_var& body,
                              const ZOLListPtrZOLCell& cells, const Parameter& parameter) {
  return body ? ZOLCreateOperator<ZOLIQBLQuilformOpe>(std::move(setting), body, cells, parameter) : nullptr;
}

}  // namespace
}  // namespace kernel::tweak

using namespace kernel;

void ZOLIQBLQuilformOpe::SetParameter(const Parameter& parameter) {
  const auto* body = std::get_if<ZOLBody_var>(&parameter);
  // The kind of edit is fixed when the operator is created. A parameter of another kind, or a null
  // body, is ignored without an error and the old one stays.
  if (parameter.index() == parameter_.index() && (!body || *body)) Set(parameter_, parameter);
}

ZOLBody_var ZOLIQBLQuilformOpe::Compute() {
  if (Journal()) Journal()->Clear();
  const auto* motion = std::get_if<ZOLMathTransformation>(&parameter_);
  // An identity motion gives a plain copy and an empty journal, before the cells are looked at at
  // all.
  if (motion && motion->IsFinite() && motion->IsIdentity()) return ZOLMfTopoServices::CopyBody(body_);
  // Only the first cell is tested. An empty list passes here and is refused when Edit finds no
  // face to change.
  if (!cells_.IsEmpty() && cells_.First()->GetDimension() != kSurfaceDimension) {
    throw ZOLNotSupportedError(tweak::kOperation, "moving edges or vertices");
  }
  JournalRecorder recorder(Journal(), {.changed = {body_}});
  // The type held by the parameter picks the call of Edit: a transformation, a thickness or a
  // replacing body.
  const ZOLBody_var result =
      recorder.Finish(MakeBody(Factory(), std::visit(tweak::Edit(body_, cells_, recorder), parameter_)));
  if (Journal()) tweak::SeparateDeletions(*Journal());
  return result;
}

ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformReplaceFaceOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                            const ZOLBody_var& body, const ZOLListPtrZOLCell& faces) {
  // The null body only sets the kind of edit. Until SetParameter supplies a real one, Compute ends
  // as an impossible edit.
  return tweak::Create({"GMQuilformReplaceFaceOpe", factory, data}, body, faces, ZOLBody_var());
}

ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformTransformFaceOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                              const ZOLBody_var& body, const ZOLListPtrZOLCell& faces,
                                                              const ZOLMathTransformation& motion) {
  return tweak::Create({"GMQuilformTransformFaceOpe", factory, data}, body, faces, motion);
}

ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformVariationalTransformCellOpe(const ZOLGeoFactory_var& factory,
                                                                         const ZOLTopData& data,
                                                                         const ZOLBody_var& body,
                                                                         const ZOLListPtrZOLCell& cells,
                                                                         const ZOLMathTransformation& motion) {
  // Edges and vertices are accepted as cells here, but Compute refuses them unless the motion is
  // the identity.
  return tweak::Create({"GMQuilformVariationalTransformCellOpe", factory, data}, body, cells, motion);
}

ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformThicknessFaceOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                              const ZOLBody_var& body, const ZOLListPtrZOLCell& faces,
                                                              double thickness) {
  return tweak::Create({"GMQuilformThicknessFaceOpe", factory, data}, body, faces, thickness);
}
