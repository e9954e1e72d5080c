// The yardstick for start-up: the least a Qt Widgets program does to show a
// window of the main window's client size with something drawn in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hoopline"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(1017, 684);
    window.show();
    return QApplication::exec();
}
