/*
 * Builds the box score form and carries data between its widgets and a game entry session. open()
 * and save() each get a step from the session and act on it in a fixed order: the game and the
 * boxes, then the messages, then closing or the focus. Boxes are addressed by one running index
 * that splits into a side and a field, and the spread options by their button id. The texts as
 * last shown are kept when a game is opened and after a posting, so that unsaved typing can be
 * told by comparison.
 */
#include "entry/enter_statistics_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "common/text_style.h"
#include "entry/team_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tv::entry {
namespace {

// Indexed by the id of the radio button, so its order must match the buttons made in
// buildSpreadFrame(). Both fill() and entries() translate through it.
constexpr Spread kSpreadOfOption[] = {Spread::AwayCovered, Spread::HomeCovered, Spread::Push};
// The form widens with the window up to half as wide again as the main window's designed width.
constexpr double kFormMaximumWidthTwips = 14040;

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A captioned frame holding one bold, centred number label ("Week", "Game").
QGroupBox* numberFrame(const QString& name, const QString& title, QLabel* number, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    ui::setBold(number);
    // Measured after the label is made bold, as bold digits can be wider. Room for four digits
    // keeps the frame from changing width when the number goes from 9 to 10.
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(ui::twips(90), 0, ui::twips(90), ui::twips(30));
    layout->addWidget(number);
    return frame;
}

// A failure nothing below the screen caught: shown, never allowed to end the program.
EntryStep unexpected(const QString& what, const std::exception& e, bool close)
{
    EntryStep step;
    step.messages.push_back(ui::failure(what, e));
    step.close = close;
    return step;
}

// Qt reports the main Return key and the keypad's Enter as two different keys, and both count
// here. The type is tested first because the cast is valid only for a key event.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

EnterStatisticsScreen::EnterStatisticsScreen(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                                             ui::Messenger& messenger, QWidget* parent)
    : EnterStatisticsScreen(std::make_unique<EntrySession>(store, bookmark), messenger, parent)
{
}

// Takes over the session but only refers to the messenger, which must outlive the screen. The
// session is not asked for anything before open().
EnterStatisticsScreen::EnterStatisticsScreen(std::unique_ptr<GameEntry> session, ui::Messenger& messenger,
                                             QWidget* parent)
    : QWidget(parent), m_session(std::move(session)), m_messenger(messenger)
{
    setObjectName(QStringLiteral("Enterstatistics"));
    setWindowTitle(QStringLiteral("Enter Statistics"));
    buildLayout();
}

void EnterStatisticsScreen::buildLayout()
{
    // The "1" in both labels is a placeholder until showGame() puts in the session's numbers.
    m_weekLabel = label(QStringLiteral("Label26"), QStringLiteral("1"), this);
    m_gameLabel = label(QStringLiteral("Label23"), QStringLiteral("1"), this);
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("SSCommand1"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("SSCommand2"));
    connect(m_save, &QPushButton::clicked, this, &EnterStatisticsScreen::save);
    // Cancel only passes the request on and asks nothing about typed figures; the owner can find
    // that out from holdsUnsavedEntries().
    connect(cancel, &QPushButton::clicked, this, &EnterStatisticsScreen::closeRequested);

    auto* strip = new QHBoxLayout;
    strip->addWidget(numberFrame(QStringLiteral("SSFrame5"), QStringLiteral("Week"), m_weekLabel, this));
    strip->addStretch();
    strip->addWidget(m_save);
    strip->addWidget(cancel);
    strip->addStretch();
    strip->addWidget(numberFrame(QStringLiteral("SSFrame6"), QStringLiteral("Game"), m_gameLabel, this));

    m_away = new TeamFrame(Side::Away, this);
    m_home = new TeamFrame(Side::Home, this);

    auto* frames = new QHBoxLayout;
    frames->setSpacing(ui::twips(60));
    frames->addWidget(m_away, 2);
    frames->addWidget(m_home, 2);
    frames->addWidget(buildSpreadFrame(), 1);

    // At its natural size the form fits the main window's designed size; a larger window
    // widens it a little and centres it at the top, a smaller one scrolls it, following the focus.
    auto* form = new QWidget;
    form->setMaximumWidth(ui::twips(kFormMaximumWidthTwips));
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(ui::twips(60), ui::twips(30), ui::twips(60), ui::twips(30));
    formLayout->setSpacing(ui::twips(30));
    formLayout->addLayout(strip);
    formLayout->addLayout(frames);
    auto* page = new QWidget;
    auto* pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(form, 0, 1);
    // The middle column takes nearly all the width until the form reaches its maximum; what is
    // left over then goes to the two outer columns in equal parts, which centres the form. The row
    // stretch below does the same for the height and keeps the form at the top.
    pageLayout->setColumnStretch(0, 1);
    pageLayout->setColumnStretch(1, 1000);
    pageLayout->setColumnStretch(2, 1);
    pageLayout->setRowStretch(1, 1);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The scroll area takes ownership of the page, and the form is the page's child by now, so
    // these two widgets made without a parent are freed with the screen.
    area->setWidget(page);
    // The area is given as the context object, so the connection ends with it although the
    // application lives on. `now` is null when no widget has the focus, and the ancestor test
    // ignores focus moving in other windows.
    connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    for (int i = 0; i < kBoxCount; ++i)
        m_entryOrder.push_back(box(i));
    for (QAbstractButton* option : m_spread->buttons())
        m_entryOrder.push_back(option);
    m_entryOrder.push_back(m_save);
    // Tab and Enter follow the same list, linked here pair by pair. This comes after the layouts
    // are built because a tab order holds only between widgets of one window, and the form starts
    // out as a window of its own.
    for (std::size_t i = 0; i < m_entryOrder.size(); ++i) {
        m_entryOrder[i]->installEventFilter(this);
        if (i > 0)
            setTabOrder(m_entryOrder[i - 1], m_entryOrder[i]);
    }
    // Cancel is reached by Tab after Save but stays out of the entry order, so Enter never leads
    // to it.
    setTabOrder(m_save, cancel);
    // Whoever gives the screen the focus puts it in the first box.
    setFocusProxy(box(0));
}

// Also sets m_spread and the two option labels that showGame() renames, so it must run before
// buildLayout() collects the entry order.
QGroupBox* EnterStatisticsScreen::buildSpreadFrame()
{
    auto* spreadFrame = new QGroupBox(this);
    spreadFrame->setObjectName(QStringLiteral("SSFrame3"));
    auto* spreadLayout = new QVBoxLayout(spreadFrame);
    spreadLayout->setContentsMargins(ui::twips(60), ui::twips(60), ui::twips(60), ui::twips(60));
    spreadLayout->setSpacing(ui::twips(15));
    QLabel* question = label(QStringLiteral("Label27"), QStringLiteral("Which Team Covered The Spread"), spreadFrame);
    question->setWordWrap(true);
    ui::setBold(question, true);
    spreadLayout->addWidget(question);
    m_awayOptionLabel = label(QStringLiteral("Label28"), QStringLiteral("Away"), spreadFrame);
    m_homeOptionLabel = label(QStringLiteral("Label29"), QStringLiteral("Home"), spreadFrame);
    QLabel* optionLabels[] = {m_awayOptionLabel, m_homeOptionLabel,
                              label(QStringLiteral("Label30"), QStringLiteral("Push"), spreadFrame)};
    m_spread = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(spreadFrame);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The id counts from 0 and the object name from 1: id 0 is "Option1", the away team.
        m_spread->addButton(option, i);
        optionLabels[i]->setWordWrap(true);
        spreadLayout->addSpacing(ui::twips(90));
        spreadLayout->addWidget(optionLabels[i]);
        spreadLayout->addWidget(option, 0, Qt::AlignHCenter);
    }
    spreadLayout->addStretch();
    return spreadFrame;
}

bool EnterStatisticsScreen::open()
{
    EntryStep step;
    try {
        step = m_session->open();
    } catch (const std::exception& e) {
        step = unexpected(QStringLiteral("Enter Statistics could not open: %1"), e, true);
    }
    // A closing step may have no game to show, so the widgets are left alone and only its messages
    // appear.
    if (!step.close) {
        showGame();
        setWindowTitle(m_session->caption());
        if (const auto box = m_session->filled())
            fill(*box);
        // Taken after fill(), so that the figures of a correction do not count as typed by the
        // user.
        m_shownTexts = entries().texts;
    }
    showMessages(step);
    if (step.close)
        return false;
    box(0)->setFocus(Qt::OtherFocusReason);
    return true;
}

void EnterStatisticsScreen::save()
{
    EntryStep step;
    try {
        step = m_session->save(entries());
    } catch (const std::exception& e) {
        step = unexpected(QStringLiteral("The game could not be saved: %1"), e, false);
    }
    // A posting empties the form for the game the session now stands on. When the session has only
    // moved to another game, the entries stay and still count as unsaved, as m_shownTexts is not
    // renewed. A refusal sets neither flag and leaves the form as it is.
    if (step.posted) {
        showGame();
        clearEntries();
        m_shownTexts = entries().texts;
    } else if (step.moved) {
        showGame();
    }
    showMessages(step);
    // The messages have been shown by now, with this screen as their parent. Nothing of the screen
    // is used after the signal, so the receiver is free to dispose of it.
    if (step.close) {
        Q_EMIT closeRequested();
    } else if (step.focusBox) {
        box(*step.focusBox)->setFocus(Qt::OtherFocusReason);
        box(*step.focusBox)->selectAll();
    } else if (step.posted) {
        box(0)->setFocus(Qt::OtherFocusReason);
    }
}

// Compares texts only, so a box changed from 7 to 10 and back to 7 is not unsaved, and neither is
// a chosen spread option by itself.
bool EnterStatisticsScreen::holdsUnsavedEntries() const
{
    return entries().texts != m_shownTexts;
}

void EnterStatisticsScreen::showMessages(const EntryStep& step)
{
    for (const ui::Message& message : step.messages)
        m_messenger.show(message, this);
}

void EnterStatisticsScreen::showGame()
{
    m_weekLabel->setText(QString::number(m_session->week()));
    m_gameLabel->setText(QString::number(m_session->game()));
    m_away->setTitle(m_session->awayName());
    m_home->setTitle(m_session->homeName());
    m_awayOptionLabel->setText(m_session->awayName());
    m_homeOptionLabel->setText(m_session->homeName());
}

void EnterStatisticsScreen::clearEntries()
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the loop. Otherwise the last game's spread choice would carry over to the next one.
    m_spread->setExclusive(false);
    for (QAbstractButton* option : m_spread->buttons())
        option->setChecked(false);
    m_spread->setExclusive(true);
    for (int i = 0; i < kBoxCount; ++i)
        box(i)->clear();
}

// The index gives the side, which picks the half of the score, and the field, whose table entry
// holds a member pointer to the figure. The parameter hides the method box(), hence the `this->`.
void EnterStatisticsScreen::fill(const BoxScore& box)
{
    for (int i = 0; i < kBoxCount; ++i)
        this->box(i)->setText(
            QString::number(box.of(sideOfBox(i)).*kBoxFields[static_cast<std::size_t>(fieldOfBox(i))].figure));
    // For a push the comparisons give false, false, true, so only the third option is checked.
    for (int i = 0; i < 3; ++i)
        m_spread->button(i)->setChecked(kSpreadOfOption[i] == box.spread);
}

// Hands over the raw texts; checking them is left to the session.
BoxEntries EnterStatisticsScreen::entries() const
{
    BoxEntries entries;
    for (int i = 0; i < kBoxCount; ++i)
        entries.texts[static_cast<std::size_t>(i)] = box(i)->text();
    // The id is -1 while no option is chosen; the spread then keeps the value a new BoxEntries
    // starts with.
    if (const int chosen = m_spread->checkedId(); chosen >= 0)
        entries.spread = kSpreadOfOption[chosen];
    return entries;
}

QLineEdit* EnterStatisticsScreen::box(int index) const
{
    return (sideOfBox(index) == Side::Away ? m_away : m_home)->box(fieldOfBox(index));
}

// Enter moves on through the entry order and is swallowed; on "&Save" it presses the button.
bool EnterStatisticsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnter(event)) {
        if (watched == m_save) {
            m_save->click();
            return true;
        }
        // Stops one short of the end so that i + 1 stays in range; the last entry is Save, handled
        // above. With thirty boxes, three options and Save, i runs from 0 to 32.
        for (std::size_t i = 0; i + 1 < m_entryOrder.size(); ++i) {
            if (m_entryOrder[i] == watched) {
                // The tab reason makes a line edit select its text, so typing replaces the old
                // figure just as it does after the Tab key.
                m_entryOrder[i + 1]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tv::entry
