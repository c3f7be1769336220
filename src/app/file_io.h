#pragma once
// Writing a whole file so that a crash, a full disk or a pulled stick never
// leaves a truncated file behind: the bytes go to a temporary file that
// replaces the target only when all of them are written.
#include <QByteArray>
#include <QString>

namespace m52t {

// False on any error; *error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace m52t
