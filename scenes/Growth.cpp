#include "Growth.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "shape/Reference.h"
#include "shape/features/Translate.h"

namespace scenes {
namespace {

/// The features of an item that have a body: those that a distinct copy moves.
std::vector<ZOLISpecObject_var> Movable(const ZOLMemberList& list, std::size_t item) {
  std::vector<ZOLISpecObject_var> features;
  list.walkItem(item, {.onFeature = [&](ZOLISpecObject_var& slot) {
                  if (slot && !slot->Update() && slot->GetBody()) features.push_back(slot);
                }});
  return features;
}

bool HasParameter(const ZOLMemberList& list, std::size_t item) {
  bool has = false;
  list.walkItem(item, {.onParameter = [&](ZOLIWobParm_var& slot) { has = has || slot; }});
  return has;
}

/// The widest side in x or y of what the items' features hold; 1 for points.
double Pitch(const ZOLMemberList& list) {
  ZOLMathPoint low{HUGE_VAL, HUGE_VAL, 0}, high{-HUGE_VAL, -HUGE_VAL, 0};
  for (std::size_t item = 0; item < list.size; ++item) {
    for (const ZOLISpecObject_var& feature : Movable(list, item)) {
      const ZOLMathBox box = feature->GetBody()->GetBoundingBox();
      low = {std::min(low.x, box.GetLow().x), std::min(low.y, box.GetLow().y), 0};
      high = {std::max(high.x, box.GetHigh().x), std::max(high.y, box.GetHigh().y), 0};
    }
  }
  return std::max({1.0, high.x - low.x, high.y - low.y});
}

/// A copy of the inputs of a feature that is up to date, which stays so.
template <class Struct>
Struct Read(const ZOLISpecObject_var& feature) {
  Struct inputs = feature->Edit<Struct>();
  feature->SetUpdateState(true);
  return inputs;
}

/// The features of the rounds moved apart, each made once for its round, so that items which shared a feature share
/// its image.
class Mover {
 public:
  Mover(ZOLDocument& document, double pitch, std::size_t rounds)
      : document_(document), pitch_(pitch), side_(static_cast<std::size_t>(std::ceil(std::sqrt(rounds)))) {}

  ZOLISpecObject_var Moved(const ZOLISpecObject_var& feature, std::size_t round) {
    auto& image = images_[{feature.get(), round}];
    if (image) return image;
    const ZOLMathVector offset{pitch_ * static_cast<double>(round % side_), pitch_ * static_cast<double>(round / side_),
                               0};
    if (ZOLVar<ZOLIMfBRep>(feature)) {
      auto moved = Read<model::Reference>(feature);
      moved.owner = Moved(moved.owner, round);
      moved.near = moved.near + offset;
      for (ZOLMathPoint& point : moved.alsoNear) point = point + offset;
      image = document_.Add(std::move(moved));
    } else if (ZOLVar<ZOLDatum<model::Point>>(feature)) {
      // A build may read a point's coordinates, which a translation does not offer.
      image = document_.Add(model::Point{Read<model::Point>(feature).at + offset});
    } else {
      image = document_.Add(model::Translate{
          .element = feature, .mode = ZOLTranslateMode::kCoordinates, .x = offset.x, .y = offset.y, .z = offset.z});
    }
    return image;
  }

 private:
  ZOLDocument& document_;
  double pitch_;
  std::size_t side_;
  std::map<std::pair<ZOLISpecObject*, std::size_t>, ZOLISpecObject_var> images_;
};

}  // namespace

bool GrowList(ZOLDocument& document, const ZOLMemberList& list, std::size_t items, ListGrowth growth,
              std::optional<std::size_t> only) {
  const std::size_t given = list.size;
  if (given == 0 || given >= items || (only && *only >= given)) return false;
  // The items that are copied, in turn, and which of them each new item copies.
  const std::size_t first = only.value_or(0), copied = only ? 1 : given;
  const auto original = [&](std::size_t item) { return first + (item - given) % copied; };
  const auto round = [&](std::size_t item) { return 1 + (item - given) / copied; };
  if (growth == ListGrowth::kRepeated) {
    for (std::size_t item = given; item < items; ++item) list.duplicate(original(item));
    return true;
  }
  if (!list.walkItem) return false;
  std::vector<bool> isMovable(copied);
  bool canDiffer = false;
  for (std::size_t i = 0; i < copied; ++i) {
    isMovable[i] = !Movable(list, first + i).empty();
    canDiffer = canDiffer || isMovable[i] || HasParameter(list, first + i);
  }
  if (!canDiffer) return false;
  Mover mover(document, Pitch(list), round(items - 1) + 1);
  for (std::size_t item = given; item < items; ++item) {
    list.duplicate(original(item));
    if (isMovable[original(item) - first]) {
      list.walkItem(item, {.onFeature = [&](ZOLISpecObject_var& slot) {
                      if (slot && slot->GetBody()) slot = mover.Moved(slot, round(item));
                    }});
    } else {
      // A thousandth more in each round: values that still make sense, and no two rounds alike.
      const double scale = 1 + 1e-3 * static_cast<double>(round(item));
      list.walkItem(item, {.onParameter = [&](ZOLIWobParm_var& slot) {
                      if (slot) slot = ZOLNew<ZOLIWobParm>(slot->GetMagnitude(), slot->GetStoredValue() * scale);
                    }});
    }
  }
  return true;
}

}  // namespace scenes
