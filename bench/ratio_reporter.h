#pragma once
// Benchmarks here print their figures as ratios to a floor measured in the
// same run: this reporter shows the runs as usual and keeps each one's real
// time per iteration, by benchmark name. With repetitions it keeps their
// median: on a shared machine a single run can be slowed by a neighbour.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal; a plain table when the output is kept.
  TRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        Medians[name] = seconds;
      else if (run.run_type == Run::RT_Iteration)
        Seconds[name] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // measured / floor, or none when either did not run.
  std::optional<double> Ratio(const std::string& measured, const std::string& floor) const {
    auto m = Time(measured), f = Time(floor);
    if (!m || !f || *f <= 0) return std::nullopt;
    return *m / *f;
  }

  // The median of the repetitions, else the time of the one run.
  std::optional<double> Time(const std::string& name) const {
    if (auto median = Medians.find(name); median != Medians.end()) return median->second;
    if (auto one = Seconds.find(name); one != Seconds.end()) return one->second;
    return std::nullopt;
  }

  std::map<std::string, double> Seconds;
  std::map<std::string, double> Medians;
};
