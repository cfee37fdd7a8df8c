#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tv::exchange {

// The questions the data commands ask with a dialog of their own: which file or folder, and
// whether to post a results file. Tests put a recording one in place of the real dialogs.
class DataDialogs {
public:
    virtual ~DataDialogs() = default;
    // The file or folder chosen; empty when the user cancelled.
    virtual QString csvFile(QWidget* parent, const QString& title) = 0;
    virtual QString folder(QWidget* parent, const QString& title) = 0;
    // Whether to go ahead, and whether blank figures then count as 0; none for No.
    struct ResultsAnswer {
        bool blankAsZero = false;
    };
    virtual std::optional<ResultsAnswer> confirmResults(QWidget* parent, const QString& question) = 0;
    // Which of a file's seasons to import; none when the user cancelled.
    virtual std::optional<QString> season(QWidget* parent, const QString& title, const QStringList& seasons) = 0;
};

// The platform's file dialogs and the results import's own confirmation. Each file dialog
// opens in the folder the last one was left in (the working folder at first), so that a
// user working through files in one place is not sent back to the data folder every time.
class SystemDataDialogs final : public DataDialogs {
public:
    QString csvFile(QWidget* parent, const QString& title) override;
    QString folder(QWidget* parent, const QString& title) override;
    std::optional<ResultsAnswer> confirmResults(QWidget* parent, const QString& question) override;
    std::optional<QString> season(QWidget* parent, const QString& title, const QStringList& seasons) override;

private:
    QString m_lastFolder;
};

} // namespace tv::exchange
