/*
 * Builds laws in two ways: from a datum's formula, on demand and cached, or from a law type with
 * two end values. The parameter overload checks which inputs the type needs, then passes plain
 * numbers to the numeric one.
 */
#include "shape/Law.h"

#include "modeler/Errors.h"
#include "shape/Services.h"

ZOLGeometry_var model::Law::Make(const ZOLDatumSetting& /*setting*/) const { return nullptr; }

long ZOLDatumLaw::Build() {
  // Without this reset, GetGeometricLaw would go on returning the law of the former formula and
  // bounds.
  law_ = nullptr;
  return ZOLDatum::Build();
}

ZOLLaw_var ZOLDatumLaw::GetGeometricLaw() {
  if (in_.formula && (!law_ || law_->IsNull())) {
    // The piece runs from zero, so the start is added back: with bounds 2 and 5, t goes from 0 to
    // 3 and the formula sees 2 to 5.
    const auto fromStart = [formula = in_.formula, start = in_.start](double t) { return formula(start + t); };
    const auto piece = ZOLMathFunctionX::FromValues(fromStart, in_.end - in_.start);
    law_ = ZOLRKNGetCurrentGeoFactory(Feature())->CreateCompositeLaw({in_.start, in_.end}, {piece});
  }
  return law_;
}

ZOLLaw_var ZOLRynUtilitiesLaw::ComputeZOLLaw(const ZOLGeoFactory_var& factory, const ZOLIWobLaw_var& knowledgeLaw,
                                             ZOLRKNBasicLawType type, double first, double second, bool inverted) {
  using enum ZOLRKNBasicLawType;
  RequireEnumerator(type, "of its type", "law");
  // Returns before the swap, so inversion leaves a constant at the first value.
  if (type == kNone || type == kConstant) return factory->CreateConstantLaw(0, 1, first);
  if (inverted) std::swap(first, second);
  if (type == kLinear) return factory->CreateLinearLaw(0, first, 1, second);
  if (type == kSType) return factory->CreateSTypeLaw(0, first, 1, second);

  const ZOLLaw_var law = type == kKnowledge && knowledgeLaw ? knowledgeLaw->GetGeometricLaw() : nullptr;
  if (!law) return nullptr;
  return inverted ? ZOLQBLLawUtilities::CreateReversedLaw(law) : law->Duplicate();
}

ZOLLaw_var ZOLRynUtilitiesLaw::ComputeZOLLaw(const ZOLGeoFactory_var& factory, const ZOLIWobLaw_var& knowledgeLaw,
                                             ZOLRKNBasicLawType type, const ZOLIWobParm_var& first,
                                             const ZOLIWobParm_var& second, bool inverted) {
  using enum ZOLRKNBasicLawType;
  RequireEnumerator(type, "of its type", "law");
  // A knowledge law needs neither parameter; a constant needs only the first.
  if ((!first && type != kKnowledge) || (!second && (type == kLinear || type == kSType))) return nullptr;
  const auto value = [](const ZOLIWobParm_var& parameter) { return parameter ? parameter->GetStoredValue() : 0; };
  return ComputeZOLLaw(factory, knowledgeLaw, type, value(first), value(second), inverted);
}
