// Choosing, at every rebuild, the same one of the several domains that a name has come to stand for.
#pragma once

#include <vector>

#include "feature/Feature.h"
#include "math/Vector.h"

/// Where the points of the last choice are stored.
enum class ZOLAmbiguityOwner { kExtract = 0, kConstraint = 1, kNobody = 2 };

class ZOLIRKNNamingAmbiguity : public virtual ZOLBaseUnknown {
 public:
  /// Gives `result`, which must be empty, a new body on the chosen domain of `body`, and stores the centres of the
  /// domains for the next choice. A failure may have an error for ZOLGetLastError.
  virtual long ResolveAmbiguity(const ZOLBody_var& body, const ZOLTopData& data, ZOLBody_var& result,
                                ZOLAmbiguityOwner owner, int index) = 0;
};

/// The centre of the domain to keep. Index 0 is an extract; from 1, the constraints of a multi-extract.
class ZOLIRKNExtractNamingAmbiguity : public virtual ZOLBaseUnknown {
 public:
  virtual long GetReferencePoint(ZOLMathPoint& point, int index) = 0;
  virtual long SetReferencePoint(const ZOLMathPoint& point, int index) = 0;
};

/// Compares the centres of the present domains with those of the last choice. Its rules go from the safest to the
/// boldest; each answers the position of a centre, from 1, or 0 when it cannot decide.
class ZOLRynNamingAmbiguitySolver {
 public:
  using Points = std::vector<ZOLMathPoint>;

  ZOLRynNamingAmbiguitySolver(const ZOLMathPoint& reference, Points rejected, Points centers)
      : reference_(reference), rejected_(std::move(rejected)), centers_(std::move(centers)) {}

  /// Within which a centre has not moved.
  void SetTolerance(double length) { tolerance_ = length; }

  /// The only centre that is still at the reference.
  int ApplyFirstRule() const;
  /// The only centre that is not where one was rejected.
  int ApplySecondRule() const;
  /// The centre nearest to the reference, if it is nearer than all others by more than `lead`.
  int ApplyThirdRule(double lead) const;
  /// The same, for a last and smaller lead.
  int ApplyFourthRule(double lead) const { return ApplyThirdRule(lead); }

 private:
  ZOLMathPoint reference_;
  Points rejected_, centers_;
  double tolerance_ = 0;
};

namespace ZOLTolerance {
inline constexpr double kScaleFactor = 1;           ///< Of models, against those of the usual size.
inline constexpr double kRelativeTolerance = 1e-3;  ///< The resolution at a scale of 1.
}  // namespace ZOLTolerance

namespace ZOLIMfSynchroFailureReportMng {

/// Tells the user that a rebuild had to guess. This host shows it among the feature's warnings.
inline void AddFailureReport(const ZOLISpecObject_var& feature, const ZOLNTXDiagnosis& report) {
  feature->AddWarning(report);
}

}  // namespace ZOLIMfSynchroFailureReportMng
