/*
 * Projects a body of points and curves onto the cells of a support, along a direction if one is
 * given, and returns the pieces as a new body with its domains put back nearest first. SourcesOf
 * picks the shapes to cast, ImagesOf casts them and drops duplicates, and ShareEdgeEnds joins the
 * edges; the list of images then feeds the cells, the journal and the distances. Its shapes must
 * be final before cells are made from them, since distances are looked up by shape. The functions
 * at the end create the operators and return null when an operand is null.
 */
#include "modeler/Project.h"

#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Projection.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

/// A projected piece, with the cell of the element that it comes from and the cell of the support that it lies on.
struct Image : ProjectedPiece {
  TopoDS_Shape source, target;

  bool IsEdge() const { return shape.ShapeType() == TopAbs_EDGE; }
};
using Images = std::vector<Image>;

/// What lands on the border between two cells is projected onto both, and an edge that lies along the direction adds
/// nothing to its neighbours.
bool IsCovered(const Image& image, const Images& others) {
  // One sample and the vertices stand for the whole piece, so an edge with two ends is tested at
  // three points. A single other piece must lie near all of them: an edge that two neighbours
  // cover by half each is not covered.
  std::vector<gp_Pnt> points{SamplePoint(image.shape)};
  for (const TopoDS_Shape& vertex : SubShapes(image.shape, TopAbs_VERTEX)) points.push_back(SamplePoint(vertex));
  return std::any_of(others.begin(), others.end(), [&](const Image& other) {
    const PreparedCell cover(other.shape);
    return std::all_of(points.begin(), points.end(),
                       [&](const gp_Pnt& point) { return cover.Nearest(point).distance < ZOLTolerance::kResolution; });
  });
}

/// The edges first, in the order in which the element runs.
Images ImagesOf(const Shapes& sources, const Support& support, const Rays& rays) {
  Images edges, vertices;
  for (const TopoDS_Shape& source : sources) {
    // Started afresh for each source, so an edge is compared with pieces of the same source alone;
    // overlapping images of two sources both stay.
    Images cast;
    for (const PreparedCell& target : support.Cells()) {
      for (const ProjectedPiece& piece : ProjectOnto(source, target, rays)) {
        const Image image{piece, source, target.Cell()};
        if (!image.IsEdge()) {
          vertices.push_back(image);
        } else if (!IsCovered(image, cast)) {
          cast.push_back(image);
        }
      }
    }
    // A reversed source runs against its parameter, so the sign turns the sort round: pieces that
    // start at 2 and 5 get the keys -2 and -5, and the one at 5 comes first.
    const double sense = source.Orientation() == TopAbs_REVERSED ? -1 : 1;
    std::stable_sort(cast.begin(), cast.end(),
                     [&](const Image& a, const Image& b) { return sense * a.from < sense * b.from; });
    edges.insert(edges.end(), cast.begin(), cast.end());
  }
  for (const Image& vertex : vertices) {
    // A vertex that is kept joins the list that the next ones are tested against, so a point cast
    // onto two cells at their border comes out once, and one that lies on an edge not at all.
    if (!IsCovered(vertex, edges)) edges.push_back(vertex);
  }
  return edges;
}

// Replaces the edges by ones that share their vertices where they meet. The results are written
// back by position, which works only while the edges lead the list and keep their order: with
// three edges and two vertices, entries 0 to 2 change and 3 and 4 stay.
void ShareEdgeEnds(Images& images) {
  Shapes edges;
  for (const Image& image : images) {
    if (image.IsEdge()) edges.push_back(image.shape);
  }
  edges = WithSharedEnds(edges);
  for (std::size_t i = 0; i < edges.size(); ++i) images[i].shape = edges[i];
}

/// The lone vertices and the edges of the element.
Shapes SourcesOf(const ZOLBody& element, const ZOLBody& support) {
  if (element.GetDimension() > kCurveDimension)
    throw ZOLNotSupportedError("projection", "a surface as its element", ZOLBody_var(const_cast<ZOLBody*>(&element)));
  // An infinite element is first cut to the box of a finite support, and the cut shape is then the
  // only source.
  if (WholeInfiniteCell(element) && !HasInfiniteCell(support)) return {SizedTo(element, BoxOf(ShapeOf(support)))};
  Shapes sources;
  for (const ZOLDomain_var& domain : element.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) sources.push_back(ShapeOf(use));
  }
  return sources;
}

// Gives each domain the distance of its nearest cell: cells at 3 and 7 make 3. The body must be
// built from the shapes of these same images, or `at` throws, and a domain needs at least one
// cell, as an empty range has no minimum.
std::unordered_map<ZOLDomain_var, double> DistancesOf(const ZOLBody& body, const Images& images) {
  ShapeMap<double> byShape;
  for (const Image& image : images) byShape[image.shape] = image.distance;
  std::unordered_map<ZOLDomain_var, double> distances;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    const auto distanceOf = [&](const ZOLOrientedCell& use) { return byShape.at(ShapeOf(use)); };
    distances[domain] = distanceOf(std::ranges::min(domain->GetOrientedCells(), {}, distanceOf));
  }
  return distances;
}

template <class Operator>
ZOLVar<Operator> Create(ZOLIQBLOperatorBase::Setting setting, const ZOLBody_var& element, const ZOLBody_var& support,
                        const std::optional<ZOLMathVector>& direction) {
  if (!element || !support) return nullptr;
  return ZOLCreateOperator<Operator>(std::move(setting), element, support, direction);
}

}  // namespace

ZOLBody_var ZOLIQBLHybProject::Compute() {
  const Support support(ShapeOf(*support_));
  // The rays hold the support by address, and only when just the nearest solution is wanted, so
  // the support must outlive them.
  const Rays rays{direction_ ? std::optional(ToDir(*direction_)) : std::nullopt, nearestOnly_ ? &support : nullptr};
  Images images = ImagesOf(SourcesOf(*element_, *support_), support, rays);
  if (images.empty()) return nullptr;
  ShareEdgeEnds(images);

  JournalRecorder recorder(Journal(), {.used = {element_, support_}});
  ZOLOrientedCells cells;
  for (const Image& image : images) {
    cells.Append(OrientedCellOf(Factory(), image.shape));
    // A piece has two parents, the cell that was cast and the support cell that it landed on, and
    // is journaled under both.
    recorder.Generated(image.source, image.shape);
    recorder.Generated(image.target, image.shape);
  }
  const ZOLBody_var result = ZOLCreateBodyOnCells(Factory(), cells);
  distances_ = DistancesOf(*result, images);
  // Held apart from the body, since the loop below changes the body's domains. With distances 5, 2
  // and 9 they are taken out and put back in the order 2, 5, 9; the stable sort leaves equal ones
  // as they were.
  ZOLListPtrZOLDomain nearestFirst = result->GetDomains();
  std::ranges::stable_sort(nearestFirst, {}, [&](const ZOLDomain_var& domain) { return distances_.at(domain); });
  for (const ZOLDomain_var& domain : nearestFirst) {
    result->RemoveDomain(domain);
    result->AddDomain(domain);
  }
  return recorder.Finish(result);
}

ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& element, const ZOLBody_var& support,
                                                 const std::optional<ZOLMathVector>& direction) {
  return Create<ZOLIQBLHybProject>({"TopProject", factory, data}, element, support, direction);
}

// Makes the same operator as ZOLQBLCreateTopProject; only the name in the setting differs.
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
  // Set before Run, so that the computation sees it; a value other than kNearest turns the option
  // off.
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
