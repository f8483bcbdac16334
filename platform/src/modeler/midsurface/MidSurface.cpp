#include "modeler/MidSurface.h"

#include <algorithm>
#include <set>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/midsurface/Walls.h"

using namespace kernel;
using namespace kernel::midsurface;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// That of a long strip; of any other face, less than its width.
double WidthOf(const TopoDS_Shape& face) {
  GProp_GProps border;
  BRepGProp::LinearProperties(face, border);
  return 2 * AreaOf(face) / border.Mass();
}

double ThicknessAtLargestFace(Sounder& sounder) {
  const Shapes& faces = sounder.Faces();
  const auto isSmaller = [](auto& a, auto& b) { return AreaOf(a) < AreaOf(b); };
  return sounder.Behind(*std::max_element(faces.begin(), faces.end(), isSmaller)).Typical();
}

/// The part of a wall that has the given face on its other side.
Wall Towards(Wall wall, const TopoDS_Shape& opposite) {
  std::erase_if(wall.soundings, [&](const Sounding& ray) { return !ray.opposite.IsSame(opposite); });
  if (wall.soundings.empty()) throw ModelerError<ZOLTopOpInError>("TopOpInMidSurface_ERR_NotOpposite");
  return wall;
}

/// Connected sides of walls come in pairs. This is the first of each pair.
std::vector<Sinking> OneSideOfEach(const std::vector<Wall>& walls) {
  Shapes faces;
  for (const Wall& wall : walls) faces.push_back(wall.face);
  ShapeMap<std::size_t> sideOf;
  const std::vector<Shapes> sides = ConnectedGroups(faces);
  for (std::size_t side = 0; side < sides.size(); ++side) {
    for (const TopoDS_Shape& face : sides[side]) sideOf[face] = side;
  }
  std::vector<std::set<std::size_t>> facing(sides.size());
  for (const Wall& wall : walls) {
    for (const Sounding& ray : wall.soundings) {
      if (!sideOf.contains(ray.opposite)) continue;
      facing[sideOf[wall.face]].insert(sideOf[ray.opposite]);
      facing[sideOf[ray.opposite]].insert(sideOf[wall.face]);
    }
  }
  std::vector<Sinking> sinkings;
  for (const Wall& wall : walls) {
    const std::size_t side = sideOf[wall.face];
    if (facing[side].size() > 1 || facing[side].contains(side)) {
      throw ZOLNotSupportedError(kOperation, "walls that branch, change their thickness or are no thinner than wide");
    }
    if (facing[side].empty() || side < *facing[side].begin()) sinkings.push_back({wall, wall.Typical() / 2});
  }
  return sinkings;
}

}  // namespace

std::optional<ZOLMidSurfaceAttr> ZOLGetMidSurfaceAttr(const ZOLFace& face) {
  const ZOLCell::Kernel::Cache* cache = face.GetKernel().cache.get();
  const auto* made = cache ? cache->slots.Find<MidSurfaceOfFace>() : nullptr;
  return made ? made->attributes : std::nullopt;
}

bool ZOLShareSurface(const ZOLFace& a, const ZOLFace& b) {
  TopLoc_Location first, second;
  return BRep_Tool::Surface(TopoDS::Face(ShapeOf(a)), first) == BRep_Tool::Surface(TopoDS::Face(ShapeOf(b)), second) &&
         first == second;
}

void ZOLIQBLMidSurfaceAdvancedOperator::SetFacesToOffset(const ZOLListPtrZOLCell& faces, double offset) {
  for (const ZOLCell_var& face : faces) faces_.push_back({.face = face, .offset = offset});
}

void ZOLIQBLMidSurfaceAdvancedOperator::SetFacesToOffsetWithOption(const ZOLListPtrZOLCell& faces, int option,
                                                                   double thickness) {
  if (option != kHalfOfThickness) throw ZOLNotSupportedError(kOperation, "another offset than half of the thickness");
  if (thickness != 0) return SetFacesToOffset(faces, thickness / 2);
  for (const ZOLCell_var& face : faces) faces_.push_back({face});
}

ZOLBody_var ZOLIQBLMidSurfaceAdvancedOperator::Compute() {
  if (reference_) throw ZOLNotSupportedError(kOperation, "a reference element");
  const double variation = std::max(Finite(variation_, "variation of the thickness"), kResolution);
  Sounder sounder(body_);
  std::vector<Sinking> sinkings;
  std::unordered_map<const ZOLCell*, Wall> sounded;  // A face given again has the same wall behind it.
  for (const auto& [face, opposite, offset] : faces_) {
    auto [behind, isNew] = sounded.try_emplace(face.get());
    if (isNew) behind->second = sounder.Behind(ShapeOf(*face));
    Wall wall = behind->second;
    if (opposite) wall = Towards(wall, ShapeOf(*opposite));
    const std::optional<Wall> even = wall.Even(variation);
    if (!even && !offset) throw ZOLNotSupportedError(kOperation, "a wall whose thickness varies");
    const double depth = PositiveLength(offset.value_or(wall.Typical() / 2), "offset");
    if (depth > wall.Typical() + kResolution) throw ModelerError<ZOLTopOpInError>("TopOpInMidSurface_ERR_TooDeep");
    sinkings.push_back({even.value_or(wall), depth});
  }
  return Sink(sinkings, body_, Journal());
}

ZOLBody_var ZOLIQBLAutoMidSurfaceOpe::Compute() {
  Sounder sounder(body_);
  const double thickest =
      (thickness_ == 0 ? ThicknessAtLargestFace(sounder) : PositiveLength(thickness_, "thickness")) + kResolution;
  std::vector<Wall> walls;
  for (const TopoDS_Shape& face : sounder.Faces()) {
    const std::optional<Wall> wall = sounder.Behind(face).Even(kResolution);
    if (wall && wall->Typical() <= thickest) {
      walls.push_back(*wall);
    } else if (WidthOf(face) > thickest) {
      defects_ |= kCouplingDefect;
    }
  }
  return Sink(OneSideOfEach(walls), body_, Journal());
}

ZOLBody_var ZOLIQBLGlobalThicknessAnalyserOpe::Compute() {
  constexpr double kStepsOfAUnit = 1 / kResolution;
  Sounder sounder(body_);
  thickness_ = std::round(ThicknessAtLargestFace(sounder) * kStepsOfAUnit) / kStepsOfAUnit;
  return nullptr;
}

ZOLVar<ZOLIQBLMidSurfaceAdvancedOperator> ZOLQBLCreateMidSurfaceAdvancedOperator(const ZOLGeoFactory_var& factory,
                                                                                 const ZOLTopData& data,
                                                                                 const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLMidSurfaceAdvancedOperator>({"MidSurfaceAdvancedOperator", factory, data}, body);
}

ZOLVar<ZOLIQBLAutoMidSurfaceOpe> ZOLQBLCreateAutoMidSurfaceOperator(const ZOLGeoFactory_var& factory,
                                                                    const ZOLTopData& data, const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLAutoMidSurfaceOpe>({"AutoMidSurfaceOperator", factory, data}, body);
}

ZOLVar<ZOLIQBLGlobalThicknessAnalyserOpe> ZOLQBLCreateGlobalThicknessAnalyserOpe(const ZOLTopData& data,
                                                                                 const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLGlobalThicknessAnalyserOpe>({"GlobalThicknessAnalyserOpe", body->GetFactory(), data},
                                                              body);
}
