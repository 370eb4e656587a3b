#pragma once
// The network game's two dialogs. Host: the board size, the host's player and the port; it then
// listens, shows this machine's addresses, the port and a join code drawn for this game, and
// closes with Accepted once the other player has joined (Cancel stops listening). Join: the
// host's address, the port and the code; it closes with Accepted once the game has begun.
// Either hands its game to the caller with TakeGame.
//
// Given a relay (SetRelay), both also offer "over the internet": the game then goes through the
// broker, and the code is a number and two words (net/LudrimRelayUn). The choice opens on "on this
// network", where everything is as without a relay.
#include "net/LudrimMqttUn.h"
#include "net/LudrimNetGameUn.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QCompleter;
class QFormLayout;
class QLabel;
class QLayout;
class QStringListModel;
class TLudrimRelayHost;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;

constexpr int kLudrimDefaultNetPort = 47170;

// The broker of the [Network] settings in ProgramFolder's "Settings.dat".
TLudrimRelaySettings LudrimRelaySettingsIn(const std::string& ProgramFolder);

class TfrmHostGame : public QDialog {
    Q_OBJECT
public:
    TfrmHostGame(const QString& LocalName, int Port, QWidget* Owner = nullptr);
    ~TfrmHostGame() override;

    // Offers "over the internet" through this broker beside the home network; given the program's
    // folder, a Broker button changes it there.
    void SetRelay(const TLudrimRelaySettings& Relay, const std::string& ProgramFolder = {});
    bool OverInternet() const;
    // The board proposed (the size last played).
    void SetBoardSide(int Side);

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

    QRadioButton* rbNetwork;
    QRadioButton* rbInternet;
    QComboBox* cbxSize;
    QRadioButton* rbHorizontal;
    QRadioButton* rbVertical;
    QSpinBox* spnPort;
    QLabel* lblAddresses;
    QLabel* lblCode;
    QPushButton* btnCopy;
    QLabel* lblBroker;
    QPushButton* btnBroker;
    QPushButton* btnHost;
    QPushButton* btnCancel;
    QStatusBar* sbStatus;

protected:
    void reject() override;
    void showEvent(QShowEvent* Event) override;

private:
    void SetEditable(bool Editable);
    void ShowWhere();
    void ListenThroughRelay();

    QFormLayout* FForm;
    QLayout* FBrokerRow;
    QString FLocalName;
    QString FCode;
    std::optional<TLudrimRelaySettings> FRelay;
    std::string FProgramFolder;
    QPointer<TLudrimRelayHost> FRelayHost;
    bool FWrongCode = false;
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
    // As the Host dialog's.
    void SetRelay(const TLudrimRelaySettings& Relay, const std::string& ProgramFolder = {});
    bool OverInternet() const;

    QString Address() const;
    int Port() const;
    // The address used first, then the earlier ones without it, eight at most.
    QStringList Addresses() const;
    std::unique_ptr<TLudrimNetGame> TakeGame();
    // A game cut off from its host: Join connects with it, so the game goes on where it stood
    // when the host has it too. TakeKeptGame hands it back when the dialog did not join.
    // A game kept from the internet goes on through its own relay, with its code.
    void KeepGame(std::unique_ptr<TLudrimNetGame> Game);
    std::unique_ptr<TLudrimNetGame> TakeKeptGame() { return std::move(FKept); }

    // Connects with what the fields say: what the Join button does.
    void Join();

    QRadioButton* rbNetwork;
    QRadioButton* rbInternet;
    QComboBox* cbxAddress;
    QSpinBox* spnPort;
    QLineEdit* edtCode;
    QCompleter* cmpCode;
    QLabel* lblBroker;
    QPushButton* btnBroker;
    QPushButton* btnJoin;
    QPushButton* btnCancel;
    QStatusBar* sbStatus;

protected:
    void reject() override;

private:
    void Failed(const QString& Text);
    void ShowWhere();
    void JoinThroughRelay();
    void CodeEdited(const QString& Text);

    QFormLayout* FForm;
    QLayout* FBrokerRow;
    QStringListModel* FCompletions;
    std::optional<TLudrimRelaySettings> FRelay;
    std::string FProgramFolder;
    QString FLocalName;
    QStringList FLastAddresses;
    TLudrimNetTimes FTimes;
    std::unique_ptr<TLudrimNetGame> FGame;
    std::unique_ptr<TLudrimNetGame> FKept;
    bool FJoiningKept = false;
};
