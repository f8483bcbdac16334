/*
 * Makes a reference to a picked cell in the document of its owner, which finds the cell by its
 * dimension and a point inside it rather than by a pointer.
 */
#include "shape/Featurize.h"

#include "feature/Document.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/Shapes.h"
#include "shape/Services.h"

using namespace kernel;

ZOLISpecObject_var ZOLIFeaturize::Featurize(const ZOLCell_var& cell, const ZOLISpecObject_var& owner) {
  ZOLDocument& document = owner->GetContainer();
  const ZOLMathPoint inside = Guarded("reference", [&] { return ToMath(SamplePoint(ShapeOf(*cell))); });
  // Takes the placement of the document back out, so that the stored point does not depend on
  // where the document is placed.
  const ZOLMathTransformation unplace(document.GetPlacement() * ZOLMathAxis(), ZOLMathAxis());
  ZOLISpecObject_var reference =
      document.Add(model::Reference{.owner = owner, .dimension = cell->GetDimension(), .near = unplace * inside});
  ZOLRynUtilitiesServices::Update(reference);
  return reference;
}
