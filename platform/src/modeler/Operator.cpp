#include "modeler/Operator.h"

#include "modeler/WorkingRange.h"
#include "modeler/kernel/Guard.h"

namespace {
ZOLOperatorWatch* currentWatch = nullptr;
}

long ZOLIQBLOperatorBase::Run() {
  result_ = nullptr;
  status_ = 0;
  RefuseUnknownOption();
  if (currentWatch && currentWatch->beforeRun) currentWatch->beforeRun(*this);
  result_ = Made([this] { return Compute(); });
  if (currentWatch && currentWatch->answersNone && currentWatch->answersNone(*this)) result_ = nullptr;
  if (currentWatch && currentWatch->answersFailure) {
    if (const long code = currentWatch->answersFailure(*this); code < 0) return code;
  }
  return status_;
}

ZOLBody_var ZOLIQBLOperatorBase::Made(const std::function<ZOLBody_var()>& make) const {
  return kernel::Guarded(GetName(), [&] {
    ZOLBody_var result = make();
    if (result) ZOLCheckResultRange(*result, GetName());
    return result;
  });
}

void ZOLIQBLOperatorBase::Asked(std::string_view query) const {
  RefuseUnknownOption();
  if (currentWatch && currentWatch->beforeQuery) currentWatch->beforeQuery(*this, query);
}

void ZOLIQBLOperatorBase::RefuseUnknownOption() const {
  if (unknownOption_.empty()) return;
  throw UnknownOption(unknownOption_[0], std::string(GetName()), unknownOption_[1]);
}

ZOLOperatorWatch::ZOLOperatorWatch() : outer_(std::exchange(currentWatch, this)) {}

ZOLOperatorWatch::~ZOLOperatorWatch() { currentWatch = outer_; }

bool ZOLOperatorWatch::AllowsCreation(std::string_view name) {
  return !currentWatch || !currentWatch->mayCreate || currentWatch->mayCreate(name);
}
