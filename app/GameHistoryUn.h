#pragma once
// The game window's link to the history of games: a finished game is handed to the history in
// one call, and a clock that follows the board tells how long the game took.
class TLudrim;
class TLudrimHistory;
class TLudrimProgramData;
class QWidget;

// Hands the game the board has just finished to the program's history (on the history's own
// thread: the window does not wait). Network tells a game played over the network. A game
// stopped by the user, or a finished game only loaded from a file, is not kept; the same game
// reported twice is kept once.
void RecordFinishedGame(TLudrimProgramData& Data, const TLudrim& Engine, bool Network);

// From now on the board's games are timed from their start (a new game, or the first move of a
// loaded or joined one) to their end.
void FollowGameClock(TLudrim& Engine);

// The program's history, made now if it was not yet; its messages (a damaged file set aside, a
// newer one refused, a write that failed) are shown over Window, without stopping the game.
TLudrimHistory& ProgramHistory(TLudrimProgramData& Data, QWidget* Window);
