#include "Aims.h"

namespace bench {

namespace {

std::optional<double> TimeOf(const Times& times, const std::string& name) {
  const auto found = times.find(name);
  return found == times.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Aim TimesDirect(const std::string& job, const std::string& direct, double aim, const std::string& measure) {
  return {job, measure, aim, [=](const Times& times) -> std::optional<double> {
            const auto ours = TimeOf(times, job), theirs = TimeOf(times, direct);
            if (!ours || !theirs) return std::nullopt;
            return *ours / *theirs;
          }};
}

Aim Growth(const std::string& job, int small, int large, double aim) {
  const std::string measure = "times the cost of a face among " + std::to_string(small);
  return {job, measure, aim, [=](const Times& times) -> std::optional<double> {
            const auto few = TimeOf(times, job + "/" + std::to_string(small));
            const auto many = TimeOf(times, job + "/" + std::to_string(large));
            if (!few || !many) return std::nullopt;
            return *many / large / (*few / small);
          }};
}

}  // namespace bench
