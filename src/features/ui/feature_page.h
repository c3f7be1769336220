#pragma once
// What the settings pages of the radio-wide records share: they change the
// document only through FeatureEditor and re-show when another page's
// operation changes their record; Close and Help buttons, F1 for help, Enter
// as Tab, names for screen readers and the lock mode.
#include "app/ui/page.h"
#include "features/feature_editor.h"

class QHBoxLayout;
class QPushButton;

namespace m52t::gui {

class FeaturePage : public Page, public FeatureEditListener {
    Q_OBJECT
public:
    FeaturePage(AppContext &ctx, Shell &shell, const QString &windowName, int helpContext,
                QWidget *parent = nullptr);
    ~FeaturePage() override;

protected:
    FeatureEditor &features() const;
    // Close (CommandClose) and Help (CommandHelp), right-aligned.
    QHBoxLayout *buttonRow();
    // Captions of the two buttons (#9023, #9025).
    void applyButtonTexts();
    // The end of loading: Enter as Tab, names for screen readers, lock mode.
    void finishLoad();
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Closes the window the page sits in (its frame in the main window).
    void closePage();

    int m_helpContext;
    bool m_listening = false;
    QPushButton *m_closeButton = nullptr; // CommandClose
    QPushButton *m_helpButton = nullptr;  // CommandHelp
};

} // namespace m52t::gui
