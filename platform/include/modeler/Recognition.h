// The recognised representation of a body, in which fillets, chamfers and canonical faces are known as such.
#pragma once

#include "modeler/Operator.h"

enum class ZOLRecognizer { kFillet, kChamfer, kCanonic };

/// This modeler selects faces by their geometry alone, so the converted body is a new one on the same cells.
class ZOLIQBLBRepToDRepOperator final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLBRepToDRepOperator(Setting setting, ZOLBody_var body)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)) {}

  void AddAgent(ZOLRecognizer recognizer) { Note(recognizer); }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
};

ZOLVar<ZOLIQBLBRepToDRepOperator> ZOLQBLCreateBRepToDRepOperator(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data, const ZOLBody_var& body);

enum class ZOLFaceSelection {
  kDepression = 2,  ///< Across tangent and concave edges.
  kProtrusion = 3,  ///< Across tangent and convex edges.
};

/// The faces of the pocket or boss that `face` belongs to, oriented as in the body. Refuses to meet an edge of three or
/// more faces.
ZOLOrientedCells ZOLQBLQuilformSelectFaces(const ZOLBody_var& body, const ZOLCell_var& face,
                                           ZOLFaceSelection selection);
