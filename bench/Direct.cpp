// The fewest kernel calls that make the same shapes as the plug-in's jobs.
#include <array>
#include <cmath>
#include <vector>

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "Jobs.h"

namespace bench {

namespace {

TopoDS_Wire Circle(double radius, double z) {
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2({0, 0, z}, gp::DZ()), radius)));
}

TopoDS_Shape Tube() { return BRepPrimAPI_MakePrism(Circle(10, 0), gp_Vec(0, 0, 30)); }

/// The symmetry of the plug-in's jobs.
gp_Trsf Mirror() {
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2({20, 0, 0}, gp::DX()));
  return mirror;
}

void CheckIf(bool checked, const TopoDS_Shape& shape) {
  if (checked) benchmark::DoNotOptimize(BRepCheck_Analyzer(shape).IsValid());
}

}  // namespace

Job DirectExtrusion() {
  return [circle = Circle(10, 0)] {
    // Without the copy the kernel writes on the circle, and gets slower with every run.
    benchmark::DoNotOptimize(BRepPrimAPI_MakePrism(circle, gp_Vec(0, 0, 30), /*Copy=*/true).Shape());
  };
}

Job DirectSymmetry() {
  return [tube = Tube(), mirror = Mirror()] {
    benchmark::DoNotOptimize(BRepBuilderAPI_Transform(tube, mirror, true).Shape());
  };
}

Job DirectLoft(bool checked) {
  return [checked, sections = std::array{Circle(10, 0), Circle(6, 15), Circle(8, 30)}] {
    BRepOffsetAPI_ThruSections loft;
    loft.CheckCompatibility(false);
    for (const TopoDS_Wire& section : sections) loft.AddWire(TopoDS::Wire(BRepBuilderAPI_Copy(section)));
    CheckIf(checked, loft.Shape());
  };
}

Job DirectSplit(bool checked) {
  TopTools_ListOfShape tube, plane;
  tube.Append(Tube());
  plane.Append(BRepBuilderAPI_MakeFace(gp_Pln({0, 0, 15}, gp_Dir(-1, 0, 2)), -50, 50, -50, 50));
  return [checked, tube, plane] {
    BRepAlgoAPI_Splitter splitter;
    splitter.SetArguments(tube);
    splitter.SetTools(plane);
    splitter.SetNonDestructive(true);
    splitter.Build();
    CheckIf(checked, splitter.Shape());
  };
}

Job DirectChain(int length) {
  // Each image replaces the one that it had made before, as a document keeps one result a feature.
  return [tube = Tube(), mirror = Mirror(), images = std::vector<TopoDS_Shape>(length)]() mutable {
    const TopoDS_Shape* last = &tube;
    for (TopoDS_Shape& image : images) {
      image = BRepBuilderAPI_Transform(*last, mirror, true).Shape();
      last = &image;
    }
  };
}

Job DirectJoin(int faces) {
  const auto side = static_cast<int>(std::lround(std::sqrt(faces)));
  std::vector<TopoDS_Face> tiles;
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) {
      BRepBuilderAPI_MakePolygon outline({x + 0.0, y + 0.0, 0}, {x + 1.0, y + 0.0, 0}, {x + 1.0, y + 1.0, 0},
                                         {x + 0.0, y + 1.0, 0}, /*Close=*/true);
      tiles.push_back(BRepBuilderAPI_MakeFace(outline.Wire(), /*OnlyPlane=*/true));
    }
  }
  // At the join's merging distance. The sewing leaves these tiles as they were, so every run sews the same faces
  // without a copy.
  return [tiles] {
    BRepBuilderAPI_Sewing sewing(0.001);
    for (const TopoDS_Face& tile : tiles) sewing.Add(tile);
    sewing.Perform();
    benchmark::DoNotOptimize(sewing.SewedShape());
  };
}

namespace {

void DirectExtrusion(benchmark::State& state) { Repeat(state, bench::DirectExtrusion()); }
void DirectSymmetry(benchmark::State& state) { Repeat(state, bench::DirectSymmetry()); }
void DirectLoft(benchmark::State& state) { Repeat(state, bench::DirectLoft(state.range(0) != 0)); }
void DirectSplit(benchmark::State& state) { Repeat(state, bench::DirectSplit(state.range(0) != 0)); }
void DirectJoin(benchmark::State& state) { Repeat(state, bench::DirectJoin(static_cast<int>(state.range(0)))); }
BENCHMARK(DirectExtrusion);
BENCHMARK(DirectSymmetry);
BENCHMARK(DirectLoft)->Arg(0)->Arg(1);
BENCHMARK(DirectSplit)->Arg(0)->Arg(1);
BENCHMARK(DirectJoin)->Arg(100)->Arg(1600);

}  // namespace

}  // namespace bench
