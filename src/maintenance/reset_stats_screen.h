#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data
namespace tv::ui {
class Messenger;
}

namespace tv::maintenance {

// ResetStats: runs the new-season reset when "&Reset Stats" is pressed and closes when it is
// done. Opening it changes nothing. A reset that fails is reported and the window stays open.
class ResetStatsScreen final : public QWidget {
    Q_OBJECT
public:
    ResetStatsScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                     QWidget* parent = nullptr);

private:
    void buildControls();
    void sweepProgress();
    void setStatus(const QString& text);
    bool backUpFirst();
    void reset();

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    ui::Messenger& m_messenger;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
};

} // namespace tv::maintenance
