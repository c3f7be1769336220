#include "app/file_io.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace m52t {

namespace {

// The temporary file of a save sits beside its target under a name no user
// file has, so a later save can tell an interrupted one's leftovers.
constexpr char kTempMarker[] = ".m52t-";
constexpr char kTempSuffix[] = ".part";
constexpr qint64 kStrayAgeSeconds = 60;

QString resolvedTarget(const QString &path)
{
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// Bytes go to a temporary file in the target's folder, reach the disk
// (fsync), then replace the target in one rename.
class SaveFileTarget : public SaveTarget {
public:
    explicit SaveFileTarget(const QString &path)
        : m_target(resolvedTarget(path)),
          m_file(m_target + QLatin1String(kTempMarker) + QLatin1String("XXXXXX") +
                 QLatin1String(kTempSuffix))
    {
        m_file.setAutoRemove(true); // unless committed
    }
    bool open() override
    {
        const QFileInfo info(m_target);
        if (info.exists() && !info.isFile()) {
            m_error = info.isDir() ? QStringLiteral("it is a folder, not a file")
                                   : QStringLiteral("it is a device or pipe, not a regular file");
            return false;
        }
        removeStrayTemporaries(m_target);
        if (!m_file.open()) {
            m_error = m_file.errorString();
            return false;
        }
        // Keep the permissions of the file being replaced; a new one is
        // readable by all, as files written any other way are.
        m_file.setPermissions(info.exists() ? info.permissions()
                                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return true;
    }
    qint64 write(const QByteArray &bytes) override { return m_file.write(bytes); }
    bool flush() override
    {
        if (!m_file.flush())
            return false;
#ifdef Q_OS_UNIX
        if (::fsync(m_file.handle()) != 0) {
            m_error = QStringLiteral("the data did not reach the disk");
            return false;
        }
#endif
        return true;
    }
    bool hasError() const override
    {
        return m_file.error() != QFileDevice::NoError;
    }
    bool commit() override
    {
        const QString temp = m_file.fileName();
        m_file.close();
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(temp).toStdString(),
                                QFile::encodeName(m_target).toStdString(), ec);
        if (ec) {
            m_error = QString::fromStdString(ec.message());
            return false;
        }
        m_file.setAutoRemove(false);
        return true;
    }
    QString errorString() const override
    {
        return m_error.isEmpty() ? m_file.errorString() : m_error;
    }

private:
    QString m_target;
    QTemporaryFile m_file;
    QString m_error;
};

SaveTargetFactory &targetFactory()
{
    static SaveTargetFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<SaveTarget> makeSaveFileTarget(const QString &path)
{
    return std::make_unique<SaveFileTarget>(path);
}

bool writeAtomically(SaveTarget &target, const QByteArray &bytes, QString *error)
{
    const auto fail = [&](const QString &fallback) {
        if (error) {
            const QString why = target.errorString();
            // QIODevice's placeholder says nothing; the step that failed does.
            *error = why.isEmpty() || why == QLatin1String("Unknown error") ? fallback : why;
        }
        return false;
    };
    if (!target.open())
        return fail(QStringLiteral("cannot open the file"));
    const qint64 written = target.write(bytes);
    if (written != bytes.size())
        return fail(QStringLiteral("only %1 of %2 bytes written")
                        .arg(qMax<qint64>(written, 0))
                        .arg(bytes.size()));
    // The file's buffer holds what did not reach the disk yet; a full disk
    // shows only here, and the commit would not report it.
    if (!target.flush() || target.hasError())
        return fail(QStringLiteral("the data did not reach the disk"));
    if (!target.commit())
        return fail(QStringLiteral("the file could not be replaced"));
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    const SaveTargetFactory &factory = targetFactory();
    const std::unique_ptr<SaveTarget> target = factory ? factory(path) : makeSaveFileTarget(path);
    return writeAtomically(*target, bytes, error);
}

void removeStrayTemporaries(const QString &path)
{
    const QFileInfo target(path);
    QDir dir = target.absoluteDir();
    const QString pattern = target.fileName() + QLatin1String(kTempMarker) + QLatin1String("*") +
        QLatin1String(kTempSuffix);
    // A save in progress in another instance has a fresh temporary file.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kStrayAgeSeconds);
    for (const QFileInfo &stray : dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden))
        if (stray.lastModified().toUTC() < before)
            QFile::remove(stray.absoluteFilePath());
}

void setSaveTargetFactory(SaveTargetFactory factory)
{
    targetFactory() = std::move(factory);
}

} // namespace m52t
