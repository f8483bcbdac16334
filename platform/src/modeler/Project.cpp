#include "modeler/Project.h"

#include "modeler/TopoServices.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Infinite.h"
#include "modeler/kernel/Lineage.h"
#include "modeler/kernel/Shadows.h"

using namespace kernel;

namespace {

/// A shadow, with the cell of the element that casts it and the cell of the support that it falls on.
struct Image : Shadow {
  TopoDS_Shape source, target;

  bool IsEdge() const { return shape.ShapeType() == TopAbs_EDGE; }
};
using Images = std::vector<Image>;

/// What falls on the border between two cells is cast on both, and an edge that is seen end-on adds nothing to its
/// neighbours.
bool IsCovered(const Image& image, const Images& others) {
  std::vector<gp_Pnt> points{SamplePoint(image.shape)};
  for (const TopoDS_Shape& vertex : SubShapes(image.shape, TopAbs_VERTEX)) points.push_back(SamplePoint(vertex));
  return std::any_of(others.begin(), others.end(), [&](const Image& other) {
    const Footing cover(other.shape);
    return std::all_of(points.begin(), points.end(),
                       [&](const gp_Pnt& point) { return cover.Nearest(point).distance < ZOLTolerance::kResolution; });
  });
}

/// The edges first, in the order in which the element runs.
Images ImagesOf(const Shapes& sources, const Support& support, const std::optional<gp_Dir>& direction) {
  Images edges, vertices;
  for (const TopoDS_Shape& source : sources) {
    Images cast;
    for (const Footing& target : support.Cells()) {
      for (const Shadow& shadow : CastShadows(source, target, direction)) {
        const Image image{shadow, source, target.Cell()};
        if (!image.IsEdge()) {
          vertices.push_back(image);
        } else if (!IsCovered(image, cast)) {
          cast.push_back(image);
        }
      }
    }
    const double sense = source.Orientation() == TopAbs_REVERSED ? -1 : 1;
    std::stable_sort(cast.begin(), cast.end(),
                     [&](const Image& a, const Image& b) { return sense * a.from.first < sense * b.from.first; });
    edges.insert(edges.end(), cast.begin(), cast.end());
  }
  for (const Image& vertex : vertices) {
    if (!IsCovered(vertex, edges)) edges.push_back(vertex);
  }
  return edges;
}

void WeldEdges(Images& images) {
  Shapes edges;
  for (const Image& image : images) {
    if (image.IsEdge()) edges.push_back(image.shape);
  }
  edges = Welded(edges);
  for (std::size_t i = 0; i < edges.size(); ++i) images[i].shape = edges[i];
}

/// The lone vertices and the edges of the element.
Shapes SourcesOf(const ZOLBody& element, const ZOLBody& support) {
  if (element.GetDimension() > kCurveDimension) throw ZOLNotSupportedError("projection", "a surface as its element");
  if (WholeInfiniteCell(element) && !HasInfiniteCell(support)) return {SizedTo(element, BoxOf(ShapeOf(support)))};
  Shapes sources;
  for (const ZOLDomain_var& domain : element.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) sources.push_back(ShapeOf(use));
  }
  return sources;
}

struct Solution {
  ZOLDomain_var domain;
  Images images{};
  double distance = 0;

  bool SharesSourceWith(const Solution& other) const {
    return std::any_of(images.begin(), images.end(), [&](const Image& a) {
      return std::any_of(other.images.begin(), other.images.end(), [&](const Image& b) {
        return a.source.IsSame(b.source) && a.from.first <= b.from.last && b.from.first <= a.from.last;
      });
    });
  }
};

/// The domains of the body, the nearest first.
std::vector<Solution> SolutionsOf(const ZOLBody& body, const Images& images) {
  ShapeMap<const Image*> byShape;
  for (const Image& image : images) byShape[image.shape] = &image;
  std::vector<Solution> solutions;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    Solution& solution = solutions.emplace_back(Solution{domain});
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) solution.images.push_back(*byShape.at(ShapeOf(use)));
    solution.distance = std::ranges::min(solution.images, {}, &Image::distance).distance;
  }
  std::stable_sort(solutions.begin(), solutions.end(),
                   [](const Solution& a, const Solution& b) { return a.distance < b.distance; });
  return solutions;
}

template <class Operator>
ZOLVar<Operator> Create(ZOLIQBLOperatorBase::Setting setting, const ZOLBody_var& element, const ZOLBody_var& support,
                        const std::optional<ZOLMathVector>& direction) {
  if (!element || !support) return nullptr;
  return ZOLCreateOperator<Operator>(std::move(setting), element, support, direction);
}

}  // namespace

ZOLBody_var ZOLIQBLHybProject::Compute() {
  Images images = ImagesOf(SourcesOf(*element_, *support_), Support(ShapeOf(*support_)),
                           direction_ ? std::optional(ToDir(*direction_)) : std::nullopt);
  if (images.empty()) return nullptr;
  WeldEdges(images);

  Lineage lineage(Journal(), {.used = {element_, support_}});
  ZOLOrientedCells cells;
  for (const Image& image : images) {
    cells.Append(OrientedCellOf(Factory(), image.shape));
    lineage.Generated(image.source, image.shape);
    lineage.Generated(image.target, image.shape);
  }
  const ZOLBody_var result = ZOLCreateBodyOnCells(Factory(), cells);
  std::vector<Solution> kept;
  for (const Solution& solution : SolutionsOf(*result, images)) {
    result->RemoveDomain(solution.domain);
    const auto hides = [&](const Solution& nearer) { return nearer.SharesSourceWith(solution); };
    if (nearestOnly_ && std::any_of(kept.begin(), kept.end(), hides)) continue;
    kept.push_back(solution);
    result->AddDomain(solution.domain);
    distances_[solution.domain] = solution.distance;
  }
  return lineage.Finish(result);
}

ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& element, const ZOLBody_var& support,
                                                 const std::optional<ZOLMathVector>& direction) {
  return Create<ZOLIQBLHybProject>({"TopProject", factory, data}, element, support, direction);
}

ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProjectTrapError(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                          const ZOLBody_var& element, const ZOLBody_var& support,
                                                          const std::optional<ZOLMathVector>& direction) {
  return Create<ZOLIQBLHybProject>({"TopProjectTrapError", factory, data}, element, support, direction);
}

ZOLVar<ZOLIQBLTopSmartProject> ZOLQBLCreateTopSmartProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& element, const ZOLBody_var& support,
                                                           const std::optional<ZOLMathVector>& direction) {
  return Create<ZOLIQBLTopSmartProject>({"TopSmartProject", factory, data}, element, support, direction);
}

ZOLBody_var ZOLRynUtilitiesOperators::Project(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                              const ZOLBody_var& element, const ZOLBody_var& support,
                                              ZOLProjectionSolutions solutions) {
  const auto op = ZOLQBLCreateTopSmartProject(factory, data, element, support);
  if (!op) return nullptr;
  op->SetSmartOption(solutions == ZOLProjectionSolutions::kNearest);
  op->Run();
  return op->GetResult();
}

ZOLVar<ZOLIQBLTopMostContinuousGeoInWire> ZOLQBLCreateTopMostContinuousGeoInWireOperator(
    const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire, const ZOLBody_var& support) {
  if (!wire || !support) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopMostContinuousGeoInWire>({"TopMostContinuousGeoInWireOperator", factory, data},
                                                              wire);
}
