#pragma once

#include <string>

#include "feature/Feature.h"
#include "math/Transformation.h"
#include "modeler/GeoFactory.h"

/// A model: its features and the factory of their geometry.
///
///   ZOLDocument document;
///   auto center = document.Add("Center", model::Point{{1, 2, 3}});
///   auto ball = document.Add("Ball", model::Sphere{.center = center, .radius = 10});
///   if (auto error = ball->Update()) std::puts(error->what());
class ZOLDocument {
 public:
  /// Every datum of the document is moved by `placement`, a rigid motion.
  explicit ZOLDocument(const ZOLMathTransformation& placement = {}) : placement_(placement) {}
  ZOLDocument(const ZOLDocument&) = delete;
  ZOLDocument& operator=(const ZOLDocument&) = delete;
  ~ZOLDocument();

  /// Adds a feature of the late type of the first struct, with the inputs of all.
  template <class First, class... Others>
  ZOLISpecObject_var Add(const std::string& name, First first, Others... others) {
    auto feature = CreateFeature(name, First::kLateType);
    feature->AddInputs(std::move(first));
    (feature->AddInputs(std::move(others)), ...);
    return feature;
  }
  /// The same, named after its late type and a number.
  template <class First, class... Others>
  requires requires { First::kLateType; }
  ZOLISpecObject_var Add(First first, Others... others) {
    return Add(std::string(), std::move(first), std::move(others)...);
  }
  /// Adds a feature without inputs, as a part of `father` if one is given.
  ZOLISpecObject_var CreateFeature(std::string name, const ZOLLateType& lateType,
                                   const ZOLISpecObject_var& father = {});
  /// Deletes a feature that no other uses.
  void Remove(const ZOLISpecObject_var& feature);

  /// Updates every feature that can be, and answers those that failed or whose inputs did.
  ZOLListValZOLISpecObject_var Update();

  const ZOLListValZOLISpecObject_var& GetFeatures() const { return features_; }
  /// The first feature of that name, if any.
  ZOLISpecObject_var Find(std::string_view name) const;
  const ZOLGeoFactory_var& GetFactory() const { return factory_; }
  const ZOLMathTransformation& GetPlacement() const { return placement_; }

 private:
  ZOLMathTransformation placement_;
  ZOLGeoFactory_var factory_ = ZOLNew<ZOLGeoFactory>();
  ZOLListValZOLISpecObject_var features_;
};
