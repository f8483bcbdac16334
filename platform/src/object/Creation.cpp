/*
 * Makes objects by class name: the first function registered under a name stays, and a later one
 * is refused with false.
 */
#include "object/Creation.h"

#include <map>

namespace {

auto& Creators() {
  // The keys are views, so the text of each registered name must outlive the map.
  static std::map<std::string_view, ZOLBaseUnknown_var (*)()> creators;
  return creators;
}

}  // namespace

bool RegisterFunctionCreation(std::string_view className, ZOLBaseUnknown_var (*create)()) {
  return Creators().try_emplace(className, create).second;
}

ZOLBaseUnknown_var ZOLInstantiate(std::string_view className) {
  const auto found = Creators().find(className);
  return found == Creators().end() ? nullptr : found->second();
}
