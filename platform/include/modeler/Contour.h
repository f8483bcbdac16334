#pragma once

#include "modeler/Operator.h"

/// Cuts curves on a support where they meet, drops what overhangs, and chains the rest into wires. Of the loose ends at
/// a meeting, the shortest go first. Curves nearer than the gap meet: they share a vertex that is wide enough for both.
///
/// Refuses curves that are off the support, a curve among others that fits within the gap, and loops that branch. A
/// failure makes Run answer a negative code, for ZOLError::ZOLGetLastError.
class ZOLIRKNContourTopOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIRKNContourTopOperator(Setting setting, ZOLListPtrZOLBody curves, ZOLBody_var support, double gap)
      : ZOLIQBLOperatorBase(std::move(setting)), curves_(std::move(curves)), support_(std::move(support)), gap_(gap) {}

  // This modeler gives these no meaning.
  void SetOption1(int option) { Note(option); }
  void SetOption2(int option) { Note(option); }
  void SetOption3(bool option) { Note(option); }
  void SetOption4(int /*index*/, int option) { Note(option); }
  void SetOption5(bool option) { Note(option); }

 private:
  ZOLBody_var Compute() override;
  ZOLBody_var MakeContour() const;

  ZOLListPtrZOLBody curves_;
  ZOLBody_var support_;
  double gap_;
};

ZOLVar<ZOLIRKNContourTopOperator> ZOLRKNCreateContourTopOperator(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data,
                                                                 const ZOLListPtrZOLBody& curves,
                                                                 const ZOLBody_var& support, double gap);
