#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VARLOX Editor V1.40"));
    window.resize(1150, 770);
    window.show();
    return app.exec();
}
