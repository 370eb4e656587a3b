// The Host dialog while it waits and the Join dialog filled in, side by side, for the README's
// picture (docs/net-dialogs.png, taken under Xvfb by scripts/net-shots.sh). Listens on 127.0.0.1
// only and ends by itself after the given milliseconds.
#include "app/frmNetGameUn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int ms = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 4000;
    TfrmHostGame host(QStringLiteral("Ann"), kLudrimDefaultNetPort);
    host.SetListenAddress(QHostAddress::LocalHost);
    host.move(40, 40);
    host.show();
    host.cbxSize->setCurrentIndex(3);
    host.btnHost->click();
    TfrmJoinGame join(QStringLiteral("Bob"), kLudrimDefaultNetPort,
                      {QStringLiteral("192.0.2.17"), QStringLiteral("ludrim.example.org"), QStringLiteral("2001:db8::5")});
    join.edtCode->setText(host.Code());
    join.move(520, 40);
    join.show();
    QTimer::singleShot(ms, &app, &QApplication::quit);
    return app.exec();
}
