// New domains on cells that exist already, and what the domains of a body make of it. Nothing here writes a journal.
#pragma once

#include "modeler/Operator.h"

/// Makes a body whose domains are the connected groups of the cells, as ZOLCreateBodyOnCells does; an empty body of no
/// cells.
class ZOLIQBLTopCreateDomains final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopCreateDomains(Setting setting, ZOLOrientedCells cells)
      : ZOLIQBLOperatorBase(std::move(setting)), cells_(std::move(cells)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLOrientedCells cells_;
};

ZOLVar<ZOLIQBLTopCreateDomains> ZOLQBLCreateTopCreateDomains(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLOrientedCells& cells);
/// For cells whose orientations are not known: faces are turned to agree with the first of their group.
ZOLVar<ZOLIQBLTopCreateDomains> ZOLQBLCreateTopCreateDomains(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLListPtrZOLCell& cells);

/// Makes a body on the same cells in which every wire runs the other way and every shell faces the other way. Points
/// and lumps stay as they are.
class ZOLIQBLTopToolsDuplicateDomains final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopToolsDuplicateDomains(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
};

ZOLVar<ZOLIQBLTopToolsDuplicateDomains> ZOLQBLCreateTopToolsDuplicateDomains(const ZOLGeoFactory_var& factory,
                                                                             const ZOLTopData& data,
                                                                             const ZOLBody_var& body);

/// The cells of the body's domains of that dimension, in order.
ZOLOrientedCells ZOLGetOrientedCells(const ZOLBody& body, ZOLDimension dimension = kAnyDimension);

struct ZOLBodyAnalysis {
  ZOLDimension dimension = kNoDimension;
  bool isHomogeneous = true;  ///< All domains have that dimension.
  /// The vertices at which more than two edges of wires meet, and the edges at which more than two faces do.
  ZOLListPtrZOLCell nonManifoldCells{};

  bool IsManifold() const { return nonManifoldCells.IsEmpty(); }
};
ZOLBodyAnalysis ZOLAnalyzeBody(const ZOLBody_var& body);
