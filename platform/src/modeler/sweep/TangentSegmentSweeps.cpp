// The sweeps of a segment that is tangent to a skin at one end or at both.
#include <algorithm>

#include "modeler/SweepWireSkin.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/sweep/Contacts.h"

namespace kernel::sweep {
namespace {

// The reach is a box around the first guide's point alone. A tangent segment, unlike an arc of
// given radius, has no length known beforehand by which to enlarge it.
Slice SliceAt(const SlicedSkin& skin, const Station& station) {
  Bnd_Box reach;
  reach.Add(ToPnt(station.guides.front().point));
  return {skin, station, reach};
}

// A line tangent to a straight stretch runs along it and has no single point of contact, so both
// sweeps skip such contacts.
bool IsCurved(const Contact& contact) { return contact.bend != Contact::Bend::kStraight; }

// With the segment along x, the contact normal along y and the station normal along z, the product
// is positive and the side is 1. With the normal along -y it is 2, as it is for exactly zero.
// Reversing the segment swaps the sides.
int SideOf(const Contact& contact, const ZOLMathVector& segment, const Station& station) {
  return Dot(Cross(segment, contact.normal), station.Normal()) > 0 ? 1 : 2;
}

/// By signature, and then the shorter first.
void Sort(std::vector<Candidate>& candidates) {
  std::ranges::stable_sort(candidates, {}, [](const Candidate& candidate) {
    return std::pair(candidate.signature, candidate.section.poles.front().DistanceTo(candidate.section.poles.back()));
  });
}

class WireSkinSegmentSweep final : public WireSkinContactSweep {
 public:
  using WireSkinContactSweep::WireSkinContactSweep;

 private:
  std::vector<Candidate> CandidatesAt(const Station& station) const override {
    const ZOLMathPoint& start = station.guides.front().point;
    // Zero when the start lies in the tangent plane of the contact, so that the line between them
    // is tangent. For a contact at (0, 0) with normal (0, 1), a start at (5, 0) gives 0 and one at
    // (5, 2) gives 2.
    const auto heightOfStart = [&](const Contact& at) { return Dot(start - at.point, at.normal); };
    std::vector<Candidate> candidates;
    for (const Contact& at : SliceAt(Skin(), station).Find(heightOfStart)) {
      // A start on the skin is a root by itself, but its segment would have no length and no
      // direction.
      if (!IsCurved(at) || at.point.DistanceTo(start) <= ZOLTolerance::kResolution) continue;
      candidates.push_back(
          {SegmentSection(start, at.point), {SideOf(at, at.point - start, station), static_cast<int>(at.bend)}});
    }
    Sort(candidates);
    return candidates;
  }
};

class SkinSkinSegmentSweep final : public ZOLIQBLTopSweepSkinSkinSegment {
 public:
  SkinSkinSegmentSweep(Setting setting, std::array<ZOLBody_var, 2> skins, ZOLBody_var spine)
      : ZOLIQBLTopSweepSkinSkinSegment(std::move(setting)), bodies_(std::move(skins)), spine_(std::move(spine)) {}

 private:
  ZOLBody_var Compute() override {
    // The spine is the only guide here, so SliceAt takes its box from the spine's point. The
    // course is kept in a member because the makers below read it when they are called.
    const Course& course = course_.emplace(ZOLSweepDefinition{.guides = {spine_}});
    // Must come before FollowBranches, whose callback dereferences both skins.
    for (std::size_t i = 0; i < skins_.size(); ++i) skins_[i].emplace(bodies_[i]);
    for (Branch& branch : FollowBranches(course, std::bind_front(&SkinSkinSegmentSweep::CandidatesAt, this))) {
      AddSolution(branch.signature, [this, rule = std::move(branch.rule)](const ZOLTopData& data) {
        return MakeContactSweep(*course_, rule, {Factory(), data, spine_, SkinToTrim(0), SkinToTrim(1)});
      });
    }
    // The results are the solutions added above, one for each branch, and not a single body.
    return nullptr;
  }

  ZOLBody_var SkinToTrim(std::size_t skin) const { return TrimsSkin(skin) ? bodies_[skin] : nullptr; }

  std::vector<Candidate> CandidatesAt(const Station& station) const {
    std::vector<Candidate> candidates;
    for (const auto& [from, to] : SliceAt(*skins_[0], station).FindCommonTangents(SliceAt(*skins_[1], station))) {
      if (!IsCurved(from) || !IsCurved(to)) continue;
      const ZOLMathVector segment = to.point - from.point;
      // The signature holds the sides on the first and second skin, then the bends in the same
      // order.
      candidates.push_back({SegmentSection(from.point, to.point),
                            {SideOf(from, segment, station), SideOf(to, segment, station), static_cast<int>(from.bend),
                             static_cast<int>(to.bend)}});
    }
    Sort(candidates);
    // Segments with both skins on the same side come first, each group staying sorted: sides 11,
    // 12, 21, 22 become 11, 22, 12, 21.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const Candidate& one) { return one.signature[0] == one.signature[1]; });
    return candidates;
  }

  std::array<ZOLBody_var, 2> bodies_;
  ZOLBody_var spine_;
  std::optional<Course> course_;
  std::array<std::optional<SlicedSkin>, 2> skins_;
};

}  // namespace
}  // namespace kernel::sweep

ZOLIQBLTopSweepWireSkin_var ZOLQBLCreateTopSweepWireSkinSegment(const ZOLGeoFactory_var& factory,
                                                                const ZOLTopData& data,
                                                                const ZOLWireSkinOperands& operands) {
  if (!operands.skin || !operands.wire || !operands.spine) return nullptr;
  return ZOLCreateOperator<kernel::sweep::WireSkinSegmentSweep>({"TopSweepWireSkinSegment", factory, data}, operands);
}

ZOLVar<ZOLIQBLTopSweepSkinSkinSegment> ZOLQBLCreateTopSweepSkinSkinSegment(const ZOLGeoFactory_var& factory,
                                                                           const ZOLTopData& data,
                                                                           const std::array<ZOLBody_var, 2>& skins,
                                                                           const ZOLBody_var& spine) {
  if (!skins[0] || !skins[1] || !spine) return nullptr;
  return ZOLCreateOperator<kernel::sweep::SkinSkinSegmentSweep>({"TopSweepSkinSkinSegment", factory, data}, skins,
                                                                spine);
}
