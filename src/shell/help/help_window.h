#pragma once

#include <QWidget>

class QTextBrowser;

namespace tv::shell {

// The program's help (`HelpWindow`): pages bundled with the program, one per screen, reached
// from an index page. A separate window; it opens at the index.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    static const QUrl& indexPage();

    explicit HelpWindow(QWidget* parent = nullptr);

    void showIndex();
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace tv::shell
