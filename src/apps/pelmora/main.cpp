#include "frame/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return frame::RunPelmora(app);
}
