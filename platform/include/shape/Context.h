// Inputs that any feature may have besides its own: `document.Add(model::Translate{...}, model::ShapeFeature{})`.
#pragma once

#include <optional>

#include "feature/Feature.h"

class ZOLIShapeFeatureBody;
class ZOLIRKNFeatureType;
class ZOLIRKNTolerantModeling;

enum class ZOLFeatureType { kSurfacic = 0, kVolumic = 1, kSolid = 2 };

namespace model {

/// Makes a feature one step in the history of a solid.
struct ShapeFeature {
  using Interface = ZOLIShapeFeatureBody;
  Feature bodyIn{};               ///< The solid as it was before this step.
  bool isInNegativeBody = false;  ///< That solid is itself to be removed from another.
  auto Fields() { return std::tie(bodyIn); }
};

struct FeatureType {
  using Interface = ZOLIRKNFeatureType;
  ZOLFeatureType type = ZOLFeatureType::kSurfacic;
  auto Fields() { return std::tie(); }
};

/// How far a curve may be from its support and still be laid down on it.
struct LayDownTolerance {
  using Interface = ZOLIRKNTolerantModeling;
  double distance = 0;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIShapeFeatureBody : public ZOLInputs<model::ShapeFeature> {
 public:
  ZOLISpecObject_var GetBodyIN() const { return in_.bodyIn; }
  /// The feature that holds the solid after this step. It has no build of its own: updating it updates this feature.
  ZOLISpecObject_var GetResultOUT();
  bool IsInNegativeBody() const { return in_.isInNegativeBody; }
  /// The mechanical feature whose body this is, if any.
  ZOLISpecObject_var GetShapeFeature() const { return Feature()->GetFather(); }

 private:
  ZOLISpecObject_var resultOut_;
};
using ZOLIShapeFeatureBody_var = ZOLVar<ZOLIShapeFeatureBody>;

class ZOLIRKNFeatureType : public ZOLInputs<model::FeatureType> {
 public:
  ZOLFeatureType GetFeatureType() const { return in_.type; }
};
using ZOLIRKNFeatureType_var = ZOLVar<ZOLIRKNFeatureType>;

class ZOLIRKNTolerantModeling : public ZOLInputs<model::LayDownTolerance> {
 public:
  double GetLayDownTolerance() const { return in_.distance; }
};

namespace ZOLRynUtilitiesTolerantModeling {

/// None when the feature stores no tolerance.
inline std::optional<double> GetStoredLayDownTolerance(const ZOLISpecObject_var& feature) {
  const ZOLVar<ZOLIRKNTolerantModeling> stored(feature);
  return stored ? std::optional(stored->GetLayDownTolerance()) : std::nullopt;
}

}  // namespace ZOLRynUtilitiesTolerantModeling
