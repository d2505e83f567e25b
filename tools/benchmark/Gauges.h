/*
 * Reads the clocks and the memory use of the current process from Linux.
 */
#pragma once

#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace Benchmark {

enum class Clock : clockid_t { Wall = CLOCK_MONOTONIC, Processor = CLOCK_PROCESS_CPUTIME_ID };

inline double Milliseconds(Clock clock) {
  timespec now{};
  clock_gettime(static_cast<clockid_t>(clock), &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double ResidentMegabytes() {
  double mappedPages = 0;
  double residentPages = 0;
  // Both figures are in pages: 10,000 resident pages of 4096 bytes make about 39.1 megabytes.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / (1024 * 1024);
}

inline double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this peak in kilobytes, so a single division is enough.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace Benchmark
