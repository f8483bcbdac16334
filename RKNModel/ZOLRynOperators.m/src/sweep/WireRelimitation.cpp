/*
 * Cuts a wire at up to two limits in turn and hands over what remains. RelimitWireBetweenLimits
 * first settles which rule applies, from whether the wire is closed, the dimensions of the limits
 * and the level of the recorded flag. It then cuts at the first limit, or moves the start of a
 * closed wire there, and cuts the outcome at the second. For two surfaces on an open wire the
 * sides can be worked out beforehand from how the wire crosses them.
 */
#include "sweep/WireRelimitation.h"

#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/Inputs.h"
#include "modeler/ClosureVertex.h"
#include "modeler/Intersect.h"
#include "modeler/Split.h"
#include "shape/Queries.h"

namespace rkn::sweep {
namespace {

const ZOLSoftwareModification ModifRKNSweepBuildUtilitiesBuild2("ModifRKNSweepBuildUtilitiesBuild2",
                                                                "7170DDC3-907B-49CC-9EB4-F0D16CAD1679", 2);
enum RelimitationLevel { kSidesFromSurfaces = 1, kKeepBetweenPoints = 2 };

using namespace ZOLRynUtilitiesBody;

/// Where a wire passes through a surface.
struct Passage {
  double ratio;
  bool isAlongNormal;
};

/// None unless the wire passes through the surface at exactly one point.
std::optional<Passage> PassageThrough(const ZOLBody_var& surface, const ZOLBody_var& wire, const ZOLTopData& data) {
  Temporaries temporaries;
  const ZOLBody_var meeting =
      temporaries.Add(ZOLRynUtilitiesOperators::Intersect(wire->GetFactory(), data.WithoutJournal(), wire, surface));
  // A wire that runs within the surface meets it in more than points, and one that crosses it
  // twice gives two domains; neither has a single place to order by.
  if (GetHigherDimFromBody(meeting) != kPointDimension || meeting->GetNbDomains() > 1) return std::nullopt;

  const ZOLMathPoint point = FirstVertexOf(meeting)->GetCellPoint();
  const std::optional<ZOLWirePoint> onWire = GetTangent(wire, point);
  const ZOLMathDirection tangent = onWire ? onWire->tangent : ZOLMathDirection();  // (1, 0, 0) when there is none.
  const std::optional<ZOLMathDirection> normal = ZOLRKNGetNormale(surface, point);
  const double slope = normal ? Dot(*normal, tangent) : 0;
  // Zero covers a missing normal as well as a wire that only grazes the surface; in both cases no
  // direction of passage can be told.
  if (slope == 0) return std::nullopt;
  return Passage{GetRatioFromMathPoint(point, wire).value_or(0), slope > 0};
}

/// Turns the side of each surface towards the other. Where that cannot be told, the sides stay as given.
void ComputeLimitSides(const ZOLBody_var& wire, const ZOLTopData& data, WireLimit& first, WireLimit& second) {
  Attempt([&] {
    const std::optional<Passage> atFirst = PassageThrough(first.body, wire, data);
    const std::optional<Passage> atSecond = atFirst ? PassageThrough(second.body, wire, data) : std::nullopt;
    if (!atSecond) return;
    const bool isSecondAhead = atSecond->ratio >= atFirst->ratio;
    // Both passages are known before either side is changed. With normals along the wire and
    // ratios 0.2 and 0.7, the second is ahead: the first gets kPlusPlus and the second kMinusPlus.
    // A normal against the wire flips the side of its surface.
    first.side = LimitSide(atFirst->isAlongNormal != isSecondAhead);
    second.side = LimitSide(atSecond->isAlongNormal == isSecondAhead);
  });
}

ZOLBody_var StartedAt(const ZOLBody_var& point, const ZOLBody_var& wire, const ZOLTopData& data) {
  const ZOLClosureResult closure = ZOLQBLTopInsertClosureVertex(wire->GetFactory(), wire, point, data);
  if (closure.status != ZOLClosureStatus::kDone) throw InternalError("RKNMODELINTERNAL_ERR_1100");
  return closure.wire;
}

}  // namespace

void AddWireRelimitationModification(const ZOLTopData& data) {
  if (const auto& configuration = data.GetSoftwareConfiguration()) {
    configuration->AddModification(ModifRKNSweepBuildUtilitiesBuild2);
  }
}

ZOLBody_var RelimitWireBetweenLimits(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire,
                                     WireLimit first, WireLimit second) {
  AddWireRelimitationModification(data);
  const ZOLSoftwareConfiguration_var& configuration = data.GetSoftwareConfiguration();
  // Without a configuration the level is 0, which leaves both of the rules that depend on it off.
  const int level = configuration ? configuration->GetModificationLevel(ModifRKNSweepBuildUtilitiesBuild2) : 0;
  const auto limitsAre = [&](ZOLDimension firstDimension, ZOLDimension secondDimension) {
    return GetHigherDimFromBody(first.body) == firstDimension && GetHigherDimFromBody(second.body) == secondDimension;
  };
  const bool isClosed = IsAClosedWire(wire), isBetweenPoints = limitsAre(kPointDimension, kPointDimension);
  const bool opensAtFirst = isClosed && isBetweenPoints;
  const bool keepsByPosition = !isClosed && isBetweenPoints && level >= kKeepBetweenPoints;
  // A point cannot separate a closed wire until the surface has opened it. The sides stay with their slots.
  if (isClosed && limitsAre(kPointDimension, kSurfaceDimension)) std::swap(first.body, second.body);
  if (!isClosed && level >= kSidesFromSurfaces && limitsAre(kSurfaceDimension, kSurfaceDimension)) {
    ComputeLimitSides(wire, data, first, second);
  }

  // The piece kept is the one on the other limit's side; without that split, the side given decides.
  const auto cut = [&](const ZOLBody_var& body, const WireLimit& limit, const WireLimit& other) {
    ZOLIQBLHybSplit_var split;
    const ZOLListPtrZOLCell keep = keepsByPosition ? other.body->GetAllCells(kPointDimension) : ZOLListPtrZOLCell();
    if (!keep.IsEmpty()) split = ZOLQBLCreateTopSplitWireWithKeepRemove(factory, data, body, limit.body);
    if (split) {
      split->SetKeepRemoveMode(true);
      split->SetKeepRemoveCells(keep, {});
    }
    if (!split) split = Made(ZOLQBLCreateTopSplitWire(factory, data, body, limit.body, limit.side));
    if (opensAtFirst) split->SetClosedWireOption(ZOLIQBLHybSplit::ClosedWire::kOpensAtClosureVertex);
    return ResultOf(split);
  };

  Temporaries temporaries;
  ZOLBody_var current = wire;
  if (wire && first.body) {
    // A closed wire has no ends to cut off, so the first point only becomes its start; the second
    // cut then opens it there, and the second limit's side picks the stretch.
    current = temporaries.Add(opensAtFirst ? StartedAt(first.body, wire, data) : cut(wire, first, second));
  }
  const ZOLBody_var result = current && second.body ? cut(current, second, first) : nullptr;
  // Keep takes the body out of the temporaries, so that it outlives this function when it is the
  // answer. After a second cut the intermediate stretch stays behind with them.
  return result ? result : temporaries.Keep(current);
}

}  // namespace rkn::sweep
