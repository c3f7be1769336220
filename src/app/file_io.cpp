#include "app/file_io.h"

#include <QSaveFile>

namespace m52t {

namespace {

class SaveFileTarget : public SaveTarget {
public:
    explicit SaveFileTarget(const QString &path) : m_file(path) {}
    bool open() override { return m_file.open(QIODevice::WriteOnly); }
    qint64 write(const QByteArray &bytes) override { return m_file.write(bytes); }
    bool flush() override { return m_file.flush(); }
    bool hasError() const override { return m_file.error() != QFileDevice::NoError; }
    bool commit() override { return m_file.commit(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file; // discards its temporary file unless committed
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

void setSaveTargetFactory(SaveTargetFactory factory)
{
    targetFactory() = std::move(factory);
}

} // namespace m52t
