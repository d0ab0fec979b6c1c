#pragma once
// A console reporter for the window and editor benchmarks that keeps each
// case's time per iteration and prints, after the runs, every budget with
// the figure measured: "met" or "MISSED". A case run in repetitions is
// measured by the median of its repetitions, so that one run slowed by the
// machine does not stand for the case.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchbudgets {

struct Budget {
    const char* benchmark;   // the case's name as the runner reports it
    const char* what;        // what a user waits for
    double milliseconds;
};

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            // A case's median comes after its repetitions and takes their place.
            if (run.run_type == Run::RT_Iteration
                || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
                m_milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Prints the budgets of the cases that ran (the cases run in milliseconds).
    void PrintBudgets(const std::vector<Budget>& budgets) const
    {
        bool header = false;
        for (const Budget& budget : budgets) {
            const auto found = m_milliseconds.find(budget.benchmark);
            if (found == m_milliseconds.end())
                continue;
            if (!header) {
                std::printf("\n%-58s %12s %10s\n", "budget", "measured", "budget");
                header = true;
            }
            std::printf("%-58s %10.2fms %8.2fms %s\n", budget.what, found->second, budget.milliseconds,
                        found->second < budget.milliseconds ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, double> m_milliseconds;
};

} // namespace benchbudgets
