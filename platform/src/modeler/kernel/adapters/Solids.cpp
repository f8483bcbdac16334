#include "modeler/kernel/adapters/Solids.h"

#include <BOPTools_AlgoTools.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "modeler/kernel/adapters/Sew.h"

namespace kernel {

Shapes MakeSolids(Shapes faces) {
  OrientAlike(faces);
  TopTools_ListOfShape groups;
  BOPTools_AlgoTools::MakeConnexityBlocks(MakeCompound(faces), TopAbs_EDGE, TopAbs_FACE, groups);
  Shapes solids;
  for (const TopoDS_Shape& group : groups) {
    const BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const TopoDS_Shape& face : SubShapes(group, TopAbs_FACE)) builder.Add(shell, face);
    shell.Closed(true);
    GProp_GProps volume;
    BRepGProp::VolumeProperties(shell, volume);
    solids.push_back(BRepBuilderAPI_MakeSolid(volume.Mass() < 0 ? TopoDS::Shell(shell.Reversed()) : shell).Solid());
  }
  return solids;
}

namespace {

/// Whether the shape holds two different solids. Solids lie only in compounds, so the walk does not go below them; most
/// sweeps are of curves and have no solid at all.
bool HasSeveralSolids(const TopoDS_Shape& shape, TopoDS_Shape& first) {
  switch (shape.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
      for (TopoDS_Iterator part(shape); part.More(); part.Next()) {
        if (HasSeveralSolids(part.Value(), first)) return true;
      }
      return false;
    case TopAbs_SOLID:
      if (first.IsNull()) first = shape;
      return !shape.IsSame(first);
    default:
      return false;
  }
}

}  // namespace

TopoDS_Shape WithoutInnerWalls(const TopoDS_Shape& shape) {
  if (TopoDS_Shape first; !HasSeveralSolids(shape, first)) return shape;
  return MakeCompound(MakeSolids(UsedOnce(shape, TopAbs_FACE)));
}

}  // namespace kernel
