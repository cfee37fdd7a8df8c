/*
 * Edits the season's schedule one week at a time, in a grid of editable team boxes with a row for
 * each game. showWeek fills the boxes from the store through the table that binds boxes to slots,
 * and storeWeek takes them back through blank filling, the name check and one save. The arrows and
 * Save store the week on screen before another is shown, so a week that fails the check keeps the
 * user where they are. Loads and saves go by m_position, the week's place in the store counted
 * from 1, and not by the week number on display.
 */
#include "maintenance/schedule_entry_screen.h"

#include "common/league.h"
#include "common/messenger.h"
#include "common/placement.h"
#include "common/text_style.h"
#include "data/season_store.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace tv::maintenance {
namespace {

constexpr int kFirstWeek = 1;
constexpr int kLastWeek = 24;
constexpr int kGameRowTwips = 360;
// A line edit keeps this many pixels free on each side of its text.
constexpr int kLineEditMargin = 2;

QLabel* boldLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    ui::setBold(label);
    return label;
}

} // namespace

// The order matters: the boxes are made from the store's layout, the window gets its size,
// fitNamesToBoxes measures a box at that size and fills the lists, and only then can showWeek look
// up its teams in them.
ScheduleEntryScreen::ScheduleEntryScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent)
    : QWidget(parent), m_store(store), m_messenger(messenger)
{
    setObjectName(QStringLiteral("Schedule_input"));
    setWindowTitle(QStringLiteral("Schedule Entry"));
    m_teamNames = m_store.teamNames();
    m_weekCount = m_store.weekCount();
    buildControls();
    // The 1997 window holds fifteen games; each further game adds its row.
    ui::placeCentred(this, 4596, 6336 + kGameRowTwips * (m_store.layout().gamesPerWeek - common::kGamesPerWeek));
    ui::makeFixedDialog(this);
    fitNamesToBoxes();
    showWeek(1);
    m_boxes[0]->setFocus();
}

ScheduleEntryScreen::~ScheduleEntryScreen()
{
    // m_boxes is destroyed before QWidget's destructor deletes the child boxes, so a focus change
    // at that point would run the lambda over a vector that no longer exists.
    disconnect(qApp, nullptr, this, nullptr);
}

void ScheduleEntryScreen::buildControls()
{
    m_previous = new QPushButton(QStringLiteral("<"), this);
    m_previous->setObjectName(QStringLiteral("SSCommand2"));
    m_next = new QPushButton(QStringLiteral(">"), this);
    m_next->setObjectName(QStringLiteral("SSCommand1"));
    auto* saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("SSCommand3"));
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("SSCommand4"));
    for (QPushButton* arrow : {m_previous, m_next})
        arrow->setFixedWidth(ui::twips(492));

    m_weekBox = new QLineEdit(this);
    m_weekBox->setObjectName(QStringLiteral("Text1"));
    m_weekBox->setReadOnly(true);
    m_weekBox->setFocusPolicy(Qt::NoFocus);
    m_weekBox->setAlignment(Qt::AlignCenter);
    m_weekBox->setFixedWidth(ui::twips(600));
    auto* weekCaption = boldLabel(QStringLiteral("Week"), QStringLiteral("Label1"), this);
    weekCaption->setAlignment(Qt::AlignCenter);
    auto* weekColumn = new QVBoxLayout;
    weekColumn->setSpacing(0);
    weekColumn->addWidget(m_weekBox);
    weekColumn->addWidget(weekCaption);

    auto* top = new QHBoxLayout;
    top->addWidget(m_previous, 0, Qt::AlignTop);
    top->addLayout(weekColumn);
    top->addWidget(m_next, 0, Qt::AlignTop);
    top->addStretch();
    top->addWidget(saveButton, 0, Qt::AlignTop);
    top->addWidget(cancelButton, 0, Qt::AlignTop);

    auto* instructions = new QLabel(
        QStringLiteral("Use Up and Down arrows on your keyboard to change teams, Hit the tab key to andvance to next "
                       "team. If it is a bye week simply leave the game as \"No Game\" or blank! Be Careful not to "
                       "duplicate teams!"),
        this);
    instructions->setObjectName(QStringLiteral("Label5"));
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setForegroundRole(QPalette::Highlight);

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFixedHeight(4);
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, QColor(0, 128, 0));
    rule->setPalette(rulePalette);

    auto* games = new QGridLayout;
    games->setVerticalSpacing(2);
    games->setHorizontalSpacing(ui::twips(45));
    games->addWidget(boldLabel(QStringLiteral("Away"), QStringLiteral("Label2"), this), 0, 0, Qt::AlignCenter);
    games->addWidget(boldLabel(QStringLiteral("Home"), QStringLiteral("Label3"), this), 0, 2, Qt::AlignCenter);
    // One box per slot of the season's layout. The count must not exceed kMostScheduleBoxes, since
    // the binding table has no entry beyond that.
    const int boxes = m_store.layout().slotsPerWeek();
    std::vector<QWidget*> onScreen(static_cast<std::size_t>(boxes));
    for (int box = 0; box < boxes; ++box) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("DBCombo1(%1)").arg(box));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        combo->setMaxVisibleItems(16);
        // The window's width sets the boxes' width, not the longest name.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        connect(combo, &QComboBox::currentTextChanged, combo, &QComboBox::setToolTip);
        // A mouse press goes to the part under the pointer, so the box, its text field and its
        // open list each need the filter for eventFilter to see it.
        for (QObject* part : {static_cast<QObject*>(combo), static_cast<QObject*>(combo->lineEdit()),
                              static_cast<QObject*>(combo->view()->viewport())})
            part->installEventFilter(this);
        m_boxes.push_back(combo);
        // Box 8 is the home side of game 5: grid row 5, column 2, and place 2 * 4 + 1 = 9 in
        // onScreen. Box 9, the away side, gets place 8, so Tab reaches box 9 first. Row 0 holds
        // the captions.
        const int game = scheduleBoxGame(box);
        const int column = scheduleBoxIsAway(box) ? 0 : 2;
        games->addWidget(combo, game, column);
        onScreen[static_cast<std::size_t>(2 * (game - 1) + column / 2)] = combo;
    }
    for (int game = 1; game <= m_store.layout().gamesPerWeek; ++game) {
        auto* vs = new QLabel(QStringLiteral("VS"), this);
        vs->setObjectName(QStringLiteral("Label4(%1)").arg(game - 1));
        vs->setAlignment(Qt::AlignCenter);
        ui::setTextColour(vs, QColor(128, 0, 0));
        games->addWidget(vs, game, 1);
    }
    games->setColumnStretch(0, 1);
    games->setColumnStretch(2, 1);
    // Tab walks the games as they stand on screen, away then home.
    for (std::size_t i = 1; i < onScreen.size(); ++i)
        setTabOrder(onScreen[i - 1], onScreen[i]);

    auto* layout = new QVBoxLayout(this);
    // Narrow margins leave the team boxes the room of a whole name.
    layout->setContentsMargins(ui::twips(90), ui::twips(90), ui::twips(90), ui::twips(90));
    layout->addLayout(top);
    layout->addWidget(instructions);
    layout->addWidget(rule);
    layout->addLayout(games);
    layout->addStretch();

    // A typed, completed or picked name is shown from its start once the user moves on.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        // Focus may leave from the box itself or from its line edit, so both are compared.
        for (QComboBox* box : m_boxes) {
            if (old == box || old == box->lineEdit())
                showFromStart(box);
        }
    });
    connect(m_previous, &QPushButton::clicked, this, &ScheduleEntryScreen::previousWeek);
    connect(m_next, &QPushButton::clicked, this, &ScheduleEntryScreen::nextWeek);
    connect(saveButton, &QPushButton::clicked, this, &ScheduleEntryScreen::save);
    connect(cancelButton, &QPushButton::clicked, this, &ScheduleEntryScreen::cancel);
}

void ScheduleEntryScreen::fitNamesToBoxes()
{
    // The window has not been shown yet, so style and layout are applied here; otherwise the box
    // measured below might not have its final size.
    ensurePolished();
    layout()->activate();
    QComboBox* sample = m_boxes[0];
    QStyleOptionComboBox option;
    option.initFrom(sample);
    option.editable = true;
    option.rect = QRect(QPoint(), sample->size());
    const int room =
        sample->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, sample).width() -
        2 * kLineEditMargin;
    QStringList names = m_teamNames;
    names.append(common::kNoGame);
    const QFont font = ui::fittingFont(sample->font(), names, room);
    // The names go in after the font: a box that holds them lays every one out again at a
    // change of font, which made the opening quadratic in the teams.
    QStringList choices = m_teamNames;
    choices.prepend(common::kNoGame);
    for (QComboBox* box : m_boxes) {
        box->setFont(font);
        box->addItems(choices);
    }
    if (const int lacking = ui::widestText(font, names) - room; lacking > 0) {
        // The two team columns share added width equally, so the window grows by twice the lack
        // and moves left by it once to keep its centre: a name 7 pixels too wide gives 14 more
        // pixels of width and a shift of 7.
        move(x() - lacking, y());
        setFixedSize(width() + 2 * lacking, height());
    }
}

void ScheduleEntryScreen::showFromStart(QComboBox* box)
{
    box->lineEdit()->setCursorPosition(0);
}

// Loads the week at a position and makes it current. When the read fails or finds no such week,
// m_position, the boxes and the arrows stay as they were.
void ScheduleEntryScreen::showWeek(int position)
{
    std::optional<data::WeekRow> week;
    try {
        week = m_store.week(position);
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The schedule could not be read: %1"), e), this);
    }
    if (!week)
        return;
    m_position = position;
    m_weekBox->setText(QString::number(week->week));
    for (int ordinal = 1; ordinal <= static_cast<int>(m_boxes.size()); ++ordinal) {
        QComboBox* box = m_boxes[static_cast<std::size_t>(scheduleBoxOfOrdinal(ordinal))];
        const QString& slot = week->slot(ordinal);
        const int index = box->findText(slot, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A stored name that is not in the list gives index -1, which empties the box; setEditText
        // has to follow, so that the stored text is shown all the same.
        box->setCurrentIndex(index);
        box->setEditText(slot);
        showFromStart(box);
    }
    applyWeekRule();
}

// Both the week number and the position must leave room. With 18 weeks stored, week 18 at position
// 18 is below 24 yet has no next position, so the right arrow is disabled.
void ScheduleEntryScreen::applyWeekRule()
{
    const int week = m_weekBox->text().toInt();
    m_previous->setEnabled(week > kFirstWeek && m_position > 1);
    m_next->setEnabled(week < kLastWeek && m_position < m_weekCount);
}

bool ScheduleEntryScreen::storeWeek()
{
    BoxTexts texts;
    for (QComboBox* box : m_boxes)
        texts.push_back(box->currentText());
    fillBlanks(texts);
    // Blank boxes now read "No Game" on screen, even if the check below turns the week down. A
    // name typed in another case is not respelled until the week is loaded again.
    for (std::size_t box = 0; box < m_boxes.size(); ++box) {
        m_boxes[box]->setEditText(texts[box]);
        showFromStart(m_boxes[box]);
    }

    const CheckedWeek checked = checkWeek(texts, m_teamNames);
    if (checked.problem) {
        m_messenger.show(ui::warning(checked.problem->message), this);
        m_boxes[static_cast<std::size_t>(checked.problem->box)]->setFocus();
        return false;
    }
    try {
        m_store.saveWeekSlots(m_position, checked.slots);
    } catch (const std::exception& e) {
        m_messenger.show(
            ui::warning(
                QStringLiteral("Week %1 could not be saved: %2").arg(m_weekBox->text(), QString::fromUtf8(e.what()))),
            this);
        return false;
    }
    return true;
}

void ScheduleEntryScreen::previousWeek()
{
    // The new position is not checked here: applyWeekRule enables this arrow only when there is an
    // earlier one.
    if (storeWeek())
        showWeek(m_position - 1);
}

void ScheduleEntryScreen::nextWeek()
{
    if (storeWeek())
        showWeek(m_position + 1);
}

void ScheduleEntryScreen::save()
{
    if (!storeWeek())
        return;
    // These are the right arrow's limits, worked out afresh because a mouse press may have
    // disabled the arrow itself. At the last week the same week is loaded again, which shows the
    // listed spellings and sets the arrows anew.
    if (m_position < m_weekCount && m_weekBox->text().toInt() < kLastWeek)
        showWeek(m_position + 1);
    else
        showWeek(m_position);
    m_boxes[0]->setFocus();
}

// Weeks already stored stay stored; closing drops only what is still in the boxes.
void ScheduleEntryScreen::cancel()
{
    m_messenger.show(
        ui::information(QStringLiteral("Some schedule inputs may be retained!"), QStringLiteral("Tallyvane!")), this);
    close();
}

bool ScheduleEntryScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Once a team is picked with the mouse, the week must be saved before the arrows work again.
    if (event->type() == QEvent::MouseButtonPress) {
        // Any press in a watched part counts, even one that picks nothing. The arrows come back
        // through applyWeekRule once a week is shown, and the press itself still reaches its
        // target.
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tv::maintenance
