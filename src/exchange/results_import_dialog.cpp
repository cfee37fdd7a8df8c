/*
 * Asks a yes-or-no question about posting a results file and carries one option back with the
 * answer. The constructor builds the widgets and ties the buttons to accept and reject, so a
 * caller runs the dialog, looks at its result and reads blankAsZero while the dialog object still
 * exists.
 */
#include "exchange/results_import_dialog.h"

#include "common/messenger.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tv::exchange {

ResultsImportDialog::ResultsImportDialog(const QString& question, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ResultsImportDialog"));
    setWindowTitle(ui::kMessageTitle);

    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    auto* text = new QLabel(question, this);
    text->setObjectName(QStringLiteral("Question"));
    text->setWordWrap(true);
    m_blankAsZero = new QCheckBox(
        QStringLiteral("Count &blank figures, and figure columns the file lacks, as 0 (never a score)"), this);
    m_blankAsZero->setObjectName(QStringLiteral("BlankAsZero"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    buttons->button(QDialogButtonBox::Yes)->setObjectName(QStringLiteral("Yes"));
    buttons->button(QDialogButtonBox::No)->setObjectName(QStringLiteral("No"));
    // Enter answers No unless another button has the focus, so posting takes a deliberate Yes.
    buttons->button(QDialogButtonBox::No)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    // Passing this installs the layout on the dialog, and addLayout hands it the row above, so
    // neither needs deleting here.
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(m_blankAsZero);
    column->addWidget(buttons);
    setMinimumWidth(460);
}

bool ResultsImportDialog::blankAsZero() const
{
    return m_blankAsZero->isChecked();
}

} // namespace tv::exchange
