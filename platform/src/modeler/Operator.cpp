/*
 * Runs operators and lets a watch observe or override them. Run clears the last outcome, refuses
 * unknown options, computes under the guard and then lets the watch replace the answer. Watches
 * nest through a shared pointer to the innermost one, and only that one is asked.
 */
#include "modeler/Operator.h"

#include <algorithm>

#include "modeler/WorkingRange.h"
#include "modeler/kernel/adapters/Guard.h"

namespace {
ZOLOperatorWatch* currentWatch = nullptr;
}

long ZOLIQBLOperatorBase::Run() {
  // Cleared first, so that a run that throws leaves no earlier result behind.
  result_ = nullptr;
  status_ = 0;
  RefuseUnknownOption();
  if (currentWatch && currentWatch->beforeRun) currentWatch->beforeRun(*this);
  result_ = Made([this] { return Compute(); });
  if (currentWatch && currentWatch->answersNone && currentWatch->answersNone(*this)) result_ = nullptr;
  if (currentWatch && currentWatch->answersFailure) {
    // Only a negative code replaces the status; with 0 or more, status_ is returned.
    if (const long code = currentWatch->answersFailure(*this); code < 0) return code;
  }
  return status_;
}

ZOLBody_var ZOLIQBLOperatorBase::Made(const std::function<ZOLBody_var()>& make) const {
  return kernel::Guarded(GetName(), [&] {
    ZOLBody_var result = make();
    if (result) {
      // Checked inside the guard, so that a failed check is handled like a failed computation.
      ZOLCheckResultRange(*result, GetName());
      ZOLCheckResultSizes(*result, GetName(), SizesToCheck());
    }
    return result;
  });
}

void ZOLIQBLOperatorBase::Asked(std::string_view query) const {
  RefuseUnknownOption();
  if (currentWatch && currentWatch->beforeQuery) currentWatch->beforeQuery(*this, query);
}

const std::map<std::string, double>& ZOLIQBLOperatorBase::GetOptions() const {
  // The map is built at the first request only; from then on Keep updates it along with given_.
  if (!options_) options_.emplace(given_.begin(), given_.end());
  return *options_;
}

// Setting an option twice leaves one entry with the later value. given_ stores only a view of the
// name, so its text must outlive the operator.
void ZOLIQBLOperatorBase::Keep(std::string_view setter, double value) {
  if (options_) options_->insert_or_assign(std::string(setter), value);
  const auto kept = std::ranges::find(given_, setter, &std::pair<std::string_view, double>::first);
  if (kept != given_.end()) {
    kept->second = value;
    return;
  }
  constexpr std::size_t kMostOperatorsNeed = 4;
  if (given_.empty()) given_.reserve(kMostOperatorsNeed);
  given_.emplace_back(setter, value);
}

void ZOLIQBLOperatorBase::RefuseUnknownOption() const {
  if (unknownOption_.empty()) return;
  throw UnknownOption(unknownOption_[0], std::string(GetName()), unknownOption_[1]);
}

ZOLOperatorWatch::ZOLOperatorWatch() : outer_(std::exchange(currentWatch, this)) {}

// Watches must end in the reverse order of their creation, or the pointer is set back to the wrong
// one.
ZOLOperatorWatch::~ZOLOperatorWatch() { currentWatch = outer_; }

// Without a watch, or with one that has no such handler, the answer is yes.
bool ZOLOperatorWatch::AllowsCreation(std::string_view name) {
  return !currentWatch || !currentWatch->mayCreate || currentWatch->mayCreate(name);
}

bool ZOLOperatorWatch::AllowsShortcut(std::string_view shortcut) {
  return !currentWatch || !currentWatch->mayShortcut || currentWatch->mayShortcut(shortcut);
}
