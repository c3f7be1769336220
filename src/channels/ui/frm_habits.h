#pragma once
// The user habits dialog: five boxes for how paste and delete behave, whether
// they ask, and whether TX shows as a shift. OK stores them and writes
// Habit.ini; Cancel (or closing) changes nothing.
#include <QDialog>
#include <array>

class QCheckBox;

namespace m52t {
struct AppSettings;
class LanguageTexts;
} // namespace m52t

namespace m52t::gui {

struct AppContext;

class FrmHabits : public QDialog {
    Q_OBJECT
public:
    FrmHabits(AppSettings &settings, const LanguageTexts &texts, QWidget *parent = nullptr);

    void accept() override;

    // Shows the dialog modally over parent. After OK, when UseOffset changed,
    // the channel views are told to redraw (their TX shows the other form).
    // Returns true for OK.
    static bool edit(AppContext &ctx, QWidget *parent);

private:
    AppSettings &m_settings;
    std::array<QCheckBox *, 5> m_boxes{};
};

} // namespace m52t::gui
