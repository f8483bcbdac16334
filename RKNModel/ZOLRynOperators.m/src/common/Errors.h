// The errors and warnings that builds make. Keys stand whole where they are raised, so that they can be searched for:
//
//   throw InputError("RKNMODELINPUT_ERR_101", {direction});
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "shape/BaseBuild.h"

namespace rkn {

/// A parameter of a message: a feature, which is given by its display name, a number or a text.
struct Mention {
  Mention(const ZOLISpecObject_var& feature);
  Mention(int number) : text(BuildFromNum(number)) {}
  Mention(double number) : text(BuildFromNum(number)) {}
  Mention(std::string words) : text(std::move(words)) {}
  Mention(const char* words) : text(words) {}

  std::string text;
};
using Mentions = std::initializer_list<Mention>;

ZOLMessageParameters ToParameters(Mentions mentions);

/// An error of any class, with the catalog that its key belongs to.
template <class Class>
Class MakeError(std::string_view key, Mentions mentions = {}, ZOLSourcePosition position = ZOLSourcePosition::Here());

inline ZOLRynInputError InputError(std::string_view key, Mentions mentions = {},
                                   ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return MakeError<ZOLRynInputError>(key, mentions, position);
}

inline ZOLRynInternalError InternalError(std::string_view key, Mentions mentions = {},
                                         ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return MakeError<ZOLRynInternalError>(key, mentions, position);
}

/// The error, naming after its sentence the input that it is about; its key and parameters stay as they are. An absent
/// input adds nothing.
template <class Error>
Error Naming(Error error, const ZOLISpecObject_var& input) {
  if (input) error.SetNLSRequestParams({Mention(input).text});
  return error;
}

/// For BuildRun::Warn.
ZOLNTXDiagnosis Warning(std::string_view key, Mentions mentions = {});

/// The input catalog for an input key, the resource catalog for a resource key, else the internal one.
std::string_view CatalogOf(std::string_view key);

template <class Class>
Class MakeError(std::string_view key, Mentions mentions, ZOLSourcePosition position) {
  Class error(key, CatalogOf(key), 0, position);
  error.SetNLSDiagnosticParams(ToParameters(mentions));
  return error;
}

}  // namespace rkn
