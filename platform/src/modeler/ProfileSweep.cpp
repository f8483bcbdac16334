/*
 * Checks a profile before it is swept, either listing the faults or throwing one, and keeps the
 * motion's fault so that both ways share one search.
 */
#include "modeler/ProfileSweep.h"

#include "modeler/Profiles.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Refusal.h"

std::vector<ZOLTopOpInError> ZOLProfileSweep::CheckInputs() const {
  std::vector<ZOLTopOpInError> errors;
  if (ZOLRynUtilitiesBody::CheckWireSelfIntersection(*profile_))
    errors.push_back(kernel::RefusalOf(profile_, "TopOpInPrism_ERR_SelfIntersection"));
  if (const auto& fault = kernel::Guarded(GetName(), [this] { return MotionFault(); })) errors.push_back(*fault);
  return errors;
}

void ZOLProfileSweep::RequireSweepable() const {
  if (profile_->GetDimension() == kVolumeDimension)
    throw ZOLNotSupportedError(GetName(), "a volume as its profile", profile_);
  if (const auto& fault = MotionFault()) fault->Throw();
}

const std::optional<ZOLTopOpInError>& ZOLProfileSweep::MotionFault() const {
  // The outer optional tells whether the search has run, the inner one whether it found a fault,
  // so finding none is remembered too.
  if (!motionFault_) {
    // Each fault is one of the profile's, against the motion.
    motionFault_ = FindMotionFault();
    if (*motionFault_) *motionFault_ = kernel::LocatedOn({profile_}, **motionFault_);
  }
  return *motionFault_;
}
