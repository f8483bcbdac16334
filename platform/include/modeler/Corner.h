// Circles and arcs that touch given points and curves.
//
// One run finds every circle. Each solution has a signature by which a model can ask for it again, and which does not
// depend on where the model is placed. Left and counter-clockwise are seen against the normal of the support.
//
//   orientation  of an element: +1 when the centre lies on its left, -1 on its right
//   side         of an element: the same as its orientation
//   choice       1 when the trimmed arc runs counter-clockwise from its first contact to its last, else 2
//   rank         counts from 1, along the elements, among the solutions of equal orientations and choice
//
// A point, and an element that carries the centre, has orientation +1 and side 0, and no option on it has any effect.
//
// Elements are points or wires of any curves; a circle touches a wire within its ends, and not on a sharp vertex. The
// support is flat and stands for its whole plane; without one the plane is that of the elements. Only what lies in the
// plane is touched. Where the circles form a continuous family there is no solution. Curved supports, and surfaces as
// elements, are refused.
#pragma once

#include <array>
#include <vector>

#include "modeler/Operator.h"

/// Which of the two elements are cut back to a corner and joined with it.
enum class ZOLRKNCornerTrimMode { kNone = 0, kBoth = 1, kFirst = 2, kSecond = 3 };

/// What a circle has to do. Conditions and radius together leave it no freedom.
struct ZOLCornerProblem {
  struct Element {
    ZOLBody_var body;
    bool carriesCenter = false;  ///< Otherwise the circle touches it.
  };

  std::vector<Element> elements;
  std::optional<double> radius{};
  ZOLBody_var support{};
  std::vector<int> path{1, 2};  ///< The elements whose contacts the trimmed arc passes, in order.
};

struct ZOLTangentCircle {
  struct Contact {
    ZOLCell_var cell;
    ZOLMathPoint point;     ///< On the element.
    ZOLMathVector tangent;  ///< Of the element, in its direction; zero for a point.
    int side = 0;
    double place = 0;  ///< Grows along the element.
  };

  ZOLMathPoint center;
  double radius = 0;
  ZOLMathDirection normal;
  std::vector<Contact> contacts;  ///< One for each element.
};

/// Elements count from 1, in the order in which the creation function takes them. Finding no circle is no error.
class ZOLIQBLTopCorner : public ZOLIQBLOperatorBase {
 public:
  /// As an orientation, a side or a choice: any.
  static constexpr int kFree = 0;
  static constexpr int kCounterClockwise = 1, kClockwise = 2;

  /// Which part of a circle is made. Angles count counter-clockwise from the first contact; equal ones give all of it.
  enum class Limitation { kTrimmed = 0, kComplement = 1, kAngles = 2, kWhole = 3 };

  struct ElementSigning {
    int side = 0, orientation = 0;
    bool isDuplicate = false;  ///< Another solution is the same circle, touching this element elsewhere.
  };

  ZOLIQBLTopCorner(Setting setting, ZOLCornerProblem problem)
      : ZOLIQBLOperatorBase(std::move(setting)), problem_(std::move(problem)) {}

  // Run keeps only the solutions that agree with these.
  void SetOrientation(int orientation, int element) { Set(orientations_.at(element - 1), orientation); }
  void SetOrientations(int first, int second, int third) { Set(orientations_, std::array{first, second, third}); }
  void SetSide(int side, int element) { Set(sides_.at(element - 1), side); }
  void SetSolutionChoice(int choice) { Set(choice_, choice); }

  void SetLimitation(Limitation limitation, double startAngle = 0, double endAngle = 0);
  /// The body of a solution then includes what is left of the elements at its two ends.
  void SetRelimitation(ZOLRKNCornerTrimMode mode) { Set(trimMode_, mode); }

  int CountSolutions() const { return solutions_.Size(); }
  /// Goes back to before the first solution.
  void RewindSolutions() { current_ = 0; }
  /// Answers false when there is no further solution.
  bool NextSolution() { return ++current_ <= CountSolutions(); }

  // Of the current solution; they raise when there is none.
  ElementSigning GetSolutionOrientation(int element) const;
  int GetSolutionRank() const { return solutions_[current_].rank; }
  int GetSolutionChoice() const { return solutions_[current_].choice; }
  const ZOLTangentCircle& GetCenterAndRadius() const { return solutions_[current_].circle; }
  /// A new body at each call, which only `journal` hears of. A trimmed arc runs from its first contact to its last.
  ZOLBody_var GetSolutionBody(const ZOLNTXJournalList_var& journal = {}) const;

  /// A new body of the first solution, reported in the operator's journal; none without a solution. It hides the
  /// base's, because Run cannot know which solution will be wanted and so makes no body.
  ZOLBody_var GetResult();

 protected:
  struct Solution {
    ZOLTangentCircle circle;
    int choice = kCounterClockwise;
    int rank = 1;
  };

  // A corner that leaves the plane replaces these two.
  virtual std::vector<ZOLTangentCircle> FindCircles() const;
  virtual ZOLBody_var MakeCurve(const Solution& solution, const ZOLNTXJournalList_var& journal) const;

  const ZOLCornerProblem& Problem() const { return problem_; }

 private:
  ZOLBody_var Compute() final;
  bool IsWanted(const Solution& solution) const;

  ZOLCornerProblem problem_;
  std::array<int, 3> orientations_{}, sides_{};
  int choice_ = kFree;
  Limitation limitation_ = Limitation::kTrimmed;
  double startAngle_ = 0, endAngle_ = 0;
  ZOLRKNCornerTrimMode trimMode_ = ZOLRKNCornerTrimMode::kNone;

  ZOLList<Solution> solutions_;
  int current_ = 0;
};
using ZOLIQBLTopCorner_var = ZOLVar<ZOLIQBLTopCorner>;

// In all of these the support may be absent.

/// Of a radius, touching two elements. The trimmed arc is the shorter one.
ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerBiTgt(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& first, const ZOLBody_var& second,
                                                const ZOLBody_var& support, double radius);
/// Touching two elements and passing through a point, as the trimmed arc does.
ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTgtByPoint(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& first, const ZOLBody_var& second,
                                                     const ZOLBody_var& point, const ZOLBody_var& support);
/// Touching three elements. The trimmed arc runs from the first past the second to the third.
ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTriTangent(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& first, const ZOLBody_var& second,
                                                     const ZOLBody_var& third, const ZOLBody_var& support);
/// Touching an element, about a point.
ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTgtCenterOnPt(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                        const ZOLBody_var& touched, const ZOLBody_var& center,
                                                        const ZOLBody_var& support);
/// Of a radius, with its centre on a curve, touching an element.
ZOLIQBLTopCorner_var ZOLQBLCreateTopCornerTgtCenterOnCrvRad(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                            const ZOLBody_var& centers, const ZOLBody_var& touched,
                                                            const ZOLBody_var& support, double radius);
