// The fixed-width fields of the report and the plot data file: F and E
// fields on values like those of the tables, and a capacity table's row
// built into a table's text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "report/field_format.h"

namespace {

using namespace korva;

// Depths, forces and movements as the tables print them.
std::vector<real> tableValues() {
  std::vector<real> values;
  for (int i = 0; i < 1000; ++i) values.push_back(0.37 * i * i + 0.0123 * i - 3.5);
  return values;
}

// A thousand fields of one kind: F9.1, or E10.3 of the values in thousands.
void Fields(benchmark::State& state, void (*append)(std::string&, real, int, int), int w, int d, real scale) {
  const std::vector<real> values = tableValues();
  std::string text;
  for (auto _ : state) {
    text.clear();
    for (real v : values) append(text, v * scale, w, d);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK_CAPTURE(Fields, FixedField, fmt::appendF, 9, 1, 1.0);
BENCHMARK_CAPTURE(Fields, ExponentField, fmt::appendE, 10, 3, 1.0e-3);

// One row of a capacity table: five fields and their blanks.
void TableRow(benchmark::State& state) {
  const std::vector<real> values = tableValues();
  std::string text;
  for (auto _ : state) {
    text.clear();
    for (size_t i = 0; i + 2 < values.size(); ++i)
      fmt::LineInto(text).x(11).f(values[i] * 0.01, 7, 2).x(6).f(values[i], 8, 1).x(6).f(values[i + 1], 8, 1)
          .text(" ").x(3).f(values[i] + values[i + 1], 9, 1).text("\n");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * (values.size() - 2)));
}
BENCHMARK(TableRow);

} // namespace
