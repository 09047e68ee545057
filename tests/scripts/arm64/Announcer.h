// A QObject, as several picture files declare one: moc makes code for it in the build folder,
// which the check compiles with the library's own files.
#pragma once

#include <QObject>

namespace fixture {

class Announcer : public QObject {
    Q_OBJECT

public:
    void Tell(int value) { emit told(value); }

signals:
    void told(int value);
};

} // namespace fixture
