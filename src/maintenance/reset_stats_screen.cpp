/*
 * Runs the new-season reset from a small dialog with a status line, a progress bar and two
 * buttons. A press of the reset button goes through a backup, a purely visual sweep of the bar and
 * then resetSeason, which calls back before each step so that the status line can follow it. All
 * of this happens inside one click handler, so the label and the bar are repainted by hand. The
 * backup comes first because it must hold the season before anything is cleared. On failure the
 * window returns to its ready state and stays open; on success it closes itself.
 */
#include "maintenance/reset_stats_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "data/season_store.h"
#include "exchange/season_backup.h"
#include "maintenance/new_season_reset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace tv::maintenance {
namespace {

const QString kReady = QStringLiteral("Ready...");
constexpr int kSweepEnd = 250;

} // namespace

ResetStatsScreen::ResetStatsScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                                   ui::Messenger& messenger, QWidget* parent)
    : QWidget(parent), m_store(store), m_bookmark(bookmark), m_messenger(messenger)
{
    setObjectName(QStringLiteral("ResetStats"));
    setWindowTitle(ui::kMessageTitle);
    buildControls();
    ui::placeCentred(this, 5604, 1260);
    ui::makeFixedDialog(this);
}

void ResetStatsScreen::buildControls()
{
    m_status = new QLabel(kReady, this);
    m_status->setObjectName(QStringLiteral("Label1"));
    m_status->setAlignment(Qt::AlignCenter);
    QFont font = m_status->font();
    font.setPointSize(12);
    font.setBold(true);
    m_status->setFont(font);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setTextVisible(false);
    m_progress->setValue(m_progress->minimum());
    // The window keeps its arrangement while the bar is hidden after the sweep.
    QSizePolicy keepPlace = m_progress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keepPlace);

    auto* resetButton = new QPushButton(QStringLiteral("&Reset Stats"), this);
    resetButton->setObjectName(QStringLiteral("SSCommand1"));
    connect(resetButton, &QPushButton::clicked, this, &ResetStatsScreen::reset);
    auto* cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("SSCommand2"));
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(resetButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(ui::twips(90), ui::twips(45), ui::twips(90), ui::twips(60));
    column->setSpacing(ui::twips(45));
    column->addWidget(m_status);
    column->addWidget(m_progress);
    column->addLayout(buttons);
}

// Only an animation: it runs before the work and measures none of it.
void ResetStatsScreen::sweepProgress()
{
    // The range ends at kSweepEnd, so the loop's value is the bar's value and the sweep makes 251
    // synchronous repaints, 0 to 250.
    m_progress->setRange(0, kSweepEnd);
    m_progress->show();
    for (int value = 0; value <= kSweepEnd; ++value) {
        m_progress->setValue(value);
        m_progress->repaint();
    }
    // The value goes back to 0 while the bar is hidden, so the bar is empty if a failed reset
    // shows it again.
    m_progress->hide();
    m_progress->setValue(0);
}

// The work runs without returning to the event loop, so each status is painted at once.
void ResetStatsScreen::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->repaint();
}

// The season as it stands is kept before any of it is reset; without a backup the user decides.
bool ResetStatsScreen::backUpFirst()
{
    // Files open read-only are not reset, so there is nothing to keep.
    if (!m_store.writeRefusal().isEmpty())
        return true;
    try {
        const exchange::MadeBackup backup =
            exchange::backUpSeason(m_store, exchange::ownBackupFolder(m_store), QStringLiteral("before-reset"));
        // A note is passed on to the user but does not hold up the reset.
        if (!backup.note.isEmpty())
            m_messenger.show(ui::information(backup.note), this);
        return true;
    } catch (const std::exception& e) {
        const ui::Message question{ui::kMessageTitle,
                                   QStringLiteral("%1\n\nReset the season without a backup?").arg(e.what()),
                                   ui::MessageIcon::Warning, ui::MessageButtons::YesNo};
        // Only a Yes lets the reset go on without a backup; any other answer ends reset() before
        // anything has changed.
        return m_messenger.show(question, this) == ui::MessageAnswer::Yes;
    }
}

void ResetStatsScreen::reset()
{
    if (!backUpFirst())
        return;
    sweepProgress();
    QString note;
    try {
        // The callback runs inside resetSeason, before the step it names, so the text on screen is
        // the step under way.
        note = resetSeason(m_store, m_bookmark, [this](ResetStep step) { setStatus(resetStatusText(step)); });
    } catch (const std::exception& e) {
        // The status may still name the step that failed, and the sweep has hidden the bar, so
        // both are put back for another try.
        setStatus(kReady);
        m_progress->show();
        m_messenger.show(ui::warning(QString::fromUtf8(e.what())), this);
        return;
    }
    // A note comes with a completed reset, so the window still reports it done and closes.
    if (!note.isEmpty())
        m_messenger.show(ui::information(note), this);
    setStatus(QStringLiteral("Done!"));
    close();
}

} // namespace tv::maintenance
