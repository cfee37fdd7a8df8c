#pragma once

#include "maintenance/blue_bands_window.h"

class QLineEdit;

namespace tv::data {
class SeasonStore;
}
namespace tv::ui {
class Messenger;
}

namespace tv::maintenance {

// Line_Manager: edits the one betting-line address; "Update" stores it exactly as typed and
// closes the window. Closing it any other way stores nothing.
class LineManagerScreen final : public BlueBandsWindow {
    Q_OBJECT
public:
    LineManagerScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent = nullptr);

private:
    void buildControls();
    void update();

    data::SeasonStore& m_store;
    ui::Messenger& m_messenger;
    QLineEdit* m_url = nullptr;
};

} // namespace tv::maintenance
