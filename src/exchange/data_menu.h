#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QMenu;
class QAction;
class QWidget;

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data
namespace tv::ui {
class Messenger;
}

namespace tv::exchange {

class DataDialogs;
struct ActionResult;

// The File menu's five data commands (ImportSchedule, ImportResults, ExportCsv, BackUpSeason,
// RestoreSeason): each asks for its file or folder, asks before it replaces anything, runs the
// action of data_actions.h and says how it ended. Holds no season data.
class DataMenu final : public QObject {
    Q_OBJECT
public:
    DataMenu(data::SeasonStore& store, const data::BookmarkFile& bookmark, ui::Messenger& messenger,
             std::unique_ptr<DataDialogs> dialogs, QWidget* window);
    ~DataMenu() override;

    // Puts the five commands into `menu` before `before`, followed by a separator.
    void addTo(QMenu* menu, QAction* before);

    void importSchedule();
    void importResults();
    void exportSeason();
    void backUpSeason();
    void restoreSeason();

private:
    void report(const ActionResult& result, const QString& refusedHeading);
    bool ask(const QString& question);
    bool chooseSeason(const QString& file, const QString& title, std::optional<QString>& season);

    data::SeasonStore& m_store;
    const data::BookmarkFile& m_bookmark;
    ui::Messenger& m_messenger;
    std::unique_ptr<DataDialogs> m_dialogs;
    QWidget* m_window;
};

} // namespace tv::exchange
