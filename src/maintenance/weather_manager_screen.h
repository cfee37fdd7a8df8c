#pragma once

#include "maintenance/blue_bands_window.h"

#include <QStringList>

#include <exception>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tv::data {
class SeasonStore;
}
namespace tv::ui {
class Messenger;
}

namespace tv::maintenance {

// Weather_Manager: steps through the teams' weather addresses in stored order and stores the
// one shown when "Update" is pressed, when the user moves off a changed one, and when the
// window closes with a change. Addresses are stored exactly as typed.
class WeatherManagerScreen final : public BlueBandsWindow {
    Q_OBJECT
public:
    WeatherManagerScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showRow(int row);
    // Stores the address shown; false, with a message, when the store refused it.
    bool storeRow();
    bool storeIfChanged();
    void previous();
    void next();
    // `whatFailed` names the team shown as %1.
    void report(const QString& whatFailed, const std::exception& error);

    data::SeasonStore& m_store;
    ui::Messenger& m_messenger;
    QStringList m_teams; // the rows of TeamURL in stored order
    int m_row = 0;
    QString m_storedUrl; // the shown row's address as last read or stored
    QLabel* m_team = nullptr;
    QLineEdit* m_url = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_update = nullptr;
};

} // namespace tv::maintenance
