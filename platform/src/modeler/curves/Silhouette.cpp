#include "modeler/Silhouette.h"

#include <deque>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Tool.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>

#include "modeler/SurfaceQueries.h"
#include "modeler/curves/LevelLines.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/Roots.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

/// A cosine this near to the one asked for is that one.
constexpr double kSameCosine = 1e-7;
constexpr int kEdgeSteps = 32;

struct Lighting {
  ZOLSight sight;
  double cosine;  ///< Of the angle between normal and sight on the curves.
  bool takesSharpEdges;
  std::string_view operation;
};

/// A face, with its box of parameters mapped onto the unit square.
class LitFace {
 public:
  LitFace(const TopoDS_Face& face, const Lighting& lighting)
      : face_(face),
        lighting_(lighting),
        surface_(face),
        low_(surface_.FirstUParameter(), surface_.FirstVParameter()),
        size_(gp_XY(surface_.LastUParameter(), surface_.LastVParameter()) - low_),
        innerLow_(Margin({0, 0}, {0, 1}), Margin({0, 0}, {1, 0})),
        innerHigh_(1 - Margin({1, 0}, {1, 1}), 1 - Margin({0, 1}, {1, 1})),
        isLevel_(HasTheAngleEverywhere()) {}

  const TopoDS_Face& Face() const { return face_; }
  bool IsLevel() const { return isLevel_; }

  /// n . d less the cosine asked for, along one of its edges.
  std::function<double(double)> ExcessAlong(const TopoDS_Edge& edge) const {
    return [this, trace = BRepAdaptor_Curve2d(edge, face_)](double t) {
      const gp_XY uv = trace.Value(t).XY() - low_;
      return isLevel_ ? 0 : Excess({uv.X() / size_.X(), uv.Y() / size_.Y()});
    };
  }

  /// The curves inside the face; those along `takenEdges` are left out.
  Shapes Curves(const Shapes& takenEdges) const {
    if (isLevel_) return {};
    const BRepTopAdaptor_FClass2d classifier(face_, Precision::PConfusion());
    Shapes edges;
    for (const LevelLine& line : TraceLevelLines([this](const gp_Pnt2d& p) { return Excess(p); }, GridCells())) {
      const auto point = [&](double t) { return PointAt(line.At(t)); };
      const auto isInside = [&](double t) {
        return classifier.Perform(Parameters(line.At(t)), /*RecadreOnPeriodic=*/false) != TopAbs_OUT;
      };
      const std::vector<double> cuts = SplitAtSignChanges(isInside, 0, line.Last(), 2 * line.Steps());
      for (std::size_t i = 1; i < cuts.size(); ++i) {
        const auto at = [&](double share) { return std::lerp(cuts[i - 1], cuts[i], share); };
        const auto isAlong = [&](const TopoDS_Shape& edge) {
          return std::max(Distance(edge, point(at(0.3))), Distance(edge, point(at(0.6)))) < ZOLTolerance::kResolution;
        };
        const bool isAPoint = point(at(0)).Distance(point(at(0.5))) < ZOLTolerance::kResolution;
        if (isAPoint || !isInside(at(0.5)) || std::any_of(takenEdges.begin(), takenEdges.end(), isAlong)) continue;
        edges.push_back(FitEdge({.point = point, .first = at(0), .last = at(1), .spans = 16}, lighting_.operation));
      }
    }
    return edges;
  }

 private:
  gp_Pnt2d Parameters(const gp_Pnt2d& p) const { return low_ + gp_XY(p.X() * size_.X(), p.Y() * size_.Y()); }
  gp_Pnt PointAt(const gp_Pnt2d& p) const { return surface_.Value(Parameters(p).X(), Parameters(p).Y()); }

  /// Normals are taken a little way in from each side of the square. So a curve along a seam is not traced by the
  /// signs of rounding errors, and a side that is one point, such as a pole, has normals at all.
  double Margin(const gp_XY& from, const gp_XY& to) const {
    const auto isAtStart = [&](const gp_XY& p) {
      return PointAt(from).Distance(PointAt(p)) < ZOLTolerance::kResolution;
    };
    return isAtStart(to) && isAtStart((from + to) / 2) ? 1e-6 : 1e-10;
  }

  double Excess(const gp_Pnt2d& p) const {
    const gp_Pnt2d uv = Parameters(
        {std::clamp(p.X(), innerLow_.X(), innerHigh_.X()), std::clamp(p.Y(), innerLow_.Y(), innerHigh_.Y())});
    gp_Pnt point;
    gp_Vec du, dv;
    surface_.D1(uv.X(), uv.Y(), point, du, dv);
    const ZOLMathDirection normal = ToMath(face_.Orientation() == TopAbs_REVERSED ? dv ^ du : du ^ dv);
    const auto* eye = std::get_if<ZOLMathPoint>(&lighting_.sight);
    const ZOLMathDirection sight = eye ? ToMath(point) - *eye : std::get<ZOLMathVector>(lighting_.sight);
    return Dot(normal, sight) - lighting_.cosine;
  }

  bool HasTheAngleEverywhere() const {
    constexpr int kSide = 11;
    for (int i = 0; i < kSide * kSide; ++i) {
      const int row = i / kSide, column = i % kSide;
      if (std::abs(Excess(gp_XY(row + 0.4, column + 0.4) / kSide)) > kSameCosine) return false;
    }
    return true;
  }

  int GridCells() const {
    constexpr int kLeast = 96, kMost = 400, kPerSpan = 4;
    const int spans = std::max(surface_.NbUIntervals(GeomAbs_CN), surface_.NbVIntervals(GeomAbs_CN));
    return std::clamp(kPerSpan * spans, kLeast, kMost);
  }

  TopoDS_Face face_;
  const Lighting& lighting_;
  BRepAdaptor_Surface surface_;
  gp_XY low_, size_, innerLow_, innerHigh_;
  bool isLevel_;
};

using LitFaces = std::vector<const LitFace*>;

/// Whether one of the edge's faces has the angle all along it, and not everywhere else too.
bool HasTheAngle(const TopoDS_Edge& edge, const LitFaces& faces) {
  const BRepAdaptor_Curve curve(edge);
  return std::any_of(faces.begin(), faces.end(), [&](const LitFace* face) {
    const auto excess = face->ExcessAlong(edge);
    for (int i = 0; i < kEdgeSteps; ++i) {
      const double t = std::lerp(curve.FirstParameter(), curve.LastParameter(), (i + 0.5) / kEdgeSteps);
      if (std::abs(excess(t)) > kSameCosine) return false;
    }
    return !face->IsLevel();
  });
}

/// The stretches of an edge along which just one of its two faces is turned to the viewer.
Shapes OutlineAlong(const TopoDS_Edge& edge, const LitFace& one, const LitFace& other) {
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  const std::function<double(double)> sides[] = {one.ExcessAlong(edge), other.ExcessAlong(edge)};
  std::vector<double> cuts;
  for (const auto& side : sides) {
    for (const double cut : SplitAtSignChanges(side, first, last, kEdgeSteps)) cuts.push_back(cut);
  }
  std::sort(cuts.begin(), cuts.end());

  Shapes stretches;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const double middle = (cuts[i - 1] + cuts[i]) / 2;
    if (curve->Value(cuts[i - 1]).Distance(curve->Value(middle)) < ZOLTolerance::kResolution / 2) continue;
    if ((sides[0](middle) < 0) != (sides[1](middle) < 0)) {
      stretches.push_back(BRepBuilderAPI_MakeEdge(curve, cuts[i - 1], cuts[i]));
    }
  }
  return stretches;
}

Shapes CurvesOn(const TopoDS_Shape& shell, const Lighting& lighting) {
  std::deque<LitFace> faces;
  ShapeMap<LitFaces> facesOfEdge;
  for (const TopoDS_Shape& face : SubShapes(shell, TopAbs_FACE)) {
    faces.emplace_back(TopoDS::Face(face), lighting);
    for (const TopoDS_Shape& edge : SubShapes(face, TopAbs_EDGE)) facesOfEdge[edge].push_back(&faces.back());
  }

  Shapes curves;
  const auto add = [&](const Shapes& more) { curves.insert(curves.end(), more.begin(), more.end()); };
  ShapeMap<Shapes> takenEdgesOfFace;
  for (const TopoDS_Shape& edge : SubShapes(shell, TopAbs_EDGE)) {
    const LitFaces& around = facesOfEdge[edge];
    if (HasTheAngle(TopoDS::Edge(edge), around)) {
      double first = 0, last = 0;
      const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(edge), first, last);
      curves.push_back(BRepBuilderAPI_MakeEdge(curve, first, last));
      for (const LitFace* face : around) takenEdgesOfFace[face->Face()].push_back(edge);
    } else if (lighting.takesSharpEdges && around.size() == 2) {
      add(OutlineAlong(TopoDS::Edge(edge), *around[0], *around[1]));
    }
  }
  for (const LitFace& face : faces) add(face.Curves(takenEdgesOfFace[face.Face()]));
  return curves;
}

/// The side of a plane on which curves are kept.
struct HalfSpace {
  gp_Pnt origin;
  gp_Dir normal;  ///< Towards what is kept.
};

/// What of the curves is kept. Points are judged one by one: an edge is cut where the judgement changes.
class Keeping {
 public:
  Keeping(const TopoDS_Shape& element, const ZOLSight& sight, int mode, std::optional<HalfSpace> side)
      : sight_(sight), mode_(mode), side_(side) {
    if (mode_ != ZOLIQBLTopSilhouette::kEveryCurve) hits_.Load(element, Precision::Confusion());
  }
  Keeping(const Keeping&) = delete;
  Keeping& operator=(const Keeping&) = delete;

  Shapes PiecesOf(const Shapes& edges) {
    if (mode_ == ZOLIQBLTopSilhouette::kEveryCurve && !side_) return edges;
    Shapes pieces;
    for (const TopoDS_Shape& edge : edges) {
      for (const TopoDS_Shape& piece : PiecesOf(TopoDS::Edge(edge))) pieces.push_back(piece);
    }
    return pieces;
  }

 private:
  static constexpr int kSteps = 64;
  /// Farther than any shape of the working range.
  static constexpr double kFar = 1e9;
  /// A line of sight that meets the element this near to the curve only grazes it where the curve lies.
  static constexpr double kGraze = ZOLTolerance::kResolution;

  Shapes PiecesOf(const TopoDS_Edge& edge) {
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    const auto height = [&](double t) { return gp_Vec(side_->origin, curve->Value(t)).Dot(side_->normal); };
    const auto isSeen = [&](double t) { return IsSeen(curve->Value(t)); };
    std::vector<double> cuts{first, last};
    const auto addCuts = [&](const std::vector<double>& more) {
      cuts.insert(cuts.end(), more.begin() + 1, more.end() - 1);
    };
    if (mode_ != ZOLIQBLTopSilhouette::kEveryCurve) addCuts(SplitAtSignChanges(isSeen, first, last, kSteps));
    if (side_ && !LiesOnThePlane(height, first, last)) addCuts(SplitAtSignChanges(height, first, last, kSteps));
    std::sort(cuts.begin(), cuts.end());

    const auto keeps = [&](double t) { return isSeen(t) && (!side_ || height(t) > -ZOLTolerance::kResolution / 2); };
    if (cuts.size() == 2) return keeps((first + last) / 2) ? Shapes{edge} : Shapes{};
    Shapes pieces;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
      if (curve->Value(cuts[i - 1]).Distance(curve->Value(cuts[i])) < ZOLTolerance::kResolution / 2) continue;
      if (!keeps((cuts[i - 1] + cuts[i]) / 2)) continue;
      pieces.push_back(BRepBuilderAPI_MakeEdge(curve, cuts[i - 1], cuts[i]).Edge().Oriented(edge.Orientation()));
    }
    return pieces;
  }

  /// A curve in the plane is on the side kept, without a cut.
  static bool LiesOnThePlane(const std::function<double(double)>& height, double first, double last) {
    for (int step = 0; step <= kSteps; ++step) {
      if (std::abs(height(std::lerp(first, last, static_cast<double>(step) / kSteps))) >
          ZOLTolerance::kResolution / 2) {
        return false;
      }
    }
    return true;
  }

  bool IsSeen(const gp_Pnt& point) {
    switch (mode_) {
      case ZOLIQBLTopSilhouette::kVisible:
        return !Meets(point, /*behind=*/false);
      case ZOLIQBLTopSilhouette::kOutline:
        return !Meets(point, /*behind=*/true);
      default:
        return true;
    }
  }

  /// Whether the line of sight through the point crosses the element between the point and the viewer, or, `behind`
  /// too, anywhere else on the line.
  bool Meets(const gp_Pnt& point, bool behind) {
    const auto* eye = std::get_if<ZOLMathPoint>(&sight_);
    const gp_Vec towardsViewer = eye ? gp_Vec(point, ToPnt(*eye)) : -ToVec(std::get<ZOLMathVector>(sight_));
    if (towardsViewer.Magnitude() <= kGraze) return false;
    const double viewer = eye ? towardsViewer.Magnitude() : kFar;
    hits_.Perform(gp_Lin(point, gp_Dir(towardsViewer)), behind ? -kFar : kGraze, viewer);
    for (int i = 1; i <= hits_.NbPnt(); ++i) {
      const bool crosses = hits_.State(i) == TopAbs_IN && hits_.Transition(i) != IntCurveSurface_Tangent;
      if (crosses && std::abs(hits_.WParameter(i)) > kGraze) return true;
    }
    return false;
  }

  ZOLSight sight_;
  int mode_;
  std::optional<HalfSpace> side_;
  IntCurvesFace_ShapeIntersector hits_;
};

ZOLBody_var Trace(const ZOLBody_var& body, const Lighting& lighting, const ZOLNTXJournalList_var& journal,
                  Keeping* keeping = nullptr) {
  if (HasInfiniteCell(*body)) throw ZOLNotSupportedError(lighting.operation, "an infinite element");
  const auto* direction = std::get_if<ZOLMathVector>(&lighting.sight);
  if (direction && Finite(direction->Norm(), "direction") == 0) {
    throw ModelerError<ZOLTopOpInError>("TopOpInSight_ERR_NoDirection");
  }
  Shapes curves = CurvesOn(ShapeOf(*body), lighting);
  if (keeping) curves = keeping->PiecesOf(curves);
  const Shapes wires = ChainEdges(curves, ZOLTolerance::kResolution);
  return JournalRecorder(journal, {.used = {body}}).Finish(MakeBody(body->GetFactory(), MakeCompound(wires)));
}

}  // namespace

ZOLBody_var ZOLIQBLTopReflectLine::Compute() {
  const double cosine = -std::cos(Finite(angle_, "angle"));
  return Trace(support_, {sight_, cosine, /*takesSharpEdges=*/false, "reflect line"}, Journal());
}

ZOLBody_var ZOLIQBLTopSilhouette::Compute() {
  constexpr std::string_view kOperation = "silhouette";
  if (mode_ != kEveryCurve && mode_ != kVisible && mode_ != kOutline) {
    throw ZOLNotSupportedError(kOperation, "a mode other than 0, 1 and 2");
  }
  ZOLSight sight = sight_;
  std::optional<HalfSpace> side;
  if (reference_) {
    const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(reference_);
    const std::optional<ZOLMathDirection> normal = ZOLRKNGetNormale(reference_);
    if (!plane || !normal) throw ZOLNotSupportedError(kOperation, "a reference that is not flat", reference_);
    if (alignment_ != Alignment::kOblique) sight = ZOLMathVector(static_cast<int>(alignment_) * *normal);
    side = HalfSpace{ToPnt(plane->GetOrigin()), ToDir(static_cast<int>(orientation_) * *normal)};
  }
  Keeping keeping(ShapeOf(*element_), sight, mode_, side);
  return Trace(element_, {sight, 0, /*takesSharpEdges=*/true, kOperation}, Journal(), &keeping);
}

ZOLVar<ZOLIQBLTopReflectLine> ZOLQBLCreateTopReflectLine(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& support, const ZOLMathVector& direction,
                                                         double angle) {
  if (!support) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopReflectLine>({"TopReflectLine", factory, data}, support, direction, angle);
}

ZOLVar<ZOLIQBLTopReflectLine> ZOLQBLCreateTopReflectLine(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& support, const ZOLBody_var& eye,
                                                         double angle) {
  if (!support || !eye || eye->GetAllCells(kPointDimension).IsEmpty()) return nullptr;
  const ZOLMathPoint point = ZOLVertex_var(eye->GetAllCells(kPointDimension).First())->GetCellPoint();
  return ZOLCreateOperator<ZOLIQBLTopReflectLine>({"TopReflectLine", factory, data}, support, point, angle);
}

ZOLVar<ZOLIQBLTopSilhouette> ZOLQBLCreateTopSilhouette(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                       const ZOLBody_var& element) {
  if (!element) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSilhouette>({"TopSilhouette", factory, data}, element);
}
