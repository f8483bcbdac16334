#include "modeler/kernel/adapters/Guard.h"

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>

ZOLNotSupportedError::ZOLNotSupportedError(std::string_view operation, std::string_view whichCase, ZOLBody_var operand)
    : ZOLErrorClass("Modeler_ERR_NotSupported", kModelerCatalog), operand_(std::move(operand)) {
  SetNLSDiagnosticParams({std::string(operation), std::string(whichCase)});
}

namespace kernel {

ZOLTopOpIntError Failure(std::string_view operation, std::string_view reason) {
  return ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed", 0, {std::string(operation), std::string(reason)});
}

namespace {

/// The kernel's own message names its functions and classes, which tell a user nothing, and a parameter that the
/// sentence leaves out would still be shown after it, so the error carries our sentence alone.
ZOLTopOpIntError KernelFailure(std::string_view operation) {
  return ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Kernel", 0, {std::string(operation)});
}

}  // namespace

void IterationLimit::Raise() const {
  throw ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Endless", 0, {std::string(operation_), BuildFromNum(most_)});
}

void RethrowTranslated(std::string_view operation) {
  try {
    throw;
  } catch (const ZOLError&) {
    throw;
  } catch (const Standard_OutOfMemory&) {
    throw ZOLNoMoreMemoryError();
  } catch (const std::bad_alloc&) {
    throw ZOLNoMoreMemoryError();
  } catch (const Standard_Failure&) {
    throw KernelFailure(operation);
  } catch (const std::exception&) {
    throw KernelFailure(operation);
  }
}

}  // namespace kernel
