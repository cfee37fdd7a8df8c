#pragma once

#include "views/division_table.h"

#include <QWidget>

#include <array>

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

// The Standings window: the six division tables, read once when it opens and shown one
// conference at a time. It only reads; a read that fails is reported and leaves the tables blank.
class StandingsScreen final : public QWidget {
    Q_OBJECT

public:
    StandingsScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent = nullptr);

private:
    enum class Conference { Nfc, Afc };
    using DivisionTables = std::array<DivisionTable, 6>; // in grid order, NFC first

    // The six tables; blank ones, after a message, when the store cannot give them.
    DivisionTables readTables(data::SeasonStore& store, ui::Messenger& messenger);
    void buildControls(const DivisionTables& tables);
    void showConference(Conference conference);

    QPushButton* m_nfcButton = nullptr;
    QPushButton* m_afcButton = nullptr;
    std::array<QLabel*, 6> m_panels{};
    std::array<QTableWidget*, 6> m_grids{};
};

} // namespace tv::views
