// Direct edits of faces: they get other surfaces, and their neighbours grow or shrink to meet them.
#pragma once

#include <variant>

#include "math/Transformation.h"
#include "modeler/Operator.h"

/// The key of the ZOLTopOpInError for an edit that leaves no shape, or that would take a face off it.
inline constexpr std::string_view kImpossibleEditKey = "TopOpInAllTopo_ERR_7505";

/// Which faces a modeler that recognises fillets and the like would treat as one. This one takes them as they are.
struct ZOLQBLDRepBehavior {
  int industry;
};

struct ZOLGMQuilformRunOptions {
  bool isPreview = false;  ///< A rougher result would do.
};

/// Edits a volume or a closed shell. It may be given a new parameter and run again: each run answers a new body and
/// writes its journal anew.
///
/// It refuses a volume with a cavity, an edit that divides a face, an open shell unless all of it is moved, and any
/// real move of edges or vertices.
class ZOLIQBLQuilformOpe final : public ZOLIQBLOperatorBase {
 public:
  /// What replaces the faces, what moves them, or how far they move outwards.
  using Parameter = std::variant<ZOLBody_var, ZOLMathTransformation, double>;
  enum Status { kDone = 0, kNoResult = 1 };

  ZOLIQBLQuilformOpe(Setting setting, ZOLBody_var body, ZOLListPtrZOLCell cells, Parameter parameter)
      : ZOLIQBLOperatorBase(std::move(setting)),
        body_(std::move(body)),
        cells_(std::move(cells)),
        parameter_(std::move(parameter)) {}

  /// A parameter of another kind than the operator's, or no body, leaves the one that it has.
  void SetParameter(const Parameter& parameter);
  void SetDRepBehavior(const ZOLQBLDRepBehavior& behavior) { Note(behavior.industry); }
  void SetRunOptions(const ZOLGMQuilformRunOptions& options) { Note(options.isPreview); }

  /// Of the latest run.
  Status GetStatus() const { return GetResult() ? kDone : kNoResult; }

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var body_;
  ZOLListPtrZOLCell cells_;
  Parameter parameter_;
};
using ZOLIQBLQuilformOpe_var = ZOLVar<ZOLIQBLQuilformOpe>;

/// The replacing body is its parameter. One face is extended as far as needed; several are taken as they are.
ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformReplaceFaceOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                            const ZOLBody_var& body, const ZOLListPtrZOLCell& faces);
ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformTransformFaceOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                              const ZOLBody_var& body, const ZOLListPtrZOLCell& faces,
                                                              const ZOLMathTransformation& motion);
/// For edges and vertices.
ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformVariationalTransformCellOpe(const ZOLGeoFactory_var& factory,
                                                                         const ZOLTopData& data,
                                                                         const ZOLBody_var& body,
                                                                         const ZOLListPtrZOLCell& cells,
                                                                         const ZOLMathTransformation& motion);
ZOLIQBLQuilformOpe_var ZOLQBLCreateGMQuilformThicknessFaceOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                              const ZOLBody_var& body, const ZOLListPtrZOLCell& faces,
                                                              double thickness);
