#pragma once

#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

class QWidget;

namespace tv::bench {

// The same widgets as `screen`, plain: each of its widgets made again as a bare Qt widget of
// the same kind, with the same place, size and texts (table cells too), and nothing read from
// any file. The anchor of a screen's opening.
std::unique_ptr<QWidget> plainTwin(const QWidget& screen);

// Opens a screen with `open` (built, shown and painted), then its plain twin the same way,
// alternately, and reports the screen's time, the twin's and their ratio (goal: at most 1.25).
void openingBesidePlain(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open);

} // namespace tv::bench
