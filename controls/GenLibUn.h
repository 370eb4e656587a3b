#pragma once
// Small routines the windows share: the Yes/No question and the shell open.
#include <string>

// Shows Question in the modal confirmation box (caption "Confirm", question icon, "&Yes"/"&No",
// Yes the default, Escape and the close box answer No). True exactly when answered Yes.
bool ConfirmAction(const std::string& question);

// Result of a shell open: the shell's code (greater than 32 on success) and its error text.
struct TOpenResult {
    int Code = 0;
    std::string ErrorText;
};

// Opens a document or web address with the desktop's handler, as the shell's "open" verb does.
// Shows nothing itself: a failure comes back as the code and its text.
TOpenResult OpenDocument(const std::string& document, const std::string& parameters);

// The text of a shell result code: empty above 32 (success), "unknown error" for codes not in
// the shell's table.
std::string ShellErrorText(int code);
