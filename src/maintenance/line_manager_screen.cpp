/*
 * Shows the stored address in a single field and writes it back when the button is pressed. The
 * constructor builds the controls before reading the store, because the address goes straight into
 * m_url. Store errors are caught here and shown through the messenger, so none escapes from the
 * constructor's read or the button's slot.
 */
#include "maintenance/line_manager_screen.h"

#include "common/messenger.h"
#include "common/placement.h"
#include "data/season_store.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace tv::maintenance {
namespace {

constexpr double kWidthTwips = 5712;
constexpr double kHeightTwips = 1188;

} // namespace

LineManagerScreen::LineManagerScreen(data::SeasonStore& store, ui::Messenger& messenger, QWidget* parent)
    : BlueBandsWindow(parent), m_store(store), m_messenger(messenger)
{
    setObjectName(QStringLiteral("Line_Manager"));
    setWindowTitle(QStringLiteral("Line Manager"));
    buildControls();
    ui::placeCentred(this, kWidthTwips, kHeightTwips);
    ui::makeFixedDialog(this);
    try {
        m_url->setText(m_store.lineUrl().value_or(QString()));
        // setText leaves the cursor at the end; moving it back shows a long address from its
        // beginning.
        m_url->setCursorPosition(0);
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The betting-line address could not be read: %1"), e), this);
    }
}

void LineManagerScreen::buildControls()
{
    auto* caption =
        new QLabel(QStringLiteral("You can change the current URL to your Favorite URL to Check Lines!!!!"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    styleBandLabel(caption, Qt::white);
    // Fitting comes after styling, since the width is measured in the label's current font and
    // bold text runs wider.
    fitCaption(caption, kWidthTwips);

    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text1"));
    auto* updateButton = new QPushButton(QStringLiteral("Update"), this);
    updateButton->setObjectName(QStringLiteral("SSCommand3"));
    connect(updateButton, &QPushButton::clicked, this, &LineManagerScreen::update);

    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(m_url, 1);
    addressRow->addWidget(updateButton);
    auto* column = makeEditorColumn(this);
    column->addWidget(caption);
    column->addLayout(addressRow);
}

void LineManagerScreen::update()
{
    try {
        m_store.setLineUrl(m_url->text());
    } catch (const std::exception& e) {
        m_messenger.show(ui::failure(QStringLiteral("The betting-line address could not be stored: %1"), e), this);
        // The window stays open, so the typed address is kept and Update can be pressed again.
        return;
    }
    close();
}

} // namespace tv::maintenance
