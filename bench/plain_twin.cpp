#include "plain_twin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <chrono>

namespace tv::bench {
namespace {

QWidget* twinOf(const QWidget& widget, QWidget* parent);

QWidget* leafTwin(const QWidget& widget, QWidget* parent)
{
    if (const auto* view = qobject_cast<const QTableView*>(&widget)) {
        const QAbstractItemModel& model = *view->model();
        auto* twin = new QTableWidget(model.rowCount(), model.columnCount(), parent);
        twin->horizontalHeader()->setVisible(view->horizontalHeader()->isVisible());
        twin->verticalHeader()->setVisible(view->verticalHeader()->isVisible());
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString text = model.index(row, column).data().toString();
                if (!text.isEmpty())
                    twin->setItem(row, column, new QTableWidgetItem(text));
            }
        }
        return twin;
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        auto* twin = new QTabWidget(parent);
        for (int i = 0; i < tabs->count(); ++i)
            twin->addTab(twinOf(*tabs->widget(i), nullptr), tabs->tabText(i));
        twin->setCurrentIndex(tabs->currentIndex());
        return twin;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        auto* twin = new QComboBox(parent);
        twin->setEditable(combo->isEditable());
        for (int i = 0; i < combo->count(); ++i)
            twin->addItem(combo->itemText(i));
        twin->setCurrentIndex(combo->currentIndex());
        return twin;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return new QLineEdit(edit->text(), parent);
    if (const auto* bar = qobject_cast<const QProgressBar*>(&widget)) {
        auto* twin = new QProgressBar(parent);
        twin->setValue(bar->value());
        return twin;
    }
    if (qobject_cast<const QRadioButton*>(&widget))
        return new QRadioButton(static_cast<const QAbstractButton&>(widget).text(), parent);
    if (qobject_cast<const QCheckBox*>(&widget))
        return new QCheckBox(static_cast<const QAbstractButton&>(widget).text(), parent);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return new QPushButton(button->text(), parent);
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        auto* twin = new QLabel(label->text(), parent);
        twin->setFrameStyle(label->frameStyle());
        return twin;
    }
    return nullptr;
}

// Qt's own widgets made of widgets: their twins are made whole.
bool composite(const QWidget& widget)
{
    return qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QTabWidget*>(&widget) || qobject_cast<const QLineEdit*>(&widget);
}

QWidget* twinOf(const QWidget& widget, QWidget* parent)
{
    QWidget* twin = leafTwin(widget, parent);
    if (!twin) {
        if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
            twin = new QGroupBox(box->title(), parent);
        else
            twin = new QWidget(parent);
    }
    if (!composite(widget)) {
        for (const QObject* child : widget.children()) {
            const auto* childWidget = qobject_cast<const QWidget*>(child);
            if (childWidget && !childWidget->isWindow())
                twinOf(*childWidget, twin)->setVisible(!childWidget->isHidden());
        }
    }
    twin->setGeometry(widget.geometry());
    return twin;
}

double secondsOf(const std::function<std::unique_ptr<QWidget>()>& open, std::unique_ptr<QWidget>& kept)
{
    const auto begin = std::chrono::steady_clock::now();
    kept = open();
    kept->show();
    kept->repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Two functions, never inlined, so that callgrind's --toggle-collect can count each side apart.
[[gnu::noinline]] double openScreen(const std::function<std::unique_ptr<QWidget>()>& open,
                                    std::unique_ptr<QWidget>& kept)
{
    return secondsOf(open, kept);
}

[[gnu::noinline]] double openPlain(const QWidget& model, std::unique_ptr<QWidget>& kept)
{
    return secondsOf([&] { return plainTwin(model); }, kept);
}

} // namespace

std::unique_ptr<QWidget> plainTwin(const QWidget& screen)
{
    std::unique_ptr<QWidget> twin(twinOf(screen, nullptr));
    twin->resize(screen.size());
    return twin;
}

void openingBesidePlain(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& open)
{
    // The twin copies the screen as it stands once shown.
    std::unique_ptr<QWidget> model;
    secondsOf(open, model);
    double screenSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        std::unique_ptr<QWidget> screen;
        std::unique_ptr<QWidget> plain;
        const double opened = openScreen(open, screen);
        const double twinOpened = openPlain(*model, plain);
        state.SetIterationTime(opened);
        screenSeconds += opened;
        plainSeconds += twinOpened;
        state.PauseTiming();
        screen.reset();
        plain.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const auto perOpening = [&](double total) { return total / static_cast<double>(state.iterations()) * 1e3; };
    state.counters["screen_ms"] = perOpening(screenSeconds);
    state.counters["plain_ms"] = perOpening(plainSeconds);
    state.counters["ratio_to_plain"] = screenSeconds / plainSeconds;
}

} // namespace tv::bench
