// The engine behind every sweep along a spine. A kind of sweep derives from SpineSweep and gives it a section rule.
#pragma once

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/SplineShell.h"
#include "modeler/sweep/Areas.h"

namespace kernel::sweep {

/// Turns sections into faces, and explains them in a journal.
class Skinner {
 public:
  /// `profileEdges`: for each piece of the section, the edge of an operand that it is a copy of; or none at all.
  Skinner(const Course& course, SectionRule rule, JournalRecorder& recorder, Shapes profileEdges = {})
      : course_(course), rule_(std::move(rule)), recorder_(recorder), profileEdges_(std::move(profileEdges)) {}

  /// The faces of a run, mitred at its corners. `gap`: how far two faces may be moved to meet elsewhere.
  SplineShell Make(const Run& run, double gap = ZOLTolerance::kResolution) const;

 private:
  Skin Fit(const Stretch& stretch) const;
  void Explain(const SplineShell::Patch& patch, const TopoDS_Edge& guide, std::size_t piece, bool isLastPiece) const;

  const Course& course_;
  SectionRule rule_;
  JournalRecorder& recorder_;
  Shapes profileEdges_;
};

class SpineSweep : public ZOLIQBLFrFTopologicalSweep {
 public:
  using ZOLIQBLFrFTopologicalSweep::ZOLIQBLFrFTopologicalSweep;

  std::optional<ZOLMathAxis> ComputeMovingFrame(double ratio) const override;
  std::optional<double> ComputeRatio(const ZOLMathPoint& point) const override;
  std::optional<ZOLMathDirection> GetDefaultReference() const override;

 protected:
  /// Raises for a definition that fixes no section. The rule may refer to the operator and to the course.
  virtual SectionRule MakeRule(const Course& course) const = 0;
  /// See Skinner.
  virtual Shapes ProfileEdges() const { return {}; }

 private:
  ZOLBody_var Compute() final;
  /// Finds the twists, refuses them or leaves them out as it was told, and answers what is to be made.
  std::vector<sweep::Run> ChooseRuns(const Course& course, const SectionRule& rule);
};

/// The operator's input error for curves, laws and supports that fix no section.
ZOLTopOpInError NoSection(std::string_view reason);

/// What can be known of a course without a run; nothing when there is no such course.
template <class Ask>
auto AskCourse(const ZOLSweepDefinition& definition, const Ask& ask) -> decltype(ask(std::declval<Course>())) {
  try {
    return Guarded("sweep", [&] { return ask(Course(definition)); });
  } catch (const ZOLError&) {
    return std::nullopt;
  }
}

/// The body of a creation function: none without guides, or when one of them is missing.
template <class Kind>
ZOLIQBLFrFTopologicalSweep_var CreateSweep(ZOLIQBLOperatorBase::Setting setting, ZOLSweepDefinition definition) {
  if (definition.guides.IsEmpty() || definition.guides.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<Kind>(std::move(setting), std::move(definition));
}

}  // namespace kernel::sweep
