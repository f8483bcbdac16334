/*
 * Runs the computation of a fillet type object and turns the user's choices into what the
 * modeler's ribbon expects. ComputeFillet sets up the run, calls the derived class's Compute, and
 * on a modeler refusal lets that class record what to show before the error goes on. The free
 * functions hold no state: they read and check the supports, say which support cells are reported
 * as copied, and set how the ribbon is trimmed and ended.
 */
#include "fillet/FilletType.h"

#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "common/OutOfMemory.h"

namespace rkn::fillet {
namespace {

bool TrimsFirst(ZOLFilletTrimMode mode) {
  return mode == ZOLFilletTrimMode::kBoth || mode == ZOLFilletTrimMode::kFirst;
}
bool TrimsSecond(ZOLFilletTrimMode mode) {
  return mode == ZOLFilletTrimMode::kBoth || mode == ZOLFilletTrimMode::kSecond;
}

}  // namespace

void FilletType::ComputeFillet(ZOLBody_var& body) {
  // This stands outside the try block, so an error raised here passes on untranslated.
  Mandatory(Feature()->GetFather());
  BuildRun run = BuildRun::OfTypeObject(Feature());
  try {
    Compute(run, body);
  } catch (const ZOLTopOpInError& error) {
    // The refusal is shown while the run still exists, then rethrown unchanged.
    ShowRefusal(run, error);
    throw;
  } catch (const ZOLNTXInputError& error) {
    // Running out of memory reaches this point as an input error, so it is told apart by its
    // identifier and raised as an internal one.
    if (error.GetId() == kOutOfMemoryId) throw InternalError("RKNMODELINTERNAL_ERR_5100");
    throw;
  }
}

std::vector<ZOLFilletSupport> ReadSupports(std::initializer_list<SupportInput> inputs) {
  std::vector<ZOLFilletSupport> supports;
  for (const auto& [feature, orientation] : inputs) {
    // Any orientation other than kNegative is read as positive.
    supports.push_back({MandatoryFirstBody(feature), orientation == kNegative ? kNegative : kPositive});
  }
  // A second pass, so that a missing body is reported before a split one: if the first support is
  // in two pieces and the second has no body, the error is 1100, not 700.
  for (const SupportInput& input : inputs) {
    RequireOneDomain<ZOLRynInternalError>(GetFirstBody(input.feature), input.feature);
  }
  return supports;
}

ZOLReportInputs ReportSupports(const ZOLISpecObject_var& first, const ZOLISpecObject_var& second,
                               ZOLFilletTrimMode mode) {
  return {{first, TrimsFirst(mode) ? kCopy : kNoCopy}, {second, TrimsSecond(mode) ? kCopy : kNoCopy}};
}

void SetTrimming(ZOLDynFilletRibbon& ribbon, ZOLFilletTrimMode mode, bool isSwapped) {
  using enum ZOLDynFilletRibbon::Segmentation;
  using enum ZOLDynFilletRibbon::Support;
  // The mode speaks of the feature's supports, the ribbon of its own. With kFirst and a swapped
  // ribbon, the ribbon's second support is trimmed and its first left out.
  ribbon.SetSegmentationMode(TrimsFirst(mode) ? kTrimmed : kLeftOut, isSwapped ? kSecond : kFirst);
  ribbon.SetSegmentationMode(TrimsSecond(mode) ? kTrimmed : kLeftOut, isSwapped ? kFirst : kSecond);
}

void SetEnds(ZOLDynFilletRibbon& ribbon, ZOLFilletRelimitation relimitation) {
  using Extent = ZOLDynFilletRibbon::Extent;
  using Relimitation = ZOLDynFilletRibbon::Relimitation;
  // Straight ends take no extent, so the option below is not set for them.
  if (relimitation == ZOLFilletRelimitation::kStraight) return ribbon.SetRelimitationMode(Relimitation::kStraight);
  ribbon.SetRelimitationMode(Relimitation::kAtSupports);
  // Any relimitation other than minimum or maximum gives the smooth extent.
  ribbon.SetMaxOption(relimitation == ZOLFilletRelimitation::kMinimum   ? Extent::kMinimum
                      : relimitation == ZOLFilletRelimitation::kMaximum ? Extent::kMaximum
                                                                        : Extent::kSmooth);
}

}  // namespace rkn::fillet
