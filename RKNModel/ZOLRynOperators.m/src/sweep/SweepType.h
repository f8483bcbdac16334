// What the kinds of sweep have in common. A kind raises its errors as they are: the generic sweep converts them.
#pragma once

#include <functional>
#include <vector>

#include "common/BuildRun.h"
#include "shape/Extensions.h"
#include "shape/features/Sweep.h"

namespace rkn::sweep {

/// One computation of a type object, for a build or for a preview.
///
/// In diagnosis mode the sweep's dialog goes on to question the operator. The feature's diagnosis data then keeps it,
/// and takes over the temporaries of the run, which the operator may still need.
class SweepRun {
 public:
  enum class Purpose { kBuild, kPreview };
  enum class Display { kOperator, kOperatorAndEndPlanes };

  SweepRun(const ZOLISpecObject_var& typeObject, Purpose purpose);

  /// Runs the steps, and hands over to the diagnosis data however they end.
  void Perform(const std::function<void()>& steps);

  bool IsPreview() const { return purpose_ == Purpose::kPreview; }

  /// Opens the report of a build on the type's inputs, the point pairs and the cutting points, as far as they are
  /// there. Also records the flag of the wire relimitation.
  void OpenReport(ZOLReportInputs inputs);

  /// The operator that was made last.
  const ZOLIQBLFrFTopologicalSweep_var& Operator() const { return operator_; }
  void SetOperator(ZOLIQBLFrFTopologicalSweep_var sweep) { operator_ = std::move(sweep); }

  /// In diagnosis mode, leaves the operator of a computation that has succeeded on the feature. The planes go on new
  /// data, and are all that a preview leaves.
  void ShowOperator(Display display);

  BuildRun run;
  const ZOLVar<ZOLIRKNSweep> common;  ///< The inputs that all kinds have.
  Temporaries limitBodies;            ///< Of the areas that are left out. They are never handed over.

 private:
  ZOLRynBuildDiagnosisDataSweep_var HeldData() const;
  void GiveOperatorTo(const ZOLRynBuildDiagnosisDataSweep_var& data);
  void HandOverTemporaries();

  Purpose purpose_;
  ZOLIQBLFrFTopologicalSweep_var operator_;
  ZOLRynBuildDiagnosisDataSweep_var keeper_;
};

/// The base of the type object whose inputs are read through `Inputs`. Without them, or without a factory, it does
/// nothing.
template <class Inputs>
class SweepType : public ZOLRynBaseBuild, public ZOLIRKNSweepType {
 public:
  void Compute(ZOLBody_var& result) final {
    Perform(SweepRun::Purpose::kBuild, [&](SweepRun& sweep, const Inputs& inputs) {
      result = Sweep(sweep, inputs);
      sweep.run.Store(result);
    });
  }

 protected:
  /// The body to store; none is error 900.
  virtual ZOLBody_var Sweep(SweepRun& sweep, const Inputs& inputs) = 0;

  template <class Steps>
  void Perform(SweepRun::Purpose purpose, const Steps& steps) {
    SweepRun sweep(Feature(), purpose);
    const ZOLVar<Inputs> inputs = sweep.run.As<Inputs>();
    if (inputs && sweep.run.Factory()) sweep.Perform([&] { steps(sweep, *inputs); });
  }
};

/// The candidates of a preview, and for each the numbers that select it.
struct Candidates {
  ZOLListPtrZOLBody bodies{};
  std::vector<int> information{};
};

/// The base of a type object that also has a preview.
template <class Inputs>
class PreviewedSweepType : public SweepType<Inputs>, public ZOLIRKNPreviewMultiple {
 public:
  int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) final {
    this->Perform(SweepRun::Purpose::kPreview, [&](SweepRun& sweep, const Inputs& inputs) {
      Candidates candidates = Preview(sweep, inputs);
      for (const ZOLBody_var& body : candidates.bodies) bodies.Append(sweep.run.GetTemporaries().Keep(body));
      if (!candidates.information.empty()) information = std::move(candidates.information);
    });
    return bodies.Size();
  }

 protected:
  /// The bodies may be temporaries of the run.
  virtual Candidates Preview(SweepRun& sweep, const Inputs& inputs) = 0;
};

}  // namespace rkn::sweep
