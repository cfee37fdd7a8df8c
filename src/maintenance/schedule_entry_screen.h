#pragma once

#include "maintenance/schedule_week.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tv::data {
class SeasonStore;
}
namespace tv::ui {
class Messenger;
}

namespace tv::maintenance {

// Schedule_input: keys in one week's pairings at a time (as many as the season's layout has) and stores them in
// Schedule. Holds the position of the week on screen; the slots themselves live only in the boxes until stored, and
// edits not stored when the window closes are dropped.
class ScheduleEntryScreen final : public QWidget {
    Q_OBJECT
public:
    ScheduleEntryScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent = nullptr);
    // Stops hearing of focus changes before the boxes go: closing the window moves the focus.
    ~ScheduleEntryScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Gives the boxes a font in which every team name reads whole at the designed width; where
    // even the smallest does not fit, the window grows by what the names lack.
    void fitNamesToBoxes();
    // Shows a box's text from its start, with the whole text as its tooltip.
    static void showFromStart(QComboBox* box);
    void showWeek(int position);
    void applyWeekRule();
    // Blank fill, check, store; false (with a message, nothing written) when a box names no team.
    bool storeWeek();
    void previousWeek();
    void nextWeek();
    void save();
    void cancel();

    data::SeasonStore& m_store;
    ui::Messenger& m_messenger;
    QStringList m_teamNames;
    int m_position = 1;
    int m_weekCount = 0;
    std::vector<QComboBox*> m_boxes; // box i is DBCombo1(i)
    QLineEdit* m_weekBox = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace tv::maintenance
