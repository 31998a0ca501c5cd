#pragma once

#include <QApplication>

namespace dz::test {

// The one application object the window tests need; made on first use and kept to the end.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "service_ui_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace dz::test

#include <QString>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
