// SPDX-License-Identifier: Apache-2.0
// Benchmarks run in the character set of NLS_LANG, with the NLS state initialised.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <quor/quor.h>

int main(int argc, char** argv) {
  // The blocks of the texts stay in the heap and freed memory stays with the process, so that
  // no benchmark pays for fresh pages from the kernel, nor gains from the heap another one
  // left behind: glibc's own thresholds move with what was freed last. Blocks of 32 MiB and
  // more are mapped afresh, as glibc maps them in any application (its dynamic threshold
  // stops there), which the large results are measured against.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  QuorString::InitializeCoreAndNls();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
