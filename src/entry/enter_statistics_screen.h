#pragma once

#include "entry/entry_session.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::ui {
class Messenger;
}

namespace tv::entry {

class TeamFrame;

// The Enter Statistics screen: the box score of the bookmarked game, keyed in and saved, one
// game after another. Reads its widgets and hands them to the entry session, which checks,
// posts and moves on; shows what the session says. Does not touch the main window: it asks
// to be closed through closeRequested().
class EnterStatisticsScreen : public QWidget {
    Q_OBJECT

public:
    EnterStatisticsScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
                          QWidget* parent = nullptr);
    // The form over another kind of entry, such as the correction of a posted game.
    EnterStatisticsScreen(std::unique_ptr<GameEntry> session, ui::Messenger& messenger, QWidget* parent = nullptr);

    // The opening steps; false when the screen closed itself (it is then never shown).
    bool open();
    // Whether the boxes hold figures typed since the game was shown and not saved.
    bool holdsUnsavedEntries() const;

Q_SIGNALS:
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QGroupBox* buildSpreadFrame();
    void save();
    void showMessages(const EntryStep& step);
    void showGame();
    void clearEntries();
    void fill(const BoxScore& box);
    BoxEntries entries() const;
    QLineEdit* box(int index) const;

    std::unique_ptr<GameEntry> m_session;
    ui::Messenger& m_messenger;
    QLabel* m_weekLabel = nullptr;
    QLabel* m_gameLabel = nullptr;
    QLabel* m_awayOptionLabel = nullptr;
    QLabel* m_homeOptionLabel = nullptr;
    TeamFrame* m_away = nullptr;
    TeamFrame* m_home = nullptr;
    QButtonGroup* m_spread = nullptr;
    QPushButton* m_save = nullptr;
    std::vector<QWidget*> m_entryOrder;          // the thirty boxes, the three options, then Save
    std::array<QString, kBoxCount> m_shownTexts; // the boxes as the game was shown: empty, or a correction's figures
};

} // namespace tv::entry
