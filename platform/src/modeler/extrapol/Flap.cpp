/*
 * Builds the face that extends a stretch of an edge. Paths leave the stretch as straight lines or
 * circular arcs and end after a given reach or on a limit. MakeFace samples them, refuses those
 * that have no length, close on themselves or fold, then picks the simplest surface that fits and
 * turns it to agree with the stretch's normal. Sampling and skinning both take their paths from
 * PathAt, so they follow the same rules.
 */
#include "modeler/extrapol/Flap.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include "modeler/Errors.h"
#include "modeler/WireExtrapolation.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Skinning.h"
#include "modeler/kernel/numerics/FacePlace.h"

namespace kernel::extrapol {
namespace {

using Path = Flap::Path;
using Paths = std::vector<Path>;
using ZOLTolerance::kResolution;

// A path with less curvature counts as a straight line, which keeps the divisions by curvature
// away from zero.
constexpr double kLeastCurvature = 1e-9;
constexpr int kSamples = 32;

std::optional<double> FirstHit(const Path& line, const Support& limit) {
  std::optional<double> first;
  for (const PreparedCell& face : limit.Cells()) {
    for (const gp_Pnt& hit : face.Hits(gp_Lin(ToPnt(line.start), ToDir(line.direction)))) {
      const double along = Dot(ToMath(hit) - line.start, line.direction);
      // The line is infinite, so hits behind the start are dropped; one within the resolution
      // behind it counts as length 0.
      if (along > -kResolution && (!first || along < *first)) first = std::max(along, 0.0);
    }
  }
  return first;
}

/// An arc cannot reach the limit sooner than its distance from it, so that is a safe step.
std::optional<double> FirstMeeting(const Path& arc, const Support& limit) {
  constexpr double kMet = 1e-8;
  constexpr int kMostSteps = 2000;
  // After a whole turn the arc only repeats itself. The caller sends nearly straight paths to
  // FirstHit, so the norm is not zero here.
  const double wholeTurn = ZOL2PI / arc.curvature.Norm();
  double along = 0;
  for (int step = 0; step < kMostSteps && along < wholeTurn; ++step) {
    const double gap = limit.Distance(ToPnt(arc.PointAt(along)));
    if (gap < kMet) return along;
    along += gap;
  }
  // Running out of steps also counts as not meeting the limit.
  return std::nullopt;
}

double LengthUpTo(const Path& path, const Support& limit) {
  const auto length = path.curvature.Norm() < kLeastCurvature ? FirstHit(path, limit) : FirstMeeting(path, limit);
  // One path that misses the limit is enough to fail the whole flap, since sampling does not catch
  // this.
  if (!length) throw ModelerError<ZOLTopOpInError>("TopOpInExtrapol_ERR_LimitNotReached", kExtrapolLimitNotReachedId);
  return *length;
}

Paths SamplePaths(const Flap& flap) {
  Paths paths;
  for (int i = 0; i <= kSamples; ++i) paths.push_back(flap.PathAt(1.0 * i / kSamples));
  return paths;
}

/// Whether neighbouring paths lose their order. Their ends alone do not tell: arcs may cross twice.
bool Fold(const Paths& paths) {
  // Points at equal shares of two neighbours must stay in the order of their starts. With starts
  // at 0 and 1 and ends at 0.6 and 0.4, the difference is -0.2, a fold; paths that merely touch
  // give 0 and count too.
  const auto cross = [](const Path& a, const Path& b) {
    return std::ranges::any_of(std::array{0.25, 0.5, 0.75, 1.0}, [&](double share) {
      return Dot(b.PointAt(share * b.length) - a.PointAt(share * a.length), b.start - a.start) <= 0;
    });
  };
  return std::ranges::adjacent_find(paths, cross) != paths.end();
}

bool AreTranslates(const Paths& paths) {
  constexpr double kSame = 1e-7;
  const Path& first = paths.front();
  return std::ranges::all_of(paths, [&](const Path& path) {
    // The middle is compared as well as the end, because different arcs can share a chord.
    return std::ranges::all_of(std::array{0.5, 1.0}, [&](double share) {
      return ((path.PointAt(share * path.length) - path.start) - (first.PointAt(share * first.length) - first.start))
                 .Norm() < kSame;
    });
  });
}

/// Whether straight paths from a straight stretch fill a flat quadrilateral.
bool FillQuadrilateral(const Paths& paths) {
  constexpr double kSame = 1e-7;
  const Path &first = paths.front(), &last = paths.back();
  // The plane holds both outer starts and the first direction; `far` is the line through the outer
  // ends. The starts need no test, as the caller has checked that the stretch is straight.
  const ZOLMathDirection normal = Cross(last.start - first.start, first.direction), far = last.End() - first.End();
  return std::ranges::all_of(paths, [&](const Path& path) {
    return std::abs(Dot(path.direction, normal)) < kSame && Cross(path.End() - first.End(), far).Norm() < kSame;
  });
}

TopoDS_Shape Quadrilateral(const Path& first, const Path& last) {
  BRepBuilderAPI_MakePolygon outline;
  outline.Add(ToPnt(first.start));
  // A path without length would repeat its start as a corner; leaving its end out makes a
  // triangle.
  if (first.length > kResolution) outline.Add(ToPnt(first.End()));
  if (last.length > kResolution) outline.Add(ToPnt(last.End()));
  outline.Add(ToPnt(last.start));
  outline.Close();
  return BRepBuilderAPI_MakeFace(outline.Wire(), /*OnlyPlane=*/true).Face();
}

TopoDS_Edge ArcEdge(const Path& path) {
  const double radius = 1 / path.curvature.Norm();
  // The curvature vector has length 1 / radius, so radius squared times it reaches the centre: for
  // 0.5, the radius is 2 and 4 * 0.5 = 2. The X axis points from the centre back to the start, so
  // angle 0 is the start and the arc sets out along the path's direction.
  const gp_Ax2 frame(ToPnt(path.start + radius * radius * path.curvature), ToDir(Cross(path.direction, path.curvature)),
                     ToDir(-path.curvature));
  return BRepBuilderAPI_MakeEdge(gp_Circ(frame, radius), 0, path.Turn());
}

/// A conic keeps its precision as the curvature fades, but cannot turn half a circle.
Section NarrowSection(const Path& path) {
  const double half = path.Turn() / 2;
  // The end tangents meet at radius * tan(half), written with the length so that no radius is
  // needed. A quarter turn of radius 1 gives (pi / 4) * 1 / (pi / 4) = 1. For tiny angles the
  // ratio is replaced by its limit, 1, which avoids 0 / 0.
  const double toApex = path.length / 2 * (half < 1e-8 ? 1 : std::tan(half) / half);
  return ConicSection(path.start, path.start + toApex * path.direction, path.End(), std::cos(half));
}

Section WideSection(const Path& path) {
  // The widest path chose this kind of section for all, so a straight one can turn up here, and it
  // has no centre.
  if (path.curvature.Norm() < kLeastCurvature) {
    throw ZOLNotSupportedError(kOperation, "an extension that is straight in one place and curls up in another");
  }
  const ZOLMathVector toCenter = path.curvature / path.curvature.SquareNorm();
  return ArcSection(path.start + toCenter, -toCenter, Cross(path.direction, path.curvature), path.Turn());
}

Section StraightSection(const Path& path) { return SegmentSection(path.start, path.End()); }

/// On a plane, a cylinder or an extrusion where it is one.
TopoDS_Shape FaceThrough(const Flap& flap, const Paths& paths) {
  // In radians, well below the half turn at which the tangents of a conic section no longer meet.
  constexpr double kWidestNarrowTurn = 2;
  const Path &first = paths.front(), &last = paths.back();
  const double turn = std::ranges::max(paths, {}, &Path::Turn).Turn();
  const bool areStraight = turn < 1e-8;
  if (areStraight && flap.stretch.IsStraight() && FillQuadrilateral(paths)) return Quadrilateral(first, last);
  if (AreTranslates(paths)) {
    if (areStraight) {
      return BRepPrimAPI_MakePrism(BRepBuilderAPI_Copy(flap.stretch.Piece()), ToVec(first.End() - first.start));
    }
    // On a straight stretch the roles swap: the arc is the profile and the stretch gives the
    // sweep.
    if (flap.stretch.IsStraight()) return BRepPrimAPI_MakePrism(ArcEdge(first), ToVec(last.start - first.start));
  }
  const auto section = areStraight ? StraightSection : turn < kWidestNarrowTurn ? NarrowSection : WideSection;
  const Skin skin = FitSections([&](double fraction) { return Sections{section(flap.PathAt(fraction))}; }, 0, 1);
  return BRepBuilderAPI_MakeFace(skin.surfaces.front(), Precision::Confusion()).Face();
}

}  // namespace

ZOLMathPoint Flap::Path::PointAt(double along) const {
  const double k = curvature.Norm();
  if (k < kLeastCurvature) return start + along * direction;
  // The last term is (1 - cos) / k^2 written with the half angle, which loses no digits when the
  // turn is small. With k = 1 and half a turn it gives twice the curvature vector, the diameter.
  return start + std::sin(along * k) / k * direction + 2 * std::pow(std::sin(along * k / 2) / k, 2) * curvature;
}

Path Flap::PathAt(double fraction) const {
  const Stretch::Place place = stretch.At(fraction);
  const ZOLMathVector heading = place.outward + std::lerp(startLean, endLean, fraction) * place.tangent;
  Path path{place.point, heading, reach.keepsCurvature ? stretch.CurvatureAt(fraction, heading) : ZOLMathVector()};
  // The length comes last because the search for the limit needs the finished path. Without a
  // limit, the heading's norm makes up for the lean: if outward and tangent are perpendicular unit
  // vectors, a lean of 0.75 turns a reach of 10 into 12.5.
  path.length = reach.limit ? LengthUpTo(path, *reach.limit) : reach.length * heading.Norm();
  return path;
}

// Sampling may throw when a path does not reach the limit, so this can fail instead of answering.
bool Flap::Folds() const { return Fold(SamplePaths(*this)); }

TopoDS_Shape Flap::MakeFace() const {
  const Paths paths = SamplePaths(*this);
  // Only the longest path is tested: single paths may have no length as long as another has some.
  if (std::ranges::max(paths, {}, &Path::length).length < kResolution) {
    throw ModelerError<ZOLTopOpInError>("TopOpInExtrapol_ERR_EndsOnLimit", kExtrapolEndOnLimitId);
  }
  if (std::ranges::max(paths, {}, &Path::Turn).Turn() >= ZOL2PI) {
    throw ModelerError<ZOLTopOpInError>("TopOpInExtrapol_ERR_ClosesOnItself", kExtrapolClosesOnItselfId);
  }
  if (Fold(paths)) throw ZOLNotSupportedError(kOperation, "an extension that folds over");
  const TopoDS_Shape face = FaceThrough(*this, paths);
  const Stretch::Place middle = stretch.At(0.5);
  // The construction may orient the face either way, so its normal is compared with the stretch's
  // at the middle.
  return Dot(NearestFacePlace(face, middle.point).value().normal, middle.normal) < 0 ? face.Reversed() : face;
}

}  // namespace kernel::extrapol
