#pragma once
// Menu items that tell a screen reader their shortcut. Qt hands a menu item's shortcut over the
// accessibility bus as a key binding of one part ("Ctrl+N"); Orca reads the key binding as
// "mnemonic;path;shortcut" and speaks only the last part, so Qt's items never say their shortcut.
// An item with a shortcut is given here as "N;;Ctrl+N"; everything else is as Qt's own item has it.

// Installs the menu items' accessible interface for the whole program (once; later calls do nothing).
void InstallMenuAccessibility();
