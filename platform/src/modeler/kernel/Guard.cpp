#include "modeler/kernel/Guard.h"

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>

ZOLNotSupportedError::ZOLNotSupportedError(std::string_view operation, std::string_view whichCase)
    : ZOLErrorClass("Modeler_ERR_NotSupported", kModelerCatalog) {
  SetNLSDiagnosticParams({std::string(operation), std::string(whichCase)});
}

namespace kernel {

ZOLTopOpIntError Failure(std::string_view operation, std::string_view reason) {
  return ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed", 0, {std::string(operation), std::string(reason)});
}

namespace {

/// The kernel's own text names its functions and classes, which tell a user nothing: the sentence is ours, and the
/// text is kept as the error's second parameter, which the sentence leaves out, for whoever looks into the error.
ZOLTopOpIntError KernelFailure(std::string_view operation, std::string_view kernelText) {
  return ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Kernel", 0, {std::string(operation), std::string(kernelText)});
}

}  // namespace

void Rounds::Raise() const {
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
  } catch (const Standard_Failure& failure) {
    const std::string_view reason = failure.GetMessageString();
    throw KernelFailure(operation, reason.empty() ? failure.DynamicType()->Name() : reason);
  } catch (const std::exception& exception) {
    throw KernelFailure(operation, exception.what());
  }
}

}  // namespace kernel
