// The fewest kernel calls that make the same shapes. With the argument 1 they include the check that our operator
// makes.
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <benchmark/benchmark.h>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

namespace {

TopoDS_Wire Circle(double radius, double z) {
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2({0, 0, z}, gp::DZ()), radius)));
}

TopoDS_Shape Tube() { return BRepPrimAPI_MakePrism(Circle(10, 0), gp_Vec(0, 0, 30)); }

void CheckIfAsked(const benchmark::State& state, const TopoDS_Shape& shape) {
  if (state.range(0) != 0) benchmark::DoNotOptimize(BRepCheck_Analyzer(shape).IsValid());
}

void DirectExtrusion(benchmark::State& state) {
  const TopoDS_Wire circle = Circle(10, 0);
  for ([[maybe_unused]] auto run : state) {
    // Without the copy the kernel writes on the circle, and gets slower with every run.
    benchmark::DoNotOptimize(BRepPrimAPI_MakePrism(circle, gp_Vec(0, 0, 30), /*Copy=*/true).Shape());
  }
}
BENCHMARK(DirectExtrusion);

void DirectSymmetry(benchmark::State& state) {
  const TopoDS_Shape tube = Tube();
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2({20, 0, 0}, gp::DX()));
  for ([[maybe_unused]] auto run : state)
    benchmark::DoNotOptimize(BRepBuilderAPI_Transform(tube, mirror, true).Shape());
}
BENCHMARK(DirectSymmetry);

void DirectLoft(benchmark::State& state) {
  const TopoDS_Wire sections[] = {Circle(10, 0), Circle(6, 15), Circle(8, 30)};
  for ([[maybe_unused]] auto run : state) {
    BRepOffsetAPI_ThruSections loft;
    loft.CheckCompatibility(false);
    for (const TopoDS_Wire& section : sections) loft.AddWire(TopoDS::Wire(BRepBuilderAPI_Copy(section)));
    CheckIfAsked(state, loft.Shape());
  }
}
BENCHMARK(DirectLoft)->Arg(0)->Arg(1);

void DirectSplit(benchmark::State& state) {
  TopTools_ListOfShape tube, plane;
  tube.Append(Tube());
  plane.Append(BRepBuilderAPI_MakeFace(gp_Pln({0, 0, 15}, gp_Dir(-1, 0, 2)), -50, 50, -50, 50));
  for ([[maybe_unused]] auto run : state) {
    BRepAlgoAPI_Splitter splitter;
    splitter.SetArguments(tube);
    splitter.SetTools(plane);
    splitter.SetNonDestructive(true);
    splitter.Build();
    CheckIfAsked(state, splitter.Shape());
  }
}
BENCHMARK(DirectSplit)->Arg(0)->Arg(1);

}  // namespace
