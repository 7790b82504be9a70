// Benchmarks run in the character set of NLS_LANG, with the NLS state initialised.
#include <benchmark/benchmark.h>

#include <quor/quor.h>

int main(int argc, char** argv) {
  QuorString::InitializeCoreAndNls();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
