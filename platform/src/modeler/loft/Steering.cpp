/*
 * Finds where guides meet the sections, gives each section its parameter from 0 to 1, and moves a
 * cut at v to its place in space. The constructor sets the parameters first, along a spine or by
 * distance, and then lays tracks through what each guide does at them. IntoFrame takes sections
 * into a moving frame before they are interpolated; Place applies the same frame again and pulls
 * the result onto the guides. Breaks tells where one fit has to end and the next begin.
 */
#include "modeler/loft/Steering.h"

#include <algorithm>

#include <BRepExtrema_DistShapeShape.hxx>
#include <gp_Quaternion.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/Roots.h"

namespace kernel::loft {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

TopoDS_Shape EdgesOf(const WireView& wire) {
  Shapes edges;
  for (const WireView::Span& span : wire.Spans()) edges.push_back(span.edge);
  return MakeCompound(edges);
}

// Each step must exceed the resolution in the sense from first to last: 0, 5, 9 and 9, 5, 0 pass,
// while 0, 5, 5 and 0, 6, 4 do not. A single length passes.
bool IsMonotonic(const std::vector<double>& lengths) {
  const double sense = std::copysign(1, lengths.back() - lengths.front());
  const auto stalls = [&](double a, double b) { return sense * (b - a) <= kResolution; };
  return std::adjacent_find(lengths.begin(), lengths.end(), stalls) == lengths.end();
}

/// Close enough for choosing frames.
SectionMeasure MeasureRoughly(const WireView& section) {
  // Samples at equal lengths need no weights, so the centre is their mean. The area adds triangles
  // seen from the start; before is zero at first, which makes the first one empty.
  constexpr int kSamples = 48;
  const ZOLMathPoint start = section.PointAt(0);
  ZOLMathVector moment, area, before;
  for (int i = 0; i < kSamples; ++i) {
    const ZOLMathVector offset = section.PointAt(section.Length() * (i + 0.5) / kSamples) - start;
    moment = moment + offset;
    area = area + Cross(std::exchange(before, offset), offset) / 2;
  }
  return {start + moment / kSamples, area};
}

void Transform(Section& piece, const gp_Trsf& transformation) {
  for (ZOLMathPoint& pole : piece.poles) pole = ToMath(ToPnt(pole).Transformed(transformation));
}

/// A point of a section that a guide pulls elsewhere.
struct Pull {
  // From 0 to 1 along the section, though Bend adds copies outside that range.
  double ratio;
  ZOLMathPoint from, to;

  ZOLMathVector Shift() const { return to - from; }
};

/// The translation for one pull, the similarity that turns least for two.
gp_Trsf SimilarityOf(const std::vector<Pull>& pulls) {
  const Pull &first = pulls.front(), &last = pulls.back();
  gp_Trsf shift, turn, scale;
  shift.SetTranslation(ToVec(first.Shift()));
  if (pulls.size() == 1) return shift;

  const ZOLMathVector before = last.from - first.from, after = last.to - first.to;
  if (std::min(before.Norm(), after.Norm()) <= kResolution) throw NoSurface("two guides meet");
  const ZOLMathVector axis = Cross(ZOLMathDirection(before), ZOLMathDirection(after));
  if (axis.Norm() > ZOLTolerance::AngularEpsilon)
    turn.SetRotation({ToPnt(first.to), ToDir(axis)}, before.GetAngleTo(after));
  scale.SetScale(ToPnt(first.to), after.Norm() / before.Norm());
  // Read from the right: the first point is shifted home, and turn and scale about it leave it
  // there. Points (0, 0) and (2, 0) pulled to (1, 0) and (1, 4) take a shift of 1, a turn of 90
  // degrees and a factor of 2.
  return scale * turn * shift;
}

/// The shift at a ratio along the section: a cubic from each pull to the next, and constant beyond the outer ones.
ZOLMathVector ShiftAt(const std::vector<Pull>& pulls, double ratio) {
  if (ratio <= pulls.front().ratio) return pulls.front().Shift();
  if (ratio >= pulls.back().ratio) return pulls.back().Shift();
  // Taken across the neighbours of a pull. An outer pull inside the section gets zero, to run
  // smoothly into the constant part. At an end of the section the slope is one-sided, so pulls at
  // 0 and 1 blend in a straight line: shifts of 0 and 4 give 1 at 0.25.
  const auto slope = [&](std::size_t i) {
    const Pull &before = pulls[i == 0 ? 0 : i - 1], &after = pulls[std::min(i + 1, pulls.size() - 1)];
    const bool isOuter = i == 0 || i + 1 == pulls.size(), isInside = pulls[i].ratio > 0 && pulls[i].ratio < 1;
    return isOuter && isInside ? ZOLMathVector() : (after.Shift() - before.Shift()) / (after.ratio - before.ratio);
  };
  std::size_t i = 0;
  while (pulls[i + 1].ratio < ratio) ++i;
  const double width = pulls[i + 1].ratio - pulls[i].ratio, t = (ratio - pulls[i].ratio) / width, s = 1 - t;
  return s * s * ((1 + 2 * t) * pulls[i].Shift() + t * width * slope(i)) +
         t * t * ((1 + 2 * s) * pulls[i + 1].Shift() - s * width * slope(i + 1));
}

void Bend(Sections& pieces, std::vector<Pull> pulls, const Matching& matching) {
  if (matching.IsClosed()) {
    // Copies one turn before and after make the shift agree where the loop closes: pulls at 0.1
    // and 0.6 also stand at -0.9, -0.4, 1.1 and 1.6. Iterates over a copy, as push_back may
    // invalidate iterators into pulls.
    for (const Pull& pull : std::vector(pulls)) {
      for (const double turn : {-1, 1}) pulls.push_back({pull.ratio + turn, pull.from, pull.to});
    }
  }
  std::sort(pulls.begin(), pulls.end(), [](const Pull& a, const Pull& b) { return a.ratio < b.ratio; });
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Strip& strip = matching.Strips()[i];
    Displace(pieces[i], [&](double u) { return ShiftAt(pulls, std::lerp(strip.from, strip.to, u)); });
  }
}

}  // namespace

// Records for each section the length on the guide, the length on the section and the gap between
// the two points. Place adds the gap back, so a guide that passes within the tolerance does not
// drag the section off its curve.
Rail MeetSections(const ZOLBody_var& guide, const std::vector<WireView>& sections, double tolerance) {
  Rail rail{ViewOfCurve(guide)};
  for (const WireView& section : sections) {
    const BRepExtrema_DistShapeShape nearest(ShapeOf(*guide), EdgesOf(section));
    if (!nearest.IsDone()) throw Failure("multi-sections surface", "a guide cannot be located on a section");
    if (nearest.Value() > tolerance) throw LocatedOn({guide}, NoSurface("a guide does not meet every section"));
    const WireView::Foot onGuide = rail.wire.Project(ToMath(nearest.PointOnShape1(1)));
    const WireView::Foot onSection = section.Project(onGuide.point);
    double length = onGuide.length;
    if (rail.wire.IsClosed() && !rail.lengths.empty()) {
      // Goes the shorter way round from the section before: on a closed guide of length 100, a
      // foot at 10 after one at 90 becomes 110, and the lengths keep rising.
      length = rail.lengths.back() + std::remainder(length - rail.lengths.back(), rail.wire.Length());
    }
    rail.lengths.push_back(length);
    rail.onSections.push_back(onSection.length);
    rail.gaps.push_back(onSection.point - onGuide.point);
  }
  if (!IsMonotonic(rail.lengths)) {
    throw LocatedOn({guide}, NoSurface("a guide does not meet the sections in their order"));
  }
  return rail;
}

// Gives a single section its second stop, with the same foot and gap. On a guide 50 long, a start
// at 0 adds 50 and a start at 50 adds 0; a start in between would leave the direction open.
void RunToFarEnd(Rail& rail) {
  const double start = rail.lengths.front(), length = rail.wire.Length();
  if (std::min(start, length - start) > kResolution) {
    throw ZOLNotSupportedError("multi-sections surface", "a single section that is not at an end of its guide");
  }
  rail.lengths.push_back(start < length / 2 ? length : 0);
  rail.onSections.push_back(rail.onSections.front());
  rail.gaps.push_back(rail.gaps.front());
}

// Borrows the surface interpolation: each value is the first end of a segment whose other end goes
// unused, and the curve at u = 0 runs through the first ends. Guides thus vary between sections by
// the same scheme as the panels.
Track::Track(const std::vector<ZOLMathVector>& values, const std::vector<double>& parameters) {
  Sections points;
  for (const ZOLMathVector& value : values) points.push_back(SegmentSection(ZOLMathPoint() + value, {}));
  curve_ = InterpolateSections(points, parameters, kLoftDegree)->UIso(0);
}

ZOLMathVector Track::At(double v) const { return ToMath(curve_->Value(v)).AsVector(); }

Steering::Steering(const Matching& matching, std::vector<Rail> rails, const ZOLSweepDefinition& definition)
    : matching_(matching), rails_(std::move(rails)), isSingle_(definition.profiles.Size() == 1) {
  if (definition.spine || isSingle_) {
    FollowSpine(definition);
  } else {
    SpaceByDistance();
    // Without a spine or guides neither spine_ nor turns_ is set, and FrameAt gives the identity.
    if (!rails_.empty()) TurnWithSections();
  }
  // Needs parameters_ filled. A track takes vectors, so a length travels in x, where Place and
  // Breaks read it.
  for (const Rail& rail : rails_) {
    std::vector<ZOLMathVector> lengths;
    for (const double length : rail.lengths) lengths.push_back({length});
    tracks_.push_back({{lengths, parameters_}, {rail.gaps, parameters_}});
  }
}

void Steering::FollowSpine(const ZOLSweepDefinition& definition) {
  if (definition.spine && definition.spine->GetDimension() != kCurveDimension) {
    throw LocatedOn({definition.spine}, NoSurface("the spine is not a curve"));
  }
  spine_.emplace(definition.spine ? *definition.spine : *definition.guides.First(), definition);
  std::vector<double> lengths;
  for (std::size_t i = 0; i < matching_.Sections().size(); ++i) {
    const ZOLMathPoint point = isSingle_ ? rails_.front().wire.PointAt(rails_.front().lengths[i])
                                         : MeasureRoughly(matching_.Sections()[i]).center;
    const std::optional<double> length = definition.spine ? spine_->LengthThrough(point) : rails_.front().lengths[i];
    if (!length) throw LocatedOn({definition.spine}, NoSurface("the spine does not reach every section"));
    lengths.push_back(*length);
  }
  if (!IsMonotonic(lengths)) {
    throw LocatedOn({definition.spine}, NoSurface("the spine does not pass the sections in their order"));
  }
  spineStart_ = lengths.front();
  spineEnd_ = lengths.back();
  // Lengths 20, 50, 80 give 0, 0.5, 1, and so do 80, 50, 20, as both differences change sign.
  // IsMonotonic has ruled out a zero divisor.
  for (const double length : lengths) parameters_.push_back((length - spineStart_) / (spineEnd_ - spineStart_));

  for (const sweep::Stretch& edge : spine_->Edges()) {
    // The product is positive when the edge ends strictly between the first and last section,
    // whichever way the spine runs. From 20 to 80, an end at 50 gives 30 * 30, while one at 90
    // gives 70 * -10 and its corner does no harm.
    if (spine_->HasCornerAfter(edge.edge) && (edge.to - spineStart_) * (spineEnd_ - edge.to) > 0) {
      throw ZOLNotSupportedError("multi-sections surface", "a corner in the spine or in the guide of a single section");
    }
  }
}

// Mean distances of 10 and 30 give 0, 10, 40 and then 0, 0.25, 1. A distance of zero would put two
// sections at one parameter, which cannot be interpolated.
void Steering::SpaceByDistance() {
  parameters_ = {0};
  for (std::size_t i = 1; i < matching_.Sections().size(); ++i) {
    const double distance = matching_.MeanDistance(i - 1, i);
    if (distance <= kResolution) throw NoSurface("two of them coincide");
    parameters_.push_back(parameters_.back() + distance);
  }
  const double whole = parameters_.back();
  for (double& parameter : parameters_) parameter /= whole;
}

// Without this the sections between two that stand at an angle would come out flattened.
void Steering::TurnWithSections() {
  std::vector<ZOLMathVector> centers, normals, turns{{}};
  bool hasPlanes = true;
  for (const WireView& section : matching_.Sections()) {
    const auto [center, area] = MeasureRoughly(section);
    // One nearly straight section has no plane to speak of, and then no turns are made at all; the
    // centres still count.
    hasPlanes = hasPlanes && area.Norm() > kResolution * section.Length();
    centers.push_back(center.AsVector());
    normals.push_back(area);
  }
  for (std::size_t i = 1; i < centers.size(); ++i) {
    // A normal depends on the direction its curve is drawn in. Facing both along the step between
    // the centres keeps sections drawn in opposite senses from seeming half a turn apart.
    const auto forwards = [&](const ZOLMathVector& normal) {
      return ZOLMathDirection(Dot(normal, centers[i] - centers[i - 1]) < 0 ? -normal : normal);
    };
    const ZOLMathDirection before = forwards(normals[i - 1]), after = forwards(normals[i]);
    const double angle = hasPlanes && !before.IsParallel(after) ? before.GetAngleTo(after) : 0;
    // A turn is an axis scaled by an angle, added up from the first section: 30 and then 60
    // degrees about one axis give 0, 30 and 90.
    turns.push_back(turns.back() + angle * ZOLMathDirection(Cross(before, after)));
  }
  centers_.emplace(centers, parameters_);
  turns_.emplace(turns, parameters_);
}

gp_Trsf Steering::FrameAt(double v) const {
  gp_Trsf frame;
  if (spine_) {
    const double length = std::lerp(spineStart_, spineEnd_, v);
    frame.SetDisplacement(gp_Ax3(), ToAx3(spine_->PlaneAt(spine_->EdgeAt(length), length).GetAxis()));
  } else if (turns_) {
    const ZOLMathVector turn = turns_->At(v);
    frame.SetTransformation(gp_Quaternion(ToVec(ZOLMathDirection(turn)), turn.Norm()), ToVec(centers_->At(v)));
  }
  return frame;
}

// The inverse of the frame Place applies, so a section returns to where it was at its own
// parameter. Both copies of a single section use the frame at 0, where the curve stands; Place
// then carries the second to the far end.
void Steering::IntoFrame(Section& piece, std::size_t section) const {
  if (!IsIdle()) Transform(piece, FrameAt(isSingle_ ? 0 : parameters_[section]).Inverted());
}

void Steering::Place(Sections& pieces, double v) const {
  const gp_Trsf frame = FrameAt(v);
  for (Section& piece : pieces) Transform(piece, frame);
  if (rails_.empty()) return;

  std::vector<Pull> pulls;
  for (std::size_t i = 0; i < rails_.size(); ++i) {
    const std::size_t border = matching_.BorderOf(rails_[i].onSections);
    const ZOLMathPoint onGuide = rails_[i].wire.PointAt(tracks_[i].length.At(v).x) + tracks_[i].gap.At(v);
    // A border at the start of a strip is the first pole of its piece; the one after the last
    // strip is the end of the last piece. Poles are read after the frame has moved them, so a pull
    // is what the frame leaves to do.
    pulls.push_back(border < pieces.size()
                        ? Pull{matching_.Strips()[border].from, pieces[border].poles.front(), onGuide}
                        : Pull{1, pieces.back().poles.back(), onGuide});
  }
  if (Bends()) return Bend(pieces, pulls, matching_);
  const gp_Trsf similarity = SimilarityOf(pulls);
  for (Section& piece : pieces) Transform(piece, similarity);
}

// Fits end at the sections, at the ends of the spine's edges and at the joints of the guides,
// where the motion may not be smooth. With sections at 0 and 1 and a spine from 0 to 80, an edge
// ending at 20 adds 0.25.
std::vector<double> Steering::Breaks() const {
  constexpr double kSliver = 1e-4;
  std::vector<double> breaks = parameters_;
  const auto add = [&](double v) {
    // Leaves out a break so near another that the panel between them would be a sliver, as when a
    // joint lies at a section.
    const auto isNear = [&](double other) { return std::abs(other - v) < kSliver; };
    if (v > 0 && v < 1 && std::none_of(breaks.begin(), breaks.end(), isNear)) breaks.push_back(v);
  };
  if (spine_) {
    for (const sweep::Stretch& edge : spine_->Edges()) add((edge.to - spineStart_) / (spineEnd_ - spineStart_));
  }
  for (std::size_t i = 0; i < rails_.size(); ++i) {
    for (const WireView::Joint& joint : rails_[i].wire.Joints()) {
      // The length has no direct inverse in v, so its root is searched for. Opposite signs at 0
      // and 1 mean that the joint lies strictly between the ends of the stretch used.
      const auto beyond = [&](double v) { return tracks_[i].length.At(v).x - joint.length; };
      if (beyond(0) * beyond(1) < 0) add(FindSignChange(beyond, 0, 1));
    }
  }
  std::sort(breaks.begin(), breaks.end());
  return breaks;
}

}  // namespace kernel::loft
