#pragma once
// "Compare with File..." and "Compare with Radio...": the differences between
// the document and the other side, one line per field as m52t-cli diff
// prints them (List1), or "No differences."
#include <QDialog>

#include "document/document_diff.h"

class QListWidget;

namespace m52t::gui {

struct AppContext;

class FrmCompare : public QDialog {
    Q_OBJECT
public:
    // other: what the document is compared with (a file path, a port).
    FrmCompare(AppContext &ctx, const QString &other, const QList<FieldChange> &changes,
               QWidget *parent = nullptr);
    QStringList lines() const;

private:
    QListWidget *m_list; // List1
};

} // namespace m52t::gui
