// SPDX-License-Identifier: Apache-2.0
// Benchmarks run in the character set of NLS_LANG, with the NLS state initialised.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <quor/quor.h>

int main(int argc, char** argv) {
  // Large blocks stay in the heap and freed memory stays with the process, so that no
  // benchmark pays for fresh pages from the kernel, nor gains from the heap another one left
  // behind: glibc's own thresholds move with what was freed last.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  QuorString::InitializeCoreAndNls();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
