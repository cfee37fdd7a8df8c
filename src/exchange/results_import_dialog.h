#pragma once

#include <QDialog>

class QCheckBox;

namespace tv::exchange {

// ResultsImportDialog: asks whether to post a results file, with the option, off at first,
// to count blank figures as 0 (a blank score is never taken so).
class ResultsImportDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ResultsImportDialog(const QString& question, QWidget* parent = nullptr);

    bool blankAsZero() const;

private:
    QCheckBox* m_blankAsZero = nullptr;
};

} // namespace tv::exchange
