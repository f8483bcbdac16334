// What the features that move an element have in common.
#pragma once

#include <optional>

#include "feature/Inputs.h"
#include "math/Transformation.h"

class ZOLIRKNDialogTransformation;

/// What becomes of a volume.
enum class ZOLTransfoResultMode { kSurface = 0, kVolume = 1 };

namespace model {

/// The matrix that a dialog has worked out for a transformation, in absolute coordinates, for its preview.
struct DialogTransformation {
  using Interface = ZOLIRKNDialogTransformation;
  std::optional<ZOLMathTransformation> matrix{};
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNDialogTransformation : public ZOLInputs<model::DialogTransformation> {
 public:
  const std::optional<ZOLMathTransformation>& GetMatrix() const { return in_.matrix; }
};

class ZOLIRKNTransfo : public virtual ZOLBaseUnknown {
 public:
  virtual ZOLISpecObject_var GetElement() const = 0;
  virtual ZOLTransfoResultMode GetResultMode() const = 0;
  /// The matrix as far as the host knows it without building the feature.
  virtual std::optional<ZOLMathTransformation> GetTransformation() const = 0;
};

/// The base of the interface of a transformation, whose struct has the members `element` and `resultMode`.
template <class Struct>
class ZOLTransfoInputs : public ZOLInputs<Struct>, public ZOLIRKNTransfo {
 public:
  ZOLISpecObject_var GetElement() const override { return this->in_.element; }
  ZOLTransfoResultMode GetResultMode() const override { return this->in_.resultMode; }
  std::optional<ZOLMathTransformation> GetTransformation() const override {
    const ZOLVar<ZOLIRKNDialogTransformation> dialog(this->GetImpl());
    return dialog ? dialog->GetMatrix() : std::nullopt;
  }
};

namespace ZOLRynUtilitiesBodyPrivate {

/// Records the level of the platform's own way of computing the matrix of a transformation.
void StoreTransfoMatrixModificationLevel(const ZOLSoftwareConfiguration_var& configuration);

}  // namespace ZOLRynUtilitiesBodyPrivate
