#pragma once

#include <string>
#include <vector>

#include "feature/Fwd.h"
#include "object/Error.h"

/// What a failed build leaves on its feature and raises to the host.
class ZOLMfErrUpdate : public ZOLErrorClass<ZOLMfErrUpdate> {
 public:
  ZOLMfErrUpdate() : ZOLErrorClass("MfErrUpdate_ERR_1", "ZOLPlatform") {}

  /// The message, which is that of the error behind this one.
  void SetDiagnostic(std::string message) { diagnostic_ = std::move(message); }
  std::string GetNLSMessage() const override { return diagnostic_.empty() ? ZOLError::GetNLSMessage() : diagnostic_; }

  /// The inputs at fault, for the host to offer their replacement.
  void AddSickFeature(const ZOLISpecObject_var& feature) { sickFeatures_.Append(feature); }
  const ZOLListValZOLISpecObject_var& GetSickFeatures() const { return sickFeatures_; }

 private:
  std::string diagnostic_;
  ZOLListValZOLISpecObject_var sickFeatures_;
};

/// The inputs are sound, but nothing is left of them.
class ZOLRynErrNoSolution : public ZOLErrorClass<ZOLRynErrNoSolution, ZOLMfErrUpdate> {};

class ZOLIUpdateError : public virtual ZOLBaseUnknown {
 public:
  void SetUpdateError(const ZOLMfErrUpdate& error) {
    error_ = std::static_pointer_cast<const ZOLMfErrUpdate>(error.Clone());
  }
  void ResetUpdateError() { error_.reset(); }
  const std::shared_ptr<const ZOLMfErrUpdate>& GetUpdateError() const { return error_; }

 private:
  std::shared_ptr<const ZOLMfErrUpdate> error_;
};
