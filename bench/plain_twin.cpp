/*
 * Copies a live widget tree into stock Qt widgets and times the opening of a screen beside such
 * copies. A recursive walk makes a twin for each widget it visits and records it in a map; the
 * layouts are rebuilt from that map, so a widget's children must have their twins before its
 * layout is copied. A plain copy fixes positions by geometry, while a laid-out one leaves them to
 * rebuilt layouts. Both benchmark entry points first open the real screens untimed as models,
 * which must stay alive and shown while twins are made from them, then time the openings in
 * changing order and report averages and ratios as counters.
 */
#include "plain_twin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <chrono>
#include <map>

namespace tv::bench {
namespace {

using Twins = std::map<const QWidget*, QWidget*>;

// State of one copy, passed by reference through the whole recursion, so that a layout can find
// twins made at any depth below it.
struct Twinning {
    bool laidOut = false; // the screen's layouts, fonts, colours and limits copied too
    Twins twins;          // each widget's twin, for the layouts
};

// Declared ahead because leafTwin comes back to it for tab pages and for the contents of scroll
// areas.
QWidget* twinOf(const QWidget& widget, QWidget* parent, Twinning& twinning);

// Makes the twin of a widget whose kind is recognised here and returns null for the rest, which
// twinOf then builds as a group box, frame or bare widget. Labels have to be caught here: a QLabel
// is also a QFrame, and would otherwise lose its text.
QWidget* leafTwin(const QWidget& widget, QWidget* parent, Twinning& twinning)
{
    if (const auto* view = qobject_cast<const QTableView*>(&widget)) {
        // The view must have a model set.
        const QAbstractItemModel& model = *view->model();
        auto* twin = new QTableWidget(model.rowCount(), model.columnCount(), parent);
        // isVisible also depends on the ancestors being shown, so the screen has to be shown
        // before it is copied.
        twin->horizontalHeader()->setVisible(view->horizontalHeader()->isVisible());
        twin->verticalHeader()->setVisible(view->verticalHeader()->isVisible());
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString text = model.index(row, column).data().toString();
                // A QTableWidget accepts cells without an item, so empty cells cost the twin
                // nothing.
                if (!text.isEmpty())
                    twin->setItem(row, column, new QTableWidgetItem(text));
            }
        }
        return twin;
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        auto* twin = new QTabWidget(parent);
        if (twinning.laidOut)
            twin->setDocumentMode(tabs->documentMode());
        // Pages are made without a parent because addTab takes them over. They still enter the map
        // through twinOf.
        for (int i = 0; i < tabs->count(); ++i)
            twin->addTab(twinOf(*tabs->widget(i), nullptr, twinning), tabs->tabText(i));
        twin->setCurrentIndex(tabs->currentIndex());
        return twin;
    }
    // Only a laid-out copy gets a real scroll area. In a plain one this falls through, and twinOf
    // makes a bare widget and walks the area's viewport and other children like those of any
    // container. The same condition stands in composite and must change together with this one.
    if (const auto* area = qobject_cast<const QScrollArea*>(&widget); area && twinning.laidOut) {
        auto* twin = new QScrollArea(parent);
        twin->setFrameShape(area->frameShape());
        twin->setWidgetResizable(area->widgetResizable());
        if (area->widget())
            twin->setWidget(twinOf(*area->widget(), nullptr, twinning));
        return twin;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        auto* twin = new QComboBox(parent);
        twin->setEditable(combo->isEditable());
        for (int i = 0; i < combo->count(); ++i)
            twin->addItem(combo->itemText(i));
        // Adding to an empty combo box can select the first item, so the index is set last; this
        // also brings back -1, no selection.
        twin->setCurrentIndex(combo->currentIndex());
        return twin;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        auto* twin = new QLineEdit(edit->text(), parent);
        if (twinning.laidOut) {
            twin->setMaxLength(edit->maxLength());
            twin->setAlignment(edit->alignment());
        }
        return twin;
    }
    if (const auto* bar = qobject_cast<const QProgressBar*>(&widget)) {
        auto* twin = new QProgressBar(parent);
        twin->setValue(bar->value());
        return twin;
    }
    // Radio buttons and check boxes keep their kind; any other button, a QToolButton for one,
    // becomes a push button.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        QAbstractButton* twin = nullptr;
        if (qobject_cast<const QRadioButton*>(&widget))
            twin = new QRadioButton(button->text(), parent);
        else if (qobject_cast<const QCheckBox*>(&widget))
            twin = new QCheckBox(button->text(), parent);
        else
            twin = new QPushButton(button->text(), parent);
        if (twinning.laidOut && !button->icon().isNull()) {
            twin->setIcon(button->icon());
            twin->setIconSize(button->iconSize());
        }
        return twin;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        auto* twin = new QLabel(label->text(), parent);
        twin->setFrameStyle(label->frameStyle());
        if (twinning.laidOut) {
            twin->setAlignment(label->alignment());
            twin->setWordWrap(label->wordWrap());
        }
        return twin;
    }
    // Null tells the caller that the kind is not handled here, not that copying failed.
    return nullptr;
}

// Qt's own widgets made of widgets: their twins are made whole.
bool composite(const QWidget& widget, const Twinning& twinning)
{
    return qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QTabWidget*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           (twinning.laidOut && qobject_cast<const QScrollArea*>(&widget));
}

// The caller's layout takes ownership of the new item.
QLayoutItem* spacerTwin(const QSpacerItem& spacer)
{
    const QSize size = spacer.sizeHint();
    const QSizePolicy policy = spacer.sizePolicy();
    return new QSpacerItem(size.width(), size.height(), policy.horizontalPolicy(), policy.verticalPolicy());
}

// Needed before the template below, which calls it for nested layouts while layoutTwin in turn
// calls the template.
QLayout* layoutTwin(const QLayout& layout, const Twins& twins);

// The twin of one item of a layout: its widget's twin, its inner layout's or its spacer's.
template <typename AddWidget, typename AddLayout, typename AddItem>
void addItemTwin(QLayoutItem& item, const Twins& twins, AddWidget addWidget, AddLayout addLayout, AddItem addItem)
{
    if (QWidget* widget = item.widget()) {
        // A widget without an entry in the map is left out, so the twin layout can hold fewer
        // items than the original.
        if (const auto twin = twins.find(widget); twin != twins.end())
            addWidget(twin->second);
    } else if (QLayout* inner = item.layout()) {
        // Null means an inner layout of a kind that is not copied. Its widgets keep their twins,
        // but no layout places them.
        if (QLayout* twin = layoutTwin(*inner, twins))
            addLayout(twin);
    } else if (QSpacerItem* spacer = item.spacerItem()) {
        addItem(spacerTwin(*spacer));
    }
}

// Rebuilds a grid or box layout, nested ones included, around twins that already exist. The result
// has no parent: whoever calls this hands it to setLayout or addLayout, which takes ownership.
QLayout* layoutTwin(const QLayout& layout, const Twins& twins)
{
    QLayout* twin = nullptr;
    if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
        auto* gridTwin = new QGridLayout;
        gridTwin->setHorizontalSpacing(grid->horizontalSpacing());
        gridTwin->setVerticalSpacing(grid->verticalSpacing());
        for (int i = 0; i < grid->count(); ++i) {
            // Filled by getItemPosition with the cell and the spans. An item at row 2, column 0
            // with spans 1 and 3 is put back across columns 0 to 2 of row 2.
            int row = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QLayoutItem& item = *grid->itemAt(i);
            addItemTwin(
                item, twins,
                [&](QWidget* widget) { gridTwin->addWidget(widget, row, column, rows, columns, item.alignment()); },
                [&](QLayout* inner) { gridTwin->addLayout(inner, row, column, rows, columns, item.alignment()); },
                [&](QLayoutItem* spacer) { gridTwin->addItem(spacer, row, column, rows, columns, item.alignment()); });
        }
        // Stretches and minimum sizes belong to rows and columns, not to items, so they are copied
        // apart, also for rows that hold nothing but keep space open.
        for (int row = 0; row < grid->rowCount(); ++row) {
            gridTwin->setRowStretch(row, grid->rowStretch(row));
            gridTwin->setRowMinimumHeight(row, grid->rowMinimumHeight(row));
        }
        for (int column = 0; column < grid->columnCount(); ++column) {
            gridTwin->setColumnStretch(column, grid->columnStretch(column));
            gridTwin->setColumnMinimumWidth(column, grid->columnMinimumWidth(column));
        }
        twin = gridTwin;
    } else if (const auto* box = qobject_cast<const QBoxLayout*>(&layout)) {
        // The direction alone tells horizontal, vertical and reversed boxes apart, so QHBoxLayout
        // and QVBoxLayout need no cases of their own.
        auto* boxTwin = new QBoxLayout(box->direction());
        boxTwin->setSpacing(box->spacing());
        for (int i = 0; i < box->count(); ++i) {
            QLayoutItem& item = *box->itemAt(i);
            const int stretch = box->stretch(i);
            addItemTwin(
                item, twins, [&](QWidget* widget) { boxTwin->addWidget(widget, stretch, item.alignment()); },
                [&](QLayout* inner) { boxTwin->addLayout(inner, stretch); },
                [&](QLayoutItem* spacer) {
                    boxTwin->addItem(spacer);
                    // addItem takes no stretch, so it is set afterwards on the last item. The
                    // index i would be wrong once an item has been left out: with one skipped, the
                    // spacer at i = 3 stands at 2 in the twin.
                    boxTwin->setStretch(boxTwin->count() - 1, stretch);
                });
        }
        twin = boxTwin;
    } else {
        // Other kinds, such as a form or stacked layout, are not rebuilt; the twin then goes
        // without a layout.
        return nullptr;
    }
    twin->setContentsMargins(layout.contentsMargins());
    twin->setSizeConstraint(layout.sizeConstraint());
    return twin;
}

// Searches nested layouts too, because a widget in an inner layout is still a child of the widget
// that owns the outermost one.
bool holds(const QLayout& layout, const QWidget& widget)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem& item = *layout.itemAt(i);
        if (item.widget() == &widget || (item.layout() && holds(*item.layout(), widget)))
            return true;
    }
    return false;
}

// Whether a layout of its parent places the widget.
bool laidOutByParent(const QWidget& widget)
{
    // A window without a parent, or a child of a parent without a layout, counts as not laid out
    // and so keeps its copied geometry.
    const QWidget* parent = widget.parentWidget();
    return parent && parent->layout() && holds(*parent->layout(), widget);
}

// What the user sees of a widget beyond its kind and texts: its font, colours and size limits.
void copyLook(const QWidget& widget, QWidget& twin)
{
    // The attribute is set only where the widget was given a font of its own. An inherited font is
    // left alone, as the twin inherits it from its own parent; the palette below works the same
    // way.
    if (widget.testAttribute(Qt::WA_SetFont))
        twin.setFont(widget.font());
    if (widget.testAttribute(Qt::WA_SetPalette))
        twin.setPalette(widget.palette());
    twin.setAutoFillBackground(widget.autoFillBackground());
    twin.setSizePolicy(widget.sizePolicy());
    if (widget.minimumSize() != QSize(0, 0))
        twin.setMinimumSize(widget.minimumSize());
    if (widget.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        twin.setMaximumSize(widget.maximumSize());
    // Marks a widget disabled in its own right. One that is disabled only through its parent needs
    // nothing, since its twin follows the twin of that parent.
    if (widget.testAttribute(Qt::WA_ForceDisabled))
        twin.setEnabled(false);
}

// Copies one widget and everything below it. The order matters: the twin is made and recorded,
// then its children, then its look and layout, and the geometry last. The twin belongs to
// `parent`, or to the caller if that is null.
QWidget* twinOf(const QWidget& widget, QWidget* parent, Twinning& twinning)
{
    QWidget* twin = leafTwin(widget, parent, twinning);
    if (!twin) {
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
            twin = new QGroupBox(box->title(), parent);
        else if (const auto* frame = qobject_cast<const QFrame*>(&widget); frame && twinning.laidOut) {
            auto* frameTwin = new QFrame(parent);
            frameTwin->setFrameStyle(frame->frameStyle());
            twin = frameTwin;
        } else
            twin = new QWidget(parent);
    }
    twinning.twins[&widget] = twin;
    if (!composite(widget, twinning)) {
        for (const QObject* child : widget.children()) {
            const auto* childWidget = qobject_cast<const QWidget*>(child);
            // Child windows such as dialogs are no part of the picture. isHidden tells only of an
            // explicit hide, so a child on a tab at the back, not visible at the moment, is still
            // copied as one to show.
            if (childWidget && !childWidget->isWindow())
                twinOf(*childWidget, twin, twinning)->setVisible(!childWidget->isHidden());
        }
    }
    if (twinning.laidOut) {
        copyLook(widget, *twin);
        // Runs after the loop over the children, because layoutTwin can place only widgets already
        // in the map.
        if (widget.layout() && !composite(widget, twinning)) {
            if (QLayout* layout = layoutTwin(*widget.layout(), twinning.twins))
                twin->setLayout(layout);
        }
    }
    // In a plain copy every widget gets its fixed place. In a laid-out one only those that no
    // layout places do, since a layout would override the rest.
    if (!twinning.laidOut || !laidOutByParent(widget))
        twin->setGeometry(widget.geometry());
    return twin;
}

std::unique_ptr<QWidget> twinOf(const QWidget& screen, bool laidOut)
{
    Twinning twinning{laidOut, {}};
    std::unique_ptr<QWidget> twin(twinOf(screen, nullptr, twinning));
    // Gives the size to a root that sits in a layout of its own parent, whose geometry the walk
    // left out.
    twin->resize(screen.size());
    return twin;
}

// Times making, showing and painting a window; repaint draws at once instead of waiting for the
// event loop. The window is handed out in `kept` so that closing it is not timed. `kept` should
// come in empty, or the assignment destroys the old window inside the measured span.
double secondsOf(const std::function<std::unique_ptr<QWidget>()>& open, std::unique_ptr<QWidget>& kept)
{
    const auto begin = std::chrono::steady_clock::now();
    kept = open();
    kept->show();
    kept->repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// How many of `widget` and its widgets stand elsewhere than their twins, walked as the twins were made.
int misplaced(const QWidget& widget, const QWidget& twin)
{
    // Geometry is relative to the parent, so a container shifted by 10 pixels counts once, and its
    // children not at all if they stand right inside it. Both trees must be shown for the
    // visibility to compare.
    int count = widget.geometry() != twin.geometry() || widget.isVisible() != twin.isVisible() ? 1 : 0;
    if (const auto* area = qobject_cast<const QScrollArea*>(&widget)) {
        const auto* areaTwin = qobject_cast<const QScrollArea*>(&twin);
        if (area->widget() && areaTwin && areaTwin->widget())
            count += misplaced(*area->widget(), *areaTwin->widget());
        return count;
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        // Only the page in front is compared. A tab widget without pages has a twin without pages,
        // so the check on the twin covers both.
        if (const auto* tabsTwin = qobject_cast<const QTabWidget*>(&twin); tabsTwin && tabsTwin->currentWidget())
            count += misplaced(*tabs->currentWidget(), *tabsTwin->currentWidget());
        return count;
    }
    if (qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
        qobject_cast<const QLineEdit*>(&widget))
        return count;
    // Applies the same filter as twinOf, so that both lists run in the same order and can be
    // paired by index.
    const auto childrenOf = [](const QWidget& parent) {
        QList<const QWidget*> children;
        for (const QObject* child : parent.children()) {
            if (const auto* childWidget = qobject_cast<const QWidget*>(child); childWidget && !childWidget->isWindow())
                children << childWidget;
        }
        return children;
    };
    const QList<const QWidget*> children = childrenOf(widget);
    const QList<const QWidget*> twins = childrenOf(twin);
    // Children beyond the shorter list have no partner and are not counted.
    for (qsizetype i = 0; i < std::min(children.size(), twins.size()); ++i)
        count += misplaced(*children[i], *twins[i]);
    return count;
}

// Functions never inlined, so that callgrind's --toggle-collect can count each side apart.
[[gnu::noinline]] double openScreen(const std::function<std::unique_ptr<QWidget>()>& open,
                                    std::unique_ptr<QWidget>& kept)
{
    return secondsOf(open, kept);
}

// Reading the model's texts and geometry falls inside the time, along with making the widgets.
[[gnu::noinline]] double openPlain(const QWidget& model, std::unique_ptr<QWidget>& kept)
{
    return secondsOf([&] { return plainTwin(model); }, kept);
}

// The 1997 screen's opening is the iteration's time.
[[gnu::noinline]] double openIn1997(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open,
                                    std::unique_ptr<QWidget>& kept)
{
    const double seconds = secondsOf(open, kept);
    state.SetIterationTime(seconds);
    return seconds;
}

// Adds only to a counter; unlike openIn1997 it leaves the iteration time alone.
[[gnu::noinline]] double openInCurrent(const std::function<std::unique_ptr<QWidget>()>& open,
                                       std::unique_ptr<QWidget>& kept)
{
    return secondsOf(open, kept);
}

// Beyond the work of openPlain, this time includes copying the looks and layouts and letting Qt
// work out the positions.
[[gnu::noinline]] double openLaidOut(const QWidget& model, std::unique_ptr<QWidget>& kept)
{
    return secondsOf([&] { return laidOutTwin(model); }, kept);
}

// Closes what a round opened, outside the timing.
template <typename... Kept> void closeUntimed(benchmark::State& state, Kept&... kept)
{
    state.PauseTiming();
    (kept.reset(), ...);
    // Lets events left over from closing run now rather than in the next round's measurement.
    QApplication::processEvents();
    state.ResumeTiming();
}

// Meant for use after the loop, when the iteration count is final: 0.5 seconds over 100 iterations
// give 5 ms.
double msPerOpening(const benchmark::State& state, double seconds)
{
    return seconds / static_cast<double>(state.iterations()) * 1e3;
}

} // namespace

std::unique_ptr<QWidget> plainTwin(const QWidget& screen)
{
    return twinOf(screen, false);
}

std::unique_ptr<QWidget> laidOutTwin(const QWidget& screen)
{
    return twinOf(screen, true);
}

// Reports only the screen's opening as the iteration's time, so the benchmark must be registered
// with UseManualTime; both twins appear in the counters alone.
void openingBesidePlain(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open)
{
    // The twins copy the screen as it stands once shown.
    std::unique_ptr<QWidget> model;
    // The time is dropped: this opening supplies the model and takes the cost of Qt's first use
    // out of the rounds.
    secondsOf(open, model);
    // The laid-out twin is the same opening only where its layouts put each widget where the
    // screen has it: the widgets it places elsewhere are counted.
    int misplacedWidgets = 0;
    {
        std::unique_ptr<QWidget> twin;
        secondsOf([&] { return laidOutTwin(*model); }, twin);
        // Lets pending layout requests finish before the positions are compared. The block then
        // closes this twin before any round starts.
        QApplication::processEvents();
        misplacedWidgets = misplaced(*model, *twin);
    }
    double screenSeconds = 0;
    double plainSeconds = 0;
    double laidOutSeconds = 0;
    // Whichever opens right after another finds the same Qt code and data warm: each takes
    // each place in turn.
    int first = 0;
    for (auto _ : state) {
        // All three stay open until the round ends, so no closing falls between two measurements.
        std::unique_ptr<QWidget> screen;
        std::unique_ptr<QWidget> plain;
        std::unique_ptr<QWidget> laidOut;
        double opened = 0;
        for (int i = 0; i < 3; ++i) {
            // With first = 1 the order is plain, laid out, screen. Over three rounds each kind has
            // stood once in each place.
            switch ((first + i) % 3) {
            case 0:
                opened = openScreen(open, screen);
                break;
            case 1:
                plainSeconds += openPlain(*model, plain);
                break;
            default:
                laidOutSeconds += openLaidOut(*model, laidOut);
            }
        }
        first = (first + 1) % 3;
        state.SetIterationTime(opened);
        screenSeconds += opened;
        closeUntimed(state, screen, plain, laidOut);
    }
    state.counters["screen_ms"] = msPerOpening(state, screenSeconds);
    state.counters["plain_ms"] = msPerOpening(state, plainSeconds);
    // A ratio of sums, so long rounds weigh more than short ones: 120 ms in all against 100 ms
    // gives 1.2.
    state.counters["ratio_to_plain"] = screenSeconds / plainSeconds;
    state.counters["laid_out_ms"] = msPerOpening(state, laidOutSeconds);
    state.counters["ratio_to_laid_out"] = screenSeconds / laidOutSeconds;
    state.counters["laid_out_misplaced"] = misplacedWidgets;
}

// Times two screens and a plain twin of each in every round. The iteration's time is set inside
// openIn1997, so this too needs UseManualTime.
void openingCurrentBeside1997(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open1997,
                              const std::function<std::unique_ptr<QWidget>()>& openCurrent)
{
    // Each opened once first, so that neither pays alone for what Qt sets up at a first use;
    // kept as the models of the plain twins, whose ratio is what the widgets alone explain.
    std::unique_ptr<QWidget> model1997;
    std::unique_ptr<QWidget> modelCurrent;
    secondsOf(open1997, model1997);
    secondsOf(openCurrent, modelCurrent);
    double seconds1997 = 0;
    double secondsCurrent = 0;
    double plain1997 = 0;
    double plainCurrent = 0;
    bool currentFirst = false;
    for (auto _ : state) {
        std::unique_ptr<QWidget> y1997;
        std::unique_ptr<QWidget> current;
        std::unique_ptr<QWidget> plainOf1997;
        std::unique_ptr<QWidget> plainOfCurrent;
        // One of the two calls around the 1997 opening runs, never both. The rounds go 1997,
        // current, then current, 1997, and the plain twins follow in the same order as their
        // screens.
        if (currentFirst)
            secondsCurrent += openInCurrent(openCurrent, current);
        seconds1997 += openIn1997(state, open1997, y1997);
        if (!currentFirst)
            secondsCurrent += openInCurrent(openCurrent, current);
        if (currentFirst)
            plainCurrent += openPlain(*modelCurrent, plainOfCurrent);
        plain1997 += openPlain(*model1997, plainOf1997);
        if (!currentFirst)
            plainCurrent += openPlain(*modelCurrent, plainOfCurrent);
        currentFirst = !currentFirst;
        closeUntimed(state, y1997, current, plainOf1997, plainOfCurrent);
    }
    state.counters["y1997_ms"] = msPerOpening(state, seconds1997);
    state.counters["current_ms"] = msPerOpening(state, secondsCurrent);
    state.counters["current_over_1997"] = secondsCurrent / seconds1997;
    // Read beside the ratio above: if the screens differ by 1.30 and their plain twins by 1.28,
    // nearly all of the difference comes from the widgets themselves.
    state.counters["plain_current_over_1997"] = plainCurrent / plain1997;
}

} // namespace tv::bench
