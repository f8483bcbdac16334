#include "modeler/cutting/FarParts.h"

#include <BOPTools_AlgoTools.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>

#include "modeler/Operator.h"
#include "modeler/kernel/containers/Memo.h"
#include "modeler/kernel/topology/CellData.h"

namespace kernel::cutting {
namespace {

bool Holds(const Bnd_Box& outer, const Bnd_Box& inner, double slack) {
  if (outer.IsVoid() || inner.IsVoid()) return false;
  const gp_Pnt low = outer.CornerMin(), high = outer.CornerMax(), innerLow = inner.CornerMin(),
               innerHigh = inner.CornerMax();
  return low.X() <= innerLow.X() + slack && low.Y() <= innerLow.Y() + slack && low.Z() <= innerLow.Z() + slack &&
         high.X() >= innerHigh.X() - slack && high.Y() >= innerHigh.Y() - slack && high.Z() >= innerHigh.Z() - slack;
}

/// The face's outer wire among its wires. On a plane it is the one whose box holds all the others', found from boxes
/// that are at hand; the kernel's search, which other surfaces need, computes each edge's curve on the plane anew.
std::optional<std::size_t> OuterOf(const TopoDS_Face& face, const Shapes& wires,
                                   const std::vector<Bnd_Box>& planarBoxes) {
  if (!planarBoxes.empty()) {
    std::optional<std::size_t> outer;
    bool isSure = true;
    for (std::size_t i = 0; i < wires.size() && isSure; ++i) {
      const auto isHeld = [&](std::size_t j) { return j == i || Holds(planarBoxes[i], planarBoxes[j], 0); };
      bool holdsAll = true;
      for (std::size_t j = 0; j < wires.size() && holdsAll; ++j) holdsAll = isHeld(j);
      if (holdsAll) {
        isSure = !outer;
        outer = i;
      }
    }
    if (outer && isSure) return *outer;
  }
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  const auto found =
      std::find_if(wires.begin(), wires.end(), [&](const TopoDS_Shape& wire) { return wire.IsSame(outer); });
  if (found == wires.end()) return std::nullopt;
  return static_cast<std::size_t>(found - wires.begin());
}

/// A face's box and, on a plane, its wires' boxes, in the order of its wires.
struct FaceBoxes {
  Bnd_Box face;
  std::vector<Bnd_Box> wires{};
};

Shapes WiresOf(const TopoDS_Face& face) {
  Shapes wires;
  for (TopoDS_Iterator wire(face); wire.More(); wire.Next()) wires.push_back(wire.Value());
  return wires;
}

/// BoxOf(wire), from the boxes that its edges keep with their cells of `factory`: a new face of a shell cut again and
/// again has mostly edges of the faces before it. The edges' boxes add up to the wire's.
Bnd_Box WireBoxOf(const TopoDS_Shape& wire, const ZOLGeoFactory* factory) {
  Bnd_Box box;
  for (TopoDS_Iterator edge(wire); edge.More(); edge.Next()) box.Add(KeptBoxOf(edge.Value(), factory));
  return box;
}

FaceBoxes BoxesOf(const TopoDS_Face& face, const ZOLGeoFactory* factory) {
  const Shapes wires = WiresOf(face);
  FaceBoxes boxes;
  // A plane's box is that of its edges, which its wires' boxes give without a second walk.
  if (!wires.empty() && BRepAdaptor_Surface(face, /*R=*/false).GetType() == GeomAbs_Plane) {
    for (const TopoDS_Shape& wire : wires) boxes.face.Add(boxes.wires.emplace_back(WireBoxOf(wire, factory)));
    boxes.face.Enlarge(BRep_Tool::Tolerance(face));
  } else {
    boxes.face = BoxOf(face);
  }
  return boxes;
}

/// The same, kept with the face's cell when it has one: a shell cut again and again is mostly the same faces at each
/// cut. `computed` holds them otherwise.
const FaceBoxes& KeptBoxesOf(const TopoDS_Face& face, const ZOLGeoFactory* factory, FaceBoxes& computed) {
  ZOLCell* cell = factory ? FindCell(factory->GetKernel().cells, face) : nullptr;
  if (!cell) return computed = BoxesOf(face, factory);
  return cell->GetKernel().EnsureCache().slots.Get<Memo<FaceBoxes>>().Get(*factory,
                                                                          [&] { return BoxesOf(face, factory); });
}

bool IsHole(const TopoDS_Shape& wire) {
  return wire.Orientation() == TopAbs_FORWARD || wire.Orientation() == TopAbs_REVERSED;
}

}  // namespace

FarParts::FarParts(const TopoDS_Shape& shell, const std::vector<Bnd_Box>& others, double margin,
                   const ZOLGeoFactory* factory) {
  std::vector<Bnd_Box> reach = others;
  for (Bnd_Box& box : reach) box.Enlarge(margin);
  const auto isFar = [&](const Bnd_Box& box) {
    return std::all_of(reach.begin(), reach.end(), [&](const Bnd_Box& other) { return box.IsOut(other); });
  };
  Shapes nearFaces;
  ForEachSubShape(shell, TopAbs_FACE, [&](const TopoDS_Shape& shape) {
    const TopoDS_Face& face = TopoDS::Face(shape);
    if (const TopoDS_Shape* reduced = Reduced(face)) {
      nearFaces.push_back(reduced->Oriented(face.Orientation()));
      return;
    }
    FaceBoxes computed;
    const FaceBoxes& kept = KeptBoxesOf(face, factory, computed);
    if (isFar(kept.face)) {
      parts_.push_back({face, kept.face});
      return;
    }
    nearFaces.push_back(face);
    const Shapes wires = WiresOf(face);
    if (wires.size() < 2) return;
    std::vector<Bnd_Box> boxes = kept.wires;
    const std::optional<std::size_t> outer = OuterOf(face, wires, boxes);
    if (!outer) return;
    if (boxes.empty()) {
      for (const TopoDS_Shape& wire : wires) boxes.push_back(BoxOf(wire));
    }
    std::vector<bool> isFarHole(wires.size());
    for (std::size_t i = 0; i < wires.size(); ++i) isFarHole[i] = i != *outer && IsHole(wires[i]) && isFar(boxes[i]);
    BRep_Builder builder;
    // The face is not valid with a stand-in whose closing edges cross its other wires.
    const auto withWire = [&](std::size_t hole, const TopoDS_Shape& wire) {
      TopoDS_Shape reduced = face.EmptyCopied();
      for (std::size_t i = 0; i < wires.size(); ++i) {
        if (!isFarHole[i]) builder.Add(reduced, i == hole ? wire : wires[i]);
      }
      return reduced;
    };
    Reduction reduction;
    std::optional<std::size_t> stoodIn;
    for (std::size_t i = 0; i < wires.size() && reach.size() == 1 && !stoodIn; ++i) {
      if (i == *outer || !IsHole(wires[i]) || isFarHole[i]) continue;
      reduction.standIn = HoleStandIn::Make(face, wires[i], reach.front(), factory, [&](const TopoDS_Wire& wire) {
        return BRepCheck_Analyzer(withWire(i, wire)).IsValid();
      });
      if (reduction.standIn) stoodIn = i;
    }
    if (!stoodIn && std::ranges::none_of(isFarHole, std::identity())) return;
    reduction.near = stoodIn ? withWire(*stoodIn, reduction.standIn->Wire()) : withWire(wires.size(), {});
    for (std::size_t i = 0; i < wires.size(); ++i) {
      if (isFarHole[i]) {
        reduction.holes.push_back(parts_.size());
        parts_.push_back({wires[i], boxes[i]});
      }
    }
    if (stoodIn) parts_.push_back({reduction.standIn->FarRun(), reduction.standIn->FarBox()});
    nearFaces.back() = reduction.near;
    reductions_.emplace(face, std::move(reduction));
    reducedFaces_.push_back(face);
  });
  if (!parts_.empty()) near_ = MakeCompound(nearFaces);
}

const TopoDS_Shape* FarParts::Reduced(const TopoDS_Shape& face) const {
  const auto found = reductions_.find(face);
  return found == reductions_.end() ? nullptr : &found->second.near;
}

std::optional<Shapes> FarParts::PutBack(const TopoDS_Shape& face, const Shapes& pieces,
                                        const Handle(IntTools_Context) & context) const {
  const Reduction& reduction = reductions_.at(face);
  Shapes spliced = pieces;
  if (reduction.standIn) {
    const auto holds = [&](const TopoDS_Shape& piece) { return reduction.standIn->IsIn(piece); };
    const auto holder = std::ranges::find_if(spliced, holds);
    if (holder == spliced.end() || std::any_of(holder + 1, spliced.end(), holds)) return std::nullopt;
    std::optional<TopoDS_Shape> whole = reduction.standIn->SplicedInto(*holder);
    // A test may have the fuse handed the whole hole instead, to compare.
    if (!whole || !ZOLOperatorWatch::AllowsShortcut("hole stand-in")) return std::nullopt;
    *holder = *whole;
  }
  if (reduction.holes.empty()) return spliced;
  std::vector<Bnd_Box> boxes;
  for (const TopoDS_Shape& piece : spliced) boxes.push_back(BoxOf(piece));
  std::vector<Shapes> holesOf(pieces.size());
  for (const std::size_t hole : reduction.holes) {
    const Part& part = parts_[hole];
    std::vector<std::size_t> holders;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!boxes[i].IsOut(part.box)) holders.push_back(i);
    }
    if (holders.size() > 1) {
      TopoDS_Edge edge;
      ForEachSubShape(part.shape, TopAbs_EDGE, [&](const TopoDS_Shape& found) {
        if (edge.IsNull() && !BRep_Tool::Degenerated(TopoDS::Edge(found))) edge = TopoDS::Edge(found);
      });
      if (edge.IsNull()) return std::nullopt;
      const gp_Pnt point = SamplePoint(edge);
      const double tolerance = BRep_Tool::Tolerance(edge) + BRep_Tool::Tolerance(TopoDS::Face(face));
      std::erase_if(holders, [&](std::size_t i) {
        return !context->IsValidPointForFace(point, TopoDS::Face(spliced[i]), tolerance);
      });
    }
    if (holders.size() != 1) return std::nullopt;
    holesOf[holders.front()].push_back(part.shape);
  }

  Shapes completed;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (holesOf[i].empty()) {
      completed.push_back(spliced[i]);
      continue;
    }
    // The holes run as the face showed them; a piece that faces the other way shows them reversed.
    const bool isReversed = BOPTools_AlgoTools::IsSplitToReverse(pieces[i], reduction.near, context);
    TopoDS_Shape whole = spliced[i].EmptyCopied();
    BRep_Builder builder;
    for (TopoDS_Iterator wire(spliced[i]); wire.More(); wire.Next()) builder.Add(whole, wire.Value());
    for (const TopoDS_Shape& hole : holesOf[i]) builder.Add(whole, isReversed ? hole.Reversed() : hole);
    completed.push_back(whole);
  }
  return completed;
}

bool FarParts::Shares(const ShapeSet& changed, const Bnd_Box& box) const {
  if (changed.empty()) return false;
  for (const Part& part : parts_) {
    if (part.box.IsOut(box)) continue;
    bool isShared = false;
    for (const TopAbs_ShapeEnum type : {TopAbs_EDGE, TopAbs_VERTEX}) {
      ForEachSubShape(part.shape, type,
                      [&](const TopoDS_Shape& cell) { isShared = isShared || changed.contains(cell); });
    }
    if (isShared) return true;
  }
  return false;
}

}  // namespace kernel::cutting
