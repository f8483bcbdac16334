#pragma once

#include <concepts>

#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/OwnLevel.h"
#include "math/Transformation.h"
#include "modeler/DynTransformation.h"

namespace rkn {

/// The base of the builds that move an element, a body or a cloud of points, by one affine transformation. They differ
/// in how they get the transformation from their inputs, and in the levels at which they took on the shared behaviour.
class ZOLRKNTransfo : public BuildWithOwnLevel {
 public:
  /// Levels of the build's own flag.
  struct Thresholds {
    int bodyFromSpec;       ///< The report names the feature that the element's body really belongs to.
    int coverShapeFeature;  ///< The report of a shape feature is a cover.
    int coverSolid;         ///< So is that of a feature of the solid type.
  };

  /// What is moved: a cloud, or else a body.
  struct Element {
    ZOLISpecObject_var reported;
    ZOLCldBody_var cloud;
    ZOLBody_var body;
  };

 protected:
  ZOLRKNTransfo(const ZOLSoftwareModification& ownFlag, const Thresholds& thresholds)
      : ownFlag_(ownFlag), thresholds_(thresholds) {}

  /// Takes the build road. The steps call the operations below, in the order in which their errors take precedence.
  long RunTransfo(const std::function<void(BuildRun&)>& steps, ZOLSourcePosition position = ZOLSourcePosition::Here());

  /// Whether the build could make something of a failure after all, so that it is none.
  virtual bool Recover(const Failure& /*failure*/) const { return false; }

  /// Records the flags and answers the level of the build's own.
  int InitConfiguration(BuildRun& run) const;

  /// A volume becomes its shell, unless the feature asks for a volume or is a shape feature.
  Element ReadElement(BuildRun& run, const ZOLISpecObject_var& element) const;

  /// The body of a mandatory input that defines the transformation.
  ZOLBody_var ReadReference(BuildRun& run, const ZOLISpecObject_var& reference) const;

  /// Moves the element and stores its image.
  void StoreImage(BuildRun& run, const Element& element, const ZOLMathTransformation& transformation) const;
  /// The same for a build that makes the image of a body with `makeImage`, once the report is open. A template, not a
  /// function object: this is the usual path of every transformation.
  template <class MakeImage>
  requires std::invocable<const MakeImage&>
  void StoreImage(BuildRun& run, const Element& element, const MakeImage& makeImage) const {
    run.OpenReport({{element.reported, kNoCopy}});
    const ZOLBody_var image = makeImage();
    CoverProcReport(run);
    run.Store(image);
  }

 private:
  const ZOLSoftwareModification& OwnFlag() const override { return ownFlag_; }
  ZOLRynUtilitiesBody::SpecBody GetInputBody(BuildRun& run, const ZOLISpecObject_var& input) const;
  void CoverProcReport(BuildRun& run) const;

  const ZOLSoftwareModification& ownFlag_;
  Thresholds thresholds_;
};

}  // namespace rkn
