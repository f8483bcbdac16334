/*
 * Gives a step a separate feature that stands for its result, created on the first request and
 * returned again on later ones. Its build computes nothing and reports success.
 */
#include "shape/Context.h"

#include "feature/Document.h"

namespace {

class ResultOutBuild;

struct ResultOut {
  using Interface = ResultOutBuild;
  model::Feature step{};
  auto Fields() { return std::tie(step); }
};

/// The build of the step has stored the result already.
class ResultOutBuild : public ZOLInputs<ResultOut>, public ZOLIBuild {
  long Build() override { return S_OK; }
};

}  // namespace

ZOLISpecObject_var ZOLIShapeFeatureBody::GetResultOUT() {
  if (!resultOut_) {
    const ZOLISpecObject_var step = Feature();
    resultOut_ = step->GetContainer().CreateFeature(step->GetName(), {"ResultOUT"}, step);
    // The step becomes an input of the new feature, which is what lets the empty Build count on a
    // finished step.
    resultOut_->AddInputs(ResultOut{step});
  }
  return resultOut_;
}
