// The error classes of shape design. Each has a catalog of its own name, but may carry a key of another.
#pragma once

#include "object/Error.h"

inline constexpr std::string_view kInputCatalog = "ZOLRynInputError";
inline constexpr std::string_view kInternalCatalog = "ZOLRynInternalError";
inline constexpr std::string_view kResourceCatalog = "ZOLRynResourceError";

/// An input cannot be used.
class ZOLRynInputError : public ZOLErrorClass<ZOLRynInputError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};

/// The computation failed.
class ZOLRynInternalError : public ZOLErrorClass<ZOLRynInternalError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};

class ZOLRynResourceError : public ZOLErrorClass<ZOLRynResourceError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};
