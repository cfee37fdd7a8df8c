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

// Opens a screen of a 1997 season with `open1997` and the same screen of a current season with
// `openCurrent` (each built, shown and painted), in turn, each taking the first place in turn,
// and reports each one's time and the current one's ratio to the 1997 one (goal: at most 1.05),
// and the same ratio of their plain twins: what the league's extra widgets alone cost.
void openingCurrentBeside1997(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open1997,
                              const std::function<std::unique_ptr<QWidget>()>& openCurrent);

} // namespace tv::bench
