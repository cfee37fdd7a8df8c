/*
 * Settles which league a starting program should use, asking the user only when nothing else
 * decides it. leagueForStart checks the conditions and runs the dialog when they leave the matter
 * open; the dialog reports Start or Quit through its result code and the chosen league through
 * league(). An empty league has two meanings, so the caller has to look at `quit` to tell a
 * cancelled question from a start without a stated league.
 */
#include "shell/new_season/first_start_dialog.h"

#include "shell/new_season/league_choice.h"
#include "shell/new_season/season_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tv::shell {

FirstStartDialog::FirstStartDialog(const QString& folder, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FirstStartDialog"));
    setWindowTitle(QStringLiteral("Tallyvane 2.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tallyvane.png")));

    auto* icon = new QLabel(this);
    // Scales the icon with the font: a text height of 16 pixels gives an icon of 48.
    const int iconSize = fontMetrics().height() * 3;
    icon->setPixmap(QIcon(QStringLiteral(":/icons/tallyvane.png")).pixmap(iconSize, iconSize));
    auto* question = new QLabel(QStringLiteral("<b>Welcome to Tallyvane.</b><br>Which league will you follow?"), this);
    question->setObjectName(QStringLiteral("lblQuestion"));
    m_choice = new LeagueChoice(this);
    m_choice->setTitle({}); // the question above names it
    // The label shows rich text, so the folder is escaped; an ampersand or angle bracket in its
    // path would otherwise be read as markup.
    auto* note =
        new QLabel(QStringLiteral("Your season is kept in %1. The league stays with it, through every new season; to "
                                  "follow the other league as well, make a second season with File &gt; New Season "
                                  "Folder.<br><br>Quit leaves without making anything, and Tallyvane asks again the "
                                  "next time it starts.")
                       .arg(QDir::toNativeSeparators(folder).toHtmlEscaped()),
                   this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(QStringLiteral("&Start"), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("cmdStart"));
    start->setDefault(true);
    QPushButton* quit = buttons->addButton(QStringLiteral("&Quit"), QDialogButtonBox::RejectRole);
    quit->setObjectName(QStringLiteral("cmdQuit"));
    // Keeps Quit from becoming the default button when it takes the focus, so Enter still means
    // Start.
    quit->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(question, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(m_choice);
    column->addWidget(note);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(buttons);
    // An average character width of 7 pixels gives 490 pixels.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    // The wrapped texts' height for the dialog's own width, not for its narrowest.
    resize(minimumWidth(), heightForWidth(minimumWidth()));
}

common::League FirstStartDialog::league() const
{
    return m_choice->league();
}

StartLeague leagueForStart(const QString& folder, std::optional<common::League> asked, bool onUserDataFolder)
{
    // Returns `asked` as it is, possibly empty, with `quit` false. The folder is examined only
    // when no league was given and the start is on the user's data folder.
    if (asked || !onUserDataFolder || holdsSeason(folder))
        return {asked};
    FirstStartDialog dialog(folder);
    if (dialog.exec() != QDialog::Accepted)
        return {std::nullopt, true};
    return {dialog.league()};
}

} // namespace tv::shell
