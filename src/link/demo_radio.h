#pragma once
// A simulated radio started beside the program (m52t-sim on a pseudo-terminal)
// so that reading and writing can be tried without hardware. Its memory holds
// a small sample configuration.
#include <QObject>
#include <QProcess>

namespace m52t {

class DemoRadio : public QObject {
    Q_OBJECT
public:
    explicit DemoRadio(QObject *parent = nullptr);
    ~DemoRadio() override;

    // Starts m52t-sim from the program folder; true once it has reported its
    // device path. *error says why not.
    bool start(const QString &appFolder, QString *error);
    QString devicePath() const { return m_device; }
    void stop();

    // The sample memory: a few channels, a message and radio information.
    static QByteArray sampleMemory();

private:
    QProcess m_process;
    QString m_device;
};

} // namespace m52t
