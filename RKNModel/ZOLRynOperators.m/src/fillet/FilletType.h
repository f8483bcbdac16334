// What the two kinds of shape fillet have in common.
#pragma once

#include "common/BuildRun.h"
#include "modeler/Fillet.h"
#include "shape/features/Fillet.h"

namespace rkn::fillet {

/// The base of the type objects. Their errors pass to the generic fillet.
class FilletType : public ZOLRynBaseBuild, public ZOLIRKNFilletType {
 public:
  void ComputeFillet(ZOLBody_var& body) final;

 private:
  virtual void Compute(BuildRun& run, ZOLBody_var& body) = 0;
  /// Leaves on the feature what shows where the modeler refused.
  virtual void ShowRefusal(BuildRun& run, const ZOLTopOpInError& error) = 0;
};

struct SupportInput {
  ZOLISpecObject_var feature;
  int orientation;
};

/// Error 1100 for any support without a body, and then error 700 for the first that is not in one piece.
std::vector<ZOLFilletSupport> ReadSupports(std::initializer_list<SupportInput> inputs);

/// The cells of a support that is trimmed live on in the result.
ZOLReportInputs ReportSupports(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second,
                               ZOLFilletTrimMode mode);

/// An unknown mode trims nothing. `isSwapped`: the ribbon has the feature's second support first.
void SetTrimming(ZOLDynFilletRibbon& ribbon, ZOLFilletTrimMode mode, bool isSwapped = false);
void SetEnds(ZOLDynFilletRibbon& ribbon, ZOLFilletRelimitation relimitation);

}  // namespace rkn::fillet
