#pragma once
// Wires the program's pages and dialogs into the main window.
namespace m52t::gui {

struct AppContext;
class FrmMain;

void registerPages(FrmMain &window);
// Starts a simulated radio on a pseudo-terminal and uses it as the port for
// this run; says so in the status bar.
void attachDemoRadio(FrmMain &window, AppContext &ctx);

} // namespace m52t::gui
