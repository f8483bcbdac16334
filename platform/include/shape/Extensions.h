// The interfaces besides ZOLIBuild that libraries implement for features of several types.
#pragma once

#include <vector>

#include "modeler/Fwd.h"

/// Computes the result for a dialog.
class ZOLIRKNPreview : public virtual ZOLBaseUnknown {
 public:
  /// `body` is none when nothing could be made.
  virtual void ComputePreview(ZOLBody_var& body) = 0;
};

/// Computes every candidate result for a dialog, and stores nothing.
class ZOLIRKNPreviewMultiple : public virtual ZOLBaseUnknown {
 public:
  /// Answers the number of candidates. `information` gets, for each, the options that select it.
  virtual int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) = 0;
};

/// Tells which version of its behaviour a feature is computed with.
class ZOLIRKNApplicativeConfiguration : public virtual ZOLBaseUnknown {
 public:
  virtual long GetApplicativeConfiguration(unsigned& level) = 0;
  virtual long GetLatestApplicativeConfiguration(unsigned& level) = 0;
  virtual long SetApplicativeConfiguration(int level) = 0;
};
