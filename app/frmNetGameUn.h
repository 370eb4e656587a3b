#pragma once
// The network game's two dialogs. Host: the board size, the host's player and the port; it then
// listens, shows this machine's addresses, the port and a join code drawn for this game, and
// closes with Accepted once the other player has joined (Cancel stops listening). Join: the
// host's address, the port and the code; it closes with Accepted once the game has begun.
// Either hands its game to the caller with TakeGame.
#include "net/LudrimNetGameUn.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;

constexpr int kLudrimDefaultNetPort = 47170;

class TfrmHostGame : public QDialog {
    Q_OBJECT
public:
    TfrmHostGame(const QString& LocalName, int Port, QWidget* Owner = nullptr);
    ~TfrmHostGame() override;

    // Tests listen on the loopback address only, with short intervals.
    void SetListenAddress(const QHostAddress& Address) { FAddress = Address; }
    void SetTimes(const TLudrimNetTimes& Times) { FTimes = Times; }

    int Port() const;
    int BoardSide() const;
    int HostSide() const; // 0 horizontal, 1 vertical
    QString Code() const { return FCode; }
    // The game whose peer has joined (after Accepted), or none; the caller owns it.
    std::unique_ptr<TLudrimNetGame> TakeGame();

    // Makes the board and listens: what the Host button does.
    void Listen();
    void StopListening();

    QComboBox* cbxSize;
    QRadioButton* rbHorizontal;
    QRadioButton* rbVertical;
    QSpinBox* spnPort;
    QLabel* lblAddresses;
    QLabel* lblCode;
    QPushButton* btnHost;
    QPushButton* btnCancel;
    QStatusBar* sbStatus;

protected:
    void reject() override;

private:
    void SetEditable(bool Editable);

    QString FLocalName;
    QString FCode;
    QHostAddress FAddress = QHostAddress::Any;
    TLudrimNetTimes FTimes;
    std::unique_ptr<TLudrimNetGame> FGame;
};

class TfrmJoinGame : public QDialog {
    Q_OBJECT
public:
    // LastAddresses: the addresses joined before, the latest first.
    TfrmJoinGame(const QString& LocalName, int Port, const QStringList& LastAddresses, QWidget* Owner = nullptr);
    ~TfrmJoinGame() override;

    void SetTimes(const TLudrimNetTimes& Times) { FTimes = Times; }

    QString Address() const;
    int Port() const;
    // The address used first, then the earlier ones without it, eight at most.
    QStringList Addresses() const;
    std::unique_ptr<TLudrimNetGame> TakeGame();
    // A game cut off from its host: Join connects with it, so the game goes on where it stood
    // when the host has it too. TakeKeptGame hands it back when the dialog did not join.
    void KeepGame(std::unique_ptr<TLudrimNetGame> Game) { FKept = std::move(Game); }
    std::unique_ptr<TLudrimNetGame> TakeKeptGame() { return std::move(FKept); }

    // Connects with what the fields say: what the Join button does.
    void Join();

    QComboBox* cbxAddress;
    QSpinBox* spnPort;
    QLineEdit* edtCode;
    QPushButton* btnJoin;
    QPushButton* btnCancel;
    QStatusBar* sbStatus;

protected:
    void reject() override;

private:
    void Failed(const QString& Text);

    QString FLocalName;
    QStringList FLastAddresses;
    TLudrimNetTimes FTimes;
    std::unique_ptr<TLudrimNetGame> FGame;
    std::unique_ptr<TLudrimNetGame> FKept;
    bool FJoiningKept = false;
};
