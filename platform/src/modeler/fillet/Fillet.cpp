/*
 * Builds a fillet body from a ribbon definition. Each support becomes a set of faces, every choice
 * of one face per support is searched for tracks of a rolling ball, and each track is skinned into
 * one patch of a spline shell. The patches are oriented like the first support, cut back at their
 * ends, and joined with what trimming leaves of the supports. An index means the same support in
 * rails, touches and trim flags, and patches are matched to tracks by their order. The operator at
 * the end holds one ribbon and runs all this when it computes.
 */
#include "modeler/Fillet.h"

#include <algorithm>
#include <deque>

#include "modeler/Assemble.h"
#include "modeler/Split.h"
#include "modeler/fillet/Ends.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/adapters/Skinning.h"
#include "modeler/kernel/adapters/SplineShell.h"
#include "modeler/kernel/numerics/FacePlace.h"

namespace kernel::fillet {
namespace {

using Ribbon = ZOLDynFilletRibbon::Definition;

/// The circle through the three touches lies on the ball, so it is tangent to each support.
Section ArcThroughThird(const Ball& ball) {
  const ZOLMathPoint &start = ball.touches[0].point, &end = ball.touches[1].point, &via = ball.touches[2].point;
  const ZOLMathDirection axis = Cross(via - start, end - via);
  const ZOLMathPoint center = ZOLMathPlane(start, axis).Project(ball.center);
  // The axis follows the turn from the first touch by way of the third to the second, so the arc
  // has to run positively about it. A signed angle of -90 degrees therefore stands for the long
  // way round, 270 degrees.
  const double angle = (start - center).GetAngleTo(end - center, axis);
  return ArcSection(center, start - center, axis, angle > 0 ? angle : angle + ZOL2PI);
}

}  // namespace

Section SectionOn(const Ball& ball, const Ribbon& ribbon) {
  if (ball.touches.size() > 2) return ArcThroughThird(ball);
  const Touch &first = ball.touches[0], &second = ball.touches[1];
  const double cosine = Dot(first.normal, second.normal);
  // The apex is where the tangents at the two touches meet. With perpendicular normals the cosine
  // is 0, and the apex lies one radius back from the centre along each normal.
  const ZOLMathPoint apex = ball.center - ball.radius / (1 + cosine) * (first.normal + second.normal);
  const std::optional<double>& conic = ribbon.conicParameter;
  // The weight of the apex shapes the conic. Without a parameter it is the cosine of half the
  // angle between the normals, which gives a circular arc: 0.707 for perpendicular ones. A
  // parameter of 0.5 gives weight 1, a parabola.
  return ConicSection(first.point, apex, second.point, conic ? *conic / (1 - *conic) : std::sqrt((1 + cosine) / 2));
}

namespace {

void CheckDefinition(const Ribbon& ribbon) {
  if (ribbon.hasChordalRadius && (ribbon.spine || ribbon.supports.size() > 2)) {
    throw ZOLNotSupportedError("fillet", "a chord along a spine, or between three supports");
  }
  // Along a spine the ball is sized by a curve on the first support or else by a law, and the law
  // cannot be read without its mapping.
  if (ribbon.spine && !ribbon.curve && !(ribbon.law && ribbon.mapping)) {
    throw ModelerError<ZOLTopOpInError>("TopOpInFillet_ERR_NoLaw");
  }
  if (!ribbon.spine && ribbon.supports.size() == 2) PositiveLength(ribbon.radius, "radius");
}

/// The faces that the ball may touch, oriented as in their body.
Support FacesOf(const ZOLFilletSupport& support) {
  Shapes faces = SubShapes(ShapeOf(*support.body), TopAbs_FACE);
  // An empty list of faces stands for the whole body; otherwise only the faces named in it stay.
  std::erase_if(faces, [&](const TopoDS_Shape& face) {
    return !support.faces.IsEmpty() && !support.faces.Contains(CellOf(support.body->GetFactory(), face));
  });
  if (faces.empty()) throw RefusalOf(support.body, "TopOpInFillet_ERR_NoSurface");
  return Support(MakeCompound(faces));
}

/// Over every choice of one face from each support.
std::vector<Track> FindTracks(const Ribbon& ribbon, const std::deque<Support>& supports, const Rails& chosen = {}) {
  // The number of faces chosen so far is also the index of the support to choose from next. Two
  // supports with 3 and 4 faces give 12 pairs, each searched on its own.
  const std::size_t next = chosen.size();
  if (next == supports.size()) return ribbon.spine ? TracksAlongSpine(chosen, ribbon) : FreeTracks(chosen, ribbon);
  std::vector<Track> tracks;
  for (const PreparedCell& face : supports[next].Cells()) {
    Rails rails = chosen;
    rails.push_back({&face, ribbon.supports[next].side, &supports[next]});
    for (Track& track : FindTracks(ribbon, supports, rails)) tracks.push_back(std::move(track));
  }
  return tracks;
}

/// A track must run on into another, or have a reason to end.
void CheckEnds(const std::vector<Track>& tracks, const std::deque<Support>& supports) {
  for (const Track& track : tracks) {
    for (const Ball& end : {track.At(track.First()), track.At(track.Last())}) {
      // One reason is enough, and so is one touch on a border: the ribbon may end where just one
      // of its supports does.
      bool mayEnd = end.endsGuide || RunsOn(end, tracks);
      for (std::size_t i = 0; i < supports.size(); ++i) mayEnd |= supports[i].IsOnBorder(ToPnt(end.touches[i].point));
      if (!mayEnd) throw ZOLNotSupportedError("fillet", "a ribbon that stops at a sharp edge, or where the ball jams");
    }
  }
}

SplineShell MakeSplineShell(const std::vector<Track>& tracks, const Ribbon& ribbon, JournalRecorder& recorder) {
  // Tells the two end edges of a patch apart in the journal, as both come from the same faces.
  enum EndInfo { kStart = 1, kEnd = 2 };
  SplineShell splineShell;
  for (const Track& track : tracks) {
    // Across the ribbon, u runs from 0 on the first support to 1 on the second; v is the track's
    // own parameter. FacesLike relies on both.
    const auto sectionAt = [&](double parameter) { return Sections{SectionOn(track.At(parameter), ribbon)}; };
    const Skin skin = FitSections(sectionAt, track.First(), track.Last());
    const SplineShell::Patch patch = splineShell.Add(skin.surfaces.front(), skin.error);
    recorder.Generated(track.rails[0].face->Cell(), patch.firstU);
    recorder.Generated(track.rails[1].face->Cell(), patch.lastU);
    // A third support is recorded as a source of the face and its end edges but not of a contact
    // edge, since the long edges lie on the first two.
    for (const Rail& rail : track.rails) {
      recorder.Generated(rail.face->Cell(), patch.face);
      recorder.Generated(rail.face->Cell(), patch.firstV, kStart);
      recorder.Generated(rail.face->Cell(), patch.lastV, kEnd);
    }
  }
  return splineShell;
}

/// Whether the skin, whose own normal is across x along, faces like one of the supports where the two meet.
bool FacesLike(std::size_t support, const Track& track, const SplineShell::Patch& patch) {
  // The index of the support doubles as u, and the middle of the track serves as v. The touch's
  // normal points to the ball, and the side turns it back to that of the support.
  const double middle = (track.First() + track.Last()) / 2;
  const ZOLMathVector normal = track.rails[support].side * track.At(middle).touches[support].normal;
  return Dot(normal, PlaceOn(patch.face, {static_cast<double>(support), middle}).normal) > 0;
}

/// What is left of a support beyond the fillet; none when the fillet reaches its far border. It is cut along the
/// ribbon's edge on it, and across at the ends of that edge, so that what lies beyond the ends is kept.
ZOLBody_var Trim(const ZOLBody_var& body, std::size_t support, const std::vector<Track>& tracks,
                 const SplineShell& splineShell, bool facesAlike, const Ribbon& ribbon, const ZOLTopData& data) {
  // Each support keeps the part that lies away from the other one. When the skin faces like the
  // support, that is the plus side of the path on the first and the minus side on the second;
  // otherwise the two are swapped.
  const ZOLGeoFactory_var& factory = body->GetFactory();
  std::vector<TopoDS_Edge> contacts;
  for (const SplineShell::Patch& patch : splineShell.Patches())
    contacts.push_back(support == 0 ? patch.firstU : patch.lastU);
  const Shapes edges = TrimPath(tracks, contacts, support, ribbon);
  if (edges.empty()) throw ZOLNotSupportedError("fillet", "trimming a surface that it touches in one point");
  // The path's new edges come from the support that they lie on.
  const ZOLBody_var path =
      JournalRecorder(data.GetJournal(), {.used = {body}}).Finish(MakeBody(factory, MakeCompound(edges)));

  // With the skin's normal, normal x tangent points back along the section, towards the first support.
  const auto side = facesAlike == (support == 0) ? ZOLHybSelectionMode::kPlus : ZOLHybSelectionMode::kMinus;
  const auto split = ZOLQBLCreateTopSplitShell(factory, data, body, path, side, ZOLHybExtrapolationMode::kTangent);
  split->Run();
  // The path is only a cutter, so it goes once the split has run.
  factory->Remove(path);
  return split->GetResult();
}

// Takes over the parts: several are removed once they are joined, and a single one is returned as
// it is. The list must not be empty.
ZOLBody_var Join(const ZOLListPtrZOLBody& parts, const ZOLTopData& data) {
  if (parts.Size() == 1) return parts.First();
  const ZOLGeoFactory_var factory = parts.First()->GetFactory();
  const auto join = ZOLQBLCreateTopAssemble(factory, data, parts);
  join->Run();
  for (const ZOLBody_var& part : parts) factory->Remove(part);
  return join->GetResult();
}

ZOLBody_var MakeFillet(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const Ribbon& ribbon) {
  CheckDefinition(ribbon);
  // The rails of the tracks point at these supports and their faces, so they have to stay in place
  // until the last trim.
  std::deque<Support> supports;
  ZOLListPtrZOLBody bodies;
  for (const ZOLFilletSupport& support : ribbon.supports) {
    supports.push_back(FacesOf(support));
    bodies.Append(support.body);
  }
  const std::vector<Track> tracks = FindTracks(ribbon, supports);
  if (tracks.empty()) throw ModelerError<ZOLTopOpInError>("TopOpInFillet_ERR_NoRoom");
  CheckEnds(tracks, supports);

  JournalRecorder recorder(data.GetJournal(), {.used = bodies});
  const SplineShell splineShell = MakeSplineShell(tracks, ribbon, recorder);
  // The first track answers for the whole ribbon: all patches get one orientation, that of the
  // first support. Trimming asks again for each support, as the second may face the other way.
  const auto facesLike = [&](std::size_t i) { return FacesLike(i, tracks.front(), splineShell.Patches().front()); };
  Shapes faces;
  const TopAbs_Orientation orientation = facesLike(0) ? TopAbs_FORWARD : TopAbs_REVERSED;
  for (const SplineShell::Patch& patch : splineShell.Patches()) faces.push_back(patch.face.Oriented(orientation));
  // Fitted through the ball's sections, as a sweep's skin is, and checked as one.
  const TopoDS_Compound ribbonFaces = MakeCompound(faces);
  CheckValid(ribbonFaces, "fillet");
  // The body made here is handed over to CutEnds, which may remove it, so only the returned pieces
  // are used from now on. Trimming still works with the uncut contact edges of the spline shell.
  ZOLListPtrZOLBody parts = CutEnds(recorder.Finish(MakeBody(factory, ribbonFaces)), tracks, faces, ribbon, data);
  for (std::size_t i = 0; i < ribbon.isTrimmed.size(); ++i) {
    if (!ribbon.isTrimmed[i]) continue;
    // A support that the fillet uses up leaves no body, and the join goes without it.
    if (const ZOLBody_var rest = Trim(ribbon.supports[i].body, i, tracks, splineShell, facesLike(i), ribbon, data))
      parts.Append(rest);
  }
  return Join(parts, data);
}

}  // namespace
}  // namespace kernel::fillet

ZOLLaw_var ZOLDynVariableFilletLaw::ExtendVariableFilletLaw(const ZOLLaw_var& law, double from, double to) {
  if (!law) return nullptr;
  const auto [low, high] = law->GetParameterDomain();
  // How far the law's own parameter moves per unit of the new one: 10 / 0.5 = 20 in that example.
  const double rate = (high - low) / (to - from);
  std::vector<double> breaks;
  std::vector<ZOLMathFunctionX> pieces;
  if (from > 0) {
    breaks.push_back(0);
    pieces.push_back(ZOLMathPolynomX({law->Evaluate(low)}));
  }
  for (const double t : law->GetParameters()) breaks.push_back(std::lerp(from, to, (t - low) / (high - low)));
  for (const ZOLMathFunctionX& piece : law->GetPieceFunctions()) pieces.push_back(piece.Substituted(0, rate));
  // Each constant piece brings exactly one break with it, so breaks and pieces stay in step.
  if (to < 1) {
    breaks.push_back(1);
    pieces.push_back(ZOLMathPolynomX({law->Evaluate(high)}));
  }
  return law->GetFactory()->CreateCompositeLaw(breaks, pieces);
}

// Keeps the definition for Compute and passes its hints on as notes. A second ribbon is refused
// rather than replacing the first.
void ZOLIQBLDynAdvancedFillet::Take(const ZOLDynFilletRibbon& ribbon) {
  if (ribbon_) throw ZOLNotSupportedError("fillet", "several ribbons at once");
  ribbon_ = ribbon.GetDefinition();
  for (const auto& [setter, value] : ribbon_->hints) Note(value, setter);
}

// Gives null when no ribbon has been taken.
ZOLBody_var ZOLIQBLDynAdvancedFillet::Compute() {
  return ribbon_ ? kernel::fillet::MakeFillet(Factory(), Data(), *ribbon_) : nullptr;
}

ZOLVar<ZOLIQBLDynAdvancedFillet> ZOLQBLCreateDynAdvancedFillet(const ZOLGeoFactory_var& factory,
                                                               const ZOLTopData& data) {
  return ZOLCreateOperator<ZOLIQBLDynAdvancedFillet>({"DynAdvancedFillet", factory, data});
}
