/*
 * Builds a surface through a row of section curves, optionally led by guides, a spine, tangencies
 * or an area law, and answers questions about it. Compute lays the sections on their supports,
 * matches them into strips, interpolates these in a moving frame, steers the result back into
 * space, applies the tangencies and makes the shell. Match fills matching_, steering_ and
 * alongGuides_ for the later steps; interpolated_ and panels_ hold the surfaces before and after
 * steering. The query methods read this state, so Compute comes first. Sections and guides count
 * from 1 at the interface and from 0 inside.
 */
#include "modeler/MultiSectionsSweep.h"

#include <algorithm>
#include <deque>

#include "modeler/Close.h"
#include "modeler/Law.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/loft/Departure.h"
#include "modeler/loft/Tangency.h"

namespace kernel::loft {
namespace {

constexpr std::string_view kOperation = "multi-sections surface";
constexpr double kResolution = ZOLTolerance::kResolution;

/// Raises unless the sections are all open or all closed. The refusal is about those of the kind that fewer are of, or
/// about all of them when the two kinds are as many.
void RequireOneKind(const ZOLListPtrZOLBody& curves, const std::vector<WireView>& sections) {
  const auto closed = std::count_if(sections.begin(), sections.end(), [](const WireView& s) { return s.IsClosed(); });
  const auto open = static_cast<std::ptrdiff_t>(sections.size()) - closed;
  if (closed == 0 || open == 0) return;
  ZOLListPtrZOLBody odd;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // With three closed sections and one open, closed < open is false, so the open one is listed;
    // at two and two each section is.
    if (closed == open || sections[i].IsClosed() == (closed < open)) odd.Append(curves[static_cast<int>(i) + 1]);
  }
  throw LocatedOn(odd, NoSurface("some are open and some are closed"));
}

/// Whether every section lies along one line, so that ribs between them may too.
bool AlongOneLine(const std::vector<WireView>& sections) {
  std::vector<ZOLMathPoint> points;
  for (const WireView& section : sections) std::ranges::copy(section.SamplePoints(), std::back_inserter(points));
  const auto distanceTo = [&](const ZOLMathPoint& from) {
    return [&](const ZOLMathPoint& a, const ZOLMathPoint& b) { return from.DistanceTo(a) < from.DistanceTo(b); };
  };
  // The point farthest from an arbitrary one, then the farthest from that, give the line a long
  // base. Two close points would leave its direction to rounding.
  const ZOLMathPoint& far = *std::ranges::max_element(points, distanceTo(points.front()));
  const ZOLMathPoint& other = *std::ranges::max_element(points, distanceTo(far));
  if (far.DistanceTo(other) <= kResolution) return true;
  const ZOLMathLine line(far, other - far);
  return std::ranges::all_of(points, [&](const ZOLMathPoint& point) { return line.DistanceTo(point) <= kResolution; });
}

// Maps the ratio onto the law's own domain: over a domain from 10 to 30, a ratio of 0.25 evaluates
// the law at 15.
double AreaByLaw(const ZOLLaw& law, double ratio) {
  const auto [low, high] = law.GetParameterDomain();
  return law.Evaluate(std::lerp(low, high, ratio));
}

class MultiSectionsSweep final : public ZOLIQBLMultiSectionsSweep {
 public:
  using ZOLIQBLMultiSectionsSweep::ZOLIQBLMultiSectionsSweep;

  std::optional<ZOLMathAxis> ComputeMovingFrame(double ratio) const override;
  ZOLBody_var GetComputedSpine() const override;
  // Before Match has set steering_, value() throws, as at() does for a section out of range.
  double GetSectionParameter(int section) const override { return steering_.value().Parameters().at(section - 1); }
  double GetSectionDeviation(int section) const override;
  SectionAreas GetAreas(double ratio) const override;
  std::vector<ErrorVertex> GetErrorVertices() const override;

 private:
  ZOLBody_var Compute() override;

  std::optional<Tangency> TangencyAt(int section) const;
  ZOLListPtrZOLBody SectionsOnSupports() const;
  void Match(const ZOLListPtrZOLBody& curves);
  Panels Interpolate() const;
  Panels Steer() const;
  void ScaleToLaw(Sections& pieces, double v) const;
  void ApplyTangencies();

  std::optional<Matching> matching_;
  std::optional<Steering> steering_;
  std::deque<GuideTangency> alongGuides_;
  Panels interpolated_;  ///< In the moving frame.
  Panels panels_;
};

std::optional<Tangency> MultiSectionsSweep::TangencyAt(int section) const {
  const auto found = GetConditions().atSections.find(section);
  return found == GetConditions().atSections.end() ? std::nullopt : std::optional(found->second);
}

ZOLListPtrZOLBody MultiSectionsSweep::SectionsOnSupports() const {
  ZOLListPtrZOLBody curves = Definition().profiles;
  for (const auto& [section, tangency] : GetConditions().atSections) {
    if (section != 1 && section != curves.Size())
      throw ZOLNotSupportedError(kOperation, "tangency at an inner section");
    // The list with the laid curves is what Match works on and what the journal records as used,
    // not the profiles as given.
    curves[section] = LaidDownIfNeeded(Data(), curves[section], tangency.support, Definition().layDownTolerance);
  }
  return curves;
}

// Builds matching_, then steering_, then alongGuides_. Each needs the one before it, so the order
// is fixed.
void MultiSectionsSweep::Match(const ZOLListPtrZOLBody& curves) {
  const Conditions& conditions = GetConditions();
  std::vector<WireView> sections;
  for (int i = 1; i <= curves.Size(); ++i) {
    const auto orientation = conditions.orientations.find(i);
    sections.push_back(
        ViewOfCurve(curves[i], orientation == conditions.orientations.end() ? kPositive : orientation->second));
  }
  RequireOneKind(curves, sections);
  const double gap = Finite(Definition().deviation + conditions.sectionDeviation, "deviation");
  Matching::Rules rules{.startsAtFirstTie = !Definition().guides.IsEmpty(), .coupling = conditions.coupling};
  if (Definition().isSmoothed) rules.cornerAngle = std::max(rules.cornerAngle, Definition().smoothingAngle);

  // A guide given again is the same rail: it would only meet itself.
  std::vector<Rail> rails;
  std::vector<std::size_t> railOfGuide;
  std::unordered_map<const ZOLBody*, std::size_t> railOfBody;
  for (const ZOLBody_var& guide : Definition().guides) {
    // rails.size() is the place a new rail is about to take. When the third guide repeats the
    // first, railOfGuide becomes 0, 1, 0 over two rails, and a tangency given for the third guide
    // finds the first rail.
    const auto [rail, isNew] = railOfBody.try_emplace(guide.get(), rails.size());
    railOfGuide.push_back(rail->second);
    if (!isNew) continue;
    rails.push_back(MeetSections(guide, sections, std::max(kResolution, gap)));
    // The section is met once but will stand for two, so the rail needs its far end before its
    // lengths are copied as a tie.
    if (curves.Size() == 1) RunToFarEnd(rails.back());
    // Steering::Place later looks up the border between strips at these same lengths, hence the
    // tie.
    rules.ties.push_back(rails.back().onSections);
  }
  for (const Tie& tie : TiesOfCouplings(conditions.couplings, sections)) rules.ties.push_back(tie);
  // A single section is repeated as its own far end, after the couplings have been worked out on
  // the sections as given.
  if (curves.Size() == 1) sections.push_back(sections.front());

  matching_.emplace(std::move(sections), rules);
  steering_.emplace(*matching_, std::move(rails), Definition());
  // The rail comes from steering_, as the local rails have been moved from.
  for (const auto& [guide, tangency] : conditions.atGuides) {
    alongGuides_.emplace_back(*matching_, *steering_, steering_->Rails().at(railOfGuide.at(guide - 1)),
                              sweep::SupportSurface(tangency.support, Definition().layDownTolerance));
  }
}

// Makes one panel for each strip. Exact rows may be rational, while Displace adds shifts to poles
// and so needs curves without weights; they are tried only when nothing will bend the sections or
// make them tangent.
Panels MultiSectionsSweep::Interpolate() const {
  const bool isBent = steering_->Bends() || !alongGuides_.empty();
  const bool mayBeRational = !isBent && GetConditions().atSections.empty();
  Panels panels;
  for (const Strip& strip : matching_->Strips()) {
    std::optional<Rows> rows = mayBeRational ? ExactRows(strip) : std::nullopt;
    if (!rows) rows = FittedRows(strip);
    // Each row goes into the frame at its own section before the interpolation, which then
    // describes the change of shape and leaves the travel to Steering::Place.
    for (std::size_t i = 0; i < rows->curves.size(); ++i) steering_->IntoFrame(rows->curves[i], i);
    const Panel panel = InterpolateSections(rows->curves, steering_->Parameters(), kLoftDegree);
    // Bending adds a shift that is cubic along the section, which a row of lower degree could not
    // express. Raising the degree keeps the shape.
    if (isBent) panel->IncreaseDegree(std::max(panel->UDegree(), kLoftDegree), panel->VDegree());
    panels.Add({{panel}, rows->error});
  }
  return panels;
}

// Scales a section about its centre to the area the law asks at v. Area goes with the square of
// length: from 100 to 25 the factor is the root of 0.25, or 0.5.
void MultiSectionsSweep::ScaleToLaw(Sections& pieces, double v) const {
  const auto [center, area] = Measure(pieces);
  const double factor = std::sqrt(AreaByLaw(*GetConditions().areaLaw, v) / area.Norm());
  // The negated test refuses a law value of zero and also NaN, which the root of a negative one
  // gives.
  if (area.Norm() < kResolution * kResolution || !(factor > 0)) throw NoSurface("a section or the law has no area");
  for (Section& piece : pieces) {
    for (ZOLMathPoint& pole : piece.poles) pole = center + factor * (pole - center);
  }
}

Panels MultiSectionsSweep::Steer() const {
  // The section as it is to stand in space at v. Turn comes last because it works on pieces
  // already placed against the guides.
  const auto sectionAt = [&](double v) {
    Sections pieces = interpolated_.Cut(v);
    if (GetConditions().areaLaw) ScaleToLaw(pieces, v);
    steering_->Place(pieces, v);
    for (const GuideTangency& tangency : alongGuides_) tangency.Turn(pieces, v);
    return pieces;
  };
  Panels panels{std::vector<Column>(interpolated_.columns.size())};
  const std::vector<double> breaks = steering_->Breaks();
  // Breaks at 0, 0.4 and 1 give each column two panels. MakeShell counts on columns of equal
  // height.
  for (std::size_t i = 1; i < breaks.size(); ++i) {
    const Skin skin = FitSections(sectionAt, breaks[i - 1], breaks[i]);
    for (std::size_t strip = 0; strip < skin.surfaces.size(); ++strip)
      panels.columns[strip].push_back(skin.surfaces[strip]);
    // The fit starts from sections that are already off, so the errors add up: 0.002 and 0.001
    // make 0.003. The worst stretch counts.
    panels.error = std::max(panels.error, interpolated_.error + skin.error);
  }
  return panels;
}

void MultiSectionsSweep::ApplyTangencies() {
  const int count = Definition().profiles.Size();
  if (!GetConditions().atSections.empty()) {
    MakeEndsTangent(panels_, *matching_, *steering_, {TangencyAt(1), count > 1 ? TangencyAt(count) : std::nullopt});
  }
  // Checked after the ends have been made tangent, on the panels that go into the shell.
  for (const GuideTangency& tangency : alongGuides_) tangency.Check(panels_);
}

ZOLBody_var MultiSectionsSweep::Compute() {
  const ZOLSweepDefinition& definition = Definition();
  const bool hasLaw = static_cast<bool>(GetConditions().areaLaw);
  if (hasLaw && !(definition.guides.IsEmpty() && GetConditions().atSections.empty())) {
    throw ZOLNotSupportedError(kOperation, "an area law together with guides or tangencies");
  }
  ZOLListPtrZOLBody operands = SectionsOnSupports();
  Match(operands);
  interpolated_ = Interpolate();
  // When steering is idle IntoFrame has left the rows in space, so without a law to scale them the
  // interpolation is already the result.
  panels_ = steering_->IsIdle() && !hasLaw ? interpolated_ : Steer();
  ApplyTangencies();
  if (definition.options.contains(ZOLSweepOption::kRefuseTwist) && IsTwisted(panels_)) {
    throw ModelerError<ZOLTopOpInError>("TopOpInLoft_ERR_7027", kTwistedSweepId);
  }

  JournalRecorder recorder(Journal(), {.used = operands});
  const TopoDS_Shape faces = MakeShell(panels_, *matching_, recorder);
  // Between a curve and itself reversed the ribs lie along the curve, and each face folds onto itself.
  CheckNoFolds(faces, kOperation);
  // Between sections along one line that overlap, the ribs run along the line too: a surface of no area.
  if (AlongOneLine(matching_->Sections())) {
    const double longer = std::ranges::max_element(matching_->Sections(), {}, &WireView::Length)->Length();
    if (AreaOf(faces) <= kResolution * longer) throw NoSurface("they lie along one another");
  }
  ZOLBody_var shell = recorder.Finish(MakeBody(Factory(), faces));
  if (!definition.isCapped) return shell;
  // The closed body is made from the shell, so the shell may leave the factory after Run and not
  // before.
  const auto close = ZOLQBLCreateCloseOperator(Factory(), Data(), shell);
  close->Run();
  Factory()->Remove(shell);
  return close->GetResult();
}

std::optional<ZOLMathAxis> MultiSectionsSweep::ComputeMovingFrame(double ratio) const {
  if (panels_.columns.empty()) return std::nullopt;
  const auto [center, area] = Guarded(kOperation, [&] { return Measure(panels_.Cut(ratio)); });
  // A section that encloses no area, such as a straight one, has no normal to build a frame on.
  if (area.Norm() < kResolution * kResolution) return std::nullopt;
  return ZOLMathPlane(center, area).GetAxis();
}

// Without a given spine, fits a curve through the centres of the sections. An error while fitting
// gives null; one while copying a given spine is passed on.
ZOLBody_var MultiSectionsSweep::GetComputedSpine() const {
  if (Definition().spine) return ZOLMfTopoServices::CopyBody(Definition().spine);
  try {
    return Guarded(kOperation, [&] {
      const auto center = [&](double v) { return ToPnt(Measure(panels_.Cut(v)).center); };
      return MakeBody(Factory(), FitEdge({.point = center, .tolerance = kResolution}, kOperation));
    });
  } catch (const ZOLError&) {
    return nullptr;
  }
}

// Cuts the final surface at the section's parameter and projects nine points of each piece onto
// the matched curve; the largest distance counts. GetSectionParameter throws on a number out of
// range before Sections() is indexed.
double MultiSectionsSweep::GetSectionDeviation(int section) const {
  constexpr int kSamples = 8;
  return Guarded(kOperation, [&] {
    double deviation = 0;
    for (const Section& piece : panels_.Cut(GetSectionParameter(section))) {
      for (int i = 0; i <= kSamples; ++i) {
        const ZOLMathPoint point = piece.PointAt(1.0 * i / kSamples);
        deviation = std::max(deviation, matching_->Sections()[section - 1].Project(point).distance);
      }
    }
    return deviation;
  });
}

MultiSectionsSweep::SectionAreas MultiSectionsSweep::GetAreas(double ratio) const {
  // The area before the law scales it; the moving frame does not resize sections, so it can be
  // measured there. Where a law asks for 25 and the interpolation has 100, the result is 25 and
  // 100; without a law it is 100 twice.
  const double found = Guarded(kOperation, [&] { return Measure(interpolated_.Cut(ratio)).area.Norm(); });
  const ZOLLaw_var& law = GetConditions().areaLaw;
  return {law ? AreaByLaw(*law, ratio) : found, found};
}

std::vector<MultiSectionsSweep::ErrorVertex> MultiSectionsSweep::GetErrorVertices() const {
  std::vector<ErrorVertex> vertices;
  for (const auto& [vertex, section] : matching_.value().UnmatchedVertices()) {
    vertices.push_back({ZOLVertex_var(CellOf(Factory(), vertex)), static_cast<int>(section) + 1});
  }
  return vertices;
}

}  // namespace
}  // namespace kernel::loft

// Two sections are the least without a guide. With one, a single section is enough, since Steering
// carries it along the first guide. Too few sections, or a null in either list, give null.
ZOLVar<ZOLIQBLMultiSectionsSweep> ZOLQBLCreateFrFTopologicalSweep(const ZOLGeoFactory_var& factory,
                                                                  const ZOLTopData& data,
                                                                  const ZOLListPtrZOLBody& guides,
                                                                  const ZOLListPtrZOLBody& sections) {
  if (sections.Size() < (guides.IsEmpty() ? 2 : 1) || sections.Contains(nullptr) || guides.Contains(nullptr))
    return nullptr;
  return ZOLCreateOperator<kernel::loft::MultiSectionsSweep>(
      {"FrFTopologicalMultiSectionsSweep", factory, data}, ZOLSweepDefinition{.guides = guides, .profiles = sections});
}
