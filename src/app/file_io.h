#pragma once
// Writing a whole file so that a crash, a full disk or a pulled stick never
// leaves a truncated file behind: the bytes go to a temporary file that
// replaces the target only when all of them are written.
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

namespace m52t {

// The file an atomic write goes through: open, write, flush, commit. The
// program's writes a temporary file and renames it; a test puts one in between that fails after N
// bytes, at the flush or at the commit. A target that is not committed
// leaves the old file as it was.
class SaveTarget {
public:
    virtual ~SaveTarget() = default;
    virtual bool open() = 0;
    virtual qint64 write(const QByteArray &bytes) = 0;
    virtual bool flush() = 0;
    // True when the device has recorded an error (QFileDevice::error()).
    virtual bool hasError() const = 0;
    virtual bool commit() = 0;
    virtual QString errorString() const = 0;
};

// The program's target on path: a temporary file beside it
// ("<name>.m52t-XXXXXX.part") renamed over it at the commit. A path that
// exists and is not a regular file (a folder, a device, a pipe) is refused
// at open(); a symbolic link is followed.
std::unique_ptr<SaveTarget> makeSaveFileTarget(const QString &path);

// Writes every byte and commits only when the byte count, the flush and the
// device's error state all say they reached the file. False on any failure,
// with *error (when given) the system's reason.
bool writeAtomically(SaveTarget &target, const QByteArray &bytes, QString *error = nullptr);

// The same on a file path. False on any error; *error (when given) says why.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Removes the temporary files that an interrupted save to path left behind
// (older than a minute, so another program's save in progress is spared).
// Every save runs it.
void removeStrayTemporaries(const QString &path);

// The target every writeFileAtomically uses; tests replace it to inject a
// failing device. An empty factory restores the program's target.
using SaveTargetFactory = std::function<std::unique_ptr<SaveTarget>(const QString &path)>;
void setSaveTargetFactory(SaveTargetFactory factory);

} // namespace m52t
