#include "controls/GenLibUn.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

bool ConfirmAction(const std::string& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromStdString(question),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    box.setDefaultButton(yes);
    box.setEscapeButton(no); // Escape and the close box answer No
    box.exec();
    return box.clickedButton() == yes;
}
