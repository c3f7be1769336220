#pragma once
// A new document: fixed defaults, one channel in the middle of the band, then
// the factory template of the model and band when one exists.
#include <QDate>

namespace m52t {

struct AppSettings;
struct Workspace;
class UserPrompt;

// Template file of a model and band: AppFolder/Init/<ModelCode>_<BandCode>.dat.
QString templatePath(const AppSettings &settings, const QString &modelCode, int bandCode);

// Builds the new document in ws. initAll keeps every channel of a template
// (menu Initialise) instead of channel 1 only. The model and band in force
// stay unless a template with another identity is loaded. The result is
// untitled and unmodified.
void newDocument(Workspace &ws, const AppSettings &settings, bool initAll, UserPrompt &prompt,
                 const QDate &today = QDate::currentDate());

} // namespace m52t
