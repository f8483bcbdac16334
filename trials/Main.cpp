// Spoils the inputs of every scene in random ways, runs each scene's variants in a child process, and counts what
// went wrong. The seed, scene and variant in a fault's line replay it alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Child.h"
#include "Stack.h"
#include "Variant.h"

namespace {

using Clock = std::chrono::steady_clock;
using trials::Fault;

#if defined(__SANITIZE_ADDRESS__)
// Decides the time limit and whether the replay command in a report asks for a sanitized build.
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

/// Of one update, as of a variant's setup; the sanitizers make updates several times slower.
constexpr auto kTimeLimit = std::chrono::seconds(kIsSanitized ? 60 : 10);
/// For a hung child to print where it was.
constexpr auto kGrace = std::chrono::seconds(5);

struct Options {
  // Random unless given; Run prints it first, so that any run can be repeated.
  std::uint64_t seed = std::random_device()();
  int variants = 20;
  // hardware_concurrency may answer 0 when it cannot tell; with no job allowed, Run would never
  // start a child.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // An empty name and variant 0 both stand for no restriction.
  std::string scene;  ///< Only this one.
  int variant = 0;    ///< Only this one.
};

// Answers exactly `count` fields. The last one takes the rest of the line, tabs included, and
// absent ones are empty: "a\tb\tc" in 2 gives "a" and "b\tc", while "end\t7" in 4 gives "end", "7"
// and two empty fields. Callers may therefore index without checking.
std::vector<std::string> SplitFields(const std::string& line, std::size_t count) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() + 1 < count) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string::npos) break;
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  fields.resize(count);
  return fields;
}

/// The counts of the closing line, in its order.
enum Count {
  // The order matters: Run takes every count from kCrashes on as a failure, so a new harmless
  // count belongs before it. The names below follow the same order.
  kVariants,
  kResults,
  kErrors,
  kBodiless,
  kCrashes,
  kHangs,
  kInvalid,
  kDamaged,
  kOpen,
  kLost,
  kCycles,
  kTiny,
  kUnrestored,
  kCounts
};
constexpr const char* kCountNames[] = {"variants",     "results", "errors",    "without a body", "crashes",
                                       "hangs",        "invalid", "damaged",   "open",           "lost",
                                       "cycles built", "tiny",    "unrestored"};
// Indexed by the number of a Fault, and the next table by that of an End, so both must change
// together with those enums.
constexpr Count kCountOfFault[] = {kCrashes, kHangs, kInvalid, kDamaged, kOpen, kLost, kCycles, kTiny, kUnrestored};
constexpr Count kCountOfEnd[] = {kResults, kErrors, kBodiless, kCrashes};

/// The child that runs the variants of a scene from `next` on; a new one takes over after a crash or a hang.
struct Job {
  const scenes::Scene* scene;
  // Both ends are included. `next` moves on as variants end, and the job is over once it passes
  // `last`.
  int next, last;
  // Negative while no child runs, which tells Run to restart or drop the job.
  pid_t pid = -1;
  int records = -1, errors = -1;
  std::string recordText{}, errorText{};
  int current = 0;  ///< The variant begun and not ended, or 0.
  std::string spoils{};
  std::map<Fault, std::vector<std::string>> faults{};  ///< Of the current variant.
  bool isDone = false, isHung = false;
  Clock::time_point deadline{};
};

// Runs the jobs side by side, one child process each, from a single thread: Run fills the free
// places, Wait polls the pipes of all children, Take books their records, and Reap books how a
// child ended. Only the parent counts and reports, so the counts need no lock.
class Trials {
 public:
  explicit Trials(const Options& options) : options_(options) {}

  // Answers the exit status: 0 when nothing went wrong, 1 for at least one fault, crash or hang, 2
  // when the scene is unknown.
  int Run() {
    std::printf("trials: seed %llu\n", static_cast<unsigned long long>(options_.seed));
    std::fflush(stdout);
    std::vector<Job> waiting;
    for (const scenes::Scene& scene : scenes::All()) {
      if (!options_.scene.empty() && scene.name != options_.scene) continue;
      const int first = options_.variant ? options_.variant : 1;
      waiting.push_back({&scene, first, options_.variant ? options_.variant : options_.variants});
    }
    if (waiting.empty()) {
      std::fprintf(stderr, "trials: there is no scene %s.\n", options_.scene.c_str());
      return 2;
    }
    // Jobs are taken from the back, so reversing starts the scenes in their listed order.
    std::reverse(waiting.begin(), waiting.end());
    std::vector<Job> running;
    while (!waiting.empty() || !running.empty()) {
      while (!waiting.empty() && static_cast<int>(running.size()) < options_.jobs) {
        running.push_back(waiting.back());
        waiting.pop_back();
        Start(running.back());
      }
      Wait(running);
      for (auto job = running.begin(); job != running.end();) {
        if (job->pid >= 0) {
          ++job;
        } else if (job->next <= job->last) {
          // The same job goes on in a new child, from the variant after the one that ended the
          // last child.
          Start(*job++);
        } else {
          job = running.erase(job);
        }
      }
    }
    std::string line = "trials:";
    for (int count = 0; count < kCounts; ++count) {
      line += (count ? ", " : " ") + std::to_string(counts_[count]) + ' ' + kCountNames[count];
    }
    std::printf("%s\n", line.c_str());
    // Errors and results without a body are acceptable ends of a spoiled variant, so they do not
    // fail the run.
    for (int count = kCrashes; count < kCounts; ++count) {
      if (counts_[count]) return 1;
    }
    return 0;
  }

 private:
  void Start(Job& job) {
    int records[2], errors[2];
    if (pipe(records) != 0 || pipe(errors) != 0) throw std::runtime_error(std::strerror(errno));
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    job.pid = fork();
    if (job.pid < 0) throw std::runtime_error(std::strerror(errno));
    if (job.pid == 0) {
      close(records[0]);
      close(errors[0]);
      // Does not return, so the code below runs in the parent alone.
      trials::RunChild(options_.seed, *job.scene, job.next, job.last, records[1], errors[1]);
    }
    // The parent must give up its write ends, or the pipes would never report their end. Doing so
    // before the next fork also keeps later children from inheriting them.
    close(records[1]);
    close(errors[1]);
    job.records = records[0];
    job.errors = errors[0];
    job.recordText.clear();
    job.errorText.clear();
    job.current = 0;
    job.isDone = job.isHung = false;
    job.deadline = Clock::now() + kTimeLimit;
  }

  /// Reads what the children say, until one of them ends or the first time limit.
  void Wait(std::vector<Job>& running) {
    std::vector<pollfd> polls;
    Clock::time_point deadline = Clock::time_point::max();
    for (const Job& job : running) {
      // Two entries for each job, records at 2 * i and errors at 2 * i + 1. The indices hold
      // because `running` is not changed in size here; Reap only marks a job, and Run erases it.
      polls.push_back({job.records, POLLIN, 0});
      polls.push_back({job.errors, POLLIN, 0});
      deadline = std::min(deadline, job.deadline);
    }
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. A deadline
    // already past gives 0, because poll takes a negative time as no limit.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    poll(polls.data(), polls.size(), static_cast<int>(std::max<long long>(wait, 0)));
    for (std::size_t i = 0; i < running.size(); ++i) {
      Job& job = running[i];
      if (polls[2 * i + 1].revents) Read(job.errors, job.errorText);
      // A pipe with nothing to tell counts as open. One whose writer is gone wakes poll too, and
      // then Read answers false.
      const bool isOpen = !polls[2 * i].revents || Read(job.records, job.recordText);
      // Takes whole lines only; a record cut off by the read stays in the text until its rest
      // arrives. This comes before Reap, which needs to know the last variant begun.
      for (std::size_t end; (end = job.recordText.find('\n')) != std::string::npos;) {
        const std::string record = job.recordText.substr(0, end);
        job.recordText.erase(0, end + 1);
        Take(job, record);
      }
      if (!isOpen) {
        Reap(job);
      } else if (Clock::now() >= job.deadline) {
        TimeOut(job);
      }
    }
  }

  /// Answers false at the end of the pipe.
  static bool Read(int descriptor, std::string& text) {
    char buffer[65536];
    const ssize_t count = read(descriptor, buffer, sizeof(buffer));
    if (count <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(count));
    constexpr std::size_t kKept = 1 << 20;  // A child's errors since its start; the last stack is what counts.
    // Cuts only when the text has passed 2 MiB, and then down to its last 1 MiB, so that the bytes
    // are not moved at every read.
    if (text.size() > 2 * kKept) text.erase(0, text.size() - kKept);
    return true;
  }

  void Take(Job& job, const std::string& record) {
    // Any record proves that the child is alive, so the limit applies to each step and not to the
    // whole scene.
    job.deadline = Clock::now() + kTimeLimit;
    const std::string kind = record.substr(0, record.find('\t'));
    if (kind == "begin") {
      // Stays set until the matching end record, so if the child dies in between, Reap knows which
      // variant to blame.
      job.current = std::stoi(SplitFields(record, 2)[1]);
      job.spoils = "before the spoils";
      job.faults.clear();
    } else if (kind == "spoiled") {
      job.spoils = SplitFields(record, 3)[2];
    } else if (kind == "fault") {
      const auto fields = SplitFields(record, 4);
      const auto found = std::find(std::begin(trials::kFaultNames), std::end(trials::kFaultNames), fields[2]);
      job.faults[static_cast<Fault>(found - std::begin(trials::kFaultNames))].push_back(fields[3]);
    } else if (kind == "end") {
      const auto fields = SplitFields(record, 4);
      const auto found = std::find(std::begin(trials::kEndNames), std::end(trials::kEndNames), fields[2]);
      const auto end = static_cast<trials::End>(found - std::begin(trials::kEndNames));
      ++counts_[kVariants];
      ++counts_[kCountOfEnd[static_cast<int>(end)]];
      for (const auto& [fault, problems] : job.faults) {
        // A crash fault is left out because the variant's end already counts it. Other faults
        // count once for each variant, however many problems they list: two problems of one fault
        // add 1 and share one line.
        if (fault != Fault::kCrash) ++counts_[kCountOfFault[static_cast<int>(fault)]];
        std::string what;
        for (const std::string& problem : problems) what += (what.empty() ? "" : " ") + problem;
        Report(job, fault, what, fields[3]);
      }
      if (options_.variant) {
        std::printf("%s variant %d: %s: %s%s%s\n", job.scene->name.c_str(), job.current, job.spoils.c_str(),
                    fields[2].c_str(), fields[3].empty() ? "" : ": ", fields[3].c_str());
      }
      job.current = 0;
      // A child started after this one resumes behind the last variant that ended.
      job.next = std::stoi(fields[1]) + 1;
    } else if (kind == "done") {
      job.isDone = true;
    }
  }

  /// A child that ended in the middle of a variant crashed or was hung; one that sent all its records and then
  /// failed, as on a leak, crashed after them.
  void Reap(Job& job) {
    int status = 0;
    waitpid(job.pid, &status, 0);
    close(job.records);
    close(job.errors);
    job.pid = -1;
    while (Read(job.errors, job.errorText)) {
    }
    const bool isClean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Both are needed: an exit status of 0 without the done record still means that variants were
    // not run.
    if (job.isDone && isClean) return;
    std::string how = WIFSIGNALED(status) ? std::string("Signal ") + std::to_string(WTERMSIG(status)) + ", " +
                                                strsignal(WTERMSIG(status)) + "."
                                          : "Exit status " + std::to_string(WEXITSTATUS(status)) + ".";
    if (job.isDone) {
      job.spoils = "after its last variant";
      job.current = job.last;
    } else if (!job.current) {
      // The child died between variants or before its first, so the one it would have begun next
      // takes the blame and is skipped. Otherwise a new child could die at the same place again
      // and again.
      job.current = job.next;
      job.spoils = "before the variant began";
    }
    ++counts_[job.isHung ? kHangs : kCrashes];
    // After the done record every variant has been counted by its own end.
    if (!job.isDone) ++counts_[kVariants];
    if (job.isHung) how = "No end within " + std::to_string(kTimeLimit.count()) + " s.";
    Report(job, job.isHung ? Fault::kHang : Fault::kCrash, how, trials::StackOf(job.errorText));
    if (options_.variant) std::printf("%s\n", job.errorText.c_str());
    // If variant 7 of 20 crashes, the next child runs 8 to 20.
    job.next = job.current + 1;
    if (job.isDone) job.next = job.last + 1;
  }

  /// Asks the hung child for its stack, and kills it if it cannot give one.
  void TimeOut(Job& job) {
    // Works in two steps, over two calls. Neither reaps the child: its pipe closes when it dies,
    // and Wait then calls Reap, which sees isHung and reports a hang instead of a crash.
    if (!job.isHung) {
      job.isHung = true;
      if (!job.current) job.current = job.next;
      kill(job.pid, SIGABRT);
      job.deadline = Clock::now() + kGrace;
    } else {
      // This signal cannot be caught, so no further deadline is needed.
      kill(job.pid, SIGKILL);
      job.deadline = Clock::time_point::max();
    }
  }

  void Report(const Job& job, Fault fault, const std::string& what, const std::string& detail) const {
    std::printf("%s: %s variant %d: %s: %s%s%s | replay: scripts/trials%s --seed %llu --scene %s --variant %d\n",
                trials::kFaultNames[static_cast<int>(fault)], job.scene->name.c_str(), job.current, job.spoils.c_str(),
                what.c_str(), detail.empty() ? "" : " ", detail.c_str(), kSanitizeOption,
                static_cast<unsigned long long>(options_.seed), job.scene->name.c_str(), job.current);
    // Shows each fault at once, even when the output goes to a file or a pipe during a long run.
    std::fflush(stdout);
  }

  static constexpr const char* kSanitizeOption = kIsSanitized ? " --sanitize" : "";

  Options options_;
  long counts_[kCounts] = {};
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: trials [--seed N] [--variants N] [--jobs N] [--scene NAME --variant N]\n"
               "  Spoils the inputs of every scene N times (20 by default) and counts what went wrong.\n");
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Every option takes a value, so a last argument without one, such as a lone --help, prints
    // the usage.
    if (i + 1 == argc) Usage();
    const char* value = argv[++i];
    try {
      if (option == "--seed") {
        options.seed = std::stoull(value);
      } else if (option == "--variants") {
        options.variants = std::stoi(value);
      } else if (option == "--jobs") {
        options.jobs = std::max(1, std::stoi(value));
      } else if (option == "--scene") {
        options.scene = value;
      } else if (option == "--variant") {
        options.variant = std::stoi(value);
      } else {
        Usage();
      }
    } catch (const std::logic_error&) {
      Usage();
    }
  }
  // A variant number means something only within a scene. A scene alone is fine and runs all its
  // variants.
  if (options.variant && options.scene.empty()) Usage();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  // Loaded once before any fork, so that the children inherit it.
  scenes::LoadPlugIn();
  try {
    return Trials(options).Run();
  } catch (const std::exception& error) {
    // A failed pipe or fork ends here with 2, apart from the 1 that stands for faults found.
    std::fprintf(stderr, "trials: %s\n", error.what());
    return 2;
  }
}
