#include "shape/Featurize.h"

#include "feature/Document.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Guard.h"
#include "modeler/kernel/Shapes.h"
#include "shape/Services.h"

using namespace kernel;

ZOLISpecObject_var ZOLIFeaturize::Featurize(const ZOLCell_var& cell, const ZOLISpecObject_var& owner) {
  ZOLDocument& document = owner->GetContainer();
  const ZOLMathPoint inside = Guarded("reference", [&] { return ToMath(SamplePoint(ShapeOf(*cell))); });
  const ZOLMathTransformation unplace(document.GetPlacement() * ZOLMathAxis(), ZOLMathAxis());
  ZOLISpecObject_var reference =
      document.Add(model::Reference{.owner = owner, .dimension = cell->GetDimension(), .near = unplace * inside});
  ZOLRynUtilitiesServices::Update(reference);
  return reference;
}
