/*
 * Asks a modal Yes/No question and, separately, opens documents through the shell. OpenDocument
 * hands its arguments to ShellOpen and turns the returned number into text with ShellErrorText,
 * which searches the ShellErrors table.
 */
#include "controls/GenLibUn.h"

#include "toolkit/gui/PlacementUn.h"
#include "toolkit/gui/ShellUn.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

bool ConfirmAction(const std::string& question)
{
    // NoButton leaves the box without buttons, as both are added below with captions translated in
    // the ConfirmAction context. The active window becomes its parent.
    TDesktopMessageBox box(QMessageBox::Question, QCoreApplication::translate("ConfirmAction", "Confirm"), QString::fromStdString(question),
                           QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton* yes = box.addButton(QCoreApplication::translate("ConfirmAction", "&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("ConfirmAction", "&No"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    box.setDefaultButton(yes);
    box.setEscapeButton(no); // Escape and the close box answer No
    box.exec();
    // With buttons added by hand the value of exec is no usable answer, so the clicked button is
    // compared instead.
    return box.clickedButton() == yes;
}

namespace {
// The shell's failure codes and what they mean.
constexpr std::array<std::pair<int, const char*>, 13> ShellErrors{{
    {0, "The operating system is out of memory or resources"},
    {2, "The specified file was not found"},
    {3, "The specified path was not found"},
    {5, "The operating system denied access to the specified file"},
    {8, "There was not enough memory to complete the operation"},
    {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)"},
    {26, "A sharing violation occurred"},
    {27, "The filename association is incomplete or invalid"},
    {28, "The DDE transaction could not be completed because the request timed out"},
    {29, "The DDE transaction failed"},
    {30, "The DDE transaction could not be completed because other DDE transactions were being processed"},
    {31, "There is no application associated with the given filename extension"},
    {32, "The specified dynamic-link library was not found"},
}};
} // namespace

std::string ShellErrorText(int code)
{
    // The limit is exclusive: 33 is a success and gives an empty text, while 32 is still a failure
    // and is found in the table.
    if (code > 32)
        return {};
    for (const auto& [known, text] : ShellErrors)
        if (known == code)
            return text;
    // Reached for gaps in the table, such as 1 or 4, and for negative codes.
    return "unknown error";
}

TOpenResult OpenDocument(const std::string& document, const std::string& parameters)
{
    TOpenResult result;
    result.Code = ShellOpen(document, parameters);
    // No failure text is empty, so ErrorText is empty exactly when Code is above 32.
    result.ErrorText = ShellErrorText(result.Code);
    return result;
}
