#pragma once

#include <QProcess>
#include <QString>

namespace mvf::test {

// An Xvfb of the test's own on a free display, ended with the object. Empty display when Xvfb
// could not start.
class ServidorXvfb {
public:
    ServidorXvfb();
    ~ServidorXvfb();
    ServidorXvfb(const ServidorXvfb&) = delete;
    ServidorXvfb& operator=(const ServidorXvfb&) = delete;

    // ":N", as DISPLAY takes it.
    const QString& display() const { return display_; }

private:
    QProcess xvfb_;
    QString display_;
};

} // namespace mvf::test
