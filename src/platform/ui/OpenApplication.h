#pragma once

#include <QApplication>
#include <QString>
#include <memory>

namespace platform {

// Makes the program's application, named `name`. Where Qt can open no display (none is set, or
// the one set does not answer), its platform layer would end the process with an abort and words
// on reinstalling; the program says instead, in Japanese on standard error, that it needs a
// desktop session or Xvfb, and ends with exit code 1, before it has touched a file. Whatever Qt
// says of its platform on the way comes first, as usual. `argc` must outlive the application.
std::unique_ptr<QApplication> OpenApplication(const QString& name, int& argc, char** argv);

} // namespace platform
