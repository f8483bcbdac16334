// The sweep of an arc that starts on a wire and ends tangent to a skin.
#include <algorithm>

#include "modeler/Law.h"
#include "modeler/SweepWireSkin.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/sweep/Arcs.h"
#include "modeler/sweep/Contacts.h"
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

std::vector<Candidate> ArcsTo(const Slice& slice, const Station& station, double radius) {
  const ZOLMathPoint& start = station.guides.front().point;
  std::vector<std::pair<Arc, int>> arcs;
  for (const int side : {1, 2}) {
    // Side 1 has the centre on the side to which the skin's normal points, side 2 on the other.
    const auto centerOf = [&](const Contact& at) { return at.point + (side == 1 ? radius : -radius) * at.normal; };
    // A root is a contact whose tangent circle also passes through the start. With radius 2,
    // contact (0, 0) and normal (0, 1), the centre is (0, 2); a start at (2, 2) is 2 away from it
    // and gives 0.
    for (const Contact& at : slice.Find([&](const Contact& at) { return centerOf(at).DistanceTo(start) - radius; })) {
      // A start on the skin is always a root, as the centre is one radius from its own contact,
      // but it bounds no arc.
      if (at.point.DistanceTo(start) <= ZOLTolerance::kResolution) continue;
      const Arc shorter = Arc::Shorter(station, centerOf(at), start, at.point);
      // Both parts of the circle join the start to the contact and are tangent there, so each
      // contact offers two arcs.
      arcs.insert(arcs.end(), {{shorter, side}, {shorter.Complement(), side}});
    }
  }
  // Rounded, so that mirror images come in the same order wherever the model lies.
  const auto rank = [](const std::pair<Arc, int>& arc) {
    // The angle counts in steps of 1e-4 radian: 1.57080 and 1.57083 both give 15708, and then the
    // side decides, and last the turn, positive first. Comparing rounded numbers also keeps the
    // order consistent, which a comparison within a tolerance would not.
    return std::tuple(std::lround(std::abs(arc.first.angle) * 1e4), arc.second, arc.first.angle < 0);
  };
  std::stable_sort(arcs.begin(), arcs.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });

  std::vector<Candidate> candidates;
  candidates.reserve(arcs.size());
  // The signature is the side of the centre and the sense of the turn, 1 for a positive angle. An
  // arc and its complement differ in the second.
  for (const auto& [arc, side] : arcs) candidates.push_back({arc.In(station).front(), {side, arc.angle > 0 ? 1 : 2}});
  return candidates;
}

class WireSkinCircleSweep final : public WireSkinContactSweep {
 public:
  WireSkinCircleSweep(Setting setting, ZOLWireSkinOperands operands, std::function<double(double)> radius)
      : WireSkinContactSweep(std::move(setting), std::move(operands)), radius_(std::move(radius)) {}

 private:
  std::vector<Candidate> CandidatesAt(const Station& station) const override {
    // Read anew at each station, since a law may give another radius at each ratio.
    const double radius = PositiveLength(radius_(station.ratio), "radius");
    Bnd_Box reach;
    reach.Add(ToPnt(station.guides.front().point));
    reach.Enlarge(radius);
    return ArcsTo(Slice(Skin(), station, reach), station, radius);
  }

  // Takes the station's ratio along the course. A constant radius ignores it.
  std::function<double(double)> radius_;
};

ZOLIQBLTopSweepWireSkin_var Create(ZOLIQBLOperatorBase::Setting setting, const ZOLWireSkinOperands& operands,
                                   std::function<double(double)> radius) {
  if (!operands.skin || !operands.wire || !operands.spine) return nullptr;
  return ZOLCreateOperator<WireSkinCircleSweep>(std::move(setting), operands, std::move(radius));
}

}  // namespace
}  // namespace kernel::sweep

ZOLIQBLTopSweepWireSkin_var ZOLQBLCreateTopSweepWireSkinCircle(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLWireSkinOperands& operands, double radius) {
  return kernel::sweep::Create({"TopSweepWireSkinCircle", factory, data}, operands, [=](double) { return radius; });
}

ZOLIQBLTopSweepWireSkin_var ZOLQBLCreateTopSweepWireSkinCircleVariable(const ZOLGeoFactory_var& factory,
                                                                       const ZOLTopData& data,
                                                                       const ZOLWireSkinOperands& operands,
                                                                       const ZOLLaw_var& radius) {
  // Refused here because the function below calls the law without a check, and only once the sweep
  // runs.
  if (!radius) return nullptr;
  return kernel::sweep::Create({"TopSweepWireSkinCircleVariable", factory, data}, operands,
                               [=](double ratio) { return radius->Evaluate(ratio); });
}
