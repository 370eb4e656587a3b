#pragma once
// The broker an internet game goes through: its address, port, TLS, user and password. OK writes
// the [Network] keys of "Settings.dat" and puts the password in the desktop's keyring; with no
// keyring running it says so, and the password is kept for this run only.
#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmBroker : public QDialog {
    Q_OBJECT
public:
    TfrmBroker(const std::string& ProgramFolder, QWidget* Owner = nullptr);

    QLineEdit* edtHost;
    QSpinBox* spnPort;
    QCheckBox* chkTls;
    QLineEdit* edtUser;
    QLineEdit* edtPassword;
    QLabel* lblNote;
    QPushButton* btnOK;

    // Set once OK kept the password for this run only: why the keyring did not take it.
    const QString& KeyringNote() const { return FKeyringNote; }

public slots:
    void accept() override;

private:
    std::string FProgramFolder;
    QString FKeyringNote;
};
