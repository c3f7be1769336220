#pragma once
// The help window: the program's help pages (HTML files in the help folder of
// the language in use) in a browser of its own, with back, forward and the
// contents page, so help works without a web browser installed. Links between
// the pages and to their sections work as in a browser; links that leave the
// help pages go to the system's browser.
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace m52t {
struct AppSettings;
}

namespace m52t::gui {

struct AppContext;

// The page of a help context number, in the help folder of CurrentLanguage:
// "<n>.html", else the section "#<n>" of its window's page "<n/100*100>.html",
// else the contents ("index.html"; also for context 0).
QUrl helpPageUrl(const AppSettings &settings, int context);

class FrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit FrmHelp(AppContext &ctx, QWidget *parent = nullptr);

    // Shows the page (a file URL, with a section as its fragment); a page
    // that does not exist shows a message naming it.
    void showPage(const QUrl &url);
    QUrl currentPage() const;
    QTextBrowser *browser() const { return m_browser; }

private:
    void updateCaption();

    AppContext &m_ctx;
    QTextBrowser *m_browser; // HelpBrowser
    QPushButton *m_back;     // CommandBack
    QPushButton *m_forward;  // CommandForward
    QPushButton *m_home;     // CommandHome (the contents)
    QPushButton *m_close;    // CommandClose
};

} // namespace m52t::gui
