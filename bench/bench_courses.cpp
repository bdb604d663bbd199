// Benchmarks of the course grid: "Berechne GPS" (the points of a 100-leg
// course from its legs, one bounded search per leg) and "Berechne Schenkel"
// (the legs from the points), as the GPS and ORCint course windows run them
// on every click. Each should take at most 1 ms.
//
// Usage: bench_courses [benchmark options]
#include "core/courses/course_grid.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLegs = 100;

// A course of 100 legs from 54°N 10°E: lengths of 0.5 to 2.4 NM on courses
// turning by 37° a leg, so every quadrant of the search is taken.
trg::core::CourseGrid course() {
  trg::core::CourseGrid grid;
  trg::core::ResizeCourse(grid, kLegs);
  grid.points[0] = {QStringLiteral("N 54°00.000'"), QStringLiteral("E 010°00.000'")};
  for (int i = 0; i < kLegs; ++i) {
    grid.legs[static_cast<std::size_t>(i)].length = trg::core::ShortNumberText(0.5 + (i % 20) * 0.1, 3);
    grid.legs[static_cast<std::size_t>(i)].course = QString::number((i * 37) % 360);
  }
  return grid;
}

void BerechneGps(benchmark::State& state) {
  const trg::core::CourseGrid legs = course();
  for (auto _ : state) {
    trg::core::CourseGrid grid = legs;
    if (trg::core::CalculateCoursePoints(grid) != kLegs) {
      state.SkipWithError("a leg had no end");
      return;
    }
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BerechneGps)->Unit(benchmark::kMicrosecond);

void BerechneSchenkel(benchmark::State& state) {
  trg::core::CourseGrid points = course();
  trg::core::CalculateCoursePoints(points);
  for (auto _ : state) {
    trg::core::CourseGrid grid = points;
    if (trg::core::CalculateCourseLegs(grid) != kLegs) {
      state.SkipWithError("a point did not read");
      return;
    }
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BerechneSchenkel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
