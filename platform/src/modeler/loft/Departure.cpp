/*
 * Finds, at each point of a section, the direction in which a surface has to leave it to stay
 * tangent to a support, and the support's curvature that way. The constructor depends on its
 * order: the side of each strip is chosen first, then the frames at the strip ends are stored with
 * it, and from these come the directions shared at the borders. Impose and FollowSupportEdge may
 * then replace border directions, and DirectionAt blends whatever the borders hold.
 */
#include "modeler/loft/Departure.h"

#include <algorithm>

#include "modeler/LayDown.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/adapters/Sew.h"

namespace kernel::loft {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
constexpr double kAngularResolution = ZOLTolerance::kAngularResolution;

ZOLTopOpInError OffSupport() { return NoSurface("one of them does not lie on its support"); }

}  // namespace

Departure::Departure(const Matching& matching, std::size_t section, const ZOLGeometry_var& support,
                     const Preference& preference)
    : matching_(matching), section_(section), sides_(matching.Strips().size(), 1) {
  if (const ZOLPlane_var plane{support}) {
    plane_ = plane->GetMathPlane();
  } else {
    const ZOLBody_var body(support);
    if (body->GetDimension() < kSurfaceDimension) throw LocatedOn({body}, OffSupport());
    faces_.emplace(shape_ = ShapeOf(*body));
  }
  ChooseSides(preference);
  for (std::size_t strip = 0; strip < sides_.size(); ++strip) ends_.push_back({At(strip, 0), At(strip, 1)});
  for (std::size_t border = 0; border <= sides_.size(); ++border) atBorders_.push_back(SharedDirection(border));
}

Departure::Place Departure::At(std::size_t strip, double fraction) const {
  const Piece& piece = matching_.Strips()[strip].pieces[section_];
  const WireView::Station station = piece.At(fraction);
  Place place{station.point, station.tangent, {}, {}};
  if (plane_) {
    place.normal = plane_->GetNormal();
    // For a plane only the direction of the tangent is tested, not the distance of the point.
    if (std::abs(Dot(place.normal, place.tangent)) > kAngularResolution) throw OffSupport();
  } else {
    // At an end of the piece two faces may be as near: the one beside the piece is meant.
    constexpr double kInside = 1e-3;
    // The face is picked slightly inside the piece, but the foot is then taken for the true point
    // on that face.
    place.face = faces_->Nearest(ToPnt(piece.At(std::clamp(fraction, kInside, 1 - kInside)).point)).cell;
    const Foot foot = place.face->Nearest(ToPnt(place.point));
    if (foot.distance > kResolution) throw OffSupport();
    place.uv = foot.uv;
    place.normal = ToMath(place.face->NormalAt(foot.uv));
  }
  place.across = sides_[strip] * Cross(place.tangent, place.normal);
  return place;
}

Departure::Place Departure::AtBorder(std::size_t border) const {
  return border < ends_.size() ? ends_[border][0] : ends_.back()[1];
}

// A strip on the border of the support finds it on one side only: one step leaves a gap of about
// kStep, the other almost none, and the strip takes the side with the gap. Strips with no such
// lead, among them all those on a plane, take one side together by the sum of their preferences,
// so that they do not flip against each other.
void Departure::ChooseSides(const Preference& preference) {
  constexpr double kStep = 20 * kResolution;
  std::vector<std::size_t> inside;
  double preferred = 0;
  for (std::size_t strip = 0; strip < sides_.size(); ++strip) {
    const Place middle = At(strip, 0.5);
    const auto gap = [&](double step) {
      return faces_ ? faces_->Distance(ToPnt(middle.point + step * middle.across)) : 0;
    };
    if (const double lead = gap(kStep) - gap(-kStep); std::abs(lead) > kStep / 2) {
      sides_[strip] = std::copysign(1, lead);
    } else {
      inside.push_back(strip);
      preferred += preference(strip, middle.across);
    }
  }
  for (const std::size_t strip : inside) sides_[strip] = preferred < -kResolution ? -1 : 1;
}

ZOLMathDirection Departure::SharedDirection(std::size_t border) const {
  const std::size_t count = ends_.size();
  // The outer ends of an open section have no neighbour to agree with. On a closed one the first
  // and last borders wrap to the same pair of strips, and so get the same direction.
  if (!matching_.IsClosed() && border % count == 0) return AtBorder(border).across;
  const Place &before = ends_[(border + count - 1) % count][1], &after = ends_[border % count][0];
  // Where the normals differ, only the line common to both tangent planes is tangent on both
  // sides. Its sign is chosen to agree with the mean.
  const ZOLMathVector mean = before.across + after.across, crease = Cross(before.normal, after.normal);
  if (crease.Norm() < kAngularResolution) return mean;
  return Dot(crease, mean) < 0 ? -crease : crease;
}

// Sides, borders and stored ends have to flip together, as DirectionAt measures the borders
// against the ends and applies the result to a frame built from the sides.
void Departure::Reverse() {
  for (double& side : sides_) side = -side;
  for (ZOLMathDirection& direction : atBorders_) direction = -direction;
  for (auto& ends : ends_) {
    for (Place& end : ends) end.across = -end.across;
  }
}

bool Departure::Impose(std::size_t border, const ZOLMathDirection& direction) {
  const Place place = AtBorder(border);
  if (std::abs(Dot(direction, place.normal)) > kAngularResolution) return false;
  if (Dot(direction, place.across) < kAngularResolution) return false;
  atBorders_[border] = direction;
  // The first and last borders of a closed section are one place.
  if (matching_.IsClosed() && border == 0) atBorders_.back() = direction;
  return true;
}

void Departure::FollowSupportEdge(std::size_t border) {
  if (!faces_ || matching_.IsClosed()) return;
  const Place end = AtBorder(border);
  for (const TopoDS_Shape& edge : UsedOnce(shape_, TopAbs_EDGE)) {
    const WireView view(Shapes{edge});
    const WireView::Foot foot = view.Project(end.point);
    const ZOLMathVector tangent = view.TangentAt(foot.length);
    // An edge that runs along the section itself also passes through its end, but Impose turns it
    // down for not leading across, and the search goes on.
    if (foot.distance <= kResolution && Impose(border, Dot(tangent, end.across) < 0 ? -tangent : tangent)) return;
  }
}

// The border directions are split into shares of the local frame, which are interpolated and
// applied to the frame at this point. If the start leans 0.6 along the tangent and 0.8 across, and
// the end goes straight across, the shares halfway are 0.3 and 0.9.
ZOLMathDirection Departure::DirectionAt(std::size_t strip, double fraction) const {
  const Place place = At(strip, fraction);
  const auto share = [&](ZOLMathDirection Place::*axis) {
    const auto& [start, end] = ends_[strip];
    return std::lerp(Dot(atBorders_[strip], start.*axis), Dot(atBorders_[strip + 1], end.*axis), fraction) *
           place.*axis;
  };
  return share(&Place::across) + share(&Place::tangent) + share(&Place::normal);
}

ZOLMathVector Departure::CurvatureAt(std::size_t strip, double fraction) const {
  const Place place = At(strip, fraction);
  if (!place.face) return {};
  gp_Pnt point;
  gp_Vec du, dv, duu, dvv, duv;
  place.face->Surface().D2(place.uv.X(), place.uv.Y(), point, du, dv, duu, dvv, duv);
  const gp_Vec direction = ToVec(DirectionAt(strip, fraction)), normal = du.Crossed(dv);
  // Writes the direction as a * du + b * dv. The second derivative along it is then projected on
  // the normal, which drops the part due to the parametrization. Around a cylinder of radius 5 the
  // result has length 0.2.
  const double a = direction.Crossed(dv).Dot(normal) / normal.SquareMagnitude();
  const double b = du.Crossed(direction).Dot(normal) / normal.SquareMagnitude();
  return Dot(ToMath(a * a * duu + 2 * a * b * duv + b * b * dvv), place.normal) * place.normal;
}

ZOLBody_var LaidDownIfNeeded(const ZOLTopData& data, const ZOLBody_var& curve, const ZOLGeometry_var& support,
                             std::optional<double> tolerance) {
  const ZOLBody_var surface(support);
  if (!surface || tolerance.value_or(0) <= kResolution) return curve;
  const ZOLLaidDown laid = ZOLRynUtilitiesOperators::LayDown(curve->GetFactory(), data, curve, surface, *tolerance);
  // A curve laid down only in part is refused, since the rest of it would have no support.
  if (!laid.body || laid.IsPartial()) throw OffSupport();
  return laid.body;
}

}  // namespace kernel::loft
