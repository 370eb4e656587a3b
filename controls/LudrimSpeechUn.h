#pragma once
// Speech through the screen reader: a short text said at a moment of the program's choosing,
// without moving the focus or changing anything on screen. Texts said within a moment of each
// other are joined into one utterance, so that a later one does not cut an earlier one short
// (a screen reader stops what it is saying for each new note).
//
// The note is an accessible object of the notification role, shown afresh for each utterance
// under the window it concerns; Orca speaks such an object when it is shown. It stands in for an
// announcement of the toolkit's own where one exists; only this unit knows how a note is sent.
#include <QString>

#include <functional>

class QWidget;

// Says Text for the window of Where once the program has been quiet for a moment (at most
// kLudrimSpeechQuietMs); texts said meanwhile follow it in the same utterance, a text the same as
// the one before it is left out.
void LudrimSay(QWidget* Where, const QString& Text);
// Says Text for the window of Where as LudrimSay does, with what waits for another window going
// first in the same utterance: a window that opens over the one whose news is waiting (the score
// board at a game's end) would otherwise cut that news short as the screen reader reads it.
void LudrimSayOver(QWidget* Where, const QString& Text);
// Sends what is waiting now, as one utterance; nothing when nothing waits. While a screen reader
// listens, a note for a window that is not yet the active one waits up to about two seconds for it.
void LudrimSpeakNow();
// Forgets what is waiting without saying it (the window it was for is going).
void LudrimForgetSpeech();
// The utterance waiting to be sent ("" when none).
QString LudrimSpeechWaiting();

constexpr int kLudrimSpeechQuietMs = 120;

// Sees every utterance as it is sent, whether or not a screen reader listens (a log, a test).
extern std::function<void(const QString& Utterance)> LudrimOnSpeech;
