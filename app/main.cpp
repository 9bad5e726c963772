#include <QGuiApplication>
#include <QRasterWindow>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QRasterWindow w;
    w.resize(1024, 769);
    w.setTitle(QStringLiteral(POS_APP_ID));
    w.show();
    return app.exec();
}
