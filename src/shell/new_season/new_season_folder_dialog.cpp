/*
 * Lays out a dialog that gathers a league and a folder path and hands both to
 * createSeasonFolder(). Browse only fills in the path field, so a typed and a chosen folder go
 * through the same checks when Create is pressed. A refusal comes back as text and is shown
 * through the messenger with the dialog still open; an empty one means success, and the path is
 * stored and the dialog accepted. A caller reads folder() and league() after that.
 */
#include "shell/new_season/new_season_folder_dialog.h"

#include "common/messenger.h"
#include "shell/new_season/league_choice.h"
#include "shell/new_season/season_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tv::shell {

NewSeasonFolderDialog::NewSeasonFolderDialog(ui::Messenger& messenger, QWidget* parent)
    : QDialog(parent), m_messenger(messenger)
{
    setObjectName(QStringLiteral("NewSeasonFolderDialog"));
    setWindowTitle(QStringLiteral("New Season Folder"));

    m_choice = new LeagueChoice(this);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("txtFolder"));
    m_folder->setPlaceholderText(QStringLiteral("an empty folder, or a new one"));
    auto* folderCaption = new QLabel(QStringLiteral("&Folder:"), this);
    // The buddy lets Alt+F in the caption move the focus to the field.
    folderCaption->setBuddy(m_folder);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    // In a dialog a push button is auto-default, so Enter would press Browse while it has the
    // focus; this leaves Enter to Create.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &NewSeasonFolderDialog::browse);
    auto* note = new QLabel(QStringLiteral("The new season's files are made in this folder, which must be empty; "
                                           "a folder that does not exist yet is made. This season stays as it is."),
                            this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* create = buttons->addButton(QStringLiteral("&Create"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("cmdCreate"));
    create->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setIcon({}); // like Create beside it
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewSeasonFolderDialog::create);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* place = new QGridLayout;
    place->addWidget(folderCaption, 0, 0);
    place->addWidget(m_folder, 0, 1);
    place->addWidget(browse, 0, 2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_choice);
    column->addSpacing(fontMetrics().height() / 2);
    column->addLayout(place);
    column->addWidget(note);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    // The wrapped note's height for the dialog's own width, not for its narrowest.
    resize(minimumWidth(), heightForWidth(minimumWidth()));
}

common::League NewSeasonFolderDialog::league() const
{
    return m_choice->league();
}

void NewSeasonFolderDialog::browse()
{
    // The browser opens at the typed folder when that is a whole path, otherwise at the home
    // folder.
    const QString start = typedFolder(m_folder->text());
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Choose an Empty Folder for the New Season"), start.isEmpty() ? QDir::homePath() : start);
    // Cancelling gives an empty string and leaves the typed text as it was.
    if (!chosen.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(chosen));
    m_folder->setFocus();
}

void NewSeasonFolderDialog::create()
{
    const QString folder = typedFolder(m_folder->text());
    // An empty path is caught here, so createSeasonFolder() gets only whole, cleaned paths from
    // this dialog.
    const QString refusal =
        folder.isEmpty()
            ? QStringLiteral("Type the whole path of the folder for the new season (for example ~/Seasons/2026), or "
                             "choose one with Browse.")
            : createSeasonFolder(folder, m_choice->league());
    if (!refusal.isEmpty()) {
        m_messenger.show(ui::warning(refusal, windowTitle()), this);
        m_folder->setFocus();
        m_folder->selectAll();
        return;
    }
    // Set before accept(), so that folder() is already right for whatever runs on the accepted
    // signal; it stays empty until a season has been made.
    m_made = folder;
    accept();
}

} // namespace tv::shell
