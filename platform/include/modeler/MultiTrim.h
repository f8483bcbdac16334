// Cutting any number of wires or shells by each other in one operation.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "modeler/Operator.h"

/// Joins one piece of each wire for which a piece is set; the others only cut. Pieces are numbered from 1 along their
/// wire. There is no result when a wire has no piece of its number. A wire given again is the same wire.
class ZOLIQBLTopWireMultiTrim final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopWireMultiTrim(Setting setting, ZOLListPtrZOLBody wires)
      : ZOLIQBLOperatorBase(std::move(setting)), wires_(std::move(wires)) {}

  /// A body that is none of the wires is ignored.
  void SetPieceToKeep(int number, const ZOLBody_var& wire) { Set(numbers_[wires_.Locate(wire)], number); }

  /// After Run: at how many points two of the wires meet; none for a wire with itself, which cuts nothing of itself.
  int GetNbIntersections(const ZOLBody_var& wire, const ZOLBody_var& other) const;

 private:
  ZOLBody_var Compute() override;

  ZOLListPtrZOLBody wires_;
  std::map<int, int> numbers_;                         ///< By the position of the wire.
  std::unordered_map<const ZOLBody*, int> positions_;  ///< Of each wire, the first where it is given.
  std::map<std::pair<int, int>, int> meetings_;        ///< By the positions of two wires that meet.
};

ZOLVar<ZOLIQBLTopWireMultiTrim> ZOLQBLCreateWireMultiTrim(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                          const ZOLListPtrZOLBody& wires);

/// Describes pieces of a shell by the sides (see Cutting.h) on which they lie. Bodies are given by their positions.
struct ZOLPieceToKeep {
  static constexpr int kEveryPiece = -1;

  int body = 0;
  ZOLRawCollint others{};  ///< Bodies that cut it.
  ZOLRawCollint sides{};   ///< For each of those, +1 or -1.
  int rank = kEveryPiece;  ///< From 1, among the pieces that fit.
};

/// Cuts shells by each other and by wires that lie on them, and joins the pieces to keep. There is no result when a
/// description fits no piece.
class ZOLIQBLTopTrimMultiShellByWires final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopTrimMultiShellByWires(Setting setting, ZOLListPtrZOLBody cutters, ZOLListPtrZOLBody bodies)
      : ZOLIQBLOperatorBase(std::move(setting)), cutters_(std::move(cutters)), bodies_(std::move(bodies)) {}

  void SetPiecesToKeep(const std::vector<ZOLPieceToKeep>& pieces) { Set(pieces_, pieces); }
  /// Keeps every piece of every shell.
  void SetDefaultPieces(bool keepAll) { Set(keepsAll_, keepAll); }
  /// As ZOLHybExtrapolationMode::kTangent.
  void SetExtrapolation(bool prolong) { Set(prolongs_, prolong); }
  /// Lets a modeler merge cells of the result that lie on the same geometry. This one never does.
  void SetTrimOption(bool on) { Note(on); }

 private:
  ZOLBody_var Compute() override;

  ZOLListPtrZOLBody cutters_, bodies_;
  std::vector<ZOLPieceToKeep> pieces_;
  bool keepsAll_ = false;
  bool prolongs_ = false;
};

ZOLVar<ZOLIQBLTopTrimMultiShellByWires> ZOLQBLCreateTrimMultiShellByWires(const ZOLGeoFactory_var& factory,
                                                                          const ZOLTopData& data,
                                                                          const ZOLListPtrZOLBody& cutters,
                                                                          const ZOLListPtrZOLBody& bodies);

/// Divides one face of a shell or a volume along wires that lie on it, and answers the whole body. The journal reports
/// each new face as a modification that carries its rank. Refuses a face that is absent or not the body's.
class ZOLIQBLDisconnectOneCellOnly final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLDisconnectOneCellOnly(Setting setting, ZOLBody_var body, ZOLCell_var face, ZOLListPtrZOLBody wires)
      : ZOLIQBLOperatorBase(std::move(setting)),
        body_(std::move(body)),
        face_(std::move(face)),
        wires_(std::move(wires)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  ZOLCell_var face_;
  ZOLListPtrZOLBody wires_;
};

ZOLVar<ZOLIQBLDisconnectOneCellOnly> ZOLQBLCreateDisconnectOneCellOnly(const ZOLGeoFactory_var& factory,
                                                                       const ZOLTopData& data, const ZOLBody_var& body,
                                                                       const ZOLCell_var& face,
                                                                       const ZOLListPtrZOLBody& wires);
