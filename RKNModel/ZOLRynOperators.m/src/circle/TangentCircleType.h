// The kinds of circle that touch other elements. A corner operator finds all candidates; the preview lists them, and
// the build takes the one that the feature's stored choice designates. A kind only describes its problem.
#pragma once

#include <functional>

#include "circle/CircleType.h"
#include "shape/Extensions.h"
#include "shape/features/TangentCircle.h"

namespace rkn {

/// The levels that the flags of the two bitangent kinds and of the tritangent kind have in common.
enum TangentCircleLevel {
  kMergeDuplicateCircles = 1,
  kFindCircleSmartly = 2,
  kKeepSupportNormal = 3,
  kCopyTrimmedElements = 4,
};

struct TangentProblem {
  /// An element of the operator. They are listed in the order of the feature's stored choice.
  struct Element {
    int index = 1;                           ///< In the operator.
    bool isOriented = true, isSided = true;  ///< Whether a choice with a rank imposes these.
    bool mergesDuplicates = false;
  };
  struct Trim {
    ZOLRKNCornerTrimMode mode = ZOLRKNCornerTrimMode::kNone;
    ZOLBody_var first{}, second{};
  };
  struct Limitation {
    ZOLIQBLTopCorner::Limitation mode = ZOLIQBLTopCorner::Limitation::kTrimmed;
    double startAngle = 0, endAngle = 0;
  };

  std::function<ZOLIQBLTopCorner_var(const ZOLBody_var& support)> createCorner{};
  std::vector<Element> elements{};
  ZOLReportInputs reported{};  ///< Without the support.
  Limitation limitation{};
  Trim trim{};

  ZOLListPtrZOLBody spanningPlane{};  ///< From which the plane is inferred when there is no support.
  bool needsPlane = false;            ///< Points and curves without one are then an error.
  bool keepsSupportNormal = false;

  bool findsSmartly = false;  ///< The finder, not the operator, is given the stored choice.
  /// Raises the kind's own error when no candidate fits the stored choice.
  std::function<void()> onNoneChosen = [] {};
};

class TangentCircleType : public CircleType, public ZOLIRKNPreviewMultiple {
 public:
  int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) final;

 protected:
  Circle StoreCircle(BuildRun& run) override;

  /// Reads the inputs, and records and reads the kind's flag.
  virtual TangentProblem Describe(BuildRun& run) = 0;
};

/// For a circle between contacts: whole, from the first to the last, or the rest.
TangentProblem::Limitation LimitationByContacts(const ZOLIRKNCircle& circle);

/// The report key of an element that the kind can trim.
std::string_view KeyOfTrimmed(ZOLRKNCornerTrimMode mode, int level);

bool IsPointElement(const ZOLBody_var& element);

}  // namespace rkn
