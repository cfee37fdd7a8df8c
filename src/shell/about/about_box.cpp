/*
 * Lays out the about box in its constructor from fixed positions in twips, then answers two
 * things: showLeague, which fills in the league line, and the System Info button. The settings,
 * desktop and messenger are held by reference and used again on a click, so they must outlive the
 * box. The web page is read once, while building; the system-information program is looked up at
 * each click.
 */
#include "shell/about/about_box.h"

#include "common/desktop.h"
#include "common/messenger.h"
#include "common/placement.h"
#include "shell/about/system_info.h"
#include "shell/settings/program_settings.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tv::shell {
namespace {

// Places a control at its designed place and size, in twips.
template <typename W> W* place(W* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(ui::twips(left), ui::twips(top), ui::twips(width), ui::twips(height));
    return widget;
}

QFrame* line(QWidget* parent, const char* name, int top, int thickness, const QColor& colour)
{
    // The height given here is replaced on the next line, where thickness is in pixels, not twips.
    auto* rule = place(new QFrame(parent), name, 84, top, 5400, 15);
    rule->setFixedHeight(thickness);
    // A plain frame does not paint its background by itself; without this the colour would not
    // show.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, colour);
    rule->setPalette(palette);
    return rule;
}

QPixmap programIcon(const QWidget* widget)
{
    const int size = ui::twips(480);
    const QIcon icon(QStringLiteral(":/icons/tallyvane.png"));
    // A picture that cannot be loaded offers no sizes; the style's computer icon then takes its
    // place.
    if (!icon.availableSizes().isEmpty())
        return icon.pixmap(size, size);
    return widget->style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(size, size);
}

} // namespace

AboutBox::AboutBox(const QSettings& settings, ui::Desktop& desktop, ui::Messenger& messenger, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_desktop(desktop), m_messenger(messenger)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tallyvane 2.0"));

    auto* icon = place(new QLabel(this), "picIcon", 240, 240, 540, 540);
    icon->setAlignment(Qt::AlignCenter);
    icon->setAutoFillBackground(true);
    QPalette grey = icon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    icon->setPalette(grey);
    icon->setPixmap(programIcon(this));

    auto* title = place(new QLabel(QStringLiteral("Tallyvane 2.0 for Windows 95 or Windows NT"), this), "lblTitle",
                        1050, 240, 4400, 480);
    title->setWordWrap(true);
    QPalette black = title->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(black);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() + 1);
    title->setFont(titleFont);

    auto* version = place(new QLabel(QStringLiteral("Version 2.1"), this), "Label2", 1050, 780, 4400, 285);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    QPalette highlight = version->palette();
    // The theme's selection colour becomes the text colour, so the version line follows the
    // desktop's colours.
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    version->setPalette(highlight);

    auto* updates = place(new QLabel(this), "Label1", 1050, 1125, 4400, 1035);
    updates->setWordWrap(true);
    updates->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    updates->setText(QStringLiteral("Updates and fixes for this program are found on its web page:\n%1\nIf the page "
                                    "has moved, search the web for \"Tallyvane\" to find its new address.")
                         .arg(productWebPage(m_settings)));

    // A dark line with a white one just below it looks like a groove cut across the box.
    line(this, "Line1(0)", 2220, 1, QColor(128, 128, 128));
    line(this, "Line1(1)", 2235, 2, Qt::white);

    // Empty until showLeague is called.
    m_league = place(new QLabel(this), "lblLeague", 240, 2400, 3900, 690);
    m_league->setWordWrap(true);
    m_league->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = place(new QPushButton(QStringLiteral("OK"), this), "cmdOK", 4245, 2400, 1260, 345);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* sysInfo =
        place(new QPushButton(QStringLiteral("&System Info..."), this), "cmdSysInfo", 4245, 2850, 1260, 345);
    // Buttons in a dialog are auto-default, so with the focus here Enter would press this one;
    // turned off, Enter stays with OK.
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::startSystemInfo);

    // A fixed box with no button on the task bar; it still keeps the program running when it is
    // the last window open.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Qt leaves tool windows out when it decides whether the last window has closed, so this has
    // to follow the flags above.
    setAttribute(Qt::WA_QuitOnClose, true);
    ui::placeCentred(this, 5676, 3708);
    // Freezes the size that placeCentred has just set, so the order of these two matters.
    setFixedSize(size());
    ok->setFocus();
}

void AboutBox::showLeague(const common::LeagueLayout& layout)
{
    m_league->setText(QStringLiteral("This season follows %1: %2 teams in %3 divisions.")
                          .arg(layout.title)
                          .arg(layout.teamCount())
                          .arg(layout.divisionCount()));
}

void AboutBox::startSystemInfo()
{
    const auto program = systemInfoProgram(configuredSystemInfoProgram(m_settings));
    // A failed start falls through to the same message as finding no program.
    if (program && m_desktop.startProgram(*program))
        return;
    m_messenger.show({QString::fromLatin1(kApplicationTitle),
                      QStringLiteral("System Information Is Unavailable At This Time"), ui::MessageIcon::None,
                      ui::MessageButtons::Ok},
                     this);
}

} // namespace tv::shell
