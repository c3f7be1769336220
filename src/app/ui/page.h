#pragma once
// Base of every settings page shown as a child window of the main window. A
// page writes every change into the document at once; validateControls()
// hands over an edit still in progress (before a write to the radio, before a
// channel command). The window name is the page's objectName.
#include <QWidget>

namespace m52t::gui {

struct AppContext;
class Shell;

class Page : public QWidget {
    Q_OBJECT
public:
    Page(AppContext &ctx, Shell &shell, const QString &windowName, QWidget *parent = nullptr);

    // Takes over a pending edit of the focused control.
    virtual void validateControls() {}
    // Re-reads every caption from the language texts.
    virtual void retranslate() {}

    AppContext &context() const { return m_ctx; }
    Shell &shell() const { return m_shell; }

protected:
    // Disables every text box, check box, combo box and table of the page
    // while the Lock setting is on; call at the end of loading.
    void applyLock();

private:
    AppContext &m_ctx;
    Shell &m_shell;
};

} // namespace m52t::gui
