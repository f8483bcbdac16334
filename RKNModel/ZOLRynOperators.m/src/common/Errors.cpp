/*
 * Builds the diagnoses that the rest of the code throws or warns with, turning mentions into
 * message parameters and choosing the message catalog from the key's prefix.
 */
#include "common/Errors.h"

#include "shape/Services.h"

namespace rkn {

Mention::Mention(const ZOLISpecObject_var& feature) : text(ZOLRynUtilitiesServices::GetSpecDisplayName(feature)) {}

ZOLMessageParameters ToParameters(Mentions mentions) {
  ZOLMessageParameters parameters;
  for (const Mention& mention : mentions) parameters.push_back(mention.text);
  return parameters;
}

// RKNMODELINTERNAL_ERR_900 matches neither prefix and so gets the internal catalog, as does a
// misspelt key.
std::string_view CatalogOf(std::string_view key) {
  if (key.starts_with("RKNMODELINPUT")) return kInputCatalog;
  if (key.starts_with("RKNMODELRESOURCE")) return kResourceCatalog;
  return kInternalCatalog;
}

ZOLNTXDiagnosis Warning(std::string_view key, Mentions mentions) {
  auto warning = MakeError<ZOLNTXDiagnosis>(key, mentions);
  warning.SetInformationOnErrorType(ZOLErrorType::kWarning);
  return warning;
}

}  // namespace rkn
