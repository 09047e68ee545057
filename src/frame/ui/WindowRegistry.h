#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace frame {

// The loaded windows of the program in the order they were loaded, each known by its form
// name (the widget's object name). A window leaves the list when it is destroyed.
class WindowRegistry {
public:
    void Register(QWidget* window);
    // The first loaded window of that form name, compared without regard to letter case.
    QWidget* Find(const QString& formName) const;
    // The live windows, oldest first.
    QList<QWidget*> LoadOrder() const;

    // Unloads a window: its close handling runs and may refuse; once closed it leaves the
    // list at once and is deleted after the current event. True when the window is gone.
    bool Unload(QWidget* window);
    // Unloads the first loaded window of that form name, if there is one.
    void UnloadNamed(const QString& formName);

private:
    QList<QPointer<QWidget>> windows_;
};

} // namespace frame
