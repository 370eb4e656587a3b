#pragma once
// The Games window: every finished game in the history, to sort, filter and search; a game opened
// again step by step, analysed, exported as a game file or deleted; and each person's rating with
// its chart and their games against each opponent.
//
// The list is a model over a query of the history (only the rows on show are read, as they are
// scrolled to); sorting and filtering ask the database again. The window reads the history on its
// own connection; a delete goes through the program's history on its thread.
#include "data/LudrimHistoryUn.h"

#include <QDialog>
#include <QSqlQueryModel>
#include <QVariantList>

#include <memory>

class QComboBox;
class QThread;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class TLudrimProgramData;
class TLudrimGamePreferences;
class TfrmAnalysis;
class TfrmReplay;

// What the list shows.
struct TGamesFilter {
    QString Player;          // a person's name: the list is seen from their side; empty: everyone
    QString OpponentName;    // a person as the opponent
    int OpponentLevel = -1;  // the computer at this level as the opponent; -1: any
    int Side = 0;            // the board's side; 0: any
    enum TResult { Any, Won, Lost, Drawn, Resigned } Result = Any;
    int PeriodDays = 0;      // the last so many days; 0: any time
    QString Text;            // in either player's name
};

class TGamesModel : public QSqlQueryModel {
    Q_OBJECT
public:
    enum TColumn { colDate, colPlayer, colOpponent, colSize, colResult, colScore, colMoves, colDuration, colCount };

    // Database is the window's connection; Path the history's file, which the count reads on a
    // connection and thread of its own.
    TGamesModel(QSqlDatabase Database, const QString& Path, QObject* parent = nullptr);
    ~TGamesModel() override;

    void SetFilter(const TGamesFilter& Filter);
    const TGamesFilter& Filter() const { return FFilter; }
    // Asks the database again (after a game was stored or deleted).
    void Refresh();
    // The number of games the filter lets through (counted by the database, here and now).
    qint64 TotalCount() const;
    // The same, counted on the count's thread: Counted follows (a count of an older filter is
    // dropped). Counting all 100,000 games takes longer than showing the first of them.
    void RequestCount();
    qint64 IdAt(int Row) const;

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    void Counted(qint64 Count);

private:
    // The condition of the filter, its values in order, and whether side 1 is the viewpoint.
    QString Where(QVariantList& Values) const;
    QString Mine(QVariantList& Values) const;
    QVariant Raw(int Row, int Column) const;

    QSqlDatabase FDatabase;
    TGamesFilter FFilter;
    QStringList FTextNames; // the names the text search finds
    QThread* FCountThread = nullptr;
    QObject* FCounter = nullptr; // on FCountThread, with its connection
    int FCountRun = 0;
    int FSortColumn = colDate;
    Qt::SortOrder FSortOrder = Qt::DescendingOrder;
};

class TfrmGames : public QDialog {
    Q_OBJECT
public:
    TfrmGames(TLudrimProgramData& Data, const TLudrimGamePreferences& Preferences, QWidget* owner);
    ~TfrmGames() override;

    TGamesModel* Model() const { return FModel.get(); }
    const TLudrimHistoryDb& Reader() const { return *FReader; }
    // Reads the filter's controls into the model.
    void ApplyFilter();
    // The history changed: the list and the rating are read again, the current game kept.
    void Reload();
    // Commands on the selected game.
    void OpenSelected();
    void AnalyseSelected();
    void ExportSelected();
    void DeleteSelected();
    // Writes game Id as a game file at Path; an error text, or empty.
    QString ExportGame(qint64 Id, const QString& Path) const;
    qint64 SelectedId() const;
    TfrmReplay* ReplayWindow() const { return FReplay; }

    QTabWidget* pgTabs = nullptr;
    QComboBox* cbPlayer = nullptr;
    QComboBox* cbOpponent = nullptr;
    QComboBox* cbSize = nullptr;
    QComboBox* cbResult = nullptr;
    QComboBox* cbPeriod = nullptr;
    QLineEdit* edSearch = nullptr;
    QTableView* tvGames = nullptr;
    QLabel* lblCount = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnAnalyse = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    QComboBox* cbRatingPerson = nullptr;
    QLabel* lblRating = nullptr;
    QWidget* chvRating = nullptr;
    QTableWidget* tblPairings = nullptr;

private:
    void BuildGamesPage(QWidget* page);
    void BuildRatingPage(QWidget* page);
    void FillPeople();
    void ShowCount();
    void ShowRating();
    void UpdateButtons();
    std::optional<TLudrimHistoryGame> SelectedGame() const;

    TLudrimProgramData& FData;
    const TLudrimGamePreferences& FPreferences;
    std::unique_ptr<TLudrimHistoryDb> FReader;
    std::unique_ptr<TGamesModel> FModel;
    TfrmReplay* FReplay = nullptr;
    TfrmAnalysis* FAnalysis = nullptr;
};

// The program's Games window over Owner (made at the first call, kept and shown again after).
TfrmGames* ShowGamesWindow(TLudrimProgramData& Data, const TLudrimGamePreferences& Preferences, QWidget* Owner);

// Texts of a stored game, as the list shows them, from the side of player Mine (0 or 1).
QString GamesSideText(const TLudrimHistorySide& Side);
QString GamesResultText(TLudrimGameResult Result, int Mine);
