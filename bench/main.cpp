/*
 * Parses the benchmark flags first, then runs the benchmarks under one headless application.
 */
#include "support/headless.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const auto application = jaje::startHeadless(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
