#include "Utils/app_logging.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LOG_INFO << "starting";
    return 0;
}
