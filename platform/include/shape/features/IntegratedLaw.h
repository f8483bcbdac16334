#pragma once

#include <optional>
#include <unordered_map>

#include "modeler/InterpolationLaw.h"
#include "shape/Law.h"

class ZOLIRKNIntegratedLaw;

namespace model {

/// A law that belongs to another feature: a basic one, or one through values at points of a spine; values in model
/// units. It has no body.
struct IntegratedLaw {
  ZOLRKNBasicLawType type = ZOLRKNBasicLawType::kNone;
  Length start{}, end{};
  Feature knowledgeLaw{};
  bool inverted = false;

  Feature spine{};
  Features points{};
  std::vector<Length> values{};  ///< One for each point.
  ZOLInterpolationMode interpolation = ZOLInterpolationMode::kCubic;

  ZOL_DATUM(ZOLIRKNIntegratedLaw, "RKNIntegratedLaw", start, end, knowledgeLaw, spine, points, values)
};

}  // namespace model

/// What an open dialog keeps of an interpolated law, so that it need not be found again at each evaluation.
class ZOLRynBuildDiagnosisDataIntegratedLaw : public ZOLRynBuildDiagnosisData {
 public:
  std::optional<double> GetRatioOnSpine(const ZOLISpecObject_var& point) const {
    const auto found = ratios_.find(point);
    return found == ratios_.end() ? std::nullopt : std::optional(found->second);
  }
  void SetRatioOnSpine(const ZOLISpecObject_var& point, double ratio) { ratios_[point] = ratio; }

  /// None unless it was set for that spine.
  ZOLBody_var GetSmoothedSpine(const ZOLISpecObject_var& spine) const { return spine == spine_ ? smoothed_ : nullptr; }
  void SetSmoothedSpine(const ZOLISpecObject_var& spine, const ZOLBody_var& smoothed) {
    spine_ = spine;
    smoothed_ = smoothed;
  }

 private:
  std::unordered_map<ZOLISpecObject_var, double> ratios_;
  ZOLISpecObject_var spine_;
  ZOLBody_var smoothed_;
};

class ZOLIRKNIntegratedLaw : public ZOLDatum<model::IntegratedLaw> {
 public:
  /// The points and values of a law through values at points of a spine.
  struct ImplicitDefinition {
    ZOLListValZOLISpecObject_var points;
    ZOLList<ZOLIWobParm_var> values;
  };

  ZOLRKNBasicLawType GetLawType() const { return in_.type; }
  bool GetLawFlag() const { return in_.inverted; }
  ZOLIWobParm_var GetStartValue() const { return in_.start; }
  ZOLIWobParm_var GetEndValue() const { return in_.end; }
  ZOLInputAs<ZOLIWobLaw> GetKnowledgeLaw() const { return ZOLInputAs<ZOLIWobLaw>(in_.knowledgeLaw); }
  ImplicitDefinition GetImplicitDefinition() const { return {in_.points, {in_.values.begin(), in_.values.end()}}; }
  ZOLISpecObject_var GetSpine() const { return in_.spine; }
  ZOLInterpolationMode GetInterpolationMode() const { return in_.interpolation; }

  ZOLRynBuildDiagnosisData_var CreateDiagnosisData() const override {
    return ZOLNew<ZOLRynBuildDiagnosisDataIntegratedLaw>();
  }
};
using ZOLIRKNIntegratedLaw_var = ZOLVar<ZOLIRKNIntegratedLaw>;

namespace ZOLRynUtilitiesLaw {

/// The positions of the law's points, in their order along its spine.
ZOLRawCollint GetImplicitLawMappingList(const ZOLIRKNIntegratedLaw& law);

template <class Item>
ZOLList<Item> SortAccordingToMappingList(const ZOLList<Item>& items, const ZOLRawCollint& mapping) {
  ZOLList<Item> sorted;
  for (const int position : mapping) sorted.Append(items[position]);
  return sorted;
}

/// A new body for a law to run along; none when the spine has no body. This modeler follows a spine as it is.
ZOLBody_var GetSmoothSpine(const ZOLISpecObject_var& spine);

}  // namespace ZOLRynUtilitiesLaw
