// Splits of volumes, and booleans between them.
#pragma once

#include "modeler/Cutting.h"

/// The side of the cutter to keep: plus is that of its normal.
enum class ZOLDynSplitType { kPlus = 1, kMinus = 2 };

/// Cuts a volume by a shell, or by the flat face inside a closed wire. A cutter that does not separate the volume
/// raises nothing and gives no result.
class ZOLIQBLDynSplit final : public ZOLIQBLOperatorBase {
 public:
  /// How a cutter that ends inside the volume is extended. Only flat cutters can be, for which the two ways agree.
  enum class Extrapolation { kNone = 0, kTangent = 1, kNatural = 2 };
  enum class CutterMode { kGeneral = 0, kSingleSheet = 2 };

  ZOLIQBLDynSplit(Setting setting, ZOLBody_var volume, ZOLDynSplitType side)
      : ZOLIQBLOperatorBase(std::move(setting)), volume_(std::move(volume)), side_(side) {}

  void SetCuttingBody(const ZOLBody_var& cutter) { Set(cutter_, cutter); }
  void SetExtrapolationType(Extrapolation type) { Set(extrapolation_, type); }
  /// A hint: see GetCutterProperty.
  void SetCutterMode(CutterMode mode) { Note(mode); }

  bool IsSplitDone() const { return static_cast<bool>(GetResult()); }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var volume_, cutter_;
  ZOLDynSplitType side_;
  Extrapolation extrapolation_ = Extrapolation::kNone;
};

ZOLVar<ZOLIQBLDynSplit> ZOLQBLCreateDynSplit(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& volume, ZOLDynSplitType side);

/// Whether a cutter qualifies for CutterMode::kSingleSheet.
inline bool GetCutterProperty(const ZOLBody& cutter) { return cutter.GetNbDomains() == 1; }

/// The same cut, with the pieces chosen by cells.
class ZOLIQBLDynBooleanTrim final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLDynBooleanTrim(Setting setting, ZOLBody_var volume, ZOLBody_var cutter)
      : ZOLIQBLOperatorBase(std::move(setting)), volume_(std::move(volume)), cutter_(std::move(cutter)) {}

  void SetCellsToKeepAndRemove(const ZOLKeepRemoveCells& cells) { Set(cells_, cells); }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var volume_, cutter_;
  ZOLKeepRemoveCells cells_;
};

ZOLVar<ZOLIQBLDynBooleanTrim> ZOLQBLCreateDynBooleanTrim(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLBody_var& volume, const ZOLBody_var& cutter);

enum class ZOLDynBooleanType { kNone = 0, kAdd = 1, kRemove = 3 };

/// Adds the second volume to the first or removes it; kNone copies the first. No result when nothing is left.
class ZOLIQBLDynBoolean final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLDynBoolean(Setting setting, ZOLDynBooleanType type, ZOLBody_var first, ZOLBody_var second)
      : ZOLIQBLOperatorBase(std::move(setting)), type_(type), first_(std::move(first)), second_(std::move(second)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLDynBooleanType type_;
  ZOLBody_var first_, second_;
};

ZOLVar<ZOLIQBLDynBoolean> ZOLQBLCreateDynBoolean(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 ZOLDynBooleanType type, const ZOLBody_var& first,
                                                 const ZOLBody_var& second);
