// Taking faces out of a surface.
#pragma once

#include "modeler/Operator.h"
#include "modeler/Topology.h"

/// Makes a body on the operand's other faces, which may fall into several shells or be none. Faces of other bodies are
/// ignored.
class ZOLIQBLRemoveFacesInShell final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLRemoveFacesInShell(Setting setting, ZOLBody_var body, ZOLListPtrZOLCell faces)
      : ZOLIQBLOperatorBase(std::move(setting)), body_(std::move(body)), faces_(std::move(faces)) {}

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  ZOLListPtrZOLCell faces_;
};

ZOLVar<ZOLIQBLRemoveFacesInShell> ZOLQBLCreateRemoveFacesInShell(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data, const ZOLBody_var& body,
                                                                 const ZOLListPtrZOLCell& faces);
