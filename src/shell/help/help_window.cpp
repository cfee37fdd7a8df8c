/*
 * Shows the bundled help pages in a text browser under a small tool bar. Contents goes to the
 * index through showIndex, while Back and Forward use the browser's own history, whose signals
 * switch the two buttons on and off.
 */
#include "shell/help/help_window.h"

#include "common/placement.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace tv::shell {
namespace {

// One look for every page, so the pages themselves carry only their words.
constexpr const char* kPageStyle = R"(
    body { font-size: 10pt; }
    h1 { font-size: 15pt; color: #004000; }
    h2 { font-size: 12pt; color: #004000; margin-top: 14px; }
    td, th { padding: 3px 6px; vertical-align: top; }
    th { background-color: #d8e4d8; text-align: left; }
    .message { font-weight: bold; }
    .nav { font-size: 9pt; }
)";

} // namespace

const QUrl& HelpWindow::indexPage()
{
    static const QUrl page(QStringLiteral("qrc:/help/index.html"));
    return page;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tallyvane 2.0 Help"));

    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // A document's default style sheet applies to HTML set after it, so it must be in place before
    // the first page is loaded.
    m_browser->document()->setDefaultStyleSheet(QString::fromLatin1(kPageStyle));
    m_browser->document()->setDocumentMargin(12);
    m_browser->setOpenExternalLinks(false);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("helpToolBar"));
    QAction* contents = toolBar->addAction(QStringLiteral("&Contents"), this, &HelpWindow::showIndex);
    contents->setObjectName(QStringLiteral("helpContents"));
    QAction* back = toolBar->addAction(QStringLiteral("&Back"), m_browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    // There is no history yet; the signals connected below enable it once there is a page to go
    // back to.
    back->setEnabled(false);
    QAction* forward = toolBar->addAction(QStringLiteral("&Forward"), m_browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_browser);

    ui::placeCentred(this, 9600, 8400);
    // Comes last, when style and connections are ready.
    showIndex();
}

void HelpWindow::showIndex()
{
    // Goes through the browser's history, so Back returns from the index to the page read before.
    m_browser->setSource(indexPage());
}

} // namespace tv::shell
