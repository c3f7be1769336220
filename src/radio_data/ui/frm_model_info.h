#pragma once
// The model dialog: the user chooses the model of a new document. The band
// follows the model. A confirmed change sets the model and band in force and
// the document's identity; building the new document is the caller's part
// (newDocumentNeeded() tells it to).
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace m52t::gui {

struct AppContext;

class FrmModelInfo : public QDialog {
    Q_OBJECT
public:
    explicit FrmModelInfo(AppContext &ctx, QWidget *parent = nullptr);

    // True after OK confirmed a change of model or band: the caller builds a
    // new document (the identity is already set).
    bool newDocumentNeeded() const { return m_newDocument; }

    // The model name and band the dialog shows.
    QString shownModel() const;
    QString shownBand() const;

public Q_SLOTS:
    void accept() override;

private:
    void retranslate();
    void showModelBand(int modelIndex);
    bool confirmChange();

    AppContext &m_ctx;
    QLabel *m_modelLabel;
    QLabel *m_bandLabel;
    QComboBox *m_model; // Combo1
    QComboBox *m_band;  // Combo2, always disabled
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_loaded = false;
    bool m_newDocument = false;
};

} // namespace m52t::gui
