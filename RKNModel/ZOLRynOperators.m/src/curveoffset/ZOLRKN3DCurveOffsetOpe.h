// The 3D offset of a curve: the far border of a segment that is swept along it, at a right angle to a direction.
//
// The sweep leaves out sharp vertices and the stretches where the offset would run backwards. Corners join the pieces
// that remain. A piece to which no corner fits is dropped, as long as a later one can be joined in its place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Temporaries.h"
#include "modeler/Corner3D.h"
#include "modeler/Journal.h"
#include "modeler/Sweep.h"

namespace rkn::curveoffset {

/// Levels of ModifRKN3DCurveOffsetBuild.
enum Level {
  kOrientBorderEdges = 1,
  kIgnoreCornerRank = 2,
  kDetectTwistsOnResweep = 3,  ///< Before, the second sweep is told their limits.
  kSweepWithSetbacks = 4,      ///< Also widens the tolerance at the limits of twists.
  kRefuseFoldedCorners = 5,
};

struct Request {
  ZOLBody_var curve;
  ZOLMathDirection direction;
  double offset = 0;
  ZOLOrientation orientation = kPositive;
  double cornerRadius = ZOLTolerance::kResolution, cornerTension = 1;
  bool keepsDebugBodies = false;
  bool answersSweep = false;  ///< For debugging: the result is the swept surface.
};

/// Serves one run. It removes all that it makes but the result and the debug and error bodies.
class ZOLRKN3DCurveOffsetOpe {
 public:
  /// Adds its flag to the configuration of `data`.
  ZOLRKN3DCurveOffsetOpe(ZOLGeoFactory_var factory, const ZOLTopData& data, Request request);

  /// Answers the result, whose edges and ends it reports in the caller's journal, or raises.
  ZOLBody_var Run();

  const ZOLListPtrZOLBody& GetDebugBodies() const { return debugBodies_; }
  const ZOLListValZOLUnicodeString& GetDebugNames() const { return debugNames_; }
  /// Copies of the pieces that could not be joined.
  const ZOLListPtrZOLBody& GetErrorBodies() const { return errorBodies_; }

 private:
  enum class CornerFailure {
    kNone = 0,
    kOther = 1,
    kNoSolution = 2,
    kNotLifted = 3,
    kFolded = 4,
    kNotClosed = 6,
    kNotProjected = 7,
  };
  enum class Joint { kBetweenPieces, kClosing };
  using Wires = std::array<ZOLBody_var, 2>;

  ZOLBody_var Offset();
  void CompleteJournal(const ZOLBody_var& result) const;
  void AddDebugBody(const ZOLBody_var& body, std::string name);
  void AddErrorBody(const ZOLBody_var& body);
  void ClearErrorBodies();

  // Sweep.cpp
  ZOLIQBLFrFTopologicalSweep_var CreateSweep(const ZOLNTXJournalList_var& journal, ZOLSweepOption option);
  ZOLBody_var SweepWithSetbacks();
  ZOLBody_var SweepAndResweep();
  /// A limit whose point could not be found is counted, but left out.
  void AddTwist(const std::optional<ZOLMathPoint>& begin, const std::optional<ZOLMathPoint>& end);
  ZOLBody_var ComputeSweepBoundary(const ZOLDomain& shell);

  // Corners.cpp
  ZOLBody_var MakeCornersAndTrim(const ZOLListPtrZOLBody& pieces);
  ZOLBody_var JoinPieces(const ZOLListPtrZOLBody& pieces);
  ZOLBody_var Close(const ZOLBody_var& wire);
  Wires SplitClosedWire(const ZOLBody_var& wire);
  ZOLBody_var Make3DCorner(const Wires& wires, Joint joint);
  ZOLRKN3DCorner LiftCorner(const Wires& wires, Joint joint, const ZOLNTXJournalList_var& journal);
  ZOLBody_var ChooseFlatCorner(ZOLIQBLTopCorner& corner, const Wires& wires, Joint joint);
  std::array<int, 2> SignsOf(const Wires& wires, Joint joint) const;
  bool CheckProjectedCorner(const ZOLBody_var& corner);
  /// Runs a step, and blames its error on `failure` unless there is a cause already.
  template <class Step>
  auto Blaming(CornerFailure failure, const Step& step);
  [[noreturn]] void Fail(CornerFailure failure);

  ZOLGeoFactory_var factory_;
  ZOLNTXJournalList_var callersJournal_;
  ZOLTopData data_;  ///< With a journal of its own, of which the caller only hears the outcome.
  Request request_;
  int level_ = 0;
  bool isClosed_ = false;

  Temporaries temporaries_;
  std::vector<ZOLMathPoint> twistBegins_, twistEnds_;  ///< On the curve.
  int twistCount_ = 0;
  CornerFailure failure_ = CornerFailure::kNone;
  CornerFailure firstGraveFailure_ = CornerFailure::kNone;  ///< Of a piece that was dropped.
  ZOLListPtrZOLBody debugBodies_, errorBodies_;
  ZOLListValZOLUnicodeString debugNames_;
};

}  // namespace rkn::curveoffset
