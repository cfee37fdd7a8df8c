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

// The plain twin with the screen's layouts (margins, spacing, stretch, alignment), fonts, colours,
// size limits, label and box settings and icons copied too: the same widgets opened the same way,
// still bare Qt widgets with nothing read from any file.
std::unique_ptr<QWidget> laidOutTwin(const QWidget& screen);

// Opens a screen with `open` (built, shown and painted), then its plain twin and its laid-out
// twin the same way, in turn, and reports the screen's time, each twin's and the screen's ratio
// to each (goal: at most 1.25).
void openingBesidePlain(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open);

} // namespace tv::bench
