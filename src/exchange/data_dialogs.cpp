#include "exchange/data_dialogs.h"

#include "exchange/results_import_dialog.h"

#include <QFileDialog>

namespace tv::exchange {

QString SystemDataDialogs::csvFile(QWidget* parent, const QString& title)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), QStringLiteral("CSV files (*.csv);;All files (*)"));
}

QString SystemDataDialogs::folder(QWidget* parent, const QString& title)
{
    return QFileDialog::getExistingDirectory(parent, title);
}

std::optional<DataDialogs::ResultsAnswer> SystemDataDialogs::confirmResults(QWidget* parent, const QString& question)
{
    ResultsImportDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ResultsAnswer{dialog.blankAsZero()};
}

} // namespace tv::exchange
