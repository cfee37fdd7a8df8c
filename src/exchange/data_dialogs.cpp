/*
 * Puts the data commands' questions to the user through modal dialogs and hands back an answer in
 * which empty text or an empty optional means a cancel. The file and folder dialogs share one
 * remembered folder, so the place chosen in either decides where the next one opens. The results
 * and season questions keep nothing between calls.
 */
#include "exchange/data_dialogs.h"

#include "exchange/results_import_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace tv::exchange {

QString SystemDataDialogs::csvFile(QWidget* parent, const QString& title)
{
    QString file =
        QFileDialog::getOpenFileName(parent, title, m_lastFolder, QStringLiteral("CSV files (*.csv);;All files (*)"));
    // A cancel gives empty text, which must not replace the remembered folder.
    if (!file.isEmpty())
        m_lastFolder = QFileInfo(file).absolutePath();
    return file;
}

QString SystemDataDialogs::folder(QWidget* parent, const QString& title)
{
    QString folder = QFileDialog::getExistingDirectory(parent, title, m_lastFolder);
    if (!folder.isEmpty())
        m_lastFolder = folder;
    return folder;
}

std::optional<DataDialogs::ResultsAnswer> SystemDataDialogs::confirmResults(QWidget* parent, const QString& question)
{
    ResultsImportDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ResultsAnswer{dialog.blankAsZero()};
}

} // namespace tv::exchange

namespace tv::exchange {

std::optional<QString> SystemDataDialogs::season(QWidget* parent, const QString& title, const QStringList& seasons)
{
    bool ok = false;
    // The latest season first chosen: the one a user following seasons most often wants.
    const QString chosen = QInputDialog::getItem(
        parent, title,
        QStringLiteral("The file holds the games of %1 seasons. A season holds one year's games: import &which "
                       "season?")
            .arg(seasons.size()),
        seasons, static_cast<int>(seasons.size()) - 1, false, &ok);
    // getItem returns text even after a cancel, so only ok tells the two apart.
    if (!ok)
        return std::nullopt;
    return chosen;
}

} // namespace tv::exchange
