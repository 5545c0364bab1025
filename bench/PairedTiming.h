#pragma once

#include <benchmark/benchmark.h>

#include <string>

// Times a measured step beside a reference step in every iteration, so that both see the same
// machine: the iteration's time is the measured step's; the counters give both in milliseconds
// (<Name>Ms and plainMs) and their ratio. Each step answers the seconds it took.
template <typename TMeasured, typename TReference>
void TimeBesideReference(benchmark::State& state, const std::string& Name, TMeasured Measured, TReference Reference)
{
    double MeasuredSeconds = 0;
    double ReferenceSeconds = 0;
    for (auto _ : state) {
        const double Step = Measured();
        ReferenceSeconds += Reference();
        MeasuredSeconds += Step;
        state.SetIterationTime(Step);
    }
    const double N = static_cast<double>(state.iterations());
    state.counters[Name + "Ms"] = MeasuredSeconds / N * 1e3;
    state.counters["plainMs"] = ReferenceSeconds / N * 1e3;
    state.counters["ratio"] = MeasuredSeconds / ReferenceSeconds;
}
