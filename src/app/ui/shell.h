#pragma once
// What a page asks of the main window. The main window implements it; tests
// of a single page can use a small fake.
#include <QString>

class QMenu;
class QWidget;

namespace m52t::gui {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens the page of that window name, or brings it to the front.
    virtual void openPage(const QString &name) = 0;
    // The page (loaded window) of that name, or nullptr.
    virtual QWidget *page(const QString &name) const = 0;
    // Enables the channel commands for the channel at the grid's position.
    virtual void updateCommandEnabling(int channelNo) = 0;
    // Shows or hides the channel-edit menu and its toolbar buttons (hidden
    // anyway in lock mode).
    virtual void showChannelCommands(bool show) = 0;
    // The channel-edit menu, which the grid also shows on the right button.
    virtual QMenu *channelMenu() const = 0;
    // Opens the help at a context number of the help pages.
    virtual void showHelp(int context) = 0;
    // The main window, as parent of dialogs.
    virtual QWidget *mainWidget() = 0;
};

} // namespace m52t::gui
