/*
 * Deletes a counted object when its last reference is released, and throws the errors for null
 * pointers and for bad indexes.
 */
#include "object/Unknown.h"

#include "object/Error.h"
#include "object/List.h"

ZOLBaseUnknown::~ZOLBaseUnknown() = default;

void ZOLBaseUnknown::Release() const {
  if (--references_ == 0) delete this;
}

void ZOLNTXnull() { throw ZOLError("System_ERR_Null", "ZOLPlatform"); }

void ZOLThrowIndexError(int index, int size) {
  ZOLError error("System_ERR_Index", "ZOLPlatform");
  error.SetNLSDiagnosticParams({BuildFromNum(index), BuildFromNum(size)});
  error.Throw();
}
