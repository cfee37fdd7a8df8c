#pragma once

#include "views/division_table.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tv::data {
class SeasonStore;
}
namespace tv::ui {
class Messenger;
}

namespace tv::views {

// Where one division's panel stands in the Standings window, in twips from its top.
struct PanelPlace {
    QString division;
    double top = 0;
};

// The Standings window: one table per division of the season's layout, read once when it opens
// and shown one conference at a time. It only reads; a read that fails is reported and leaves the tables blank.
class StandingsScreen final : public QWidget {
    Q_OBJECT

public:
    StandingsScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent = nullptr);

private:
    enum class Conference { Nfc, Afc };
    using DivisionTables = std::vector<DivisionTable>; // in grid order, NFC first

    // The tables; blank ones, after a message, when the store cannot give them.
    DivisionTables readTables(data::SeasonStore& store, ui::Messenger& messenger);
    void buildControls(const DivisionTables& tables);
    void showConference(Conference conference);

    QPushButton* m_nfcButton = nullptr;
    QPushButton* m_afcButton = nullptr;
    std::vector<PanelPlace> m_places;
    int m_teamRows = 0;   // teams in a division
    int m_teamColumn = 0; // the team column's width in pixels
    std::vector<QLabel*> m_panels;
};

} // namespace tv::views
